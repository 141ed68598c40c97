// ZORVA91: next year's estimated tax, its vouchers (Form 1040-ES), and the part of this year's
// overpayment that is credited to them.
#include "calc/estimate_vouchers.h"

#include "calc/estimated_tax.h"
#include "calc/filing_status.h"
#include "calc/pass11_modules.h"
#include "calc/settlement.h"
#include "calc/tax_rates.h"
#include "shared/amounts.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Elements of Amounts. The vouchers, their credits and their net amounts are the first of four.
constexpr int kEstimateAfterCredit = 131;
constexpr int kVouchers = 132;
constexpr int kCreditedInAll = 136;
constexpr int kVoucherCredits = 137;
constexpr int kNetTotal = 141;
constexpr int kNetVouchers = 142;
constexpr int kTypedTotal = 146;
constexpr int kEstimate = 147;
constexpr int kApplied = 148;
constexpr int kFinalEstimate = 149;

constexpr int kVoucherCount = 4;
constexpr int kLastVoucher = kVoucherCount - 1;

// The preparer's entries.
constexpr int kVouchersWanted = 1009;  // in A
constexpr int kTaxAdjustment = 2434;   // this and the rest in C
constexpr int kIncomeAdjustment = 2435;
constexpr int kTypedVouchers = 2436;
constexpr int kCreditAllowed = 2440;
constexpr int kRoundingUnit = 2442;

// By their codes. Any other code gives no estimate.
enum class Method {
  kThisYearsTax = 1,
  kAdjustedTax,
  kAdjustedIncome,
  kOverpayment,
  kBlankVouchers,
  kWorksheet,
  kTyped,
};

Method MethodOf(const Block& ret) {
  const int code = IntOf(ret.A(answer::kEstimateMethod));
  // A blank or zero code is figured as this year's tax; the blank is told apart later, in
  // CalcNextYearEstimate.
  return code == 0 ? Method::kThisYearsTax : static_cast<Method>(code);
}

// With fewer than four vouchers, the earliest are left out.
int FirstUsedVoucher(const Block& ret) {
  const int count = IntOf(ret.A(kVouchersWanted));
  // Three vouchers start at index 1. A count outside 1 to 4 keeps all four, so the result stays
  // within 0 to 3 and EqualShare never divides by zero.
  return count >= 1 && count <= kVoucherCount ? kVoucherCount - count : 0;
}

Amount EqualShare(Amount total, int first_voucher) {
  return WholeDollars(Divide(total, Amount(kVoucherCount - first_voucher)));
}

// Form 1040NR has six statuses: two single, three married and the qualifying widow(er).
int NonresidentRateStatus(const Block& ret) {
  const Amount status = ret.Amounts(amount::kNonresidentStatus);
  if (status >= 3 && status <= 5) return kMarriedSeparate;
  return status == 6 ? kMarriedJoint : kSingle;
}

Amount TaxOnAdjustedIncome(const Block& ret) {
  constexpr int kNonresidentTaxableIncome = 402;
  const Amount change = AmountOf(ret.C(kIncomeAdjustment));
  if (FilesForm1040NR(ret)) {
    return CalcTax(NonresidentRateStatus(ret), ret.Amounts(kNonresidentTaxableIncome) + change).tax;
  }
  return CalcTax(ret.FilingStatus, ret.Amounts(amount::kTaxableIncome) + change).tax;
}

Amount EstimateFromThisYear(const Block& ret, Method method) {
  const AmountArray& line = ret.Amounts;
  const SettlementLines& form = SettlementOf(ret);
  // Estimated payments and the payment with the extension are left out, so that they do not lower
  // next year's estimate.
  const Amount recurring_payments =
      line(form.payments) - SumOf(line, {amount::kEstimatedPayments, amount::kPaidWithExtension,
                                         amount::kNontaxableEarnedIncome});
  switch (method) {
    case Method::kThisYearsTax:
      return NonNeg(line(form.total_tax), recurring_payments);
    case Method::kAdjustedTax:
      return NonNeg(line(form.total_tax) + AmountOf(ret.C(kTaxAdjustment)), recurring_payments);
    case Method::kAdjustedIncome:
      return NonNeg(TaxOnAdjustedIncome(ret), recurring_payments);
    case Method::kOverpayment:
      return NonNeg(line(form.refund));
    default:
      return 0;
  }
}

Amount FigureEstimate(Block& ret, Method method) {
  // The worksheet's result goes out as it is, without the high-income increase below.
  if (method == Method::kWorksheet) return FigureEstimateWorksheet(ret);
  const Amount estimate = EstimateFromThisYear(ret, method);
  const bool high_income =
      ret.Amounts(amount::kAdjustedGrossIncome) > FiguresFor(ret.FilingStatus).high_income;
  return high_income ? estimate + WholeDollars(estimate * (kHighIncomeFactor - 1)) : estimate;
}

void TakeTypedVouchers(Block& ret) {
  AmountArray& line = ret.Amounts;
  for (int voucher = 0; voucher < kVoucherCount; ++voucher) {
    line(kVouchers + voucher) = AmountOf(ret.C(kTypedVouchers + voucher));
    line(kTypedTotal) += line(kVouchers + voucher);
  }
  // Both lines get the same total: no credit already allowed is taken off typed vouchers.
  line(kEstimateAfterCredit) = line(kEstimate) = NonNeg(line(kTypedTotal));
}

// The credit already allowed comes off the earliest vouchers.
void SplitIntoVouchers(Block& ret, Amount estimate) {
  AmountArray& line = ret.Amounts;
  Amount credit = AmountOf(ret.C(kCreditAllowed));
  line(kEstimate) = estimate;
  line(kEstimateAfterCredit) = NonNeg(estimate, credit);

  const int first = FirstUsedVoucher(ret);
  const Amount share = EqualShare(estimate, first);
  for (int voucher = first; voucher < kVoucherCount; ++voucher) {
    // The last voucher takes what rounding leaves. An estimate of 1,001 in four gives three of 250
    // and one of 251; a credit of 300 then takes 250 from the first and 50 from the second, which
    // leaves 0, 200, 250 and 251.
    const Amount due = voucher < kLastVoucher ? share : estimate - (kLastVoucher - first) * share;
    const Amount taken = MinNonNeg(due, credit);
    line(kVouchers + voucher) = due - taken;
    credit -= taken;
  }
}

Amount OverpaymentToApply(const Block& ret, Amount refund) {
  const Amount unpaid = NonNeg(ret.Amounts(kEstimate), AmountOf(ret.C(kCreditAllowed)));
  if (unpaid == 0) return 0;
  switch (ApplicationOf(ret)) {
    case Application::kNone:
      return 0;
    case Application::kInOrder:
    case Application::kEvenly:
      return MinNonNeg(unpaid, refund);
    case Application::kFirstVoucher:
      // The first voucher in use sets the ceiling here, so SplitIntoVouchers or TakeTypedVouchers
      // must have filled it.
      return MinNonNeg(ret.Amounts(kVouchers + FirstUsedVoucher(ret)), refund);
    default:
      return MinNonNeg(AmountOf(ret.C(kTypedAmountToApply)), refund);
  }
}

void CreditInOrder(AmountArray& line, int first) {
  Amount left = line(kApplied);
  // An amount of 300 against vouchers of 250 covers the first and puts 50 on the second; later
  // ones get nothing.
  for (int voucher = first; voucher < kVoucherCount; ++voucher) {
    line(kVoucherCredits + voucher) = MinNonNeg(line(kVouchers + voucher), left);
    left -= line(kVoucherCredits + voucher);
  }
}

void CreditEvenly(AmountArray& line, int first) {
  const Amount share = EqualShare(line(kApplied), first);
  const bool covers_estimate = line(kApplied) >= line(kEstimateAfterCredit);
  Amount left = line(kApplied);
  for (int voucher = first; voucher < kVoucherCount; ++voucher) {
    Amount credit = MinAmt(share, left);
    if (!covers_estimate) {
      // No voucher but the last takes more than it owes, and the last takes all that is left. With
      // 300 applied to 0, 200, 250 and 251 the share is 75, and the credits are 0, 75, 75 and 150.
      credit = voucher == kLastVoucher ? left : MinNonNeg(credit, line(kVouchers + voucher));
    }
    line(kVoucherCredits + voucher) = credit;
    left -= credit;
  }
}

void CreditVouchers(Block& ret) {
  AmountArray& line = ret.Amounts;
  if (ApplicationOf(ret) == Application::kEvenly) {
    CreditEvenly(line, FirstUsedVoucher(ret));
  } else {
    CreditInOrder(line, FirstUsedVoucher(ret));
  }
  // Runs over all four: in a split estimate the vouchers left out hold zeros from the clearing and
  // add nothing.
  for (int voucher = 0; voucher < kVoucherCount; ++voucher) {
    line(kNetVouchers + voucher) = line(kVouchers + voucher) - line(kVoucherCredits + voucher);
    line(kNetTotal) += line(kNetVouchers + voucher);
  }
  line(kCreditedInAll) = NonNeg(line(kEstimateAfterCredit), line(kNetTotal));
  // Copied before rounding, which raises this line and leaves kEstimate as it was.
  line(kFinalEstimate) = line(kEstimate);
}

void RoundVouchersUp(Block& ret) {
  AmountArray& line = ret.Amounts;
  const std::int64_t unit = Abs(AmountOr(ret.C(kRoundingUnit), 0)).ToInteger();
  // A unit under one dollar means no rounding, and a zero must not reach the division below.
  if (unit == 0) return;
  for (int voucher = 0; voucher < kVoucherCount; ++voucher) {
    const Amount net = line(kNetVouchers + voucher);
    const std::int64_t dollars = net.ToInteger();
    if (net <= 0 || dollars % unit == 0) continue;
    // With a unit of 25, a net of 130.40 is raised by 19.60 to 150. The voucher and the totals
    // rise by the same amount, so that the voucher less its credit still equals its net.
    const Amount raise = Amount(dollars / unit + 1) * unit - net;
    for (const int number : {kNetVouchers + voucher, kVouchers + voucher, kNetTotal,
                             kEstimateAfterCredit, kFinalEstimate}) {
      line(number) += raise;
    }
  }
}

// With typed vouchers the refund is checked against the overpayment it comes from. A difference
// that is just the penalty leaves no refund.
void ReconcileRefund(AmountArray& line, const SettlementLines& form) {
  // The amount applied to the estimate must already be posted, for it is taken off here along with
  // the penalty.
  const Amount refund = line(form.overpaid) - line(amount::kAppliedToEstimate) - line(form.penalty);
  if (line(form.refund) == refund) return;
  line(form.refund) = refund == line(form.penalty) ? 0 : NonNeg(refund);
}

void ApplyFromRefund(Block& ret, Amount applied) {
  // Moves the amount from one line to the other. The refund is lowered in place, so a second call
  // without a new settlement would lower it again.
  ret.Amounts(amount::kAppliedToEstimate) = applied;
  ret.Amounts(SettlementOf(ret).refund) -= applied;
}

}  // namespace

void CalcNextYearEstimate(Context& ctx) {
  Block& ret = ctx.block;
  AmountArray& line = ret.Amounts;
  // The typed and net totals are summed up in place and need zeros to start from.
  ClearRange(line, kEstimateAfterCredit, kFinalEstimate);
  ClearEstimateWorksheet(line);

  const Method method = MethodOf(ret);
  if (method == Method::kTyped) {
    TakeTypedVouchers(ret);
  } else {
    SplitIntoVouchers(ret, FigureEstimate(ret, method));
  }

  // A client who wants no vouchers may still leave part of the refund for next year.
  const Amount refund = line(SettlementOf(ret).refund);
  // The estimate was split above even without a method. The function ends before the credits, so
  // the net vouchers stay at zero.
  if (!Present(ret.A(answer::kEstimateMethod))) {
    ApplyFromRefund(ret, MinNonNeg(refund, AmountOf(ret.C(kTypedAmountToApply))));
    line(kEstimate) = 0;
    return;
  }

  // The order matters from here on. The amount to apply depends on the filled vouchers, the
  // credits on the amount applied, and the rounding on the net vouchers.
  line(kApplied) = OverpaymentToApply(ret, refund);
  ApplyFromRefund(ret, line(kApplied));
  CreditVouchers(ret);
  RoundVouchersUp(ret);
  if (method == Method::kTyped) ReconcileRefund(line, SettlementOf(ret));
}

}  // namespace tax95
