/*
 * Works out the home office deduction from typed fields and leaves the steps in the block's
 * amounts. The order in Calc8829 is fixed, because the steps pass their results on through those
 * amounts: the business percentage comes first, then three groups of expenses, of which the second
 * and third are held to the income still left. The deduction and the carryovers are drawn from
 * those results. Without a valid claim the steps are skipped and the cleared amounts give zero.
 */
#include "diagnostics/home_office.h"

#include "calc/home_office_cells.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

using namespace form8829;

constexpr int kFirstPersonalPart = 3472, kLastPersonalPart = 3474;
constexpr int kDeductionByCopy = 3900;

Amount Typed(const Block& block, int cell) { return AmountOf(block.C(cell)); }

// Needs the business percentage to be figured already. It is held as a percentage, not a fraction:
// 1,000 at 12.5 gives 125.
Amount BusinessPart(const Block& block, Amount whole) {
  const double percent = block.Amounts(kBusinessPercent).ToReal();
  return WholeDollars(Amount::FromReal(whole.ToReal() * percent / 100));
}

// A percentage with two decimals.
Amount PercentOf(Amount hundredths) { return MinAmt(WholeDollars(hundredths) * 0.01_amt, 100); }

// Part I. A day-care facility that is also lived in counts only for its hours.
void FigureBusinessPercent(Block& block) {
  AmountArray& line = block.Amounts;
  // A total area of zero would divide by zero; the percentage then stays at the zero it was
  // cleared to.
  if (const double total = RealOf(block.C(kTotalArea)); total != 0) {
    // An area of 200 out of 1,600 is a share of 0.125, or 1,250 hundredths of a percent.
    const double share = RealOf(block.C(kBusinessArea)) / total;
    line(kAreaPercent) = PercentOf(Amount::FromReal(share * 10'000));
  }
  line(kBusinessPercent) = line(kAreaPercent);
  if (IsY(block.A(kExclusiveUse))) return;

  // If no available hours are typed, the hours of a whole year are the divisor.
  const double available = RealOf(block.B(kHoursAvailable));
  line(kHours) = AmountOf(block.B(kDayCareHours));
  line(kShareOfHours) =
      Amount::FromReal(line(kHours).ToReal() / (available == 0 ? kHoursInYear : available));
  // The factor 100 turns percent into hundredths for PercentOf: 20 percent of the area for a
  // quarter of the hours is 500, or 5.00 percent.
  line(kBusinessPercent) = PercentOf(line(kAreaPercent) * line(kShareOfHours) * 100);
}

// Casualty losses, interest and taxes are allowed whatever the income.
void FigureDeductibleAnyway(Block& block) {
  AmountArray& line = block.Amounts;
  // Direct and indirect amounts alternate in C, hence the step of 2 and the start one cell later
  // for the indirect ones. Direct amounts count in full, indirect ones at the business percentage.
  line(kDirectDeductible) = SumFieldAmounts(block.C, kCasualtyLoss, kLastDeductibleAnyway, 2);
  line(kIndirectDeductible) =
      SumFieldAmounts(block.C, kCasualtyLoss + 1, kLastDeductibleAnyway + 1, 2);
  line(kBusinessDeductible) = BusinessPart(block, line(kIndirectDeductible));
  line(kTotalDeductible) = line(kDirectDeductible) + line(kBusinessDeductible);
  if (IsY(block.A(kKeepsOffScheduleA))) return;

  // Starts at the indirect mortgage interest and takes every second cell, one for each personal
  // part. Of 1,000 at 10 percent, 900 is personal; subtracting the rounded business part makes the
  // two add up to the typed amount.
  int cell = kMortgageInterest + 1;
  for (int part = kFirstPersonalPart; part <= kLastPersonalPart; ++part, cell += 2) {
    line(part) = Typed(block, cell) - BusinessPart(block, Typed(block, cell));
  }
}

void FigureOperatingExpenses(Block& block) {
  AmountArray& line = block.Amounts;
  // Income of 5,000 less 2,000 already deducted leaves a limit of 3,000. With operating expenses
  // of 3,400, 3,000 is allowed and 400 is carried over.
  line(kOperatingLimit) = NonNeg(line(kIncome), line(kTotalDeductible));
  line(kDirectOperating) = SumFieldAmounts(block.C, kFirstOperating, kLastOperating, 2);
  line(kIndirectOperating) = SumFieldAmounts(block.C, kFirstOperating + 1, kLastOperating + 1, 2);
  line(kBusinessOperating) = BusinessPart(block, line(kIndirectOperating));
  // The amount brought over is added in full, without the business percentage.
  line(kTotalOperating) =
      line(kDirectOperating) + line(kBusinessOperating) + Typed(block, kOperatingBroughtOver);
  line(kOperatingAllowed) = MinNonNeg(line(kOperatingLimit), line(kTotalOperating));
}

// Excess casualty losses and depreciation take what income is left.
void FigureExcess(Block& block) {
  AmountArray& line = block.Amounts;
  // Uses what the operating expenses left of their limit, so those have to be figured first.
  line(kExcessLimit) = NonNeg(line(kOperatingLimit), line(kOperatingAllowed));
  line(kDepreciation) = BusinessPart(block, Typed(block, kHomeDepreciation));
  block.C.Set(kHomeDepreciation, AmountText(line(kDepreciation)));
  // Other depreciation and the amount brought over count in full; the excess casualty loss is cut
  // to its business part.
  line(kTotalExcess) = Typed(block, kOtherDepreciation) + line(kDepreciation) +
                       Typed(block, kDepreciationBroughtOver) +
                       BusinessPart(block, Typed(block, kExcessCasualty));
  line(kExcessAllowed) = MinNonNeg(line(kExcessLimit), line(kTotalExcess));
}

// The casualty portion goes to Form 4684 instead of Schedule C.
void FigureDeduction(Block& block) {
  AmountArray& line = block.Amounts;
  // The first of the three is not held to the income: with income of 1,000 and 2,000 deductible
  // anyway, the other two are zero and the total is 2,000.
  line(kTotalAllowed) = SumOf(line, {kTotalDeductible, kOperatingAllowed, kExcessAllowed});
  const Amount casualty =
      Typed(block, kCasualtyLoss) + BusinessPart(block, Typed(block, kCasualtyLoss + 1));
  line(kCasualtyPortion) = NonNeg(casualty + line(kExcessAllowed),
                                  Typed(block, kDepreciationBroughtOver) + line(kDepreciation));
  line(kDeduction) = line(kTotalAllowed) - line(kCasualtyPortion);
}

// Part IV.
void FigureCarryovers(Block& block) {
  AmountArray& line = block.Amounts;
  // What was not allowed is carried, or zero if all was. The text copies in C are written from
  // these amounts and so must follow them.
  line(kOperatingCarried) = NonNeg(line(kTotalOperating), line(kOperatingAllowed));
  line(kExcessCarried) = NonNeg(line(kTotalExcess), line(kExcessAllowed));
  block.C.Set(kOperatingCarriedText, AmountText(line(kOperatingCarried)));
  block.C.Set(kExcessCarriedText, AmountText(line(kExcessCarried)));
}

// Day care stands in for exclusive use here; without exclusive use, FigureBusinessPercent then
// reduces the percentage by the hours.
bool ClaimsHomeOffice(const Block& block) {
  return IsY(block.A(kHasHomeOffice)) && IsY(block.A(kQualifies)) &&
         (IsY(block.A(kExclusiveUse)) || IsY(block.A(kDayCare)));
}

}  // namespace

Amount Calc8829(Block& block, Amount tentative_profit) {
  AmountArray& line = block.Amounts;
  // Clears what an earlier call left, since some cells are set only on certain answers. The
  // personal parts lie outside the main range and need a call of their own.
  ClearRange(line, kAreaPercent, kExcessCarried);
  ClearRange(line, kFirstPersonalPart, kLastPersonalPart);
  if (ClaimsHomeOffice(block)) {
    FigureBusinessPercent(block);
    // A typed income takes the place of the tentative profit.
    line(kIncome) = AmountOr(block.C(kIncomeOverride), tentative_profit);
    FigureDeductibleAnyway(block);
    FigureOperatingExpenses(block);
    FigureExcess(block);
    FigureDeduction(block);
    FigureCarryovers(block);
  }
  // Stored for each copy as well, at 3902 for a CopyOffset of 2. Without a claim this writes zero
  // over an earlier deduction.
  return line(kDeductionByCopy + block.CopyOffset) = line(kDeduction);
}

}  // namespace tax95
