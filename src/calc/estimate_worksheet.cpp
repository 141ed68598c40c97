// ZORVA91: the 1996 Estimated Tax Worksheet. Each line takes this year's figure unless the preparer
// types the one expected.
#include "calc/deductions.h"
#include "calc/estimated_tax.h"
#include "calc/social_security.h"
#include "calc/tax_rates.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Elements of Amounts.
constexpr int kStatus = 625;
constexpr int kIncome = 626;
constexpr int kDeduction = 627;
constexpr int kIncomeAfterDeduction = 628;
constexpr int kExemptions = 629;
constexpr int kTaxableIncome = 630;
constexpr int kTaxWithGains = 631;
constexpr int kScheduleTax = 632;
constexpr int kTax = 633;
constexpr int kAdditionalTaxes = 634;
constexpr int kTaxBeforeCredits = 635;
constexpr int kCredits = 636;
constexpr int kTaxAfterCredits = 637;
constexpr int kSelfEmploymentIncome = 639;
constexpr int kSelfEmploymentTax = 640;
constexpr int kOtherTaxes = 641;
constexpr int kAllTaxes = 642;
constexpr int kRefundableCredits = 643;
constexpr int kTotalTax = 644;
constexpr int kShareOfTotalTax = 645;
constexpr int kPriorYearTax = 646;
constexpr int kRequiredPayment = 647;
constexpr int kWithholding = 648;
constexpr int kEstimate = 649;
constexpr int kThisYearsWithholding = 3420;

constexpr Amount kExemption1996 = 2'550;
constexpr Amount kWageBase1996 = 62'700;

Amount Deduction(const Block& ret, const YearFigures& figures) {
  if (IsItemizing(ret)) return ret.Amounts(amount::kDeduction);
  Amount standard = figures.standard_deduction;
  if (IsClaimedAsDependent(ret)) {
    standard = MinAmt(standard, MaxAmt(kDependentMinimumDeduction, DependentEarnedIncome(ret)));
  }
  return standard + ret.Amounts(amount::kAgeOrBlindBoxes) * figures.per_box;
}

void FigureTaxableIncome(Block& ret, const YearFigures& figures) {
  AmountArray& line = ret.Amounts;
  line(kIncome) = AmountOr(ret.C(1318), line(amount::kAdjustedGrossIncome));
  line(kDeduction) = AmountOr(ret.C(1319), Deduction(ret, figures));
  line(kIncomeAfterDeduction) = NonNeg(line(kIncome), line(kDeduction));
  const Amount count = AmountOr(ret.B(209), line(amount::kExemptionCount));
  line(kExemptions) = PhaseOutExemptions(count * kExemption1996, line(kIncome), figures.phase_out);
  line(kTaxableIncome) = NonNeg(line(kIncomeAfterDeduction), line(kExemptions));
}

void FigureIncomeTax(Block& ret, int status) {
  AmountArray& line = ret.Amounts;
  const Amount income = line(kTaxableIncome);
  line(kScheduleTax) = CalcEstTax(status, income);

  const std::string& gain = ret.C(1323);
  const BracketTops tops = BracketTops1996(status);
  if (income > tops.of28_percent && Present(gain)) {
    const Amount ordinary = MaxAmt(NonNeg(income, AmountOf(gain)), tops.of15_percent);
    line(kTaxWithGains) = MinNonNeg(
        CalcEstTax(status, ordinary) + WholeDollars(NonNeg(income, ordinary) * kCapitalGainRate),
        line(kScheduleTax));
  }
  line(kTax) = line(line(kTaxWithGains) > 0 ? kTaxWithGains : kScheduleTax);
}

Amount SelfEmploymentTax(Amount income) {
  constexpr Amount kFullRate = kSelfEmployedSocialSecurityRate + kSelfEmployedMedicareRate;
  return WholeDollars(MinAmt(income, kWageBase1996) * kFullRate +
                      NonNeg(income, kWageBase1996) * kSelfEmployedMedicareRate);
}

void FigureTotalTax(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(kAdditionalTaxes) = AmountOr(ret.C(1324), line(amount::kAdditionalTaxes));
  line(kTaxBeforeCredits) = line(kTax) + line(kAdditionalTaxes);
  line(kCredits) = AmountOr(ret.C(1325), line(amount::kTotalCredits));
  line(kTaxAfterCredits) = NonNeg(line(kTaxBeforeCredits), line(kCredits));
  line(kSelfEmploymentIncome) = AmountOr(ret.C(1328), line(622));
  line(kSelfEmploymentTax) = AmountOr(ret.C(1329), SelfEmploymentTax(line(kSelfEmploymentIncome)));
  line(kOtherTaxes) = AmountOr(ret.C(1330), line(623));
  line(kAllTaxes) = SumOf(line, {kTaxAfterCredits, kSelfEmploymentTax, kOtherTaxes});
  line(kRefundableCredits) = AmountOr(ret.C(1333), line(624));
  line(kTotalTax) = NonNeg(line(kAllTaxes), line(kRefundableCredits));
}

void FigureRequiredPayment(Block& ret) {
  AmountArray& line = ret.Amounts;
  const bool farmer = IsY(ret.A(1040));
  const bool high_income = IsY(ret.A(1153));
  const Amount tax_1995 = SumOf(line, {amount::kTotalTax, 1231, 1256}) - AmountOf(ret.C(2441)) -
                          SumOf(line, {67, 68, amount::kEarnedIncomeCredit, amount::kFuelCredit});
  line(kShareOfTotalTax) = RequiredShareOf(line(kTotalTax), farmer);
  line(kPriorYearTax) = WholeDollars(high_income ? tax_1995 * kHighIncomeFactor : tax_1995);
  line(kRequiredPayment) = MinNonNeg(line(kShareOfTotalTax), line(kPriorYearTax));
  line(kThisYearsWithholding) = SumOf(line, {amount::kTaxWithheld, amount::kExcessSocialSecurity});
  line(kWithholding) = AmountOr(ret.C(1334), line(kThisYearsWithholding));
  line(kEstimate) = line(kRequiredPayment) - line(kWithholding);
}

}  // namespace

void ClearEstimateWorksheet(AmountArray& amounts) {
  ClearRange(amounts, kStatus, kEstimate);
  amounts(kThisYearsWithholding) = 0;
}

Amount FigureEstimateWorksheet(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(kStatus) = AmountOr(ret.A(1039), ret.FilingStatus);
  const int status = ToInt16(line(kStatus));
  FigureTaxableIncome(ret, FiguresFor(status, kSeparateFigures).next_year);
  FigureIncomeTax(ret, status);
  FigureTotalTax(ret);
  FigureRequiredPayment(ret);
  const bool due = line(kTotalTax) - line(kWithholding) >= kLeastBalanceForEstimates;
  return due ? NonNeg(line(kEstimate)) : 0;
}

}  // namespace tax95
