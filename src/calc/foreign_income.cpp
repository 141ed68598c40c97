// ZORVA30: Form 2555, foreign earned income.
#include "calc/foreign_income.h"

#include <algorithm>

#include "calc/pass1_modules.h"
#include "calc/posting.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/form_selection.h"

namespace tax95 {
namespace {

using namespace form2555;

// In A.
constexpr int kClaimsExclusion = 259;
constexpr int kTotalsTyped = 265;
constexpr int kLongFormWanted = 297;
// In B.
constexpr int kHousingDaysEntry = 106;
constexpr int kExclusionDaysEntry = 107;
// In C.
constexpr int kFirstIncome = 489;
constexpr int kFirstAllowance = 496;
constexpr int kLastAllowance = 501;
constexpr int kLastIncome = 502;
constexpr int kExcludableMealsAndLodging = 503;
constexpr int kHousingExpenses = 504;
constexpr int kEmployerProvided = 505;
constexpr int kAllocableDeductions = 506;
constexpr int kAddedToExclusion = 507;
constexpr int kPriorHousingAmount = 508;
constexpr int kPriorHousingLimit = 509;
constexpr int kTypedExclusions = 510;
constexpr int kTypedNetExclusion = 511;
constexpr int kTypedHousingDeduction = 513;

// The runs of lines that Calc2555 computes. The elements in the gaps between them are left alone,
// and a new computed line must fall inside a run or be cleared separately, as kShortFormAllowed
// is.
constexpr Bounds kComputedLines[] = {{677, 685}, {687, 689}, {692, 693}, {696, 697}, {700, 704}};

// A full 365 days gives 9,059 in whole dollars; 366 days would give 9,084, which the yearly base
// holds to 9,060.
constexpr Amount kDailyHousingBase = 24.82_amt;
constexpr int kYearlyHousingBase = 9'060;
constexpr int kLargestExclusion = 70'000;

// To two places, and at most 1.
Amount Fraction(Amount part, Amount whole) {
  // Scaling to percent lets the whole-dollar rounding yield two places: 100 days of 365 is 27.4
  // percent, then 27, then 0.27.
  return MinAmt(WholeDollars(Amount::FromReal(Divide(part, whole) * 100)) * 0.01_amt, 1);
}

// Part IV.
void TotalIncome(Block& block) {
  const Amount total = SumFields(block.C, kFirstIncome, kLastIncome);
  const Amount income = total - AmountOf(block.C(kExcludableMealsAndLodging));
  // The allowances are a subtotal for their own line. Their fields lie within the range summed for
  // the total, so they must not be added again.
  PutLines(block.Amounts, kAllowances,
           {SumFields(block.C, kFirstAllowance, kLastAllowance), total, income});
  block.Amounts(kIncomeCarried) = income;
}

// Part VI.
void FigureHousingExclusion(Block& block) {
  AmountArray& amounts = block.Amounts;
  const Amount days = AmountOf(block.B(kHousingDaysEntry));
  const Amount base = MinAmt(WholeDollars(days * kDailyHousingBase), kYearlyHousingBase);
  const Amount housing = AmountOf(block.C(kHousingExpenses)) - base;
  PutLines(amounts, kHousingDays, {days, base, housing});
  // Leaving here keeps the employer share and the exclusion at the 0 that Calc2555 set, and avoids
  // dividing by an income of zero. The housing line may stay negative; FigureHousingDeduction then
  // stops as well.
  if (housing <= 0 || amounts(kForeignIncome) == 0) return;
  const Amount provided = AmountOf(block.C(kEmployerProvided));
  amounts(kEmployerShare) = Fraction(provided, amounts(kForeignIncome));
  // With 15,000 of expenses over 365 days, 5,941 exceeds the base. If the employer provided 20,000
  // of an 80,000 income, the share is 0.25 and the exclusion 1,485.
  amounts(kHousingExclusion) = MinAmt(WholeDollars(housing * amounts(kEmployerShare)), provided);
}

// Part VII.
void FigureIncomeExclusion(Block& block) {
  AmountArray& amounts = block.Amounts;
  const Amount days = AmountOf(block.B(kExclusionDaysEntry));
  // Adding 1 counts both end dates, so January 1 to December 31 makes 365 days and not 364.
  const Amount fraction =
      Fraction(days, DaysBetween(block.YearDateA, YearEndOf(block.TaxYear)) + 1);
  const Amount largest = WholeDollars(fraction * kLargestExclusion);
  PutLines(amounts, kExclusionDays, {days, fraction, largest});
  // The housing exclusion uses up income first, so the two exclusions together cannot exceed it.
  // An income of 60,000 after 1,485 for housing leaves at most 58,515 to exclude, even when the
  // limit is 70,000.
  amounts(kIncomeAfterHousing) = NonNeg(amounts(kForeignIncome), amounts(kHousingExclusion));
  amounts(kIncomeExclusion) = MinNonNeg(largest, amounts(kIncomeAfterHousing));
}

// Part IX. Last year's unused deduction takes up the income that this year's leaves.
void FigureHousingDeduction(Block& block) {
  // Needs kExclusions already totalled, since income left is measured after both exclusions.
  AmountArray& amounts = block.Amounts;
  const Amount housing_left = amounts(kHousingAmount) - amounts(kHousingExclusion);
  const Amount income_left = amounts(kForeignIncome) - amounts(kExclusions);
  if (housing_left <= 0 || income_left <= 0) return;
  const Amount deduction = MinAmt(housing_left, income_left);
  Amount carryover;
  if (Present(block.C(kPriorHousingAmount))) {
    const Amount unused =
        AmountOf(block.C(kPriorHousingAmount)) - AmountOf(block.C(kPriorHousingLimit));
    // This year's deduction comes first. With 5,000 of housing and 6,000 of income left, an unused
    // 2,500 from last year yields just 1,000, for 6,000 in all.
    carryover = MinNonNeg(unused, income_left - deduction);
  }
  PutLines(amounts, kHousingNotExcluded,
           {housing_left, income_left, deduction, carryover, deduction + carryover});
}

// Form 2555-EZ is for wages alone, without business, moving or housing expenses.
bool MayUseShortForm(const Block& block) {
  // Reads the housing lines, so it has to run after they are figured. Income must be above 0 and
  // no more than 70,000.
  const AmountArray& amounts = block.Amounts;
  const Amount income = amounts(kForeignIncome);
  if (income == 0 || income > kLargestExclusion) return false;
  if (IsY(block.A(kLongFormWanted)) || IsFormTicked(block, "C")) return false;
  if (AnyNonZero(amounts, {403, 404, 3453, 433, 434, 3454, kHousingDays, kHousingBase,
                           kHousingAmount, kEmployerShare, kHousingExclusion})) {
    return false;
  }
  constexpr int kMustBeZero[] = {327, 329, 68, 328, 330, 69};
  constexpr int kMustBeEmpty[] = {kHousingExpenses,     kEmployerProvided, 551, 552,
                                  kAllocableDeductions, kAddedToExclusion};
  // The D cells may hold a zero, but the C cells have to be blank.
  return std::ranges::all_of(kMustBeZero, [&](int cell) { return RealOf(block.D(cell)) == 0; }) &&
         std::ranges::all_of(kMustBeEmpty, [&](int cell) { return IsBlank(block.C(cell)); });
}

}  // namespace

void Calc2555(Context& ctx) {
  Block& block = ctx.block;
  AmountArray& amounts = block.Amounts;
  // Each part below writes its lines only when it applies, and later sums read them regardless, so
  // old values would leak into the totals without this.
  for (const Bounds& lines : kComputedLines) ClearRange(amounts, lines.lower, lines.upper);
  amounts(kShortFormAllowed) = 0;
  // Typed totals replace the whole calculation: the other lines stay cleared and the short form is
  // not offered.
  if (IsY(block.A(kTotalsTyped))) {
    amounts(kExclusions) = AmountOf(block.C(kTypedExclusions));
    amounts(kNetExclusion) = AmountOf(block.C(kTypedNetExclusion));
    amounts(kHousingDeduction) = AmountOf(block.C(kTypedHousingDeduction));
    return;
  }
  TotalIncome(block);
  // Housing goes before income because the income exclusion is limited by what housing leaves. A
  // part that is skipped adds 0 to the total.
  if (Present(block.C(kHousingExpenses))) FigureHousingExclusion(block);
  if (IsY(block.A(kClaimsExclusion))) FigureIncomeExclusion(block);
  amounts(kExclusions) = amounts(kHousingExclusion) + amounts(kIncomeExclusion);
  amounts(kNetExclusion) = amounts(kExclusions) - AmountOf(block.C(kAllocableDeductions)) +
                           AmountOf(block.C(kAddedToExclusion));
  FigureHousingDeduction(block);
  if (MayUseShortForm(block)) amounts(kShortFormAllowed) = 1;
}

}  // namespace tax95
