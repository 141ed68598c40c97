/*
 * Figures shared limits and reductions from lines already on the return. The return is read and
 * never changed here. PhaseOutExemptions takes its steps from StartedSteps.
 */
#include "calc/deductions.h"

#include <cmath>

#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {

bool IsItemizing(const Block& ret) {
  return ret.Amounts(amount::kItemizedDeductions) == ret.Amounts(amount::kDeduction);
}

Amount UnlimitedDeductions(const Block& ret) {
  using namespace schedule_a;
  return SumOf(ret.Amounts, {kMedical, kInvestmentInterest, kCasualtyLosses}) +
         AmountOf(ret.C(schedule_a::kTypedGamblingLosses));
}

bool IsClaimedAsDependent(const Block& ret) {
  return IsY(ret.A(answer::kTaxpayerIsClaimed)) || IsY(ret.A(answer::kSpouseIsClaimed));
}

Amount DependentEarnedIncome(const Block& ret) {
  constexpr int kOtherIncomeRows = 10;
  Amount earned =
      SumOf(ret.Amounts, {amount::kWages, amount::kBusinessIncome, amount::kFarmIncome}) -
      ret.Amounts(amount::kHalfSelfEmploymentTax) + SumOf(ret.PersonAmounts, {59, 60, 65, 66});
  // Other income counts as earned unless it is marked otherwise.
  for (int row = 0; row < kOtherIncomeRows; ++row) {
    if (!IsN(ret.A(119 + 3 * row))) earned += AmountOf(ret.C(131 + row));
  }
  return earned;
}

Amount StartedSteps(Amount excess, Amount step, Quotient quotient) {
  const double steps = Divide(excess, step);
  if (quotient == Quotient::kExact) return Amount::FromReal(std::ceil(steps));
  // Negating twice turns rounding down into rounding up. With a step of 2,500, an excess of
  // 2,500.10 gives 1.00004, kept as 1.0000 and so one step; kExact counts two.
  return -WholePart(-Amount::FromReal(steps));
}

Amount PhaseOutExemptions(Amount exemptions, Amount income, const ExemptionPhaseOut& phase_out,
                          Quotient quotient) {
  const Amount excess = NonNeg(income, phase_out.threshold);
  // Past the limit nothing is left; at the limit itself the steps still count. Three started steps
  // take 6%, so 5,000 of exemptions falls to 4,700.
  if (excess > phase_out.limit) return 0;
  const Amount share = StartedSteps(excess, phase_out.step, quotient) * kPhaseOutPerStep;
  return NonNeg(exemptions, WholeDollars(exemptions * share));
}

}  // namespace tax95
