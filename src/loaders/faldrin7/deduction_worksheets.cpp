// The worksheets of the deductions: itemized, exemptions, self-employed health insurance, and the
// standard deduction of someone who can be claimed as a dependent.
#include "calc/deductions.h"
#include "loaders/faldrin7/pages.h"
#include "loaders/frame/filer_blocks.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr Amount kExemption = 2'500;

// What comes off the profit that limits one person's health insurance deduction.
struct ProfitReductions {
  // For the taxpayer that is 467, or 396 when 467 is zero.
  int first, or_else;   // in Amounts: the first of them that is not 0
  int retirement_plan;  // in PersonAmounts
};
struct InsuredPerson {
  HealthInsuranceCells typed;
  ProfitReductions less;
};
constexpr InsuredPerson kInsuredTaxpayer{kTaxpayerInsurance, {467, 396, 84}};
constexpr InsuredPerson kInsuredSpouse{kSpouseInsurance, {468, 426, 85}};

// The deduction is the smaller of the premium share and the profit left after the reductions. With
// a limit of 10,000, a reduction of 700 and a retirement plan of 2,000, the profit is 7,300, so a
// share of 900 is allowed in full.
void PutHealthInsurance(Page& page, const Block& ret, const InsuredPerson& person, int first,
                        int step) {
  const auto& [typed, less] = person;
  const Amount share = WholeDollars(AmountOf(ret.C(typed.premiums)) * kHealthInsuranceRate);
  const Amount reduction = ret.Amounts(ret.Amounts(less.first) != 0 ? less.first : less.or_else);
  const Amount profit =
      NonNeg(AmountOf(ret.C(typed.limit)), reduction + ret.PersonAmounts(less.retirement_plan));
  page.PutLines(first, {share, profit, MinNonNeg(share, profit)}, step);
}

// Fills fields 3 to 8. The added amount joins after the cap, so the total can exceed the standard
// deduction: a larger amount of 3,000 against a standard of 4,000 stays 3,000, and 1,500 added
// makes 4,500.
void PutDependentDeduction(Page& page, Amount earned, Amount standard, Amount added) {
  const Amount larger = MaxAmt(earned, kDependentMinimumDeduction);
  const Amount limited = MinNonNeg(larger, standard);
  page.PutLines(3, {earned, larger, standard, limited, added, limited + added});
}

void PutDependentDeduction(Page& page, const Block& ret, Amount earned) {
  const YearFigures figures = FiguresFor(ret.FilingStatus).this_year;
  // The claim on the taxpayer decides whose age and blindness are tested; without it the spouse's
  // answers are used. The test only opens the addition, which then counts all the boxes: 2 boxes
  // at 800 each would add 1,600.
  const bool old_or_blind =
      IsY(ret.A(answer::kTaxpayerIsClaimed))
          ? Is65OrOlder(ret, kTaxpayerAge) || IsY(ret.A(answer::kTaxpayerIsBlind))
          : Is65OrOlder(ret, kSpouseAge) || IsY(ret.A(answer::kSpouseIsBlind));
  const Amount added = old_or_blind ? ret.Amounts(amount::kAgeOrBlindBoxes) * figures.per_box : 0;
  PutDependentDeduction(page, earned, figures.standard_deduction, added);
}

// Zero when no claim is made, so the worksheet then starts from no earned income.
Amount EarnedIfDependent(const Block& ret) {
  return IsClaimedAsDependent(ret) ? DependentEarnedIncome(ret) : 0;
}

}  // namespace

// The form printer supplies the deductions in field 3 and the income in field 7.
void FillItemizedLimit(Page& page, const Block& ret) {
  const Amount unlimited = UnlimitedDeductions(ret);
  const Amount all = ret.Amounts(schedule_a::kTotalBeforeLimit);
  const Amount limited = unlimited != 0 ? NonNeg(all, unlimited) : all;
  page.PutWithSignBlank(4, unlimited);
  page.PutWithSignBlank(5, limited);
  // Field 6 is written only for a nonzero amount, and is read back further down, so this has to
  // come before the reduction is worked out.
  if (limited != 0) page.PutWithSignBlank(6, WholeDollars(limited * kItemizedReductionCap));

  const Amount threshold = FiguresFor(ret.FilingStatus).itemized_threshold;
  const Amount excess = NonNeg(page.Value(7), threshold);
  page.PutWithSignBlank(8, threshold);
  page.PutWithSignBlank(9, excess);
  // Income that does not pass the threshold causes no reduction, and fields 10 to 12 are not
  // written.
  if (excess == 0) return;
  const Amount by_income = WholeDollars(excess * kItemizedReductionRate);
  // The smaller of the two limits wins: 8,000 in field 6 against 1,200 by income gives 1,200, and
  // field 12 becomes field 3 less 1,200.
  const Amount reduction = MinNonNeg(page.Value(6), by_income);
  page.PutWithSignBlank(10, by_income);
  page.PutWithSignBlank(11, reduction);
  page.PutWithSignBlank(12, page.Value(3) - reduction);
}

// Unlike the calculation, the worksheet does not round the reduction to dollars.
void FillExemptionDeduction(Page& page, const Block& ret) {
  const ExemptionPhaseOut phase_out = FiguresFor(ret.FilingStatus).this_year.phase_out;
  const Amount exemptions = ret.Amounts(amount::kExemptionCount) * kExemption;
  // Not held at zero: an income below the threshold prints as a negative excess.
  const Amount excess = ret.Amounts(amount::kAgiOnPage2) - phase_out.threshold;
  page.Put(3, exemptions);
  page.PutLines(5, {phase_out.threshold, excess});
  // Zeros go in fields 7 to 10 at both ends, when the income does not pass the threshold and when
  // the excess is beyond the limit. An excess exactly at the limit is still worked out.
  if (excess <= 0 || excess > phase_out.limit) return page.PutLines(7, {0, 0, 0, 0});
  const Amount steps = StartedSteps(excess, phase_out.step, Quotient::kExact);
  const Amount share = steps * kPhaseOutPerStep;
  // Four exemptions make 10,000; a share of 0.1 takes off 1,000 and leaves 9,000.
  page.PutLines(7, {steps, share, exemptions * share, exemptions - exemptions * share});
}

void FillHealthInsuranceForOne(Page& page, const Block& ret) {
  PutHealthInsurance(page, ret, kInsuredTaxpayer, 4, 1);
}

void FillHealthInsuranceForBoth(Page& page, const Block& ret) {
  // The two persons alternate: the taxpayer has fields 5, 7 and 9, the spouse 6, 8 and 10.
  PutHealthInsurance(page, ret, kInsuredTaxpayer, 5, 2);
  if (IsJoint(ret)) PutHealthInsurance(page, ret, kInsuredSpouse, 6, 2);
}

void FillDependentDeduction1040(Page& page, const Block& ret) {
  // A loss shows as zero in the first line here, while the 1040A worksheet passes the figure on as
  // it is.
  PutDependentDeduction(page, ret, NonNeg(EarnedIfDependent(ret)));
}

void FillDependentDeduction1040A(Page& page, const Block& ret) {
  PutDependentDeduction(page, ret, EarnedIfDependent(ret));
}

// Form 1040EZ is for single and joint filers only, and adds the exemption of a spouse whom nobody
// can claim.
void FillDependentDeduction1040EZ(Page& page, const Block& ret) {
  // For another filing status the standard deduction is given as 0, which brings the limited
  // deduction to 0 too.
  const bool may_file = ret.FilingStatus == kSingle || IsJoint(ret);
  // True when exactly one of the two is claimed. A joint return then adds 2,500; with both
  // claimed, or neither, it adds nothing.
  const bool one_dependent =
      IsY(ret.A(answer::kTaxpayerIsClaimed)) != IsY(ret.A(answer::kSpouseIsClaimed));
  PutDependentDeduction(page, ret.Amounts(amount::kWages),
                        may_file ? FiguresFor(ret.FilingStatus).this_year.standard_deduction : 0,
                        IsJoint(ret) && one_dependent ? kExemption : 0);
}

}  // namespace tax95
