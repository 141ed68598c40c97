/*
 * Tests the rows of the rule file in order and reports those whose rule fires. A row that opens
 * the block of a repeatable form takes its whole block with it, and the block is tested once for
 * each instance or list item. Rules see the return through the block and the current items, so the
 * walk loads these before it tests. Recomputing instances overwrites parts of the block, which
 * CheckReturn saves beforehand and puts back on leaving.
 */
#include "diagnostics/check.h"

#include <algorithm>

#include "diagnostics/instance_totals.h"
#include "diagnostics/report.h"
#include "diagnostics/rules.h"
#include "platform/number_text.h"
#include "platform/restore.h"
#include "shared/form_records.h"
#include "shared/item_lists.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

using Rows = std::span<const DiagnosticDefinition>;

// Gives the one slot that rules see for that list. A list number other than the three known ones
// is an error.
ItemRecord& BufferOf(CurrentItems& items, int list) {
  if (list == kGainList) return items.sale;
  if (list == kInterestList) return items.interest;
  if (list != kDividendList) Fail(kSubscriptOutOfRange, "item list " + IntText(list));
  return items.dividend;
}

// A row sees the instances and items that earlier rows have left loaded.
class ReturnWalk {
 public:
  ReturnWalk(Context& ctx, std::span<const RepeatableForm> forms,
             std::optional<DiagnosticDefinition>& current_row)
      : ctx_(ctx), forms_(forms), current_row_(current_row), report_(ctx) {}

  // TestNext gives at least 1, so the rows run out. Save comes after the last row, and an error on
  // the way skips it.
  void Run(Rows rows) {
    while (!rows.empty()) rows = rows.subspan(TestNext(rows));
    report_.Save();
  }

 private:
  // Tests the first row, or the block that it opens, and gives the number of rows that took.
  int TestNext(Rows rows) {
    const DiagnosticDefinition& row = rows.front();
    const auto form = std::ranges::find(forms_, row.id, &RepeatableForm::first_id);
    // The test for 0 or less comes first because a form's first_id is 0 by default, and a
    // switched-off row must not open a block.
    if (row.id <= 0 || form == forms_.end()) {
      DispatchRule(row, nullptr);
      return 1;
    }
    // Set before the size is checked, so that the error window can show the row with the bad
    // block. A size of 0 would keep the walk on the same row, and one beyond the remaining rows
    // would read past the end.
    current_row_ = row;
    if (form->block_rows < 1 || form->block_rows > std::ssize(rows)) {
      Fail(kSubscriptOutOfRange, "block of diagnostic " + IntText(row.id));
    }
    if (form->kind > kLastInputFormKind) {
      TestItems(form->kind, rows.first(form->block_rows));
    } else {
      TestInstances(form->kind, rows.first(form->block_rows));
    }
    return form->block_rows;
  }

  void TestItems(int list, Rows block) {
    for (int number = 0; const ItemRecord& item : ReadItemList(ctx_, list)) {
      BufferOf(items_, list) = item;
      TestBlock(block, {.kind = list, .number = ++number});
    }
  }

  void TestInstances(int form, Rows block) {
    for (const int instance : FormRecords(ctx_, form)) {
      // Must come before the test, since a rule is handed the block and not the instance number.
      RecomputeInstance(ctx_.block, form, instance);
      TestBlock(block, {.kind = form, .number = instance});
    }
  }

  // The place is a copy, so clearing the flag lasts for one instance. If the second and fourth
  // rows fire, the fourth is written as a later finding, and the next instance starts afresh.
  void TestBlock(Rows block, FindingPlace place) {
    for (const DiagnosticDefinition& row : block) {
      if (DispatchRule(row, &place)) place.is_first_finding = false;
    }
  }

  bool DispatchRule(const DiagnosticDefinition& row, const FindingPlace* place) {
    if (row.id <= 0) return false;
    current_row_ = row;
    if (!RuleFires(row, ctx_.block, items_)) return false;
    report_.WriteDiagnostic(row.id, place);
    return true;
  }

  Context& ctx_;
  std::span<const RepeatableForm> forms_;
  std::optional<DiagnosticDefinition>& current_row_;
  DiagReport report_;
  CurrentItems items_;
};

}  // namespace

void CheckReturn(Context& ctx, std::span<const RepeatableForm> forms,
                 std::optional<DiagnosticDefinition>& current_row) {
  Block& block = ctx.block;
  if (ctx.disk.FileExists(block.DiagReportFile)) return;
  FlashMsg(ctx, "Checking Return");
  // These need names: an unnamed object would restore at once, not at the end of the function.
  const Restore<FormArrays> keep_fields(block);
  const Restore keep_amounts(block.Amounts);
  const Restore keep_copy(block.CopyOffset);
  ReturnWalk(ctx, forms, current_row).Run(LoadDiagDefinitions(ctx.disk, block.TaxYear));
  // Skipped when an error leaves the function, so the failing row stays available.
  current_row.reset();
}

}  // namespace tax95
