/*
 * Asks for the drive and subdirectory of this year's data and makes sure that the directory can be
 * used. AskDestination draws the box, lets DestinationFields run the two fields and the directory
 * list, and then tests the path that comes back. If the path is not usable, MakeDestination offers
 * to create it. Leaving with Esc, naming the refused directory and failing to create one all give
 * nothing, and the saved screen covers the whole dialog.
 */
#include "prior/destination.h"

#include <algorithm>

#include "prior/dialogs.h"
#include "prior/directories.h"
#include "prior/exploding_box.h"
#include "shared/screens.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr Area kDialog{.top = 8, .left = 10, .bottom = 16, .right = 75};
constexpr char kLightShade = '\xB0';
constexpr int kPromptRow = 11;
constexpr int kFieldRow = 13;
constexpr int kDriveColumn = 33;
// The fields lie over the printed path: with "C:\TAX95\DATA" starting at column 33, the drive
// letter is at 33 and "DATA" begins nine columns on, at 42.
constexpr int kSubdirectoryColumn = 42;

constexpr Key kOtherFieldKeys[] = {Key::kEnter, Key::kTab, Key::kShiftTab, Key::kUp,
                                   Key::kDown,  Key::kF5,  Key::kF6};

void OpenDialog(Console& console, const std::string& path, int attr) {
  ExplodingBox(console, {.frame = kDialog,
                         .frame_attr = attr,
                         .fill_attr = attr,
                         .shadow = kLightShade,
                         .shadow_attr = attr,
                         .title = "Transferring Files",
                         .title_attr = attr,
                         .lines = {{kPromptRow, "  Enter Destination Drive & Subdirectory "},
                                   {kFieldRow, "  New Directory:  "}}});
  console.PrintAt(path, kFieldRow, kDriveColumn, attr);
}

class DestinationFields {
 public:
  DestinationFields(Context& ctx, std::string_view usual_path)
      : ctx_(ctx), usual_(DataDirectory::Of(usual_path)), chosen_(usual_) {}

  // The subdirectories are listed each time the preparer comes from the drive.
  std::optional<std::string> Ask() {
    // In the drive field Enter only moves on, like Tab or the arrows. In the subdirectory field
    // Enter accepts the path, Esc gives up, and the other leaving keys go round to the drive
    // again.
    while (true) {
      if (EditDrive() == Key::kEsc) return std::nullopt;
      PickSubdirectory();
      const Key key = EditSubdirectory();
      if (key == Key::kEsc) return std::nullopt;
      if (key == Key::kEnter) return chosen_.Path(ctx_.block.TaxYear);
    }
  }

 private:
  static bool LeavesField(Key key) {
    return key == Key::kEsc || std::ranges::count(kOtherFieldKeys, key) > 0;
  }

  Key Edit(const InputField& field, std::string& text, const std::string& usual) {
    EditStyle style = SetupEditStyle(ctx_.block);
    std::swap(style.edit_attr, style.normal_attr);
    // An empty text brings the usual one back into the field, but what is left after editing is
    // stored even if it is empty.
    const EditResult edit = EditField(ctx_.console, field, style, text.empty() ? usual : text);
    text = TrimText(edit.text);
    return edit.key;
  }

  Key EditDrive() {
    const InputField field{.row = kFieldRow,
                           .column = kDriveColumn,
                           .picture = "U",
                           .allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
    FixLine(ctx_);
    while (true) {
      const Key key = Edit(field, chosen_.drive, usual_.drive);
      // A path needs a drive, so a cleared field falls back to the usual one. A cleared
      // subdirectory stays empty and names the installation directory itself.
      if (chosen_.drive.empty()) chosen_.drive = usual_.drive;
      ctx_.console.PrintAt(chosen_.drive, kFieldRow, kDriveColumn, ctx_.block.ReverseAttr);
      if (LeavesField(key)) return key;
    }
  }

  Key EditSubdirectory() {
    const InputField field{.row = kFieldRow,
                           .column = kSubdirectoryColumn,
                           .width = kSubdirectoryWidth,
                           .picture = "U"};
    ShowLine(ctx_, kDirectoryLegend);
    while (true) {
      const Key key = Edit(field, chosen_.subdirectory, usual_.subdirectory);
      if (LeavesField(key)) return key;
      // Keys that neither leave the field nor open the list just start the edit again with the
      // text typed so far.
      if (key == AltKey('L')) PickSubdirectory();
    }
  }

  void PickSubdirectory() {
    const Block& block = ctx_.block;
    const DirectoryPicker picker{.rows = 7,
                                 .top = 15,
                                 .left = 45,
                                 .list_attr = block.NormalAttr,
                                 .highlight_attr = block.ReverseAttr};
    // Without a pick, because of Esc or an empty list, the subdirectory stays as it was.
    chosen_.subdirectory =
        ViewDir(ctx_, picker, chosen_.Installation(block.TaxYear), chosen_.subdirectory)
            .value_or(chosen_.subdirectory);
  }

  Context& ctx_;
  // `chosen_` starts as a copy of `usual_`, so `usual_` has to be declared before it.
  DataDirectory usual_, chosen_;
};

// Only the last level counts: the others may well exist already.
bool MakeEveryLevel(Disk& disk, const std::string& path) {
  const std::string levels = DirFmt(path);
  bool made = false;
  // The search starts behind the drive's backslash. "C:\TAX95\DATA\" gives "C:\TAX95" and then
  // "C:\TAX95\DATA"; `made` is overwritten each time and ends as the result for the last. It is
  // false too if that level was there already.
  for (std::size_t end = levels.find('\\'); (end = levels.find('\\', end + 1)) != levels.npos;) {
    const std::string level = levels.substr(0, end);
    made = !disk.IsDirectory(level) && disk.Succeeds([&] { disk.MakeDirectory(level); });
  }
  return made;
}

bool MakeDestination(Context& ctx, const std::string& path) {
  constexpr Area kBox{.top = 14, .left = 22, .bottom = 17, .right = 75};
  // The question starts at column 23 and its 50th character is the underscore, which puts the
  // answer at column 72.
  constexpr int kAnswerColumn = 72;
  Console& console = ctx.console;
  SoundIt(console);
  DrawBox(
      console, kBox, FrameStyle::kDouble, ctx.block.ReverseAttr,
      {"  Invalid Drive or Sub Directory", "  Do you wish to create this Sub Directory (Y/N) _"});
  if (!AskYesNo(console, kBox.bottom - 1, kAnswerColumn)) return false;
  if (MakeEveryLevel(ctx.disk, path)) return true;
  SoundIt(console);
  console.PrintAt(" UNABLE TO CREATE DIRECTORY - any key to continue ", kBox.bottom, kBox.left + 2,
                  ctx.block.ReverseAttr);
  console.ReadFreshKey();
  return false;
}

}  // namespace

std::optional<std::string> AskDestination(Context& ctx, std::string_view refused) {
  const SavedScreen saved(ctx.console);
  const std::string usual_path = TrimRight(ctx.block.DestDir);
  OpenDialog(ctx.console, usual_path, ctx.block.ReverseAttr);
  const std::optional<std::string> path = DestinationFields(ctx, usual_path).Ask();
  // Both sides get a closing backslash, so "C:\TAX95\DATA" and "C:\TAX95\DATA\" count as the same
  // directory. The empty default becomes a lone backslash, which no path with a drive equals.
  if (!path || DirFmt(*path) == DirFmt(refused)) return std::nullopt;
  return PathOK(ctx.disk, *path) || MakeDestination(ctx, *path) ? path : std::nullopt;
}

}  // namespace tax95
