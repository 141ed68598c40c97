// ZORVA94: Form 1040X. The correct amounts are those of the return as it now stands; the amounts
// first filed are typed in D.
#include <algorithm>

#include "calc/deductions.h"
#include "calc/estimate_vouchers.h"
#include "calc/pass11_modules.h"
#include "calc/settlement.h"
#include "platform/number_text.h"
#include "shared/amounts.h"

namespace tax95 {
namespace {

// Elements of Amounts.
constexpr int kStatus = 91;
constexpr int kRefund = 92;
constexpr int kApplied = 93;
constexpr int kIncome = 94;
constexpr int kDeduction = 95;
constexpr int kIncomeAfterDeduction = 96;
constexpr int kExemptions = 97;
constexpr int kTaxableIncome = 98;
constexpr int kTax = 99;
constexpr int kCredits = 100;
constexpr int kTaxAfterCredits = 101;
constexpr int kOtherTaxes = 102;
constexpr int kTotalTax = 103;
constexpr int kWithheld = 104;
constexpr int kEstimates = 105;
constexpr int kEarnedIncomeCredit = 106;
constexpr int kOtherPayments = 107;
constexpr int kFiledIncome = 108;
constexpr int kFiledIncomeAfterDeduction = 109;
constexpr int kFiledTaxableIncome = 110;
constexpr int kFiledTaxAfterCredits = 111;
constexpr int kFiledTotalTax = 112;
constexpr int kPaidWithExtension = 113;
constexpr int kOwedOnReturn = 114;
constexpr int kTotalPayments = 115;
constexpr int kOverpaidOnReturn = 116;
constexpr int kNetPayments = 117;
constexpr int kOwed = 118;
constexpr int kOverpaid = 119;
constexpr int kSelfAndSpouse = 122;
constexpr int kDependentCounts = 123;  // the first of three
constexpr int kFiledExemptionCount = 126;
constexpr int kExemptionCount = 127;
constexpr int kFiledExemptionAmount = 128;
constexpr int kExemptionAmount = 129;
constexpr int kLastLine = 130;

void FigureCorrectTax(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(kStatus) = ret.FilingStatus;
  line(kIncome) = line(amount::kAdjustedGrossIncome);
  line(kDeduction) = line(amount::kDeduction);
  line(kIncomeAfterDeduction) = line(kIncome) - line(kDeduction);
  line(kExemptions) = line(amount::kExemptions);
  line(kTaxableIncome) = line(amount::kIncomeAfterDeduction) - line(amount::kExemptions);
  line(kTax) = line(amount::kTaxBeforeCredits);
  line(kCredits) = line(amount::kTotalCredits);
  line(kTaxAfterCredits) = NonNeg(line(kTax), line(kCredits));
  line(kOtherTaxes) = NonNeg(line(amount::kTotalTax), line(amount::kTaxAfterCredits));
  line(kTotalTax) = line(amount::kTotalTax);
}

void FigurePayments(Block& ret) {
  AmountArray& line = ret.Amounts;
  const Amount paid_with_first_return = AmountOf(ret.D(66));
  const Amount overpaid_on_first_return = AmountOf(ret.D(67));
  line(kWithheld) = SumOf(line, {amount::kTaxWithheld, amount::kExcessSocialSecurity});
  line(kEstimates) = line(amount::kEstimatedPayments);
  line(kEarnedIncomeCredit) = line(amount::kEarnedIncomeCredit);
  line(kOtherPayments) = line(amount::kOtherPayments);
  line(kPaidWithExtension) = AmountOf(ret.C(kTypedExtensionPayment));
  line(kOwedOnReturn) = line(amount::kAmountOwed);
  line(kTotalPayments) =
      SumRange(line, kWithheld, kOtherPayments) + line(kPaidWithExtension) + paid_with_first_return;
  line(kOverpaidOnReturn) = line(amount::kOverpaid);
  line(kNetPayments) = line(kTotalPayments) - overpaid_on_first_return;
}

void SettleDifference(Block& ret) {
  AmountArray& line = ret.Amounts;
  if (line(kNetPayments) < 0 || line(kTotalTax) > line(kNetPayments)) {
    line(kOwed) = line(kTotalTax) - line(kNetPayments);
    return;
  }
  line(kOverpaid) = line(kNetPayments) - line(kTotalTax);
  const std::string& typed = ret.C(kTypedAmountToApply);
  const bool use_typed = ApplicationOf(ret) == Application::kTypedAmount && Present(typed);
  line(kApplied) = MinAmt(use_typed ? NonNeg(AmountOf(typed)) : line(amount::kAppliedToEstimate),
                          line(kOverpaid));
  line(kRefund) = line(kOverpaid) - line(kApplied);
}

void FigureFirstFiled(Block& ret) {
  AmountArray& line = ret.Amounts;
  const auto filed = [&](int field) { return AmountOf(ret.D(field)); };
  line(kFiledIncome) = filed(360);
  line(kFiledIncomeAfterDeduction) = line(kFiledIncome) - filed(56);
  line(kFiledTaxableIncome) = line(kFiledIncomeAfterDeduction) - filed(57);
  line(kFiledTaxAfterCredits) = NonNeg(filed(58), filed(59));
  line(kFiledTotalTax) = line(kFiledTaxAfterCredits) + filed(60);
}

int FirstFiledStatus(const Block& ret) {
  const std::string& typed = ret.A(168);
  return Present(typed) ? std::max(IntOf(typed), kSingle) : ret.FilingStatus;
}

// Part I.
void FigureExemptions(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(kSelfAndSpouse) = line(1);
  for (const int kind : {0, 1, 2}) line(kDependentCounts + kind) = AmountOf(ret.B(4 + kind));
  line(kExemptionCount) = SumRange(line, kSelfAndSpouse, kDependentCounts + 2);
  line(kExemptionAmount) = line(amount::kExemptions);

  line(kFiledExemptionCount) = AmountOf(ret.A(178)) + SumFieldAmounts(ret.B, 73, 75);
  line(kFiledExemptionAmount) =
      PhaseOutExemptions(line(kFiledExemptionCount) * ret.CurrencyFactor, line(kFiledTaxableIncome),
                         FiguresFor(FirstFiledStatus(ret), kJointFigures).this_year.phase_out);
}

}  // namespace

void CalcAmendedReturn(Context& ctx) {
  Block& ret = ctx.block;
  ClearRange(ret.Amounts, kStatus, kLastLine);
  FigureCorrectTax(ret);
  FigurePayments(ret);
  SettleDifference(ret);
  FigureFirstFiled(ret);
  const bool exemptions_changed = IsY(ret.A(173));
  if (exemptions_changed) FigureExemptions(ret);
}

}  // namespace tax95
