/*
 * Writes the list of other income of Form 1040NR as a table with one amount column for the tax
 * withheld and one for each rate. The item list is read twice: first for the descriptions, whose
 * number decides whether a statement is needed, then for the lines and totals. A long list is
 * broken into pages, each closed with a subtotal.
 */
#include "loaders/statements/nonresident_income.h"

#include <array>

#include "loaders/statements/need_tests.h"
#include "loaders/statements/statement.h"
#include "platform/number_text.h"
#include "shared/formatting.h"
#include "shared/item_lists.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

constexpr int kFurtherRates[] = {22, 24};  // in B
constexpr int kLastEntryLine = kStatementPageLines - 5;
constexpr int kRuleIndent = 17;

struct Column {
  RecordField field;
  int end;
};
// Each end is the column where an amount's last character stands, and it has to match the rules in
// WriteTotals: 17 blanks and 8 dashes end at 25, a blank and 8 more at 34.
constexpr std::array<Column, 6> kColumns = {{{nonresident_item::kTaxWithheld, 25},
                                             {nonresident_item::kAt10Percent, 34},
                                             {nonresident_item::kAt15Percent, 44},
                                             {nonresident_item::kAt30Percent, 54},
                                             {nonresident_item::kFurtherAmount1, 64},
                                             {nonresident_item::kFurtherAmount2, 74}}};
using Row = std::array<Amount, kColumns.size()>;

std::string RowLine(std::string line, const Row& row) {
  for (std::size_t column = 0; column < row.size(); ++column) {
    line = AmtLine(line, row[column], kColumns[column].end);
  }
  return line;
}

void WriteTitle(Statement& statement) {
  std::string rates = "                  US Tax     10%       15%       30%";
  std::string headings = "Description        W/H       Tax       Tax       Tax";
  for (const int cell : kFurtherRates) {
    const std::string& rate = statement.ctx().block.B(cell);
    if (IsBlank(rate)) continue;
    // Nine characters and the percent sign make ten, the same as the heading added below, so the
    // two title lines stay aligned.
    rates += PadLeft(RealText(RealOf(rate)), 9) + "%";
    headings += PadLeft("Tax", 10);
  }
  statement.Title({"Form 1040NR, Page 4", "Line 76 - Other Income", "", rates, headings});
}

void WriteTotals(Statement& statement, const std::string& label, const Row& totals) {
  statement.Line(Spaces(kRuleIndent) + "-------- -------- --------- --------- --------- ---------");
  statement.Line(RowLine(label, totals));
  statement.Line(Spaces(kRuleIndent) + "======== ======== ========= ========= ========= =========");
}

// An item without a description has no line, but its amounts are in the totals.
void WriteItems(Statement& statement) {
  Row totals;
  bool carries_over = false;
  for (const ItemRecord& item : ReadItemList(statement.ctx(), kNonresidentIncomeList)) {
    Row row;
    for (std::size_t column = 0; column < row.size(); ++column) {
      row[column] = AmountOf(item[kColumns[column].field]);
      // The totals are not reset at a page break, so a subtotal covers the pages before it too.
      totals[column] += row[column];
    }
    const std::string description = item[nonresident_item::kDescription];
    if (!IsBlank(description)) statement.Line(RowLine(description, row));

    if (statement.lines_on_page() < kLastEntryLine) continue;
    // A full page is broken only if another item follows; otherwise the total goes right below the
    // last line. Once the list has carried over, each full page is broken, even after the last
    // item.
    carries_over |= RealOf(item[item_link::kNext]) != 0;
    if (!carries_over) continue;
    WriteTotals(statement, "Subtotal", totals);
    statement.NextPage();
    WriteTitle(statement);
  }
  WriteTotals(statement, "Total", totals);
}

}  // namespace

std::vector<std::string> NonresidentIncomeDescriptions(Context& ctx) {
  std::vector<std::string> descriptions;
  for (const ItemRecord& item : ReadItemList(ctx, kNonresidentIncomeList)) {
    const std::string description = TrimRight(item[nonresident_item::kDescription]);
    if (!description.empty()) descriptions.push_back(description);
  }
  return descriptions;
}

bool TestNonresidentIncome(Context& ctx) {
  const int count = std::ssize(NonresidentIncomeDescriptions(ctx));
  // One described item needs no statement; the second one calls for it.
  return WriteStatementIf(count > 1, ctx, statement::kNonresidentIncome, [&](Statement& statement) {
    statement.KeepTogetherIfItFits(count + kUsualAllowance);
    WriteTitle(statement);
    WriteItems(statement);
  });
}

}  // namespace tax95
