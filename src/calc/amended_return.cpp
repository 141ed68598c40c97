// ZORVA94: Form 1040X. The correct amounts are those of the return as it now stands; the amounts
// first filed are typed in D.
#include <algorithm>

#include "calc/amended_lines.h"
#include "calc/deductions.h"
#include "calc/estimate_vouchers.h"
#include "calc/pass11_modules.h"
#include "calc/settlement.h"
#include "platform/number_text.h"
#include "shared/amounts.h"

namespace tax95 {
namespace {

using namespace form1040x;

// Copies from the lines of the finished return, so the regular calculation must have filled them
// before.
void FigureCorrectTax(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(kStatus) = ret.FilingStatus;
  line(kIncome) = line(amount::kAdjustedGrossIncome);
  line(kDeduction) = line(amount::kDeduction);
  // A plain difference, which may fall below zero: 3,000 of income and 5,000 of deductions give
  // -2,000.
  line(kIncomeAfterDeduction) = line(kIncome) - line(kDeduction);
  line(kExemptions) = line(amount::kExemptions);
  // Starts from the return's own line under amount::, not from the 1040X line of the same name set
  // above.
  line(kTaxableIncome) = line(amount::kIncomeAfterDeduction) - line(amount::kExemptions);
  line(kTax) = line(amount::kTaxBeforeCredits);
  line(kCredits) = line(amount::kTotalCredits);
  // Credits beyond the tax do not carry over: a tax of 500 with credits of 800 leaves 0.
  line(kTaxAfterCredits) = NonNeg(line(kTax), line(kCredits));
  // Worked backwards from the total: 5,000 in all with 4,200 after credits leaves 800 of other
  // taxes.
  line(kOtherTaxes) = NonNeg(line(amount::kTotalTax), line(amount::kTaxAfterCredits));
  line(kTotalTax) = line(amount::kTotalTax);
}

void FigurePayments(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(kWithheld) = TaxWithheld(ret);
  line(kEstimates) = line(amount::kEstimatedPayments);
  line(kEarnedIncomeCredit) = line(amount::kEarnedIncomeCredit);
  line(kOtherPayments) = line(amount::kOtherPayments);
  line(kPaidWithExtension) = AmountOf(ret.C(kTypedExtensionPayment));
  line(kOwedOnReturn) = line(amount::kAmountOwed);
  // The sum runs over four neighbouring elements, 104 to 107, so withheld tax, estimates, earned
  // income credit and other payments must keep adjacent numbers.
  line(kTotalPayments) = SumRange(line, kWithheld, kOtherPayments) + line(kPaidWithExtension) +
                         AmountOf(ret.D(filed::kTaxPaid));
  line(kOverpaidOnReturn) = line(amount::kOverpaid);
  // May be negative. Payments of 1,000 with 1,500 already overpaid on the first return give -500.
  line(kNetPayments) = line(kTotalPayments) - AmountOf(ret.D(filed::kOverpaid));
}

void SettleDifference(Block& ret) {
  AmountArray& line = ret.Amounts;
  if (line(kNetPayments) < 0 || line(kTotalTax) > line(kNetPayments)) {
    // A negative net payment adds to the debt: a total tax of 300 against -500 leaves 800 owed.
    // The lines for an overpayment then stay at the zeros set by ClearRange.
    line(kOwed) = line(kTotalTax) - line(kNetPayments);
    return;
  }
  line(kOverpaid) = line(kNetPayments) - line(kTotalTax);
  const std::string& typed = ret.C(kTypedAmountToApply);
  const bool use_typed = ApplicationOf(ret) == Application::kTypedAmount && Present(typed);
  // The application is capped by the overpayment: 1,000 typed against 600 overpaid applies 600 and
  // refunds 0. A negative entry counts as 0.
  line(kApplied) = MinAmt(use_typed ? NonNeg(AmountOf(typed)) : line(amount::kAppliedToEstimate),
                          line(kOverpaid));
  line(kRefund) = line(kOverpaid) - line(kApplied);
}

// Rebuilds the subtotals from the typed amounts with the same steps as FigureCorrectTax. Income
// may fall below zero, the tax after credits may not.
void FigureFirstFiled(Block& ret) {
  AmountArray& line = ret.Amounts;
  const auto typed = [&](int field) { return AmountOf(ret.D(field)); };
  line(kFiledIncome) = typed(filed::kIncome);
  line(kFiledIncomeAfterDeduction) = line(kFiledIncome) - typed(filed::kDeduction);
  line(kFiledTaxableIncome) = line(kFiledIncomeAfterDeduction) - typed(filed::kExemptions);
  line(kFiledTaxAfterCredits) = NonNeg(typed(filed::kTax), typed(filed::kCredits));
  line(kFiledTotalTax) = line(kFiledTaxAfterCredits) + typed(filed::kOtherTaxes);
}

// A blank entry means that the status has not changed. A typed number below kSingle is raised to
// it, so no lower value reaches FiguresFor.
int FirstFiledStatus(const Block& ret) {
  const std::string& typed = ret.A(filed::kStatus);
  return Present(typed) ? std::max(IntOf(typed), kSingle) : ret.FilingStatus;
}

// Part I.
void FigureExemptions(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(kSelfAndSpouse) = line(1);
  for (const int kind : {0, 1, 2}) line(kDependentCounts + kind) = AmountOf(ret.B(4 + kind));
  line(kExemptionCount) = SumRange(line, kSelfAndSpouse, kDependentCounts + 2);
  line(kExemptionAmount) = line(amount::kExemptions);

  line(kFiledExemptionCount) =
      AmountOf(ret.A(filed::kSelfAndSpouse)) +
      SumFieldAmounts(ret.B, filed::kDependentCounts, filed::kDependentCounts + 2);
  line(kFiledExemptionAmount) =
      PhaseOutExemptions(line(kFiledExemptionCount) * ret.CurrencyFactor, line(kFiledTaxableIncome),
                         FiguresFor(FirstFiledStatus(ret), kJointFigures).this_year.phase_out,
                         Quotient::kFourDecimals);
}

}  // namespace

void CalcAmendedReturn(Context& ctx) {
  Block& ret = ctx.block;
  // Several lines are set in one branch only, so amounts of an earlier calculation would remain
  // without this.
  ClearRange(ret.Amounts, kStatus, kLastLine);
  FigureCorrectTax(ret);
  FigurePayments(ret);
  SettleDifference(ret);
  FigureFirstFiled(ret);
  // Needs kFiledTaxableIncome for the exemptions first filed, so it has to follow
  // FigureFirstFiled.
  if (IsY(ret.A(kExemptionsChanged))) FigureExemptions(ret);
}

}  // namespace tax95
