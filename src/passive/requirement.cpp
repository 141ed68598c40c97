/*
 * Works out modified adjusted gross income and decides whether Form 8582 is required, only asked
 * for, or not needed. ModifiedAgi sets a starting figure from typed entries and from amounts of
 * other forms, and the rest of the regular run adds to it. RequirementTest then weighs the
 * collected totals against the exception for rentals, so it must run after the activities are
 * collected. A preparer's override replaces the figure when it is read, but the stored amount
 * stays as calculated.
 */
#include "passive/requirement.h"

#include <algorithm>
#include <initializer_list>

#include "calc/deductions.h"
#include "calc/foreign_income.h"
#include "calc/gain_lines.h"
#include "calc/schedule_d.h"
#include "passive/activity_fields.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95::passive {
namespace {

// Elements of Amounts.
constexpr std::initializer_list<int> kChildrensIncome = {443, 1524, 1532, 1540, 1548, 1556};

// Negative because the capital gain line shows a net loss below zero.
constexpr Amount kCapitalLossLimit = -3000;

constexpr std::initializer_list<int> kGamblingWinnings = {16, 17};  // in PersonAmounts

// Elements of C.
constexpr int kModifiedAgiOverride = 1218;
constexpr int kLastAlimonyOrWriteIn = 152;

// Form 4137.
struct TipCells {
  int received, reported;
};
constexpr TipCells kTaxpayerTips{585, 586};
constexpr TipCells kSpouseTips{588, 589};

// Form 3903.
constexpr int kMilesToNewWork = 549;
constexpr int kMilesToOldWork = 550;
constexpr std::initializer_list<int> kMovingCosts = {551, 552};
constexpr int kMovePaidByEmployer = 404;

// Rental losses up to the allowance, at an income where none of it is phased out, need no form.
struct ExceptionLimits {
  Amount rental_loss;
  Amount income;
};
constexpr ExceptionLimits kLimits{kSpecialAllowance, 100'000};
constexpr ExceptionLimits kSeparateLimits{kSeparateSpecialAllowance, 50'000};

Amount TypedSum(const Pass& pass, std::initializer_list<int> fields) {
  Amount sum;
  for (const int field : fields) sum += pass.Typed(field);
  return sum;
}

Amount UnreportedTips(const Pass& pass, TipCells tips) {
  return NonNeg(pass.Typed(tips.received), pass.Typed(tips.reported));
}

Amount Income(const Pass& pass) {
  const AmountArray& amounts = pass.block.Amounts;
  // A net gain counts in full, a net loss only as far as Schedule D allows it: a net of -8,000
  // with 3,000 allowed counts as -3,000.
  const Amount capital_gain = amounts(schedule_d::kCombinedNet) > 0
                                  ? amounts(schedule_d::kCombinedNet)
                                  : -amounts(schedule_d::kAllowedLoss);
  return SumOf(amounts, {amount::kWages, 194, 202, form4797::kForForm1040, amount::kTaxableIra,
                         amount::kTaxablePensions, amount::kK1OtherIncome}) +
         TypedSum(pass, {123, 1448, 124, 1792, 125, 126}) + UnreportedTips(pass, kTaxpayerTips) +
         UnreportedTips(pass, kSpouseTips) + capital_gain;
}

Amount OtherIncome(const Pass& pass) {
  const Block& block = pass.block;
  Amount income = SumOf(block.Amounts, kChildrensIncome) - block.Amounts(form2555::kNetExclusion) +
                  SumOf(block.PersonAmounts, kGamblingWinnings) - pass.Typed(kTypedOperatingLoss);
  for (int item = 0; item < kIncomeItems; ++item) {
    // Items marked as passive are left out, since this figure starts with income that comes from
    // no activity.
    if (!IsY(block.A(IncomeItemIsPassive(item)))) income += pass.Typed(IncomeItemAmount(item));
  }
  return income;
}

// The self-employed deduct 30% of their premiums, up to a limit, unless the deduction is typed.
Amount HealthInsurance(const Pass& pass) {
  // The premium fields then hold the deduction itself, so neither the rate nor the limit applies.
  if (IsY(pass.block.A(kPremiumsAreTheDeduction))) {
    return TypedSum(pass, {kTaxpayerInsurance.premiums, kSpouseInsurance.premiums});
  }
  const auto deduction = [&](HealthInsuranceCells cells) {
    // Premiums of 2,000 give 600, and a limit of 450 cuts that to 450.
    return MinNonNeg(WholeDollars(pass.Typed(cells.premiums) * kHealthInsuranceRate),
                     pass.Typed(cells.limit));
  };
  return deduction(kTaxpayerInsurance) + (IsJoint(pass.block) ? deduction(kSpouseInsurance) : 0);
}

// A move qualifies when the new workplace is at least 50 miles farther from the old home.
Amount MovingExpenses(const Pass& pass) {
  constexpr double kLeastMiles = 50;
  const Block& block = pass.block;
  // Distances of 65 and 20 miles differ by 45 and give no deduction; a difference of exactly 50
  // qualifies.
  if (RealOf(block.C(kMilesToNewWork)) - RealOf(block.C(kMilesToOldWork)) < kLeastMiles) return 0;
  // An employer's payment above the costs gives 0, never a negative deduction.
  return NonNeg(TypedSum(pass, kMovingCosts), pass.Typed(kMovePaidByEmployer));
}

Amount Adjustments(const Pass& pass) {
  return HealthInsurance(pass) + MovingExpenses(pass) +
         TypedSum(pass, {1371, 1372, kTypedSavingsPenalty, kFurtherSavingsPenalty}) +
         SumFieldAmounts(pass.block.C, kTypedAlimony, kLastAlimonyOrWriteIn);
}

bool GainsOutweighLosses(const CollectionTotals& totals) {
  // An exact balance counts as outweighing: -400 of passive results and 400 of nonpassive gains
  // pass.
  return totals.net_passive + totals.nonpassive_gains >= 0;
}

// A nonpassive sale frees no passive loss, but one whose gain outweighs the losses does not stand
// in the way of the exception for rentals either.
bool HasOnlyActiveRentals(const Pass& pass) {
  const CollectionTotals& totals = pass.totals;
  // Here the counts decide: there must be an active rental, and no passive activity of another
  // kind. Otherwise the rows are checked one by one, and those without a schedule do not matter.
  if (!GainsOutweighLosses(totals)) {
    return totals.rental_active_count > 0 && totals.rental_active_count == totals.passive_count;
  }
  return std::ranges::all_of(pass.activities, [](const Activity& row) {
    return !row.passive || row.rental_active || row.form == kNoSchedule;
  });
}

bool MeetsRentalException(const Pass& pass) {
  const CollectionTotals& totals = pass.totals;
  const ExceptionLimits limits =
      pass.block.FilingStatus == kMarriedSeparate ? kSeparateLimits : kLimits;
  // All four conditions must hold. A separate filer with an income of 60,000 fails, though the
  // same income is within the limit for others.
  return HasOnlyActiveRentals(pass) && totals.prior_unallowed == 0 &&
         Abs(totals.rental_active_net) <= limits.rental_loss &&
         ModifiedAgiToUse(pass) <= limits.income;
}

}  // namespace

void ModifiedAgi(Pass& pass) {
  // The minimum-tax run sets this later, so an old figure must not remain if that run is skipped.
  pass.At(kAmtModifiedAgi) = 0;
  pass.At(kOtherIncome) = OtherIncome(pass);
  pass.At(kModifiedAgi) = Income(pass) + pass.At(kOtherIncome) - Adjustments(pass);
}

Amount GainsBehindCapitalLossLimit(const AmountArray& amounts) {
  if (amounts(amount::kCapitalGain) != kCapitalLossLimit) return 0;
  // Each amount is floored by itself: 500 and -200 give 500, not 300.
  return NonNeg(amounts(kK1CapitalGains)) + NonNeg(amounts(kK1Extra4797));
}

Amount ModifiedAgiToUse(const Pass& pass) {
  return AmountOr(pass.block.C(kModifiedAgiOverride), pass.block.Amounts(kModifiedAgi));
}

void RequirementTest(Pass& pass) {
  // This comes before the test below, which reads the income. The minimum-tax run leaves the
  // regular figure as it is.
  if (GainsOutweighLosses(pass.totals) && !pass.IsAmt()) {
    pass.At(kModifiedAgi) = NonNeg(pass.At(kModifiedAgi));
  }
  // Being required goes before being asked for, because worksheets that are only forced post
  // nothing to the return.
  if (pass.totals.net_passive < 0 && !MeetsRentalException(pass)) {
    pass.need = Form8582Need::kRequired;
  } else if (WorksheetsAskedFor(pass.block)) {
    pass.need = Form8582Need::kForcedWorksheets;
    pass.has_worksheet1 = pass.has_worksheet2 = true;
  }
}

}  // namespace tax95::passive
