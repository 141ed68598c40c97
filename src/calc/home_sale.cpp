// ZORVA14: Form 2119, the sale of the main home.
#include "calc/gain_lines.h"
#include "calc/pass1_modules.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

using namespace form2119;

// In C.
constexpr int kFixingUpExpenses = 408;
constexpr int kCostOfNewHome = 410;

// In Amounts.
constexpr int kFirstReplacementLine = 565;
constexpr int kTaxableGain = 568;
constexpr int kBasisOfNewHome = 570;

constexpr int kExclusionLimit = 125'000;
constexpr int kSeparateExclusionLimit = 62'500;

// Both answers must be Y and one of the three age tests met, otherwise the result is 0. The limit
// caps the gain: a gain of 200,000 excludes 125,000, or 62,500 when married filing separately, and
// a gain of 90,000 excludes only 90,000.
Amount OneTimeExclusion(const Block& block, Amount gain) {
  if (!IsY(block.A(kElectsExclusion)) || !IsY(block.A(kOwnedAndUsed))) return 0;
  const bool old_enough =
      block.ReturnOptions(kTaxpayerAge) >= form2119::kExclusionAge ||
      (IsJoint(block) && block.ReturnOptions(kSpouseAge) >= form2119::kExclusionAge) ||
      Present(block.A(kAgeTestMet));
  if (!old_enough) return 0;
  return MinAmt(gain,
                block.FilingStatus == kMarriedSeparate ? kSeparateExclusionLimit : kExclusionLimit);
}

// False for a sale on the installment method, whose gain Form 6252 reports.
bool CarryToScheduleD(Block& block, Amount gain) {
  const char destination = First(block.A(kGainDestination));
  // A blank destination is accepted and falls to the long-term cell, since only 'S' selects the
  // short-term one.
  if (!IsOneOf(destination, " LS")) return false;
  const ScheduleDSources& part =
      destination == 'S' ? schedule_d::kShortTerm : schedule_d::kLongTerm;
  block.Amounts(part.home_sale) = gain;
  return true;
}

// With 200,000 realized, a gain of 80,000, 2,000 of fixing-up and a new home for 150,000, 48,000
// is not reinvested and so taxable. The other 32,000 is postponed and lowers the new home's basis
// to 118,000.
void FigureReplacement(Block& block) {
  AmountArray& amounts = block.Amounts;
  const Amount new_home = AmountOf(block.C(kCostOfNewHome));
  const Amount reductions = AmountOf(block.C(kFixingUpExpenses)) + amounts(kExclusion);
  const Amount adjusted_price = amounts(kAmountRealized) - reductions;
  const Amount not_reinvested = NonNeg(adjusted_price, new_home);
  const Amount taxable = MinNonNeg(amounts(kGainAfterExclusion), not_reinvested);
  const Amount postponed = amounts(kGainAfterExclusion) - taxable;
  // The values fill cells 565 to 570 in turn, so their order must keep the taxable gain at 568 and
  // the basis at 570.
  PutLines(amounts, kFirstReplacementLine,
           {reductions, adjusted_price, not_reinvested, taxable, postponed, new_home - postponed});
}

}  // namespace

void Calc2119(Context& ctx) {
  Block& block = ctx.block;
  AmountArray& amounts = block.Amounts;
  // Clearing comes before the early returns, so a form that stops part way keeps no lines from an
  // earlier run.
  ClearRange(amounts, kAmountRealized, kBasisOfNewHome);
  ClearAmounts(amounts, {schedule_d::kShortTerm.home_sale, schedule_d::kLongTerm.home_sale,
                         kGainNotRecognized});

  amounts(kAmountRealized) =
      Amount::FromReal(RealOf(block.C(kSellingPrice)) - RealOf(block.C(kExpenseOfSale)));
  const Amount gain = amounts(kGainOnSale) = amounts(kAmountRealized) - AmountOf(block.C(kBasis));
  const bool replaced = IsY(block.A(kBoughtNewHome));
  // A seller who still plans to replace the home stops with the gain shown but nothing excluded,
  // postponed or carried.
  if (gain <= 0 || (!replaced && IsY(block.A(kPlansToReplace)))) return;

  amounts(kExclusion) = OneTimeExclusion(block, gain);
  amounts(kGainAfterExclusion) = gain - amounts(kExclusion);
  if (amounts(kGainAfterExclusion) <= 0) return;

  const bool carried = !IsY(block.A(kGainNotCarried));
  if (!replaced) {
    if (!carried || CarryToScheduleD(block, amounts(kGainAfterExclusion))) return;
    amounts(kGainNotRecognized) += amounts(kExclusion);
  }
  FigureReplacement(block);
  // CarryToScheduleD is called for its posting as well as its answer, so it must stay last:
  // nothing may be posted when no gain is taxable or carried.
  if (amounts(kTaxableGain) > 0 && carried && !CarryToScheduleD(block, amounts(kTaxableGain))) {
    amounts(kGainNotRecognized) += amounts(kPostponedGain);
  }
}

}  // namespace tax95
