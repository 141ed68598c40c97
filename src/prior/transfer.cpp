/*
 * Runs the transfer as a small state machine: each stage returns the next, and stage_ keeps the
 * current one outside the trapped code, so that Recover can tell where an error struck and where
 * to resume. The usual path is start, source folder, selection with conversion, report if wanted,
 * then back to the selection for another batch. Leaving the selection leads back to the source
 * folder, and leaving that ends the program. The stages share the folders, the client list, the
 * screen image and the clients that arrived.
 */
#include "prior/transfer.h"

#include "platform/text_file.h"
#include "prior/conflicts.h"
#include "prior/dialogs.h"
#include "prior/path_screen.h"
#include "prior/selection_screen.h"
#include "prior/transfer_report.h"
#include "shared/error_window.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kTransferMenuCode = 60;

bool ConfirmTransfer(Console& console, const TransferFolders& folders, int attr) {
  constexpr Area kBox{.top = 8, .left = 15, .bottom = 17, .right = 64};
  const SavedScreen saved(console);
  SoundIt(console);
  DrawBox(console, kBox, FrameStyle::kDouble, attr,
          {"", "    TRANSFER CLIENTS FROM PRIOR YEAR SYSTEM", "",
           "  Source.....: " + folders.source, "  Destination: " + folders.destination, "",
           "  Press F10 to continue, any other key to exit"});
  return CodeOf(console.ReadFreshKey()) == CodeOf(Key::kF10);
}

bool WantsReport(Console& console, int attr) {
  constexpr Area kBox{.top = 11, .left = 20, .bottom = 14, .right = 59};
  // The underscore is the 36th character of the second text line, so it stands in column 20 + 36 =
  // 56. A change of the box or its wording must change this number too.
  constexpr int kAnswerColumn = 56;
  SoundIt(console);
  DrawBox(console, kBox, FrameStyle::kDouble, attr,
          {" Would you like a printout of the", " clients just transferred ? (Y/N)  _"});
  return AskYesNo(console, kBox.bottom - 1, kAnswerColumn);
}

// One line for each row of the list, as the progress file has one record.
std::string NameFileText(const ClientList& list) {
  TextWriter text;
  for (const ListedClient& client : list.clients) text.Line(client.display_name);
  // With 3 clients and a capacity of 10, seven empty lines follow.
  for (int row = list.count(); row < list.capacity; ++row) text.Line();
  return text.text();
}

class Transfer {
 public:
  explicit Transfer(Context& ctx) : ctx_(ctx), block_(ctx.block), screens_(ctx) {}

  void Run() {
    const TrapRules rules{
        .retries = [](const RunTimeError& error) { return error.number() == kOutOfPaper; }};
    // A trapped error ends RunStages in mid-stage, before stage_ gets its next value, so the next
    // round repeats the failing stage unless Recover chooses another.
    while (const auto trapped = RunTrapped(
               ctx_, [&] { RunStages(); }, rules))
      Recover(*trapped);
    CleanUp();
  }

 private:
  enum class Stage { kStart, kPath, kSelection, kReport, kFinishBatch, kLeave };

  void RunStages() {
    while (stage_ != Stage::kLeave) stage_ = RunStage();
  }

  Stage RunStage() {
    switch (stage_) {
      case Stage::kStart:
        return Start();
      case Stage::kPath:
        return ChooseSource();
      case Stage::kSelection:
        return TransferBatch();
      case Stage::kReport:
        PrintTransferReport(ctx_, folders_, transferred_);
        return Stage::kFinishBatch;
      default:
        return FinishBatch();
    }
  }

  // Enter starts a report again that the printer broke off, and otherwise the whole program.
  void Recover(const TrappedError& trapped) {
    const int number = trapped.error.number();
    if (trapped.action == ErrorAction::kC) throw trapped.error;
    // After Enter, a timeout or device fault while printing matches neither branch: stage_ stays
    // kReport, and the report prints again from its first page with transferred_ intact.
    if (trapped.action != ErrorAction::kEnter) {
      stage_ = Stage::kLeave;
    } else if (stage_ != Stage::kReport || (number != kDeviceTimeout && number != kDeviceFault)) {
      CleanUp();
      stage_ = Stage::kStart;
    }
  }

  Stage Start() {
    block_.MenuCode = kTransferMenuCode;
    screens_.Open();
    screens_.ShowSelection();
    // A restart after an error comes through here too, so the path screen is built anew.
    path_screen_.emplace(ctx_);
    return Stage::kPath;
  }

  Stage ChooseSource() {
    const std::optional<std::string> source = path_screen_->Ask();
    if (!source) return Stage::kLeave;
    folders_.source = *source;
    list_ = LoadSourceClientList(ctx_, *source);
    return Stage::kSelection;
  }

  Stage TransferBatch() {
    block_.ClientBasePath.clear();
    const std::optional<std::string> destination = SelectClients(ctx_, list_);
    if (!destination) return Stage::kPath;
    folders_.destination = DirFmt(*destination);
    // Kept because the boxes and the conversion screen draw over it; the report question and
    // FinishBatch both start from this image.
    selection_image_ = ctx_.console.SaveScreen();
    RunTransfer();
    if (transferred_.empty()) return Stage::kFinishBatch;

    ctx_.console.RestoreScreen(selection_image_);
    return WantsReport(ctx_.console, block_.ReverseAttr) ? Stage::kReport : Stage::kFinishBatch;
  }

  // The progress file and the name file outlive only a transfer that breaks off, and then tell what
  // had been chosen for whom.
  void RunTransfer() {
    Disk& disk = ctx_.disk;
    const std::string progress_file = DirFmt(TrimRight(block_.DestDir)) + "Prior.$$$";
    const std::string name_file = block_.DataDir + "client.id";
    // Emptied before the early return below, or a batch that is called off would offer a report of
    // the batch before.
    transferred_.clear();
    CheckConflicts(ctx_, screens_, folders_.destination, list_,
                   disk.Open(progress_file, FileMode::kRandom));
    ctx_.console.RestoreScreen(selection_image_);
    // With nothing marked the question is not asked. The name file has not been written for this
    // batch yet, so only the progress file has to go.
    if (!list_.AnyMarked() || !ConfirmTransfer(ctx_.console, folders_, block_.ReverseAttr)) {
      return disk.DeleteFile(progress_file);
    }
    screens_.ShowConversion();
    FixLine(ctx_);
    disk.WriteFile(name_file, NameFileText(list_));
    try {
      transferred_ = ConvertMarked();
      if (!transferred_.empty()) ForgetDestinationList();
    } catch (...) {
      // The clients converted so far stay, so the list no longer shows the directory.
      disk.Succeeds([&] { ForgetDestinationList(); });
      throw;
    }
    disk.DeleteFile(progress_file);
    disk.DeleteFile(name_file);
  }

  // Whoever opens that directory next rebuilds its list.
  void ForgetDestinationList() {
    ctx_.disk.DeleteFile(ClientListPath(folders_.destination, block_.TaxYear));
  }

  // Gives the clients that arrived: none that was skipped, missing or of an unknown return type.
  std::vector<ClientTransfer> ConvertMarked() {
    // ConvertClients works on copies of the marked rows, so list_ keeps its marks until
    // FinishBatch. Of three marked clients with one skipped, two come back.
    std::vector<ClientTransfer> clients;
    for (const ListedClient& client : list_.clients) {
      if (client.marked) clients.push_back(client);
    }
    ConvertClients(ctx_, folders_, clients);
    std::erase_if(clients, [](const ClientTransfer& client) {
      return client.outcome != TransferOutcome::kTransferred;
    });
    return clients;
  }

  Stage FinishBatch() {
    // Without this the clients just done would still be marked, and go along with the next batch.
    list_.MarkAll(false);
    ctx_.console.RestoreScreen(selection_image_);
    return Stage::kSelection;
  }

  void CleanUp() {
    screens_.Close();
    for (const char letter : kArrayLetters) block_.ByLetter(letter).Erase();
    block_.Amounts.Erase();
    block_.FormTable.Erase();
    block_.FieldBuf.Erase();
    block_.FormAuxRows.Erase();
  }

  Context& ctx_;
  Block& block_;
  TransferScreens screens_;
  Stage stage_ = Stage::kStart;
  std::optional<PathScreen> path_screen_;
  TransferFolders folders_;
  ClientList list_;
  ScreenImage selection_image_;
  std::vector<ClientTransfer> transferred_;
};

}  // namespace

std::string TransferMain(Context& ctx) {
  ctx.block.ProgramName = "PRIOR";
  Transfer(ctx).Run();
  return "MAIN";
}

}  // namespace tax95
