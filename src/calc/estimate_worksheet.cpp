// ZORVA91: the 1996 Estimated Tax Worksheet. Each line takes this year's figure unless the preparer
// types the one expected.
#include "calc/deductions.h"
#include "calc/earned_income_credit.h"
#include "calc/estimated_tax.h"
#include "calc/settlement.h"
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
// This cell lies outside the run from kStatus to kEstimate, so ClearEstimateWorksheet has to zero
// it by itself.
constexpr int kThisYearsWithholding = 3420;

// The preparer's entries in A.
constexpr int kTypedStatus = 1039;
constexpr int kIsFarmer = 1040;
constexpr int kHasHighIncome = 1153;
// In B.
constexpr int kTypedExemptionCount = 209;
// In C.
constexpr int kTypedIncome = 1318;
constexpr int kTypedDeduction = 1319;
constexpr int kTypedCapitalGain = 1323;
constexpr int kTypedAdditionalTaxes = 1324;
constexpr int kTypedCredits = 1325;
constexpr int kTypedSelfEmploymentIncome = 1328;
constexpr int kTypedSelfEmploymentTax = 1329;
constexpr int kTypedOtherTaxes = 1330;
constexpr int kTypedRefundableCredits = 1333;
constexpr int kTypedWithholding = 1334;

constexpr Amount kExemption1996 = 2'550;
constexpr Amount kWageBase1996 = 62'700;

// Itemizers carry this year's deduction over unchanged. For a dependent the earned income figure
// is raised to the minimum, then capped at the 1996 standard deduction. The amounts for age or
// blindness come after that cap: a single dependent at the cap with two boxes gets 4,000 + 2 *
// 1,000 = 6,000.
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
  line(kIncome) = AmountOr(ret.C(kTypedIncome), line(amount::kAdjustedGrossIncome));
  line(kDeduction) = AmountOr(ret.C(kTypedDeduction), Deduction(ret, figures));
  line(kIncomeAfterDeduction) = NonNeg(line(kIncome), line(kDeduction));
  const Amount count = AmountOr(ret.B(kTypedExemptionCount), line(amount::kExemptionCount));
  // The phase-out is measured against expected income before the deduction, so kIncome must be set
  // first. Three exemptions start from 7,650.
  line(kExemptions) = PhaseOutExemptions(count * kExemption1996, line(kIncome), figures.phase_out,
                                         Quotient::kExact);
  line(kTaxableIncome) = NonNeg(line(kIncomeAfterDeduction), line(kExemptions));
}

void FigureIncomeTax(Block& ret, int status) {
  AmountArray& line = ret.Amounts;
  const Amount income = line(kTaxableIncome);
  line(kScheduleTax) = CalcEstTax(status, income);

  const std::string& gain = ret.C(kTypedCapitalGain);
  const BracketTops tops = BracketTops1996(status);
  if (income > tops.of28_percent && Present(gain)) {
    // Income up to the top of the 15% bracket stays at schedule rates even when the gain reaches
    // below it. If that top were 24,000, an income of 150,000 with a gain of 130,000 would leave
    // 24,000 as ordinary and 126,000 at the gain rate.
    const Amount ordinary = MaxAmt(NonNeg(income, AmountOf(gain)), tops.of15_percent);
    line(kTaxWithGains) = MinNonNeg(
        CalcEstTax(status, ordinary) + WholeDollars(NonNeg(income, ordinary) * kCapitalGainRate),
        line(kScheduleTax));
  }
  // The gain line is written only in the branch above, and any positive value in it wins here. It
  // has to be 0 when that branch is skipped, which ClearEstimateWorksheet sees to.
  line(kTax) = line(line(kTaxWithGains) > 0 ? kTaxWithGains : kScheduleTax);
}

// Income above the wage base bears the Medicare rate alone: of 70,000, the first 62,700 is taxed
// at both rates and the other 7,300 at one. Rounding happens once, on the sum.
Amount SelfEmploymentTax(Amount income) {
  constexpr Amount kFullRate = kSelfEmployedSocialSecurityRate + kSelfEmployedMedicareRate;
  return WholeDollars(MinAmt(income, kWageBase1996) * kFullRate +
                      NonNeg(income, kWageBase1996) * kSelfEmployedMedicareRate);
}

void FigureTotalTax(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(kAdditionalTaxes) = AmountOr(ret.C(kTypedAdditionalTaxes), line(amount::kAdditionalTaxes));
  line(kTaxBeforeCredits) = line(kTax) + line(kAdditionalTaxes);
  line(kCredits) = AmountOr(ret.C(kTypedCredits), line(amount::kTotalCredits));
  // Credits stop at zero before self-employment tax joins, so they cannot reduce it; refundable
  // credits come off the whole. Tax of 1,000, credits of 1,500, self-employment tax of 2,000 and
  // refundable credits of 500 leave 1,500.
  line(kTaxAfterCredits) = NonNeg(line(kTaxBeforeCredits), line(kCredits));
  line(kSelfEmploymentIncome) = AmountOr(ret.C(kTypedSelfEmploymentIncome), line(622));
  line(kSelfEmploymentTax) =
      AmountOr(ret.C(kTypedSelfEmploymentTax), SelfEmploymentTax(line(kSelfEmploymentIncome)));
  line(kOtherTaxes) = AmountOr(ret.C(kTypedOtherTaxes), line(623));
  line(kAllTaxes) = SumOf(line, {kTaxAfterCredits, kSelfEmploymentTax, kOtherTaxes});
  line(kRefundableCredits) = AmountOr(ret.C(kTypedRefundableCredits), line(eic::kNextYearsCredits));
  line(kTotalTax) = NonNeg(line(kAllTaxes), line(kRefundableCredits));
}

// The lesser of a share of next year's tax and all of this year's has to be prepaid. With 20,000
// expected, 10,000 for 1995 and a high income, that is the lesser of 18,000 and 11,000;
// withholding of 4,000 then leaves an estimate of 7,000.
void FigureRequiredPayment(Block& ret) {
  AmountArray& line = ret.Amounts;
  const bool high_income = IsY(ret.A(kHasHighIncome));
  const Amount tax_1995 = line(amount::kTotalTax) + EarlyDistributionTax(line) -
                          AmountOf(ret.C(typed_tax::kForm8828)) -
                          SumOf(line, {67, 68, amount::kEarnedIncomeCredit, amount::kFuelCredit});
  line(kShareOfTotalTax) = RequiredShareOf(line(kTotalTax), IsY(ret.A(kIsFarmer)));
  line(kPriorYearTax) = WholeDollars(high_income ? tax_1995 * kHighIncomeFactor : tax_1995);
  line(kRequiredPayment) = MinNonNeg(line(kShareOfTotalTax), line(kPriorYearTax));
  line(kThisYearsWithholding) = TaxWithheld(ret);
  line(kWithholding) = AmountOr(ret.C(kTypedWithholding), line(kThisYearsWithholding));
  // Kept signed, so it goes negative when withholding exceeds the requirement.
  // FigureEstimateWorksheet applies the floor to what it returns, not to this line.
  line(kEstimate) = line(kRequiredPayment) - line(kWithholding);
}

}  // namespace

void ClearEstimateWorksheet(AmountArray& amounts) {
  ClearRange(amounts, kStatus, kEstimate);
  amounts(kThisYearsWithholding) = 0;
}

Amount FigureEstimateWorksheet(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(kStatus) = AmountOr(ret.A(kTypedStatus), ret.FilingStatus);
  const int status = ToInt16(line(kStatus));
  // A status outside 1 to 5 gets the figures for married filing separately.
  FigureTaxableIncome(ret, FiguresFor(status, kSeparateFigures).next_year);
  FigureIncomeTax(ret, status);
  FigureTotalTax(ret);
  FigureRequiredPayment(ret);
  // The test uses the full expected tax, not the required payment. Tax of 4,000 with 3,550
  // withheld leaves 450, so the result is 0 although 90% of the tax would still call for 50.
  // Exactly 500 counts as due.
  const bool due = line(kTotalTax) - line(kWithholding) >= kLeastBalanceForEstimates;
  return due ? NonNeg(line(kEstimate)) : 0;
}

}  // namespace tax95
