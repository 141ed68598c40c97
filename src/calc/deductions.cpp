#include "calc/deductions.h"

#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {

bool IsItemizing(const Block& ret) {
  return ret.Amounts(amount::kItemizedDeductions) == ret.Amounts(amount::kDeduction);
}

Amount UnlimitedDeductions(const Block& ret) {
  constexpr int kGamblingLosses = 1620;
  return SumOf(ret.Amounts, {153, 161, 169}) + AmountOf(ret.C(kGamblingLosses));
}

bool IsClaimedAsDependent(const Block& ret) { return IsY(ret.A(5)) || IsY(ret.A(10)); }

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

Amount StartedSteps(Amount excess, Amount step) {
  return -WholePart(-Amount::FromReal(Divide(excess, step)));
}

Amount PhaseOutExemptions(Amount exemptions, Amount income, const ExemptionPhaseOut& phase_out) {
  const Amount excess = NonNeg(income, phase_out.threshold);
  if (excess > phase_out.limit) return 0;
  const Amount share = StartedSteps(excess, phase_out.step) * kPhaseOutPerStep;
  return NonNeg(exemptions, WholeDollars(exemptions * share));
}

}  // namespace tax95
