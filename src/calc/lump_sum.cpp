// ZORVA15: Form 4972, the tax on lump-sum distributions.
#include "calc/lump_sum.h"

#include <span>

#include "calc/pass1_modules.h"
#include "calc/posting.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Where one person's form is kept. The offsets below count from the first three.
struct Recipient {
  int answers;                    // in A
  int entries;                    // in C
  int lines;                      // in Amounts
  int birth_date, averaging_tax;  // in C
  LumpSumShares ordinary_income;
};
// Line offsets run from -2 to 45, so the taxpayer's cells are 1125 to 1172 and the spouse's 1173
// to 1220. They adjoin, and a line added past 45 would write into the spouse's form.
constexpr Recipient kRecipients[] = {
    {kTaxpayerLumpSumAnswers, 1048, 1127, kTaxpayer.birth_date, 1066, kTaxpayerLumpSum},
    {kSpouseLumpSumAnswers, 1055, 1175, kSpouse.birth_date, 1067, kSpouseLumpSum}};

// The answers 1 to 9 are the questions of Part I.
constexpr int kAllowsTenYearOption = 2;
constexpr int kElectsCapitalGain = 10;
constexpr int kClaimsDeathBenefit = 11;

// Counted from a person's `entries`: the total taxable amount is C 1050 for the taxpayer and C
// 1057 for the spouse.
enum Entry { kTotalTaxable = 2, kCapitalGainPart, kAnnuityValue, kEstateTax, kDeathBenefit };

enum Line {
  kCapitalGain = -2,
  kCapitalGainTax = -1,
  kOrdinaryIncome = 0,
  kFirstAllowanceLine = 4,
  kAfterAllowance = 8,
  kAveraged = 9,
  kAnnuityRatio = 13,
  kEstateTaxLine = 21,
  kAveragingTax = 43,
  kTotalTax = 44,
};
// These ranges must cover each line that LumpSumForm writes, including the three-line groups and
// tax line of both averaging options, because a line outside them would survive from an earlier
// run.
constexpr Bounds kComputedLines[] = {{kCapitalGain, kEstateTaxLine}, {33, 35}, {39, 45}};

constexpr Amount kCapitalGainRate = 0.20_amt;
constexpr int kFullDeathBenefit = 5'000;
constexpr int kFirstYearWithoutTenYearOption = 36;  // of birth

// The minimum distribution allowance.
constexpr int kLargestAllowance = 10'000;
constexpr int kAllowanceShrinksFrom = 20'000;
constexpr int kAllowanceEndsAt = 70'000;

struct Bracket {
  // `base` is the tax on income of exactly `over`, and `rate` applies to the part above it.
  Amount over, base, rate;
};
// Brackets run from the highest down to zero, as TaxOn takes the first one that the income
// exceeds.
constexpr Bracket kFiveYearRates[] = {{256'500, 81'711, 0.396_amt},
                                      {117'950, 31'833, 0.36_amt},
                                      {56'550, 12'799, 0.31_amt},
                                      {23'350, 3'503, 0.28_amt},
                                      {0, 0, 0.15_amt}};
constexpr Bracket kTenYearRates[] = {{85'790, 31'116.50_amt, 0.50_amt},
                                     {57'190, 17'388.50_amt, 0.48_amt},
                                     {42'300, 11'134.70_amt, 0.42_amt},
                                     {34'320, 8'102.30_amt, 0.38_amt},
                                     {28'600, 6'157.50_amt, 0.34_amt},
                                     {22'880, 4'441.50_amt, 0.30_amt},
                                     {17'160, 2'954.30_amt, 0.26_amt},
                                     {13'710, 2'160.80_amt, 0.23_amt},
                                     {11'440, 1'706.80_amt, 0.20_amt},
                                     {9'170, 1'298.20_amt, 0.18_amt},
                                     {6'690, 901.40_amt, 0.16_amt},
                                     {4'530, 577.40_amt, 0.15_amt},
                                     {2'270, 261, 0.14_amt},
                                     {1'190, 131.40_amt, 0.12_amt},
                                     {0, 0, 0.11_amt}};

// An option has three lines for the whole amount, and three for the annuity followed by the tax.
struct AveragingOption {
  int years;
  Amount one_year;
  std::span<const Bracket> rates;
  int whole_lines, annuity_lines;
};
constexpr AveragingOption kFiveYears{5, 0.20_amt, kFiveYearRates, 10, 16};
constexpr AveragingOption kTenYears{10, 0.10_amt, kTenYearRates, 33, 39};
// The tax line follows the three annuity lines: 19 for five years and 42 for ten.
constexpr int kOptionTax = 3;  // from annuity_lines

// On the five-year rates, 30,000 passes 23,350 by 6,650; 28 percent of that is 1,862, and with the
// base of 3,503 the tax is 5,365. Income equal to a threshold falls in the bracket below, and zero
// or less gives no tax.
Amount TaxOn(Amount income, std::span<const Bracket> rates) {
  for (const Bracket& bracket : rates) {
    if (income <= bracket.over) continue;
    return WholePart(WholeDollars((income - bracket.over) * bracket.rate) + bracket.base);
  }
  return 0;
}

// One person's Form 4972.
class LumpSumForm {
 public:
  LumpSumForm(Block& block, const Recipient& person) : block_(block), person_(person) {}

  // The capital gain election goes first because both branches after it use its ratio, estate tax
  // share or tax line. A disqualified person returns before anything is added.
  void Calculate() {
    if (DisqualifyingQuestion(block_, person_.answers)) return;
    if (Yes(kElectsCapitalGain)) ElectCapitalGain();
    if (Yes(kElectsLumpSumAveraging)) {
      ElectAveraging();
      // The tax is added, not assigned, because the taxpayer's and the spouse's forms share this
      // total.
      block_.Amounts(amount::kForm4972Tax) += At(kTotalTax);
    } else {
      LeaveForRegularTax();
      block_.Amounts(amount::kForm4972Tax) += At(kCapitalGainTax);
    }
  }

 private:
  bool Yes(int question) const { return IsY(block_.A(person_.answers + question)); }
  bool Has(Entry entry) const { return Present(block_.C(person_.entries + entry)); }
  Amount Value(Entry entry) const { return AmountOf(block_.C(person_.entries + entry)); }
  Amount& At(int line) { return block_.Amounts(person_.lines + line); }
  void Put(int first_line, std::initializer_list<Amount> lines) {
    PutLines(block_.Amounts, person_.lines + first_line, lines);
  }

  // Compares the last two characters of the birth date as a year, so 35 qualifies by age and 36
  // needs a yes to question 2.
  bool HasTenYearOption() const {
    const double birth_year = RealOf(Right(TrimText(block_.C(person_.birth_date)), 2));
    return birth_year < kFirstYearWithoutTenYearOption || Yes(kAllowsTenYearOption);
  }

  Amount DeathBenefit() const {
    if (!Yes(kClaimsDeathBenefit)) return 0;
    // A claim without a typed amount takes the full 5,000.
    return AmountOr(block_.C(person_.entries + kDeathBenefit), kFullDeathBenefit);
  }

  Amount OrdinaryIncome() const {
    return Value(kTotalTaxable) - (Yes(kElectsCapitalGain) ? Value(kCapitalGainPart) : 0);
  }

  // Part II. The capital gain bears its share of the estate tax and the death benefit exclusion.
  void ElectCapitalGain() {
    // The test avoids dividing by zero. With 20,000 of capital gain in a total of 80,000 the ratio
    // is 0.25, so estate tax of 1,000 and an exclusion of 5,000 put 250 and 1,250 on the gain.
    // That leaves 18,500, taxed at 3,700.
    if (Value(kTotalTaxable) > 0) {
      gain_ratio_ = Amount::FromReal(Divide(Value(kCapitalGainPart), Value(kTotalTaxable)));
    }
    gain_estate_tax_ = WholePart(gain_ratio_ * Value(kEstateTax));
    gain_death_benefit_ = WholeDollars(gain_ratio_ * DeathBenefit());
    At(kCapitalGain) = Value(kCapitalGainPart) - gain_estate_tax_ - gain_death_benefit_;
    At(kCapitalGainTax) = WholeDollars(At(kCapitalGain) * kCapitalGainRate);
  }

  // Without averaging, the ordinary part is handed on through PersonAmounts. In the case of 80,000
  // with 20,000 of gain, the gross is 60,000; the 750 of estate tax not borne by the gain leaves
  // 59,250 taxable.
  void LeaveForRegularTax() {
    const Amount estate_tax = Yes(kElectsCapitalGain)
                                  ? WholeDollars(Value(kEstateTax) * (1 - gain_ratio_))
                                  : Value(kEstateTax);
    block_.PersonAmounts(person_.ordinary_income.gross) = OrdinaryIncome();
    block_.PersonAmounts(person_.ordinary_income.taxable) = OrdinaryIncome() - estate_tax;
  }

  // Part III.
  void ElectAveraging() {
    // Only the part of the exclusion that the capital gain did not use remains: 5,000 less 1,250
    // is 3,750.
    const Amount exclusion = DeathBenefit() - NonNeg(gain_death_benefit_);
    const Amount taxable = NonNeg(OrdinaryIncome(), exclusion);
    const Amount adjusted = taxable + Value(kAnnuityValue);
    Put(kOrdinaryIncome, {OrdinaryIncome(), exclusion, taxable, adjusted});
    const Amount allowance = FigureAllowance(adjusted);
    // The gain's estate tax share comes off only when the capital gain line differs from the
    // amount entered.
    const bool gain_reduced = At(kCapitalGain) != Value(kCapitalGainPart);
    At(kEstateTaxLine) = Value(kEstateTax) - (gain_reduced ? gain_estate_tax_ : 0);
    At(kAveraged) = NonNeg(At(kAfterAllowance), At(kEstateTaxLine));
    const Amount annuity = Has(kAnnuityValue) ? FigureAnnuity(adjusted, allowance) : 0;

    // Each option writes its own lines as it is figured, so both workings stay visible although
    // only the lower tax is kept.
    Amount tax = FigureOption(kFiveYears, annuity);
    if (HasTenYearOption()) tax = MinAmt(tax, FigureOption(kTenYears, annuity));
    // A typed averaging tax overrides the worked one, and the total below then follows it.
    At(kAveragingTax) = AmountOr(block_.C(person_.averaging_tax), tax);
    At(kTotalTax) = At(kCapitalGainTax) + At(kAveragingTax);
  }

  Amount FigureAllowance(Amount adjusted) {
    // Set before the return below, so that an amount of 70,000 or more still carries forward in
    // full.
    At(kAfterAllowance) = adjusted;
    if (adjusted >= kAllowanceEndsAt) return 0;
    // For 50,000, half is capped at 10,000, the excess over 20,000 is 30,000 and a fifth of it,
    // 6,000, leaves an allowance of 4,000. At 70,000 the reduction reaches 10,000 and nothing is
    // left.
    const Amount half = MinNonNeg(WholeDollars(adjusted * 0.50_amt), kLargestAllowance);
    const Amount excess = NonNeg(adjusted, kAllowanceShrinksFrom);
    const Amount reduction = WholeDollars(excess * 0.20_amt);
    const Amount allowance = NonNeg(half, reduction);
    Put(kFirstAllowanceLine, {half, excess, reduction, allowance, NonNeg(adjusted, allowance)});
    return allowance;
  }

  // The annuity contract sets the rate of tax but is not taxed itself.
  Amount FigureAnnuity(Amount adjusted, Amount allowance) {
    // The annuity bears its share of the allowance: 10,000 out of 50,000 is 0.2, so it takes 800
    // of a 4,000 allowance and counts as 9,200.
    const Amount ratio = Amount::FromReal(RatioOrZero(Value(kAnnuityValue), adjusted));
    const Amount its_allowance = WholeDollars(allowance * ratio);
    const Amount annuity = NonNeg(Value(kAnnuityValue), its_allowance);
    Put(kAnnuityRatio, {ratio, its_allowance, annuity});
    return annuity;
  }

  // Over five years, 46,000 gives 9,200 for one year, taxed at 1,380, or 6,900 in all. An annuity
  // of 9,200 gives 1,840, taxed at 276, or 1,380 in all, and the option's tax is the difference,
  // 5,520.
  Amount FigureOption(const AveragingOption& option, Amount annuity) {
    const auto averaged_tax = [&](int first_line, Amount income) {
      const Amount one_year = WholeDollars(income * option.one_year);
      const Amount tax = TaxOn(one_year, option.rates);
      Put(first_line, {one_year, tax, tax * option.years});
      return tax * option.years;
    };
    const Amount on_whole = averaged_tax(option.whole_lines, At(kAveraged));
    const Amount on_annuity = averaged_tax(option.annuity_lines, annuity);
    return At(option.annuity_lines + kOptionTax) = NonNeg(on_whole, on_annuity);
  }

  Block& block_;
  const Recipient& person_;
  Amount gain_ratio_, gain_estate_tax_, gain_death_benefit_;
};

}  // namespace

// Gives the number of the question at which the form stops, or nothing if the person may use it.
// Where one of several answers is enough, the test fails only when all are no: a yes to 8 passes
// the tests that return 2 and 8.
std::optional<int> DisqualifyingQuestion(const Block& block, int answers) {
  const auto yes = [&](int question) { return IsY(block.A(answers + question)); };
  if (yes(1)) return 1;
  if (!yes(2) && !yes(8)) return 2;
  if (!yes(3)) return 3;
  if (!yes(4) && !yes(5)) return 5;
  if (!yes(5) && !yes(6) && !yes(7) && !yes(8)) return 8;
  if (yes(9)) return 9;
  return std::nullopt;
}

void Calc4972(Context& ctx) {
  Block& block = ctx.block;
  block.Amounts(amount::kForm4972Tax) = 0;
  for (const Recipient& person : kRecipients) {
    // Both people's lines are cleared before the questions are tested, so someone who does not
    // qualify is left with cleared lines and no shares.
    for (const Bounds& lines : kComputedLines) {
      ClearRange(block.Amounts, person.lines + lines.lower, person.lines + lines.upper);
    }
    ClearAmounts(block.PersonAmounts,
                 {person.ordinary_income.gross, person.ordinary_income.taxable});
    LumpSumForm(block, person).Calculate();
  }
}

}  // namespace tax95
