/*
 * Runs the filter editor on one record, from reading it to writing it back. The cursor moves over
 * the cells on the right, while the window on the left offers the fields or operators for the
 * current one. Each choice changes both the filter record and the cell text, and the two must stay
 * in step. Field and operator cells get their keys from the main loop, but a value cell runs its
 * own entry and hands back the key that ended it. The text returned at the end names the program
 * that runs next.
 */
#include "manager/filter_editor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "manager/editor_boxes.h"
#include "manager/editor_frame.h"
#include "manager/field_list.h"
#include "manager/filter.h"
#include "manager/filter_cells.h"
#include "manager/filter_value.h"
#include "manager/list_window.h"
#include "manager/program_screen.h"
#include "manager/slots.h"
#include "platform/number_text.h"

namespace tax95 {
namespace {

constexpr EditorSetup kSetup{
    .screen = 85, .file_stem = "filter", .record_length = FilterRecord::kLength};
constexpr char kFilterProgram[] = "HOSKARN6";
constexpr int kApplyFilterCode = 422;

constexpr int kNameColumn = 11;
constexpr int kConditionTypeColumn = 74;
constexpr Area kWindow{.top = 10, .left = 3, .bottom = 22, .right = 39};
constexpr std::string_view kStatusFieldCode = "0060";

// Whatever is not an A reads as OR, a blank too, so the type has to be asked for before this is
// shown.
std::string ConnectorOf(const FilterRecord& filter) {
  return First(filter.condition_type) == 'A' ? "AND" : "OR";
}

class FilterEditor {
 public:
  FilterEditor(Context& ctx, ScreenLibrary& screens, FilterRecord& filter, FieldList fields)
      : ctx_(ctx),
        screens_(screens),
        filter_(filter),
        fields_(std::move(fields)),
        operators_(ctx) {}

  // True after F10, false after Esc.
  bool Run() {
    for (int condition = 0; condition < kConditionCount; ++condition) FillCells(condition);
    for (int cell = 1; cell <= kCellCount; ++cell) {
      if (cells_.IsFilled(cell)) cells_.Draw(ctx_, cell);
    }
    FillWindow();
    while (true) {
      cells_.DrawConnectors(ctx_, ConnectorOf(filter_));
      cells_.Draw(ctx_, cell_, true);
      window_.Draw(ctx_);
      const bool on_value = RoleOf(cell_) == CellRole::kValue;
      const Key key = on_value ? EnterValue() : ctx_.console.ReadKey();
      if (key == Key::kEsc) return false;
      // A value cell never reaches the F10 test: there F10 just moves the cursor on, and
      // processing starts from a field or operator cell.
      if (on_value) {
        LeaveValue(key);
      } else if (key == Key::kF10 && MayProcess()) {
        return true;
      } else {
        Follow(key);
      }
    }
  }

 private:
  Condition& Current() { return filter_.conditions.at(ConditionOf(cell_)); }

  // A condition on a field that the list does not have stays in the record, unseen.
  void FillCells(int index) {
    const Condition& condition = filter_.conditions.at(index);
    const int field = FindField(fields_, condition.code);
    if (field == 0) return;
    cells_.Set(CellOf(index), fields_[field - 1].name);
    cells_.Set(CellOf(index, CellRole::kOperator), operators_.TextOf(condition));
    cells_.Set(CellOf(index, CellRole::kValue), TrimLeft(condition.value));
  }

  void FillWindow() {
    const Condition& condition = Current();
    // Value cells show the operators too, with the chosen one marked.
    if (RoleOf(cell_) != CellRole::kField) {
      window_.Fill(operators_.Of(condition.FieldType()));
      window_.PlaceOn(operators_.IndexOf(condition));
      return;
    }
    std::vector<std::string> names;
    for (const ClientField& field : fields_) names.push_back(TrimLeft(field.name));
    window_.Fill(std::move(names));
    window_.PlaceOn(FindField(fields_, condition.code));
  }

  // A value cell whose operator takes no value is passed over, in the direction of the move.
  void GoTo(int cell) {
    // Staying on the same cell must not go further, since that would drop the deleted condition
    // that F4 can bring back.
    if (cell == cell_) return;
    // Going from cell 1 to 9 is a step back although the number grows.
    const bool backwards = cell < cell_ || (cell_ == 1 && cell == kCellCount);
    cells_.Draw(ctx_, cell_);
    cell_ = cell;
    deleted_ = {};
    FillWindow();
    if (RoleOf(cell) != CellRole::kValue) return;
    if (TakesValue(Current().FieldType(), operators_.IndexOf(Current()))) return;
    cells_.Set(cell, "");
    // With an operator that takes no value in cell 2, cell 3 is left for 4 on the way forward and
    // for 2 on the way back. The cell reached is never a value cell, so this calls itself once at
    // most.
    GoTo(backwards ? cell - 1 : cell % kCellCount + 1);
  }

  // The keys that field, operator and value cells have in common. False for any other.
  bool FollowCommonKey(Key key) {
    if (key == Key::kF1) {
      ShowEntryHelp(ctx_);
    } else if (IsBackKey(key)) {
      GoTo(cells_.Previous(cell_));
    } else if (key == Key::kF7) {
      GoTo(cells_.PreviousSection(cell_));
    } else if (key == Key::kF8) {
      GoTo(cells_.NextSection(cell_));
    } else {
      return false;
    }
    return true;
  }

  void Follow(Key key) {
    if (FollowCommonKey(key)) return;
    if (key == Key::kEnter) Choose();
    // Enter has made its choice by now, which matters because Next goes on only from a filled
    // cell. If nothing was chosen in a blank cell, the cursor returns to cell 1.
    if (key == Key::kEnter || IsForwardKey(key)) return GoTo(cells_.Next(cell_));
    if (key == Key::kF3) return DeleteCondition();
    if (key == Key::kF4) return RecoverCondition();
    window_.Follow(key);
  }

  void Choose() {
    const int entry = window_.selected();
    if (entry == 0) return;
    if (RoleOf(cell_) == CellRole::kField) return ChooseField(fields_[entry - 1]);
    ChooseOperator(entry);
  }

  void ChooseField(const ClientField& field) {
    Condition& condition = Current();
    // An operator digit is a position in the list of one type and would mean something else in
    // another. A new field of the same type therefore keeps operator and value.
    if (!IsBlank(condition.list_digit) && condition.list_digit != field.type) {
      condition.operator_digit = "";
      ClearCell(CellRole::kOperator);
      ClearValue();
    }
    cells_.Set(cell_, field.name);
    condition.code = field.code;
    condition.list_digit = field.type;
  }

  // A return-type letter, too, is asked afresh for another operator.
  void ChooseOperator(int index) {
    Condition& condition = Current();
    const int type = condition.FieldType();
    const bool keeps_value = TakesValue(type, index) && type != kReturnLetterType;
    // This has to come before the digit is stored, as it compares the new operator with the old
    // one. Going from one amount operator to another keeps the value, and so does choosing the
    // same operator again.
    if (index != operators_.IndexOf(condition) && !keeps_value) ClearValue();
    condition.operator_digit = IntText(index);
    cells_.Set(cell_, operators_.TextOf(condition));
  }

  void ClearCell(CellRole role) {
    const int cell = CellOf(ConditionOf(cell_), role);
    cells_.Set(cell, "");
    cells_.Draw(ctx_, cell);
  }

  void ClearValue() {
    Current().value = "";
    ClearCell(CellRole::kValue);
  }

  void DeleteCondition() {
    // Only the latest deletion is kept, so a second F3 replaces what the first one saved.
    deleted_ = Current();
    // The conditions and their cells are shifted by the same place, or the screen would show one
    // condition and the keys would change another.
    RemoveSlot(filter_.conditions, ConditionOf(cell_));
    cells_.RemoveCondition(ConditionOf(cell_));
    Refresh();
  }

  void RecoverCondition() {
    if (deleted_.IsEmpty()) return;
    InsertSlot(filter_.conditions, ConditionOf(cell_));
    cells_.InsertCondition(ConditionOf(cell_));
    // Emptying deleted_ here makes a second F4 do nothing. The record is set first because
    // FillCells takes the cell texts from it.
    Current() = std::exchange(deleted_, {});
    FillCells(ConditionOf(cell_));
    Refresh();
  }

  void Refresh() {
    for (int cell = 1; cell <= kCellCount; ++cell) cells_.Draw(ctx_, cell);
    FillWindow();
  }

  // One blank row below the amount operators, whatever the field's type.
  int PromptRow() const {
    // With six amount operators, for example, the prompt would stand on row 10 + 6 + 1 = 17.
    return kWindow.top + static_cast<int>(operators_.Of(kAmountType).size()) + 1;
  }

  Key EnterValue() {
    Condition& condition = Current();
    // The status field of the short list is picked from labels; other values are typed, under the
    // rules of the field's type.
    const bool is_status =
        First(filter_.kind) == kShortListKind && condition.code.str() == kStatusFieldCode;
    const EnteredValue entered =
        is_status ? PickStatusLabel(ctx_, screens_, condition.value)
                  : EditFilterValue(ctx_, condition.FieldType(), PromptRow(), condition.value);
    cells_.Set(cell_, entered.text);
    // The text is stored before its key is acted on, so what was entered stays in the filter even
    // when the key is Esc.
    condition.value = entered.text;
    return entered.key;
  }

  void LeaveValue(Key key) {
    if (IsBackKey(key)) ClearValuePrompt(ctx_, PromptRow());
    // Keys without a common meaning, such as Enter, F3 or F10, all go on to the next cell here.
    if (!FollowCommonKey(key)) GoTo(cells_.Next(cell_));
  }

  bool MayProcess() {
    // A condition counts by its code in the record, so one that FillCells left unseen is enough to
    // process.
    const auto is_used = [](const Condition& condition) { return !IsBlank(condition.code); };
    if (std::ranges::any_of(filter_.conditions, is_used)) return true;
    ShowNotice(ctx_, {"  You must select at least one condition to  ",
                      "     process.  Press any key to continue.    "});
    return false;
  }

  Context& ctx_;
  ScreenLibrary& screens_;
  // Refers to the caller's record, so changes are in it at once, and leaving with Esc does not
  // undo them.
  FilterRecord& filter_;
  const FieldList fields_;
  const OperatorLists operators_;
  FilterCells cells_;
  ListWindow window_{kWindow};
  int cell_ = 1;
  Condition deleted_;  // can be recovered until the cursor moves
};

// False when the preparer leaves the question with Esc.
bool AskConditionType(Context& ctx, EditorFrame& frame, FilterRecord& filter) {
  const std::optional<char> answer =
      AskLetter(ctx,
                {"  Do you want to use an AND condition type or     ",
                 "  an OR condition type for this record? (A/O)  A  "},
                "AO");
  if (!answer) return false;
  filter.condition_type = std::string{*answer};
  // Written at once, so the answer is kept even if the editor is never reached, as when the kind
  // has no field list.
  frame.WriteRecord(filter.Bytes());
  return true;
}

}  // namespace

std::string FilterEditMain(Context& ctx) {
  EditorFrame frame(ctx, kSetup);
  FilterRecord filter = FilterRecord::FromBytes(frame.ReadRecord());
  const int bright = BrightAttr(ctx.block);
  ctx.console.PrintAt(TrimRight(filter.name), kRecordNameRow, kNameColumn, bright);
  if (IsBlank(filter.condition_type) && !AskConditionType(ctx, frame, filter)) {
    return kManagerProgram;
  }
  ctx.console.PrintAt('"' + ConnectorOf(filter) + '"', kRecordNameRow, kConditionTypeColumn,
                      bright);
  std::optional<FieldList> fields = LoadFieldList(ctx, First(filter.kind), FieldUse::kFilter);
  if (!fields) return kManagerProgram;

  const bool process = FilterEditor(ctx, frame.screens(), filter, std::move(*fields)).Run();
  // Saved before the result is looked at, so edits are kept after Esc as well as after F10. Only
  // F10 goes on to set the menu code and name the filter program.
  frame.WriteRecord(filter.Bytes());
  if (!process) return kManagerProgram;
  ctx.block.MenuCode = kApplyFilterCode;
  return kFilterProgram;
}

}  // namespace tax95
