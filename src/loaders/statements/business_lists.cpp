// TESTSUP4, PRTSUP4: the statements of Schedule C, and the way to those of the W-2s' other states
// and of the dependents that an amended return adds.
#include "loaders/statements/business_lists.h"

#include "loaders/statements/dependents.h"
#include "loaders/statements/entry_collector.h"
#include "loaders/statements/income_detail.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/activity_cells.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

// A line of Schedule C with one amount of its own and itemized rows behind it.
struct ItemizedLine {
  // The title heads the statement; the description names the line's own amount in the list, since
  // that amount is typed without one.
  std::string_view title, description;
  int cell;
  // Read only when the flag in A is "Y".
  ContinuationRows more;
};
// The rows have their descriptions in E 145 to 149 and their amounts in C 2052 to 2056. The rows
// of other costs begin right after both ranges, so neither can be widened in place.
constexpr ItemizedLine kOtherIncome{"Line 6 - Other Income",
                                    "Income",
                                    business_field::kOtherIncome,
                                    {business_field::kHasMoreIncome, {'E', 145, 2052, 5}}};
constexpr ItemizedLine kOtherCosts{"Line 37 - Other Costs",
                                   "Other Income",
                                   business_field::kOtherCosts,
                                   {business_field::kHasMoreCosts, {'E', 150, 2057, 5}}};

// Twenty rows, with descriptions from F 76 and amounts from C 67. The form has room for ten
// entries, and the amortization takes one of them.
constexpr ContinuationRows kOtherExpenses{business_field::kHasOtherExpenses, {'F', 76, 67, 20}};
constexpr int kOtherExpensesRoom = 10;

// The count is that of the entries listed, so the need and the contents cannot drift apart.
bool TestBusinessList(Context& ctx, int number, std::string_view title,
                      const std::vector<Entry>& entries, int room) {
  return WriteListIfOverflowing(ctx, number,
                                {.form = "Schedule C #" + IntText(ctx.block.CopyOffset),
                                 .line = std::string(title),
                                 .entries = entries,
                                 .count = static_cast<int>(entries.size()),
                                 .room = room});
}

// The room is 1: the line's own amount alone stays on the form, and with one itemized row it makes
// two and needs the statement.
bool TestItemizedLine(Context& ctx, int number, const ItemizedLine& line) {
  EntryCollector list(ctx.block, Present);
  list.AddTyped(line.description, line.cell);
  if (IsY(ctx.block.A(line.more.flag))) list.AddRows(line.more.rows);
  return TestBusinessList(ctx, number, line.title, list.entries(), 1);
}

}  // namespace

std::vector<Entry> BusinessOtherExpenses(const Block& ret, std::string_view amortization) {
  EntryCollector list(ret, Present);
  if (IsY(ret.A(kOtherExpenses.flag))) list.AddRows(kOtherExpenses.rows);
  const Amount amount = ClaimedAmortization(ret, business_field::kClaimsAmortization,
                                            business_amount::kAmortizationByCopy);
  // The amortization does not depend on the flag for typed expenses; it can be the only entry.
  if (amount != 0) list.Add(amortization, amount);
  return list.entries();
}

// A description typed without its amount does not name the cost of another row.
std::string FirstOtherCostDescription(const Block& ret) {
  if (!IsY(ret.A(kOtherCosts.more.flag))) return "";
  const EntryRows& rows = kOtherCosts.more.rows;
  std::string first_typed;
  for (int row = 0; row < rows.count; ++row) {
    const std::string& description = ret.E(rows.description + row);
    // The first row with an amount settles the result, even with a blank description. If row 1 has
    // "Freight" without an amount and row 2 has an amount without a description, the result is
    // empty, not "Freight".
    if (Present(ret.C(rows.amount + row))) return IsBlank(description) ? "" : description;
    // Kept as the fallback for when no row has an amount; later descriptions do not replace it.
    if (first_typed.empty() && !IsBlank(description)) first_typed = description;
  }
  return first_typed;
}

// Schedule C has three of the statements here; the other two are passed on to the code for W-2s
// and dependents. A number without a case ends in NeverNeeded.
bool TestSup4(Context& ctx, int number) {
  switch (number) {
    case statement::kBusinessOtherIncome:
      return TestItemizedLine(ctx, number, kOtherIncome);
    case statement::kBusinessOtherExpenses:
      return TestBusinessList(ctx, number, "Line 27 - Other Expenses",
                              BusinessOtherExpenses(ctx.block, "Amortization from 4562"),
                              kOtherExpensesRoom);
    case statement::kBusinessOtherCosts:
      return TestItemizedLine(ctx, number, kOtherCosts);
    case statement::kW2OtherStates:
      return TestW2OtherStates(ctx, number);
    case statement::kDependents1040X:
      return TestAddedDependents(ctx, number);
    default:
      return NeverNeeded(ctx, number);
  }
}

}  // namespace tax95
