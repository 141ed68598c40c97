// ZORVA89: Schedule AI of Form 2210, the installments of an income that came unevenly.
#include "calc/deductions.h"
#include "calc/form2210.h"
#include "calc/social_security.h"
#include "calc/tax_rates.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95::form2210 {
namespace {

// Each period has a column of Amounts, with these lines.
constexpr int kFirstColumn = 4130;
// The columns start at 4130, 4160, 4190 and 4220. The highest offset in use is 29, so one more
// line at the end would run into the next period's column.
constexpr int kColumnLength = 30;
// The values are offsets within a column. A new entry in the middle shifts those after it, up to
// the next one with a number of its own, and with them the elements where the amounts are stored.
enum Line {
  kIncome,
  kItemized,
  kStandard,
  kDeduction,
  kIncomeAfterDeduction,
  kExemptions,
  kTaxableIncome,
  kIncomeTax,
  kSelfEmploymentTax,
  kTotalTax,
  kTaxAfterCredits,
  kDueSoFar,
  kEarlierInstallments,
  kAnnualizedInstallment,
  kRegularQuarter,
  kCarriedSaving,
  kRegularInstallment,
  kSaving,
  kInstallment,
  // Part II.
  kEarnings = 20,
  kWages,
  kAnnualWages,
  kWageBaseLeft,
  kSocialSecurityPart,
  kMedicarePart = 28,
  kBothParts,
};

// The preparer's entries in C, each the first of four.
constexpr int kTypedIncome = 47;
constexpr int kTypedItemized = 51;
constexpr int kTypedOtherTaxes = 55;
constexpr int kTypedCredits = 59;
constexpr int kTypedEarnings = 63;

// The periods run from January 1 to the end of March, May, August and December.
constexpr std::array<float, kInstallments> kFactors{4, 2.4f, 1.5f, 1};
// These are running totals: 90 percent of the tax, a quarter of it for each period passed, as in
// 0.9 x 2 / 4 = 0.45. FigureInstallment therefore subtracts what earlier periods asked for.
constexpr Installments kPercentages{0.225_amt, 0.45_amt, 0.675_amt, 0.9_amt};

// A view of one column that keeps its results in the block. Later periods read the columns of
// earlier ones, so they must be figured in order.
class Period {
 public:
  Period(Block& ret, int index) : ret_(ret), index_(index) {}

  // The tax needs both the taxable income and kBothParts. Without typed earnings the
  // self-employment lines are not touched, and FigureTax adds whatever kBothParts held before.
  void Figure() {
    FigureTaxableIncome();
    if (Present(Field(kTypedEarnings))) FigureSelfEmploymentTax();
    FigureTax();
    FigureInstallment();
  }

 private:
  Amount& line(Line offset) { return LineOf(index_, offset); }
  Amount& LineOf(int index, Line offset) {
    return ret_.Amounts(kFirstColumn + index * kColumnLength + offset);
  }
  const std::string& Field(int first_of_four) const { return ret_.C(first_of_four + index_); }
  Amount Typed(int first_of_four) const { return AmountOf(Field(first_of_four)); }
  bool IsWholeYear() const { return index_ == kInstallments - 1; }
  // The factors are 12 divided by the months in the period: 12 / 5 = 2.4, so 10,000 earned by the
  // end of May becomes 24,000 for the year.
  Amount Annualized(Amount amount) const {
    return WholeDollars(Amount::FromReal(amount.ToReal() * kFactors[index_]));
  }
  Amount TaxOn(Amount income) const { return CalcTax(ret_.FilingStatus, income).tax; }

  Amount ItemizedDeductions();
  Amount DefaultWages();
  Amount IncomeTax();
  void FigureTaxableIncome();
  void FigureSelfEmploymentTax();
  void FigureTax();
  void FigureInstallment();

  Block& ret_;
  int index_;
};

// The deductions are reduced only for income above the threshold. For the whole year the result is
// taken from the return itself, where that has been worked out already.
Amount Period::ItemizedDeductions() {
  const Amount deductions = Typed(kTypedItemized);
  const Amount excess = NonNeg(line(kIncome), FiguresFor(ret_.FilingStatus).itemized_threshold);
  if (excess == 0) return Annualized(deductions);
  if (IsWholeYear()) return ret_.Amounts(amount::kItemizedDeductions);

  // The part that is open to the reduction. If nothing is left of it, the deductions count in
  // full.
  const Amount limited = NonNeg(deductions, Quarters(UnlimitedDeductions(ret_)).front());
  if (limited == 0) return Annualized(deductions);
  // The reduction is the smaller of two amounts, a share of the limited deductions and a share of
  // the excess income, and it cannot take the result below zero.
  return NonNeg(Annualized(deductions),
                MinNonNeg(WholeDollars(Annualized(limited) * kItemizedReductionCap),
                          WholeDollars(excess * kItemizedReductionRate)));
}

void Period::FigureTaxableIncome() {
  line(kIncome) = Annualized(Typed(kTypedIncome));
  if (IsItemizing(ret_)) line(kItemized) = ItemizedDeductions();
  // The standard deduction is a yearly amount already, so it is not multiplied by the period's
  // factor.
  line(kStandard) = ret_.Amounts(amount::kStandardDeduction);
  line(kDeduction) = MaxAmt(line(kItemized), line(kStandard));
  line(kIncomeAfterDeduction) = NonNeg(line(kIncome), line(kDeduction));
  line(kExemptions) = PhaseOutExemptions(
      ret_.Amounts(amount::kExemptionCount) * ret_.CurrencyFactor, line(kIncome),
      FiguresFor(ret_.FilingStatus, kHouseholdFigures).this_year.phase_out, Quotient::kExact);
  line(kTaxableIncome) = NonNeg(line(kIncomeAfterDeduction), line(kExemptions));
}

// A period without typed wages takes a quarter of the year's, and the last what those have left.
Amount Period::DefaultWages() {
  Amount wages = SumOf(ret_.PersonAmounts, {88, 8});
  // The cents are cut off, and the last period makes up for it. Yearly wages of 10,001 give 2,500
  // in each of three blank periods and 2,501 in the last.
  if (!IsWholeYear()) return WholePart(wages * 0.25_amt);
  for (int earlier = 0; earlier < index_; ++earlier) {
    // Wages that were typed for an earlier period are not subtracted, just those taken by default.
    if (!Present(ret_.C(kTypedPeriodWages + earlier))) wages -= LineOf(earlier, kWages);
  }
  return wages;
}

void Period::FigureSelfEmploymentTax() {
  line(kEarnings) = Annualized(Typed(kTypedEarnings));
  line(kWages) = AmountOr(Field(kTypedPeriodWages), DefaultWages());
  line(kAnnualWages) = Annualized(line(kWages));
  // Wages use up the base first. Once the annualized wages reach it, no earnings are left for the
  // social security part, while the Medicare part below still takes the full earnings.
  line(kWageBaseLeft) = NonNeg(kWageBase, line(kAnnualWages));
  line(kSocialSecurityPart) = WholeDollars(MinNonNeg(line(kEarnings), line(kWageBaseLeft)) *
                                           kSelfEmployedSocialSecurityRate);
  line(kMedicarePart) = WholeDollars(line(kEarnings) * kSelfEmployedMedicareRate);
  line(kBothParts) = line(kSocialSecurityPart) + line(kMedicarePart);
}

// Splits off a capital gain only when the income passes the 28 percent bracket and a gain was
// typed; otherwise the ordinary tax applies to the whole.
Amount Period::IncomeTax() {
  constexpr int kGainTakenAsInvestmentIncome = 1548;
  const Amount income = line(kTaxableIncome);
  const BracketTops tops = BracketTops1995(ret_.FilingStatus);
  if (income <= tops.of28_percent || Typed(kTypedPeriodGains) <= 0) return TaxOn(income);

  const Amount gain = Typed(kTypedPeriodGains) - AmountOf(ret_.C(kGainTakenAsInvestmentIncome));
  // The ordinary part never falls below the top of the 15 percent bracket. An income of 100,000
  // with a gain of 30,000 leaves 70,000 at ordinary rates, if that bracket ends lower, and 30,000
  // at the gain rate.
  const Amount ordinary = MaxAmt(income - gain, tops.of15_percent);
  return MinNonNeg(TaxOn(ordinary) + WholeDollars((income - ordinary) * kCapitalGainRate),
                   TaxOn(income));
}

void Period::FigureTax() {
  line(kIncomeTax) = IncomeTax();
  line(kSelfEmploymentTax) = line(kBothParts);
  line(kTotalTax) = line(kIncomeTax) + line(kSelfEmploymentTax) + Typed(kTypedOtherTaxes);
  line(kTaxAfterCredits) = NonNeg(line(kTotalTax), Typed(kTypedCredits));
  // With 10,000 of tax after credits, the second period has 4,500 due by its end.
  line(kDueSoFar) = WholeDollars(line(kTaxAfterCredits) * kPercentages[index_]);
}

// What annualizing saves in one period is made up in the next.
void Period::FigureInstallment() {
  // Adds to the line, as the last statement does to kRequired, so both must be zero beforehand or
  // a repeated calculation would count twice.
  for (int earlier = 0; earlier < index_; ++earlier) {
    line(kEarlierInstallments) += LineOf(earlier, kInstallment);
  }
  line(kAnnualizedInstallment) = NonNeg(line(kDueSoFar), line(kEarlierInstallments));
  line(kRegularQuarter) = Quarters(ret_.Amounts(kRequiredPayment))[index_];
  // With regular quarters of 1,000, a first period that needs 600 saves 400. If 1,800 is due by
  // the second, less the 600 already asked for, it needs 1,200 against 1,000 + 400, so it pays
  // 1,200 and carries 200 on.
  if (index_ > 0) line(kCarriedSaving) = LineOf(index_ - 1, kSaving);
  line(kRegularInstallment) = line(kRegularQuarter) + line(kCarriedSaving);
  line(kSaving) = NonNeg(line(kRegularInstallment), line(kAnnualizedInstallment));
  line(kInstallment) = MinNonNeg(line(kAnnualizedInstallment), line(kRegularInstallment));
  ret_.Amounts(kColumns[index_] + kRequired) += line(kInstallment);
}

}  // namespace

// The five groups of entries lie side by side from element 47 to 66, so one range covers them. A
// single filled entry is enough.
bool HasAnnualizedIncome(const Block& ret) {
  return CountFilled(ret.C, kTypedIncome, kTypedEarnings + kInstallments - 1) > 0;
}

void CalcAnnualizedInstallments(Block& ret) {
  for (int index = 0; index < kInstallments; ++index) Period(ret, index).Figure();
}

}  // namespace tax95::form2210
