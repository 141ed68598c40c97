// Schedule D, capital gains and losses.
#include <utility>

#include "calc/gain_lines.h"
#include "loaders/faldrin2/pages.h"
#include "loaders/frame/entry_rows.h"
#include "loaders/statements/need_tests.h"
#include "shared/amounts.h"
#include "shared/item_lists.h"

namespace tax95 {
namespace {

constexpr int kTotalColumns = 3;

// Where one term stands on both pages. The row members give the first field of the first row, and
// page2_totals the first of kTotalColumns fields in sequence.
struct TermFields {
  Term term;
  int statement;
  int page1_rows;
  int unsigned_amount;  // printed without its sign
  int page2_rows, page2_totals;
};
constexpr TermFields kTerms[] = {{Term::kShort, statement::kShortTermGains, 3, 32, 3, 87},
                                 {Term::kLong, statement::kLongTermGains, 36, 67, 90, 174}};

void PutRows(Page& page, int field, const GainRows& rows) {
  // Hands out the start of the current row and moves on to the next, so the three lists follow
  // each other without gaps. After two items from field 3 on, the first stock gain starts at 3 + 2
  // * kFieldsInGainRow.
  const auto next_row = [&] { return std::exchange(field, field + kFieldsInGainRow); };
  for (const GainRow& row : rows.items) PutGainOrLossRow(page, next_row(), row);
  for (const GainRow& row : rows.stock_gains) PutGainRow(page, next_row(), row);
  for (const GainAdjustment& row : rows.adjustments) {
    const int first = next_row();
    page.Put(first, row.form_label);
    page.Put(first + kLossColumn, row.on_form);
  }
}

GainRows RowsForPage2(Context& ctx, Term term) {
  // Page 1 prints the other part of this same split, so a row's place is decided in
  // ScheduleDRowsOf and not here.
  GainRows rows = ScheduleDRowsOf(ctx.block, ReadItemList(ctx, kGainList), term).continuation;
  for (GainRow& row : rows.items) row.description = TrimRight(row.description);
  for (GainRow& row : rows.stock_gains) row.description = TrimRight(row.description);
  return rows;
}

// One term of page 2, once its need test has run.
struct Continuation {
  TermFields fields;
  bool in_statement;
  GainRows rows;

  // Index in Amounts of the first of the three totals.
  int totals() const { return AmountsOf(fields.term).continuation_totals; }
};

// The adjustments are no part of the totals, and yet must be printed.
bool HasAnythingToPrint(const Block& ret, const Continuation& part) {
  return part.in_statement || !part.rows.adjustments.empty() ||
         AnyNonZeroInRange(ret.Amounts, part.totals(), part.totals() + kTotalColumns - 1);
}

void FillContinuation(Page& page, const Block& ret, const Continuation& part) {
  // The two forms exclude each other: without a statement the rows are written and the totals left
  // alone; with one, a reference stands in the first row and the totals are put from the amounts.
  if (!part.in_statement) return PutRows(page, part.fields.page2_rows, part.rows);
  page.ReferToStatement(part.fields.page2_rows);
  for (int column = 0; column < kTotalColumns; ++column) {
    page.Put(part.fields.page2_totals + column, ret.Amounts(part.totals() + column));
  }
}

}  // namespace

void FillScheduleDPage1(Page& page, const Block& ret) {
  const std::vector<ItemRecord> items = ReadItemList(page.ctx(), kGainList);
  for (const TermFields& fields : kTerms) {
    PutRows(page, fields.page1_rows, ScheduleDRowsOf(ret, items, fields.term).page1);
    // The figure is read back from the page and stored without its sign, so -450 becomes 450.
    page.Put(fields.unsigned_amount, Abs(page.Value(fields.unsigned_amount)));
  }
  page.WriteInIfNonZero(65, {"Form 8814", ret.Amounts(schedule_d::kChildDistributions)}, 18);
  page.SuppList("SCHDH");
}

void FillScheduleDPage2(Page& page, const Block& ret) {
  std::vector<Continuation> parts;
  bool prints = false;
  for (const TermFields& fields : kTerms) {
    // The braces are evaluated from left to right, so the need test runs before the rows are read.
    parts.push_back(
        {fields, TestSup5(page.ctx(), fields.statement), RowsForPage2(page.ctx(), fields.term)});
    prints |= HasAnythingToPrint(ret, parts.back());
  }
  // Both terms are gathered before anything is written, since either can keep the page. A page
  // with only long-term rows therefore still prints.
  if (!prints) return page.Skip();
  for (const Continuation& part : parts) FillContinuation(page, ret, part);
}

}  // namespace tax95
