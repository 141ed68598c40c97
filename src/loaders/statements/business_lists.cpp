// TESTSUP4, PRTSUP4: the statements of Schedule C, of the W-2s' other states and of the dependents
// that an amended return adds.
#include "loaders/statements/business_lists.h"

#include <array>

#include "loaders/statements/dependents.h"
#include "loaders/statements/entry_collector.h"
#include "loaders/statements/income_detail.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/form_records.h"
#include "shared/formatting.h"
#include "shared/steps.h"

namespace tax95 {
namespace {

// A line of Schedule C with one amount of its own and itemized rows behind it.
struct ItemizedLine {
  std::string_view title, description;
  int cell;
  ContinuationRows more;
};
constexpr ItemizedLine kOtherIncome{
    "Line 6 - Other Income", "Income", 2043, {797, {'E', 145, 2052, 5}}};
constexpr ItemizedLine kOtherCosts{
    "Line 37 - Other Costs", "Other Income", 2048, {798, {'E', 150, 2057, 5}}};

constexpr ContinuationRows kOtherExpenses{801, {'F', 76, 67, 20}};
constexpr int kOtherExpensesRoom = 10;
constexpr int kClaimsAmortization = 799;
constexpr int kAmortization = 2700;  // plus the copy number

bool TestBusinessList(Context& ctx, int number, std::string_view title,
                      const std::vector<Entry>& entries, int room) {
  return WriteListIfOverflowing(ctx, number,
                                {.form = "Schedule C #" + IntText(ctx.block.CopyOffset),
                                 .line = std::string(title),
                                 .entries = entries,
                                 .count = static_cast<int>(entries.size()),
                                 .room = room});
}

bool TestItemizedLine(Context& ctx, int number, const ItemizedLine& line) {
  EntryCollector list(ctx.block, Present);
  list.AddTyped(line.description, line.cell);
  if (IsY(ctx.block.A(line.more.flag))) list.AddRows(line.more.rows);
  return TestBusinessList(ctx, number, line.title, list.entries(), 1);
}

constexpr int kW2Slots = 24;
constexpr int kW2Allowance = 9;
constexpr int kSecondStateField = 13;

// State wages and tax, then local wages and tax.
using StateAmounts = std::array<Amount, 4>;
using StatePictures = std::array<std::string_view, 4>;

std::string Columns(const StatePictures& pictures, const StateAmounts& amounts) {
  std::string columns;
  for (std::size_t n = 0; n < amounts.size(); ++n)
    columns += FormatPicture(pictures[n], amounts[n]);
  return columns;
}

void AddColumns(StateAmounts& totals, const StateAmounts& amounts) {
  for (std::size_t n = 0; n < amounts.size(); ++n) totals[n] += amounts[n];
}

bool HasOtherState(const Block& ret, int w2) {
  return Present(ret.C(2587 + 5 * w2)) && IsY(ret.A(1047 + 4 * w2));
}

// A return of no known form is headed like a Form 1040EZ.
std::string OtherStatesForm(int return_form) {
  const bool known = return_form >= kReturn1040 && return_form <= kReturn1040NR;
  return FormAndPage(known ? return_form : kReturn1040EZ, 1);
}

void WriteOtherStateRows(Statement& out) {
  const Block& ret = out.ctx().block;
  StateAmounts first_totals{}, second_totals{};
  FormRecords records(out.ctx(), form::kW2, {.to_arrays = false});
  const auto field = [&](int number) { return AmountOf(records.Field(number)); };
  for (int w2 = 0; w2 < kW2Slots && records.Has(w2 + 1); ++w2) {
    records.Load(w2 + 1);
    if (!HasOtherState(ret, w2)) continue;
    const StateAmounts first = {field(11), AmountOf(ret.C(2590 + 5 * w2)), field(12),
                                AmountOf(ret.C(2591 + 5 * w2))};
    const StateAmounts second = {field(14), field(15), field(16), field(17)};
    const std::string second_state = TrimRight(records.Field(kSecondStateField));
    out.Line(PadRight(ret.D(332 + w2), 14) + TrimRight(ret.B(225 + 4 * w2)) + " " +
             Columns({"######.", "#####.", " ######.", " ####."}, first) +
             (second_state.empty() ? Spaces(4) : " " + second_state + " ") +
             Columns({"######.", "#####.", " ######.", "####."}, second));
    AddColumns(first_totals, first);
    AddColumns(second_totals, second);
  }
  out.Line("                 ------- ----- ------- -----    ------- ----- ------- ----");
  out.Line(Spaces(16) + Columns({"#######.", "#####.", "#######.", " ####."}, first_totals) +
           Spaces(3) + Columns({"#######.", "#####.", "#######.", "####."}, second_totals));
  out.Line("                 ======= ===== ======= =====    ======= ===== ======= ====");
}

bool TestOtherStates(Context& ctx, int number) {
  int count = 0;
  if (WantsIncomeDetail(ctx.block) && HasFormFile(ctx, form::kW2)) {
    for (int w2 = 0; w2 < kW2Slots; ++w2) count += HasOtherState(ctx.block, w2);
  }
  return WriteStatementIf(count > 0, ctx, number, [&](Statement& out) {
    out.KeepTogether(count + kW2Allowance);
    out.Title({OtherStatesForm(ctx.block.ReturnFormType), "W-2 Other State Information",
               "              ---------- State 1 ----------  ---------- State 2 ----------",
               "              St   St     St    Local Local  St   St    St    Local Local",
               "Source        Cd  Wages   W/H   Wages  W/H   Cd  Wages  W/H   Wages  W/H"});
    WriteOtherStateRows(out);
  });
}

bool TestAddedDependents(Context& ctx, int number) {
  constexpr int kAddsDependents = 174, kFirstClaimedAnswer = 33, kLastClaimedAnswer = 47;  // in A
  constexpr int kRoom = 5, kAllowance = 4;
  const Block& ret = ctx.block;
  int count = 0;
  if (IsY(ret.A(kAddsDependents))) {
    for (const int cell : Steps(kFirstClaimedAnswer, kLastClaimedAnswer)) count += IsN(ret.A(cell));
  }
  return WriteStatementIf(count > kRoom, ctx, number, [&](Statement& out) {
    out.KeepTogether(count + kAllowance);
    out.Title({"Form 1040X", "Line 30 - Dependents Not Claimed on Original Return", "",
               std::string(kDependentHeadings)});
    for (const Dependent& dependent : DependentsOf(ret)) {
      if (dependent.added) out.Line(DependentLine(ret, dependent, "", MonthsOrForeign(dependent)));
    }
  });
}

}  // namespace

std::vector<Entry> BusinessOtherExpenses(const Block& ret, std::string_view amortization) {
  EntryCollector list(ret, Present);
  if (IsY(ret.A(kOtherExpenses.flag))) list.AddRows(kOtherExpenses.rows);
  const int amount = kAmortization + ret.CopyOffset;
  if (IsY(ret.A(kClaimsAmortization)) && RoundsToNonZero(ret.Amounts(amount))) {
    list.AddIfNonZero(amortization, amount);
  }
  return list.entries();
}

std::string FirstOtherCostDescription(const Block& ret) {
  if (!IsY(ret.A(kOtherCosts.more.flag))) return "";
  const EntryRows& rows = kOtherCosts.more.rows;
  for (int row = 0; row < rows.count; ++row) {
    if (!IsBlank(ret.E(rows.description + row))) return ret.E(rows.description + row);
  }
  return "";
}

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
      return TestOtherStates(ctx, number);
    case statement::kDependents1040X:
      return TestAddedDependents(ctx, number);
    default:
      return NeverNeeded(ctx, number);
  }
}

}  // namespace tax95
