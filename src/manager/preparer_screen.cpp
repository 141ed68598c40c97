/*
 * Edits the records of the preparer file on two screens: a list of ten numbered lines with the
 * first five fields, and a second screen with the other seven. Run reads the record under the
 * cursor, lets EditField change one field, writes the record if it changed, and then passes the
 * ending key to Follow, which moves the cursor or switches screens. The place is held in top_ and
 * line_, which together give the record number, and in field_, which runs from 1 to 12 across both
 * screens.
 */
#include "manager/preparer_screen.h"

#include <algorithm>

#include "manager/help_choice.h"
#include "manager/program_screen.h"
#include "platform/field_editor.h"
#include "platform/number_text.h"
#include "shared/message_box.h"
#include "shared/preparer_file.h"
#include "shared/screens.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

struct PreparerField {
  int row, column, width;
  FieldKind kind = FieldKind::kText;
  const char* picture = "";
  const char* allowed = "";
};

// In the order of the record. The rows of the first five are those of the list's top line.
constexpr PreparerField kFields[] = {
    {11, 7, 5, FieldKind::kText, "U"},          // code
    {11, 15, 30},                               // name
    {11, 48, 9},                                // identification number
    {11, 63, 1, FieldKind::kText, "U", "YN "},  // self-employed
    {11, 73, 1, FieldKind::kText, "U", "YN "},  // files electronically
    {14, 32, 6, FieldKind::kDigits},            // EFIN
    {15, 32, 9, FieldKind::kDigits},            // EIN
    {16, 32, 30},                               // firm
    {17, 32, 30},                               // address
    {18, 32, 20},                               // city
    {19, 32, 2, FieldKind::kText, "U"},         // state
    {19, 43, 9, FieldKind::kDigits},            // ZIP code
};
constexpr int kFilesElectronicallyField = 5;

// Field numbers count from 1, so field 6 is kFields[5]. The two screens divide the record between
// them without overlap.
struct PreparerScreen {
  std::string_view name;
  int first_field, last_field;
  int help_topic;
};
constexpr PreparerScreen kList{"MULTPREP", 1, 5, 300};
constexpr PreparerScreen kFiling{"EFINFO", 6, 12, 305};

constexpr int kListLines = 10;
constexpr int kNumberColumn = 2;
constexpr int kPageUpStep = 11;
constexpr int kPageDownStep = 9;

bool IsEmpty(const PreparerRecord& record) {
  for (int field = 1; field <= kFiling.last_field; ++field) {
    if (!IsBlank(record.Field(field))) return false;
  }
  return true;
}

// The cursor is always on a record of the file or on the one new line after them.
class PreparerEditor {
 public:
  PreparerEditor(Context& ctx, const ScreenLibrary& screens, const std::string& path,
                 const EditStyle& style)
      : ctx_(ctx), screens_(screens), file_(ctx.disk, path), style_(style) {}

  void Run() {
    Open(kList);
    while (!finished_) {
      // Read again each time round, because the last key may have moved to another record.
      // Number() can be one more than Count() here, on the new line.
      PreparerRecord record = file_.Read(Number());
      const EditResult edit =
          EditField(ctx_.console, InputOf(field_, line_), style_, TrimText(record.Field(field_)));
      ctx_.console.HideCursor();
      // A refused entry changes neither the record nor the position; the same field is edited
      // again from its stored value.
      if (edit.error) {
        SoundIt(ctx_.console);
        continue;
      }
      if (edit.changed) {
        record.SetField(field_, edit.text);
        // A new record is added only once some field holds text, so blanking a field on the new
        // line adds nothing. A record already in the file is written even if it becomes empty.
        if (Number() <= file_.Count() || !IsEmpty(record)) file_.Write(Number(), record);
      }
      // Looks at the text, not at whether it changed, so Enter on a "Y" stored earlier opens the
      // second screen too. Other keys, such as Tab, just move on.
      if (edit.key == Key::kEnter && field_ == kFilesElectronicallyField && edit.text == "Y") {
        Open(kFiling);
      } else {
        Follow(edit.key);
      }
    }
  }

 private:
  int Number() const { return top_ + line_ - 1; }
  // Compares addresses, so screen_ must point to kList itself and not to a copy.
  bool OnList() const { return screen_ == &kList; }

  InputField InputOf(int number, int line) const {
    const PreparerField& field = kFields[number - 1];
    const int row = field.row + (OnList() ? line - 1 : 0);
    return {row, field.column, field.width, field.kind, field.picture, field.allowed};
  }

  // Leaves top_ and line_ alone, so the second screen shows the same record and Esc comes back to
  // the same line of the list.
  void Open(const PreparerScreen& screen) {
    screen_ = &screen;
    field_ = screen.first_field;
    Show();
  }

  void Show() {
    if (screens_.ShowLibScreen(0, 0, screen_->name) != ScreenStatus::kOk) {
      ErrMsg(ctx_.console,
             {"Screen File Error", "Unable to open screen for this procedure", "Procedure Aborted",
              "Press any key to continue"},
             BoxKeys::kAny, style_.edit_attr);
      // Ends the loop in Run, before any field is edited if the very first screen fails.
      finished_ = true;
      return;
    }
    if (!OnList()) return ShowFields(line_);
    for (int line = 1; line <= kListLines; ++line) {
      const int number = top_ + line - 1;
      ctx_.console.PrintAt(FormatPicture("###", Amount(number)), InputOf(1, line).row,
                           kNumberColumn, style_.normal_attr);
      // Line numbers go on all ten lines, but fields only on records in the file and on the
      // cursor's line, which may be the new one.
      if (number <= file_.Count() || line == line_) ShowFields(line);
    }
  }

  void ShowFields(int line) {
    const PreparerRecord record = file_.Read(top_ + line - 1);
    for (int field = screen_->first_field; field <= screen_->last_field; ++field) {
      const InputField input = InputOf(field, line);
      const std::string value = record.Field(field);
      // Blank fields are drawn as fill characters so that their width can be seen.
      ctx_.console.PrintAt(IsBlank(value) ? Repeat(style_.fill, input.width) : value, input.row,
                           input.column, style_.normal_attr);
    }
  }

  void Follow(Key key) {
    switch (key) {
      case Key::kEsc:
        if (!OnList()) return Open(kList);
        finished_ = true;
        return;
      case Key::kEnter:
      case Key::kTab:
      case Key::kF6:
        return NextField();
      case Key::kShiftTab:
      case Key::kF5:
        return PreviousField();
      case Key::kUp:
        // Up keeps the field and changes the line. On record 1 it steps back through the fields
        // instead and stops at the first, where PreviousField would wrap round to the last.
        if (!OnList() || (!LineUp() && field_ != kList.first_field)) PreviousField();
        return;
      case Key::kDown:
        if (!OnList() || (!LineDown() && field_ != kList.last_field)) NextField();
        return;
      case Key::kPgUp:
      case Key::kF9:
        if (OnList()) PageUp();
        return;
      case Key::kPgDn:
        if (OnList()) PageDown();
        return;
      case Key::kF1:
        return ShowUtilityKeys(ctx_, screens_);
      case Key::kF2:
        return ColourChange(ctx_);
      default:
        // The minus sign marks a topic number given directly, as opposed to an entry of a help
        // table.
        if (key == AltKey('H')) SetHelp(ctx_, kFields[field_ - 1].row, -screen_->help_topic);
    }
  }

  // Past the last field it wraps to the first and, on the list, goes down a line. On the new line
  // LineDown refuses, so the cursor wraps within that line; the second screen stays on its record.
  void NextField() {
    if (++field_ <= screen_->last_field) return;
    field_ = screen_->first_field;
    if (OnList()) LineDown();
  }

  void PreviousField() {
    if (--field_ >= screen_->first_field) return;
    field_ = screen_->last_field;
    if (OnList()) LineUp();
  }

  // Each is false at its end of the list.
  bool LineDown() {
    if (Number() > file_.Count()) return false;
    if (line_ < kListLines) {
      ++line_;
    } else {
      ScrollTo(top_ + 1);
    }
    return true;
  }

  bool LineUp() {
    if (Number() == 1) return false;
    if (line_ > 1) {
      --line_;
    } else {
      ScrollTo(top_ - 1);
    }
    return true;
  }

  // Below the top line it only moves there. From the top line it scrolls back 11, so record 21
  // gives way to record 10; ScrollTo stops at 1.
  void PageUp() {
    if (line_ == 1) ScrollTo(top_ - kPageUpStep);
    line_ = 1;
  }

  void PageDown() {
    if (line_ == kListLines) {
      // With 40 records and 1 at the top, the new top is min(1 + 9, 31) = 10: the old bottom
      // record becomes the first line. The second bound keeps the last record on the bottom line
      // at the end of the file.
      ScrollTo(std::min(top_ + kPageDownStep, file_.Count() - kListLines + 1));
    } else {
      line_ = std::clamp(file_.Count() - top_ + 1, 1, kListLines);
    }
  }

  void ScrollTo(int top) {
    // In a file of nine records PageDown asks for a top of 0, which must not be used as a record
    // number.
    top_ = std::max(top, 1);
    Show();
  }

  Context& ctx_;
  const ScreenLibrary& screens_;
  PreparerFile file_;
  const EditStyle style_;
  const PreparerScreen* screen_ = &kList;
  int field_ = 1;
  int line_ = 1;
  int top_ = 1;  // the record on the list's first line
  bool finished_ = false;
};

}  // namespace

void PrepInput(Context& ctx, const ScreenLibrary& screens, std::string_view file_name,
               int normal_attr, int highlight_attr) {
  if (IsBlank(file_name)) return;
  ResetScreenWork(ctx.block);
  EditStyle style = UtilityEditStyle(ctx.block);
  // The caller's two colours replace those of the utility style; its other settings, such as the
  // tone, stay.
  style.normal_attr = normal_attr;
  style.edit_attr = highlight_attr;
  PreparerEditor(ctx, screens, TrimText(file_name), style).Run();
}

}  // namespace tax95
