/*
 * Asks for last year's data directory in two fields on one screen row, a drive and a subdirectory.
 * The constructor fills both from the setup record or by looking on the disk. Ask then runs a loop
 * in which Edit changes source_ directly and the key that ended the edit decides what comes next.
 * A path leaves the loop only after it has passed the disk check and been stored in the setup
 * record.
 */
#include "prior/path_screen.h"

#include "prior/dialogs.h"
#include "shared/definition_files.h"
#include "shared/formatting.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kSourcePathSetting = 21;  // of SetupFields
constexpr char kUsualSubdirectory[] = "DATA";

constexpr int kFieldRow = 5;
constexpr int kDriveColumn = 53;
constexpr int kSubdirectoryColumn = 62;
constexpr int kPickerTop = 7;
constexpr int kComplaintSeconds = 4;

}  // namespace

PathScreen::PathScreen(Context& ctx)
    : ctx_(ctx),
      year_(PriorYearText(ctx.block.TaxYear)),
      source_(DataDirectory::Of(ctx.block.SetupFields(kSourcePathSetting))) {
  // The drive has to be settled first, because the test for the usual subdirectory builds its path
  // on it.
  if (source_.drive.empty()) source_.drive = DriveWithInstallation();
  if (source_.subdirectory.empty() &&
      PathOK(ctx.disk, source_.Installation(year_) + kUsualSubdirectory)) {
    source_.subdirectory = kUsualSubdirectory;
  }
}

std::optional<std::string> PathScreen::Ask() {
  Field field = Field::kDrive;
  while (true) {
    const Key key = Edit(field);
    const bool in_drive = field == Field::kDrive;
    if (key == Key::kEsc) return std::nullopt;
    if (key == AltKey('L')) {
      // Alt-L opens the list only from the subdirectory field; from the drive field it accepts
      // what is shown. Both ways go on to the path check below, even when the list is left without
      // a choice.
      if (!in_drive) PickSourceDir();
      ShowFields();
    } else if (key != Key::kEnter && key != Key::kDown) {
      field = Field::kDrive;
      continue;
    } else if (in_drive) {
      field = Field::kSubdirectory;
      continue;
    }
    // An empty subdirectory is never checked: the same field is simply edited again.
    if (source_.subdirectory.empty()) continue;
    if (CheckSourcePath()) {
      Remember(in_drive ? source_.drive : source_.subdirectory);
      return DirFmt(source_.Path(year_));
    }
    field = Field::kDrive;
  }
}

std::string PathScreen::DriveWithInstallation() const {
  // The lowest letter from C on that has the installation wins; if none has it, the current drive
  // is offered.
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    const DataDirectory candidate{.drive{letter}};
    if (PathOK(ctx_.disk, candidate.Installation(year_))) return candidate.drive;
  }
  return {ctx_.disk.CurrentDrive()};
}

void PathScreen::ShowFields() const {
  const int attr = ctx_.block.NormalAttr;
  ctx_.console.PrintAt(source_.drive, kFieldRow, kDriveColumn, attr);
  // The padding wipes the tail of a longer name shown before.
  ctx_.console.PrintAt(PadRight(source_.subdirectory, kSubdirectoryWidth), kFieldRow,
                       kSubdirectoryColumn, attr);
}

Key PathScreen::Edit(Field field) {
  ShowFields();
  InputField input{.row = kFieldRow, .column = kDriveColumn, .width = 1, .picture = "U"};
  if (field == Field::kDrive) {
    FixLine(ctx_);
  } else {
    ShowLine(ctx_, kDirectoryLegend);
    input.column = kSubdirectoryColumn;
    input.width = kSubdirectoryWidth;
  }
  std::string& text = field == Field::kDrive ? source_.drive : source_.subdirectory;
  ctx_.console.HideCursor();
  const EditResult edit = EditField(ctx_.console, input, FieldOnScreen(ctx_.block), text);
  // The trimmed text is stored whichever key ended the edit, and a field of blanks becomes empty.
  text = TrimText(edit.text);
  return edit.key;
}

void PathScreen::PickSourceDir() {
  // A copy, so that the current drive stands in for an empty one in the listing only and source_
  // keeps its drive as typed.
  DataDirectory listed = source_;
  if (listed.drive.empty()) listed.drive = ctx_.disk.CurrentDrive();
  const DirectoryPicker picker{.top = kPickerTop,
                               .left = kSubdirectoryColumn,
                               .list_attr = ctx_.block.ReverseAttr,
                               .highlight_attr = ctx_.block.NormalAttr};
  if (const auto name = ViewDir(ctx_, picker, listed.Installation(year_))) {
    ctx_.block.RedrawFlag = kSet;
    source_.subdirectory = Left(*name, kSubdirectoryWidth);
  }
}

bool PathScreen::CheckSourcePath() const {
  FixLine(ctx_);
  if (PathOK(ctx_.disk, source_.Path(year_))) return true;
  Complain(ctx_, "Invalid Drive or Path", kComplaintSeconds);
  return false;
}

// RedrawFlag tells the menu that the setup record has changed.
void PathScreen::Remember(const std::string& last_edited) const {
  Block& block = ctx_.block;
  if (TrimText(block.SetupFields(kSourcePathSetting)) != last_edited) block.RedrawFlag = kSet;
  block.SetupFields.Set(kSourcePathSetting, source_.Path(year_));
}

}  // namespace tax95
