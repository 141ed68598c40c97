/*
 * Turns the marked clients' data of last year into this year's files and puts those in the place
 * of the ones they replace. ConvertClients goes through the return types in a fixed order and
 * builds a TypeConversion for each, which loads that type's definition files and converts the
 * clients whose names end in its letter. A client's new files are gathered in memory, federal
 * before state, and Replace then puts them in place. The block is shared by all of this: it holds
 * one return at a time and is emptied after it. A stop at one client ends the work for those that
 * follow.
 */
#include "prior/conversion.h"

#include "platform/console.h"
#include "prior/client_data.h"
#include "prior/client_job.h"
#include "prior/form_transfer.h"
#include "prior/list_transfer.h"
#include "prior/partner_capital.h"
#include "prior/replacement.h"
#include "prior/state_transfer.h"
#include "prior/stop_request.h"
#include "shared/comparison_file.h"
#include "shared/formatting.h"
#include "shared/message_box.h"
#include "shared/names.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr std::string_view kTypeOrder = "CSPFINB";
constexpr int kStemLength = 7;

constexpr int kNameRow = 13;
constexpr int kNameColumn = 40;
constexpr int kNameWidth = 25;
constexpr int kBlinkAttr = 128;

// Mid counts from 1, so position 8 of "4000123I" gives the type letter "I".
char TypeOf(const ClientTransfer& client) { return First(Mid(client.prior_name, kStemLength + 1)); }

// The names go into a wildcard listing of the files to replace, which must meet nothing but the
// one new client.
void CheckNames(const ClientTransfer& client) {
  if (Length(client.prior_name) != kStemLength + 1 || !IsLettersAndDigits(client.prior_name)) {
    Fail(kBadFileName, client.prior_name);
  }
  // Last year's own stem is refused in any mix of case: for "4000123I" the stem "4000123" would
  // give the new client the very name its data is read from.
  if (Length(client.new_stem) != kStemLength || !IsLettersAndDigits(client.new_stem) ||
      Upper(client.prior_name).starts_with(Upper(client.new_stem))) {
    Fail(kBadFileName, client.new_stem);
  }
}

std::vector<std::string> SideFileExtensions(Disk& disk, const std::string& base) {
  std::vector<std::string> extensions;
  for (const std::string& name : disk.FileList(base, "*")) {
    // The extension is all that follows the first point. A name without a point is no side file
    // and is passed over.
    if (Contains(name, ".")) extensions.push_back(name.substr(name.find('.') + 1));
  }
  return extensions;
}

// A state's files begin with its code, and its item lists with "V" or "L" before the code. The
// comparison file is not Puerto Rico's.
bool IsStateFile(const std::string& extension) {
  if (extension == kComparisonExtension) return false;
  return StateOK(extension) || (IsOneOf(First(extension), "VL") && StateOK(Mid(extension, 2)));
}

bool IncludesFederal(TransferChoice choice) { return choice != TransferChoice::kState; }
bool IncludesState(TransferChoice choice) { return choice != TransferChoice::kFederal; }

// This year's files of the client that the answer replaces: its federal files, its state files,
// or both.
std::vector<std::string> ReplacedExtensions(Disk& disk, const std::string& base,
                                            TransferChoice choice) {
  std::vector<std::string> replaced;
  if (IncludesFederal(choice)) replaced.push_back(kClientDataFile);
  for (const std::string& extension : SideFileExtensions(disk, base)) {
    // kState lists the state files and keeps the others, kFederal does the reverse, and kAll
    // passes both tests, so that every side file is listed.
    if (IsStateFile(extension) ? IncludesState(choice) : IncludesFederal(choice)) {
      replaced.push_back(extension);
    }
  }
  return replaced;
}

void ReportMissing(Context& ctx, const ClientTransfer& client) {
  SoundIt(ctx.console);
  ErrMsg(ctx.console,
         {"Client Not Transferred", TrimText(client.display_name),
          "Last year's file " + client.prior_name + " was not found.", "Press any key to continue"},
         BoxKeys::kAny, ctx.block.ReverseAttr);
}

void ReleaseReturn(Block& block) {
  // Empties what the block holds of one return, so that nothing of it is left over when the next
  // client is read.
  for (const char letter : kArrayLetters) block.ByLetter(letter).Erase();
  block.Amounts.Erase();
  block.ArrayMax.Erase();
}

// The conversion of the clients of one return type.
class TypeConversion {
 public:
  TypeConversion(Context& ctx, char type, const TransferFolders& folders)
      : ctx_(ctx), block_(ctx.block), folders_(folders) {
    // The type letter has to be in the block before the definition files are loaded, since
    // LoadDefinitionFiles is not told the type in any other way.
    block_.SystemPrefix = std::string{type};
    block_.FormTable.Dimension(0, 1);
    block_.FormSelect.Dimension(0, 1);
    form_extensions_ = LoadDefinitionFiles(block_, ctx.disk);
  }

  StopCode Convert(ClientTransfer& client) {
    // Comes before a path is built from the names, so a bad name fails while this client's files
    // are untouched. Clients converted earlier keep their new files and outcomes.
    CheckNames(client);
    ctx_.console.PrintAt(PadRight(TrimText(client.display_name), kNameWidth), kNameRow, kNameColumn,
                         block_.ReverseAttr | kBlinkAttr);
    ctx_.console.Refresh();
    const ClientPaths paths = PathsOf(client);
    if (!ctx_.disk.FileExists(paths.prior_base)) {
      client.outcome = TransferOutcome::kMissing;
      ReportMissing(ctx_, client);
      // A missing file concerns this client alone, so the transfer goes on with the next one.
      return StopCode::kGoOn;
    }

    // Everything is read and converted before anything of this year's client changes.
    SideFiles files;
    const StopCode stop =
        IncludesFederal(client.choice) ? ConvertFederal(client, paths, files) : StopCode::kGoOn;
    if (stop == StopCode::kGoOn && IncludesState(client.choice)) {
      // merge leaves an entry that is already there, so a federal file wins over a state file of
      // the same extension.
      files.merge(TransferStateData(ctx_, paths));
    }
    // This also runs after a skip or a stop. ConvertFederal has then left `files` empty, so old
    // files are set aside and none take their place.
    Replace(client, paths.new_base, files,
            stop == StopCode::kGoOn ? TransferOutcome::kTransferred : TransferOutcome::kSkipped);
    return stop;
  }

 private:
  // The client reaches its outcome once all its new files are in place, and before the old ones
  // are removed. A skipped client has none, and loses what the answer would have replaced.
  void Replace(ClientTransfer& client, const std::string& base, const SideFiles& files,
               TransferOutcome outcome) {
    const bool saves_return = files.contains(kClientDataFile);
    if (saves_return) {
      FixLine(ctx_);
      FlashMsg(ctx_, " Saving Data ");
    }
    SetAsideFiles old = ReplaceClientFiles(ctx_.disk, base, files,
                                           ReplacedExtensions(ctx_.disk, base, client.choice));
    client.outcome = outcome;
    old.Remove();
    if (saves_return) FixLine(ctx_);
  }

  ClientPaths PathsOf(const ClientTransfer& client) const {
    const std::string prior_base = JoinPath(folders_.source, client.prior_name + ".");
    // The type letter is carried over from last year's name: "4000123I" with the new stem
    // "5000123" gives "5000123I.".
    return {.prior_base = prior_base,
            .new_base = JoinPath(folders_.destination, client.new_stem + TypeOf(client) + "."),
            .prior_extensions = SideFileExtensions(ctx_.disk, prior_base)};
  }

  ClientJob StartJob(const ClientPaths& paths) {
    // The selection table lasts for all clients of the type, so the marks of the client before are
    // cleared first.
    for (int row = 0; row <= block_.FormSelect.upper(); ++row) {
      block_.FormSelect(row).SelectFlag = block_.FormSelect(row).SelectFlag2 = "";
    }
    SetDataFilePaths(block_, paths.new_base, form_extensions_);
    MakeArrayPad(block_);
    ClientJob job{ctx_, paths, form_extensions_, ReadArrayMaxima(block_, ctx_.disk)};
    job.prior =
        ReadClientFile(ctx_.disk, paths.prior_base, kPriorSummaryLines, block_.ArrayMaxCount);
    block_.FormSelectCount = static_cast<int>(job.prior.selection.size());
    return job;
  }

  // Gives this year's federal files, unless the preparer skips or stops at this client.
  StopCode ConvertFederal(ClientTransfer& client, const ClientPaths& paths, SideFiles& files) {
    ClientJob job = StartJob(paths);
    if (!paths.prior_extensions.empty()) {
      TransferFormFiles(job);
      if (job.type() == return_type::kPartnership) TransferK1Records(job);
    }
    TransferItemLists(job);
    const StopCode stop = AskSkipOrStop(ctx_);
    if (stop == StopCode::kGoOn) {
      // The text is made while the job still has its side files. The move then replaces the whole
      // map, so the client data file can only be added after it.
      const std::string client_text = ConvertClientData(job);
      files = std::move(job.files);
      files[kClientDataFile] = client_text;
      client.deceased = ShowsDeceased(job);
    }
    // Reached after a skip or stop as well, so the next client starts with an empty block.
    ReleaseReturn(block_);
    return stop;
  }

  Context& ctx_;
  Block& block_;
  const TransferFolders& folders_;
  std::vector<std::string> form_extensions_;
};

}  // namespace

void ConvertClients(Context& ctx, const TransferFolders& folders,
                    std::vector<ClientTransfer>& clients) {
  bool stopped = false;
  for (const char type : kTypeOrder) {
    TypeConversion conversion(ctx, type, folders);
    for (ClientTransfer& client : clients) {
      // After a stop the loops run on without converting, and the remaining clients stay
      // kNotTransferred. So does a client whose letter is not in kTypeOrder.
      if (!stopped && TypeOf(client) == type) {
        stopped = conversion.Convert(client) == StopCode::kStopTransfer;
      }
    }
  }
  ReleaseReturn(ctx.block);
  ctx.block.PriorGrid.Erase();
  ctx.block.FormAuxRows.Dimension(0, 0);
  ctx.block.FormSelect.Dimension(0, 0);
}

}  // namespace tax95
