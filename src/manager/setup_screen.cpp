/*
 * Runs one setup screen as a loop: edit the current field, check and store the entry, then act on
 * the key that ended the edit. entry_ picks the screen and field_ the field, and key_ carries the
 * key from Edit to the code that moves on. The loop ends once result_ is set. A "Y" in some
 * elements opens a further screen through UtilFieldInput, which runs a second SetupScreen on the
 * same block before this one moves on.
 */
#include "manager/setup_screen.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "manager/help_choice.h"
#include "manager/preparer_screen.h"
#include "manager/program_screen.h"
#include "manager/setup_fields.h"
#include "platform/field_editor.h"
#include "platform/menu.h"
#include "shared/answers.h"
#include "shared/preparer_file.h"
#include "shared/screens.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

// Element 127 is asked only when element 126 is "4".
constexpr int kDecidingSetup = 126;
constexpr int kDependentSetup = 127;

// The pages of one screen, in the order that PgUp turns them.
constexpr int kPages[] = {8, 48, 88};

constexpr int kInsertCodesScreen = 32;
constexpr std::string_view kInsertCodes[] = {"@tfn", "@bfn", "@bsn"};
constexpr MenuLayout kInsertCodesMenu{
    .count = std::ssize(kInsertCodes), .row = 9, .column = 42, .width = 31};

constexpr int kForward = 1;
constexpr int kBack = -1;

int DirectionOf(Key key) { return key == Key::kUp || key == Key::kShiftTab ? kBack : kForward; }

class SetupScreen {
 public:
  // An entry of 0 becomes 1, and -38 opens screen 38 on its last field. Start puts field_ on the
  // first field, so the last one has to be chosen after it.
  SetupScreen(Context& ctx, ScreenLibrary& screens, int entry)
      : ctx_(ctx), block_(ctx.block), screens_(screens), entry_(std::max(1, std::abs(entry))) {
    Start();
    if (entry < 0) field_ = Screen().LastField;
  }

  int Run() {
    while (!result_) {
      // A first field of 0 marks a screen without fields, where there is nothing to edit and just
      // a key is read.
      if (Screen().FirstField == 0) {
        key_ = ctx_.console.ReadKey();
        FollowScreenKey();
      } else {
        FollowFieldKey(EditUntilAccepted());
      }
    }
    return *result_;
  }

 private:
  const ProgramTableEntry& Screen() const { return block_.ProgramTable(entry_); }
  const UtilField& Field() const { return block_.UtilFieldTable(field_); }
  const std::string& Value() const { return block_.SetupFields(Field().Element); }
  // The absolute value keeps a key from being taken for kLeftBackwards, which is negative.
  void End() { result_ = std::abs(KeyCode(key_)); }

  void Start() {
    Show();
    field_ = Screen().FirstField;
  }

  void Show() {
    ShowProgramScreen(ctx_, screens_, entry_);
    ShowFields();
  }

  void ShowFields() {
    if (Screen().FirstField == 0) return;
    for (int field = Screen().FirstField; field <= Screen().LastField; ++field) {
      ShowSetupField(ctx_, block_.UtilFieldTable(field));
    }
  }

  void Store(std::string_view value) {
    block_.SetupFields.Set(Field().Element, value);
    block_.RedrawFlag = kSet;
  }

  // True when the element was changed.
  bool EditUntilAccepted() {
    // A refused entry is not stored, so the next try starts from the old value. An accepted one is
    // printed again, since its displayed form may differ from what was typed.
    while (true) {
      SetupEntry entry = EditWithGuidance();
      if (CheckSetupEntry(block_, Field().Element, entry)) {
        if (entry.changed) Store(entry.value);
        ShowSetupField(ctx_, Field());
        return entry.changed;
      }
      SoundIt(ctx_.console);
    }
  }

  SetupEntry EditWithGuidance() {
    ShowSetupLegend(ctx_, Field());
    // Declared outside the block below so that the saved screen lives until the edit is over.
    // While it is held, the status line is left alone at the end.
    std::optional<SavedScreen> under_detail;
    if (Field().DetailScreen != 0) {
      under_detail.emplace(ctx_.console);
      SwitchToReverse(block_, screens_);
      ShowProgramScreen(ctx_, screens_, Field().DetailScreen);
      SwitchToNormal(block_, screens_);
    }
    if (TakesInsertCodes(block_, Field())) ShowLine(ctx_, "Press Alt-V to view insert codes");
    const SetupEntry entry = Edit();
    if (!under_detail) FixLine(ctx_);
    return entry;
  }

  SetupEntry Edit() {
    const UtilField& field = Field();
    // The stored value is cut to the field's width before the edit, even if nothing is typed:
    // "ABCDEF" in a field of 4 becomes "ABCD".
    block_.SetupFields.Set(field.Element, Left(Value(), field.Width));
    const InputField input{.row = field.Row,
                           .column = field.Column,
                           .width = field.Width,
                           .kind = FieldKindOf(field.Kind),
                           .picture = block_.MgrListC(field.Picture),
                           // The field editor knows no second list, so SecondList stays unread.
                           .allowed = block_.MgrListA(field.FirstList)};
    while (true) {
      const EditResult edit = EditField(ctx_.console, input, UtilityEditStyle(block_), Value());
      key_ = edit.key;
      if (!edit.error) return {edit.text, edit.changed};
      SoundIt(ctx_.console);
    }
  }

  // The keys that also work on a screen without fields.
  void FollowScreenKey() {
    if (key_ == Key::kEsc) return End();
    if (key_ == Key::kPgUp || key_ == Key::kF9) return TurnPage(kForward);
    if (key_ == Key::kPgDn || key_ == Key::kF10) return TurnPage(kBack);
    if (key_ == Key::kF1) return ShowUtilityKeys(ctx_, screens_);
    if (key_ == Key::kF2) {
      ColourChange(ctx_);
      block_.LastAttr = CalcClr(block_);
      block_.RedrawFlag = kSet;
    }
  }

  void FollowFieldKey(bool changed) {
    switch (key_) {
      case Key::kEnter:
      case Key::kTab:
      case Key::kShiftTab:
      case Key::kUp:
      case Key::kDown:
        // This comes before Step because FollowUp works on the current field. Enter runs it even
        // without a change, so Enter on a "Y" already there opens its screen again.
        if (changed || key_ == Key::kEnter) FollowUp(changed);
        return Step(DirectionOf(key_));
      case Key::kF5:
        return Step(kBack);
      case Key::kF6:
        return Step(kForward);
      case Key::kF7:
        return StepSection(kBack);
      case Key::kF8:
        return StepSection(kForward);
      case Key::kShiftF2:
        field_ = Screen().FirstField;
        return ShowFields();
      default:
        if (key_ == AltKey('H')) return SetHelp(ctx_, Field().Row, field_);
        if (key_ == AltKey('V') && TakesInsertCodes(block_, Field())) return OfferInsertCodes();
        return FollowScreenKey();
    }
  }

  void TurnPage(int direction) {
    const int count = std::ssize(kPages);
    const auto page = std::ranges::find(kPages, entry_) - kPages;
    // A screen outside kPages has no neighbours, so the key does nothing.
    if (page == count) return;
    // Adding count keeps the remainder from going negative: back from the first page is (0 - 1 +
    // 3) % 3 = 2, which is screen 88.
    entry_ = kPages[(page + direction + count) % count];
    Start();
  }

  void FollowUp(bool changed) {
    const int element = Field().Element;
    if (element == kFirmAsTitleSetup || (element == setup::kFirm && changed)) {
      ShowScreenTitle(ctx_, entry_);
    }
    if (!IsY(Value())) return;
    if (element == setup::kSeveralPreparers) EditPreparers();
    if (const int detail = FollowUpScreenOf(element)) {
      const SavedScreen saved(ctx_.console);
      UtilFieldInput(ctx_, screens_, detail);
    }
  }

  void EditPreparers() {
    const std::string path = PreparerFilePath(block_.DataDir);
    PrepInput(ctx_, screens_, path, block_.NormalAttr, block_.ReverseAttr);
    if (ctx_.disk.FileSize(path) == 0) ctx_.disk.DeleteFile(path);
    // Show, not Start: the screen is drawn anew but the cursor stays on its field.
    Show();
  }

  bool IsOnScreen(int field) const {
    return field >= Screen().FirstField && field <= Screen().LastField;
  }

  // The field beside this one, round the ends of the screen.
  int Beside(int field, int direction) const {
    if (IsOnScreen(field + direction)) return field + direction;
    return direction == kForward ? Screen().FirstField : Screen().LastField;
  }

  bool IsPassedOver() const {
    return Field().Element == kDependentSetup && First(block_.SetupFields(kDecidingSetup)) != '4';
  }

  void Step(int direction) {
    // Worked out before StepOnce moves field_. It is also true when the one-pass screen has just
    // ended, so no second step follows then.
    const bool goes_round = !IsOnScreen(field_ + direction);
    StepOnce(direction);
    if (!goes_round && IsPassedOver()) StepOnce(direction);
  }

  void StepOnce(int direction) {
    if (entry_ != kOnePassScreen || IsOnScreen(field_ + direction)) {
      field_ = Beside(field_, direction);
    } else if (direction == kBack) {
      result_ = kLeftBackwards;
    } else {
      End();
    }
  }

  void StepSection(int direction) {
    if (entry_ == kOnePassScreen) return End();
    int field = field_;
    // Tries as many steps as the screen has fields, so the search can come back to where it began
    // and then stops. Without a marked field, field_ stays put.
    for (int tried = Screen().FirstField; tried <= Screen().LastField; ++tried) {
      field = Beside(field, direction);
      if (IsY(block_.UtilFieldTable(field).SectionMark)) {
        field_ = field;
        return;
      }
    }
  }

  MenuResult RunInsertCodesMenu() {
    const SavedScreen saved(ctx_.console);
    // Marks the field that the code will go into, with one place to spare on either side.
    ctx_.console.Paint(Field().Row, Field().Column - 1, Field().Width + 2, block_.ReverseAttr);
    SwitchToReverse(block_, screens_);
    ShowProgramScreen(ctx_, screens_, kInsertCodesScreen);
    MenuLayout layout = kInsertCodesMenu;
    layout.normal_attr = block_.ReverseAttr;
    layout.highlight_attr = block_.NormalAttr;
    const MenuResult menu = RunMenu(ctx_.console, layout, 1);
    SwitchToNormal(block_, screens_);
    return menu;
  }

  void OfferInsertCodes() {
    const MenuResult menu = RunInsertCodesMenu();
    if (menu.key == Key::kEsc) return;
    // What was typed before Alt-V has already been stored, so the code goes after it: "Smith" and
    // choice 2 give "Smith @bfn".
    Store(TrimRight(Value()) + ' ' + std::string(kInsertCodes[menu.choice - 1]));
    ShowSetupField(ctx_, Field());
    if (menu.key == Key::kF5) Step(kBack);
  }

  Context& ctx_;
  Block& block_;
  ScreenLibrary& screens_;
  int entry_;
  int field_ = 0;        // into UtilFieldTable
  Key key_ = Key::kEsc;  // the last one that ended an edit
  std::optional<int> result_;
};

}  // namespace

int UtilFieldInput(Context& ctx, ScreenLibrary& screens, int entry) {
  return SetupScreen(ctx, screens, entry).Run();
}

}  // namespace tax95
