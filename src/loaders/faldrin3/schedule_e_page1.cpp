// Schedule E, page 1: rentals and royalties, three properties to a copy.
#include <algorithm>
#include <utility>

#include "calc/rental.h"
#include "loaders/faldrin3/pages.h"
#include "loaders/statements/form_scan.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/passive_lines.h"

namespace tax95 {
namespace {

using namespace rental_field;

constexpr int kColumns = 3;

// The fifth farm rental is not looked at.
constexpr int kFirstFarmRentalResult = passive::kForm4835Amounts.current + 1;
// Inclusive, so four rentals are covered, the first at current + 1.
constexpr int kLastFarmRentalResult = kFirstFarmRentalResult + 3;

constexpr int kLocation = 106;  // in H

// The royalties that come through Schedules K-1 share one column.
constexpr int kK1Expenses = 1110;
// A figure typed here replaces the computed amount 1110 in FillK1Column.
constexpr int kTypedK1Expenses = 1037;  // in C

// A line's field is this plus the column, 1 to 3; its total, where it has one, is "column 4".
namespace line {
// Rents take fields 15 to 17 with the total in 18, and royalties follow at 19 to 21 with the total
// in 22, so the base of royalties is also the total field of rents.
constexpr int kRents = 14, kRoyalties = 18, kMortgageInterest = 43, kOtherInterest = 47;
constexpr int kOtherExpenses = 63, kExpenses = 86, kDepreciation = 90, kTotalExpenses = 94;
constexpr int kResult = 97, kDeductibleLoss = 100;
}  // namespace line
constexpr int kTotalColumn = 4;
constexpr int kOtherExpensesReference = 63;
constexpr int kIncomeField = 104, kLossesField = 105, kDispositionField = 106, kNetField = 107;

// Lines that show their cell of C as it was typed.
constexpr std::pair<int, int> kTypedLines[] = {
    {line::kRents, kRents}, {line::kRoyalties, kRoyalties},
    {22, kAdvertising},     {25, kTravel},
    {28, kCleaning},        {31, kCommissions},
    {34, kInsurance},       {37, kLegalFees},
    {40, kManagementFees},  {line::kOtherInterest, kOtherInterest},
    {50, kRepairs},         {53, kSupplies},
    {56, kTaxes},           {59, kUtilities}};

// Lines with a total over all properties, and its amount number.
constexpr std::pair<int, int> kTotalledLines[] = {{line::kRents, 310},
                                                  {line::kRoyalties, 311},
                                                  {line::kMortgageInterest, 312},
                                                  {line::kExpenses, 313},
                                                  {line::kDepreciation, 314}};

// Four fields head a column: two lines of description, and the yes and no of personal use.
constexpr int NameField(int column) { return 4 * column - 1; }

// More than 14 days and more than a tenth of the days rented.
bool WasUsedAsHome(const Block& ret) {
  if (!IsY(ret.A(kHasPersonalUse))) return false;
  const double rented = Present(ret.B(kDaysRented)) ? RealOf(ret.B(kDaysRented)) : 0;
  // A typed zero means never rented, so personal use makes it a home; a blank goes on to the day
  // test with rented taken as 0.
  if (Present(ret.B(kDaysRented)) && rented == 0) return true;
  // With 200 days rented the limit is 20, so 21 personal days make a home; with 100 the tenth is
  // 10 and the 14 days prevail.
  return AmountOf(ret.B(kPersonalDays)) > MaxAmt(kMostPersonalDays, WholeDollars(rented * 0.1));
}

bool IsEntireDisposition(const Block& ret) {
  return IsY(ret.A(kDisposed)) && IsY(ret.A(kDisposedFully));
}

// Answers whether the property has amounts to report.
bool FillHeading(Page& page, const Block& ret, int column) {
  // Column 2 begins at field 7: description in 7 and 8, yes and no in 9 and 10.
  const int first = NameField(column);
  const bool home = WasUsedAsHome(ret);
  // Few rental days exclude a property just when it is also a home; the heading is still written,
  // with a note, but no amounts follow.
  const bool reported = !home || RealOf(ret.B(kDaysRented)) >= kFewestDaysRented;
  const std::string name = TrimRight(ret.G(IsBlank(ret.G(kName)) ? kSecondName : kName));
  page.Put(first,
           (IsEntireDisposition(ret) ? "*" : "") + name + (reported ? "" : "-Rented < 15 Days"));
  page.Put(first + 1, TrimRight(ret.H(kLocation)));
  page.MarkYesOrNo(home, {first + 2, first + 3});
  // Has to follow MarkYesOrNo, whose no mark it takes away for a property with royalties; a yes
  // stays.
  if (reported && Present(ret.C(kRoyalties))) page.Empty(first + 3);
  return reported;
}

void FillTypedLines(Page& page, const Block& ret, int column) {
  for (const auto& [field, cell] : kTypedLines) page.Put(field + column, ret.C(cell));
  page.Put(line::kMortgageInterest + column, AmountOf(ret.C(kMortgageInterest)));
  // Overwrites what the loop put for other interest with the sum of both cells; 300 and 200 give
  // 500. Run before the loop, the sum would be lost.
  if (Present(ret.C(kOtherMortgageInterest))) {
    page.Put(line::kOtherInterest + column,
             AmountOf(ret.C(kOtherInterest)) + AmountOf(ret.C(kOtherMortgageInterest)));
  }
}

void WriteLists(Page& page) {
  page.SuppList("SCHE", 5, 6, form::kScheduleE);
  page.SuppList("SCHE1", 1, 15, form::kScheduleE);
  if (TestSup6(page.ctx(), statement::kRentalOtherExpenses)) {
    page.ReferToStatement(kOtherExpensesReference);
  }
  page.SuppList("SCHE1", 19, 19, form::kScheduleE);
  page.SuppList("SCHE", 11, 11, form::kScheduleE);
}

void FillComputedLines(Page& page, const Block& ret, int column) {
  page.Put(line::kOtherExpenses + column, ret.Amounts(rental_amount::kOtherExpenses));
  page.Put(line::kExpenses + column, ret.Amounts(rental_amount::kExpenses));
  page.Put(line::kDepreciation + column, ret.Amounts(rental_amount::kDepreciation));
  page.Put(line::kTotalExpenses + column, ret.Amounts(rental_amount::kTotalExpenses));
  page.Put(line::kResult + column, ret.Amounts(rental_amount::kResult + page.copy()));
  page.Put(line::kDeductibleLoss + column,
           Abs(ret.Amounts(rental_amount::kDeductibleLoss + page.copy())));
  // Has to follow the Put above: a property with royalties shows no deductible loss.
  if (!IsBlank(ret.C(kRoyalties))) page.Empty(line::kDeductibleLoss + column);
}

// The totals are for the whole schedule rather than one property, so SchEPropertyColumn can put
// them again for each reported column without adding anything twice.
void FillTotals(Page& page, const Block& ret) {
  for (const auto& [field, total] : kTotalledLines) {
    page.Put(field + kTotalColumn, ret.Amounts(total));
  }
  page.Put(kIncomeField, ret.Amounts(passive::kRentalIncome));
  page.Put(kLossesField, ret.Amounts(passive::kRentalLosses));
  page.Put(kNetField, ret.Amounts(passive::kRentalNet));
}

// With more than one copy the totals stand on the summary.
void ClearSchETotals(Page& page) {
  for (const auto& [field, total] : kTotalledLines) page.Empty(field + kTotalColumn);
  page.Empty({kIncomeField, kDispositionField, kNetField});
}

// CopyOffset is the property's number.
void SchEPropertyColumn(Page& page, const Block& ret, int column, bool all_fit) {
  // An unreported property keeps its heading and leaves lines, lists and totals untouched.
  if (!FillHeading(page, ret, column)) return;
  FillTypedLines(page, ret, column);
  WriteLists(page);
  FillComputedLines(page, ret, column);
  page.PutIf(IsEntireDisposition(ret), kDispositionField, "* - Entire Disposition");
  if (all_fit) return FillTotals(page, ret);
  ClearSchETotals(page);
}

void FillK1Column(Page& page, const Block& ret, int column, bool stands_alone) {
  const Amount income = ret.Amounts(amount::kK1RentalIncome);
  const Amount expenses = ValOr(ret.C(kTypedK1Expenses), ret.Amounts(kK1Expenses));
  page.Put(NameField(column),
           ret.Amounts(amount::kK1RentalCount) == 1 ? "From K1 attached" : "From K1's attached");
  page.Put(line::kRoyalties + column, income);
  page.Put(line::kOtherInterest + column, expenses);
  page.Put(line::kExpenses + column, expenses);
  page.Put(line::kResult + column, income - expenses);
  // Beside properties, the totals are left to FillTotals; here the K-1 column is the whole
  // schedule, so its own figures serve as the totals.
  if (!stands_alone) return;
  page.Put(line::kRoyalties + kTotalColumn, income);
  page.Put(line::kExpenses + kTotalColumn, expenses);
  page.Put(kIncomeField, income - expenses);
  page.Put(kNetField, income - expenses);
}

}  // namespace

bool HasRentalResults(const Block& ret) {
  // Slots count from 1, so base itself is outside the range.
  const auto any_property = [&](int base) {
    return AnyNonZeroInRange(ret.Amounts, base + 1,
                             base + passive::kScheduleEAmounts.most_instances);
  };
  return any_property(rental_amount::kResult) || any_property(rental_amount::kDeductibleLoss) ||
         AnyNonZeroInRange(ret.Amounts, kFirstFarmRentalResult, kLastFarmRentalResult);
}

void FillScheduleEPage1(Page& page, const Block& ret) {
  // ret has to refer to this same Block: the column functions read through ret what Load and
  // SchEPropertyAmounts put here.
  Block& block = page.ctx().block;
  const bool has_k1_column = ret.Amounts(amount::kK1RentalCount) != 0;
  FormRecords properties(page.ctx(), form::kScheduleE, kFormScan);
  if (!properties.exists() && !has_k1_column) return;

  const int count = properties.count();
  // The K-1 column counts as one more: two properties with it fit on a copy, three do not.
  const bool all_fit = count + has_k1_column <= kColumns;
  const int before = (page.copy() - 1) * kColumns;
  // With five properties, copy 2 has before = 3 and shown = 2, for properties 4 and 5; past the
  // last property the clamp gives 0.
  const int shown = properties.exists() ? std::clamp(count - before, 0, kColumns) : 0;
  for (int column = 1; column <= shown; ++column) {
    const Restore copy(block.CopyOffset);
    block.CopyOffset = before + column;
    // Loading comes first, because the amounts are worked out from the property just loaded and
    // the column then shows them.
    properties.Load(block.CopyOffset);
    SchEPropertyAmounts(block, block.CopyOffset);
    SchEPropertyColumn(page, ret, column, all_fit);
  }
  if (has_k1_column) {
    // The K-1 column takes the first free column; with exactly three properties copy 1 is full and
    // it falls in column 1 of copy 2.
    if (shown < kColumns) FillK1Column(page, ret, shown + 1, count == 0);
    if (!all_fit) ClearSchETotals(page);
  }
  if (HasRentalResults(ret)) {
    page.DropFirstAttribute(kLossesField);
    page.DropFirstAttribute(kNetField);
  }
}

void FillScheduleESummary(Page& page, const Block& ret) {
  // Refers from the second description line of column 1, field 4, and then from column 1 of each
  // line whose total is not zero.
  page.ReferToStatement(NameField(1) + 1);
  for (const auto& [field, total] : kTotalledLines) {
    if (ret.Amounts(total) != 0) page.ReferToStatement(field + 1);
  }
}

}  // namespace tax95
