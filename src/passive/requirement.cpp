#include "passive/requirement.h"

#include <initializer_list>

#include "passive/activity_fields.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"

namespace tax95::passive {
namespace {

constexpr int kCapitalGain = 9;
constexpr int kOtherIncome = 470;
constexpr Amount kCapitalLossLimit = -3000;

constexpr int kModifiedAgiOverride = 1218;  // in C
constexpr Amount kHealthInsuranceRate = 0.3_amt;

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

Amount Income(const Pass& pass) {
  const AmountArray& amounts = pass.block.Amounts;
  return SumOf(amounts, {amount::kWages, 194, 202, 1045, amount::kTaxableIra,
                         amount::kTaxablePensions, 1777}) +
         TypedSum(pass, {123, 1448, 124, 1792, 125, 126}) +
         NonNeg(pass.Typed(585), pass.Typed(586)) + NonNeg(pass.Typed(588), pass.Typed(589)) +
         (amounts(270) > 0 ? amounts(270) : -amounts(271));
}

Amount OtherIncome(const Pass& pass) {
  const Block& block = pass.block;
  Amount income = SumOf(block.Amounts, {443, 1524, 1532, 1540, 1548, 1556}) - block.Amounts(697) +
                  SumOf(block.PersonAmounts, {16, 17}) - pass.Typed(130);
  for (int item = 0; item < kIncomeItems; ++item) {
    if (!IsY(block.A(IncomeItemIsPassive(item)))) income += pass.Typed(IncomeItemAmount(item));
  }
  return income;
}

// The self-employed deduct 30% of their premiums, up to a limit, unless the deduction is typed.
Amount HealthInsurance(const Pass& pass) {
  if (IsY(pass.block.A(531))) return TypedSum(pass, {141, 142});
  const auto deduction = [&](int premiums, int limit) {
    return MinNonNeg(WholeDollars(pass.Typed(premiums) * kHealthInsuranceRate), pass.Typed(limit));
  };
  return deduction(141, 143) + (IsJoint(pass.block) ? deduction(142, 144) : 0);
}

// A move qualifies when the new workplace is at least 50 miles farther from the old home.
Amount MovingExpenses(const Pass& pass) {
  constexpr double kLeastMiles = 50;
  if (RealOf(pass.block.C(549)) - RealOf(pass.block.C(550)) < kLeastMiles) return 0;
  return NonNeg(TypedSum(pass, {551, 552}), pass.Typed(404));
}

Amount Adjustments(const Pass& pass) {
  return HealthInsurance(pass) + MovingExpenses(pass) +
         TypedSum(pass, {1371, 1372, 145, 107, 146, 147, 148, 149, 150, 151, 152});
}

bool MeetsRentalException(const Pass& pass) {
  const CollectionTotals& totals = pass.totals;
  const ExceptionLimits limits =
      pass.block.FilingStatus == kMarriedSeparate ? kSeparateLimits : kLimits;
  return totals.rental_active_count > 0 && totals.rental_active_count == totals.passive_count &&
         totals.prior_unallowed == 0 && Abs(totals.rental_active_net) <= limits.rental_loss &&
         ModifiedAgiToUse(pass) <= limits.income;
}

}  // namespace

void ModifiedAgi(Pass& pass) {
  pass.At(kAmtModifiedAgi) = 0;
  pass.At(kOtherIncome) = OtherIncome(pass);
  pass.At(kModifiedAgi) = Income(pass) + pass.At(kOtherIncome) - Adjustments(pass);
}

Amount GainsBehindCapitalLossLimit(const AmountArray& amounts) {
  if (amounts(kCapitalGain) != kCapitalLossLimit) return 0;
  return NonNeg(amounts(kK1CapitalGains)) + NonNeg(amounts(kK1Extra4797));
}

Amount ModifiedAgiToUse(const Pass& pass) {
  return AmountOr(pass.block.C(kModifiedAgiOverride), pass.block.Amounts(kModifiedAgi));
}

void RequirementTest(Pass& pass) {
  const bool has_net_loss = pass.totals.net_passive < 0;
  if (!has_net_loss && !pass.IsAmt()) pass.At(kModifiedAgi) = NonNeg(pass.At(kModifiedAgi));
  if (has_net_loss && !MeetsRentalException(pass)) {
    pass.need = Form8582Need::kRequired;
  } else if (WorksheetsAskedFor(pass.block)) {
    pass.need = Form8582Need::kForcedWorksheets;
    pass.has_worksheet1 = pass.has_worksheet2 = true;
  }
}

}  // namespace tax95::passive
