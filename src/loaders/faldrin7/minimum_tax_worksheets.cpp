// The worksheets around the alternative minimum tax: whether Form 6251 is needed, its exemption, a
// child's limit, and how far the tentative minimum tax limits the child care credit.
#include <algorithm>

#include "calc/child_income.h"
#include "calc/deductions.h"
#include "calc/minimum_tax.h"
#include "loaders/faldrin7/pages.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// The rate as an Amount, for the products of the two minimum tax checks.
constexpr Amount kRate = 0.26_amt;
// The same rate in single precision, for a product of real numbers. 0.26F lies a little under
// 0.26, so 75 times the rate, 19.50 exactly, can land just below the half dollar; swapping the two
// constants may move a result by a dollar.
constexpr float kRateOnLongWorksheet = 0.26F;
// Four dollars over the threshold cost one dollar of exemption.
constexpr Amount kPhaseOutRate = 0.25_amt;
// Caps the medical expenses added back: with 40,000 of adjusted gross income, at most 1,000.
constexpr Amount kMedicalRate = 0.025_amt;
// The least allowance a child gets on top of earned income, whatever the parent left unused.
constexpr Amount kChildMinimumExemption = 1'000;

// Tax-exempt interest that the minimum tax does not exempt.
constexpr int kPreferenceInterest = 1721;       // in Amounts
// The credit limit worksheet reads this typed cell, while the short check reads the computed one
// above.
constexpr int kTypedPreferenceInterest = 1792;  // in C

// One of these that rounds to non-zero is enough, and a loss counts as much as a gain.
constexpr int kIncomeThatCallsForForm6251[] = {amount::kBusinessIncome, amount::kCapitalGain,
                                               amount::kScheduleEIncome, amount::kFarmIncome};

// A "Y" here keeps both care credit worksheets from working out a limit.
constexpr int kCreditNotLimited = 244;  // in A

// The worksheet of the Form 1040A instructions.
struct ShortCheck {
  // Lines the work does not reach keep 0 and print so.
  Amount income, exemption, excess, over_threshold, phased_out, base, tentative_tax;
  bool applies = false;
};

// The phase-out is added to the excess instead of being taken from the exemption, which gives the
// same base. With an excess of 10,000 and 4,000 over the threshold, 1,000 is phased out, the base
// is 11,000 and the tentative tax 2,860.
ShortCheck WorkShortCheck(const Block& ret) {
  const MinimumTaxFigures figures = FiguresFor(ret.FilingStatus).minimum_tax;
  ShortCheck check{.income = SumOf(ret.Amounts, {amount::kAgiOnPage2, kPreferenceInterest}),
                   .exemption = figures.exemption};
  check.excess = check.income - check.exemption;
  // Less than one dollar over the exemption ends the worksheet. The excess stays as worked out,
  // even when negative, and still prints.
  check.applies = check.excess >= 1;
  if (!check.applies) return check;
  // Only a separate filer can reach the phase-out within the income limit of Form 1040A.
  if (ret.FilingStatus == kMarriedSeparate && check.income - figures.threshold >= 1) {
    check.over_threshold = check.income - figures.threshold;
    check.phased_out = WholeDollars(check.over_threshold * kPhaseOutRate);
  }
  check.base = check.excess + check.phased_out;
  check.tentative_tax = WholeDollars(check.base * kRate);
  return check;
}

// The worksheet of the Form 2441 instructions. A high income, or one from a business or from gains,
// skips its estimate of the tentative minimum tax and takes the figure of Form 6251.
struct CreditLimit {
  // An early stop leaves the later lines at 0, so a 0 in `allowed` can mean a line that was not
  // reached.
  Amount credit, income, exemption, excess, tax, tentative_tax, room, final_room, allowed;
  bool goes_to_form_6251 = false;
};

CreditLimit WorkCreditLimit(const Block& ret) {
  const MinimumTaxFigures figures = FiguresFor(ret.FilingStatus, kJointFigures).minimum_tax;
  // The operating loss is added back as a positive amount, whichever sign it was typed with.
  CreditLimit line{.credit = ret.Amounts(amount::kCareCreditBeforeLimit),
                   .income = Abs(AmountOf(ret.C(kTypedOperatingLoss))) +
                             ret.Amounts(amount::kTotalIncome) +
                             AmountOf(ret.C(kTypedPreferenceInterest))};
  // Income exactly at the threshold still gets the estimate; only more than that goes to Form
  // 6251.
  line.goes_to_form_6251 = line.income > figures.threshold ||
                           std::ranges::any_of(kIncomeThatCallsForForm6251, [&](int number) {
                             return RoundsToNonZero(ret.Amounts(number));
                           });
  if (!line.goes_to_form_6251) {
    line.exemption = figures.exemption;
    line.excess = line.income - line.exemption;
    // Without an excess the worksheet ends here, before the tax is even looked up.
    if (line.excess <= 0) return line;
  }
  line.tax = ret.Amounts(amount::kTaxBeforeCredits);
  if (!line.goes_to_form_6251) {
    // With an excess of 10,000 the estimate is 2,600. A tax of 3,000 then leaves room for 400: a
    // credit of 300 fits and ends the worksheet, while one of 480 goes on to the figure of Form
    // 6251.
    line.tentative_tax = WholeDollars(line.excess.ToReal() * kRateOnLongWorksheet);
    line.room = NonNeg(line.tax, line.tentative_tax);
    if (line.room >= line.credit) return line;
  }
  // Reached directly by a return that skips the estimate, or by one whose credit did not fit the
  // estimated room.
  line.final_room = NonNeg(line.tax, ret.Amounts(form6251::kTaxBeforeForeignCredit));
  line.allowed = MinNonNeg(line.credit, line.final_room);
  return line;
}

// A child's exemption is at most earned income plus a share of the parent's unused exemption.
struct ChildExemption {
  // The ratio is a fraction of one, not a percentage; the other fields are dollars.
  Amount parent_unused, own_income, family_income, ratio, share, allowance, earned, limit, allowed;
};

// With 10,000 unused by the parent, 2,000 of the child's own income and 8,000 for the family, the
// ratio is 0.25 and the share 2,500. Earned income of 500 makes the limit 3,000, and the child
// gets the smaller of that and `exemption`.
ChildExemption WorkChildExemption(const Block& ret, Amount exemption) {
  ChildExemption line{.parent_unused = AmountOf(ret.C(1041)) - AmountOf(ret.C(1039))};
  if (line.parent_unused > 0) {
    line.own_income = ret.Amounts(form6251::kIncome);
    line.family_income = AmountOf(ret.C(1040)) + line.own_income;
    line.ratio = Amount::FromReal(RatioOrZero(line.own_income, line.family_income));
    line.share = WholeDollars(line.parent_unused * line.ratio);
  }
  // Taken outside the condition, so that a child whose parent has nothing unused still gets the
  // 1,000.
  line.allowance = MaxAmt(line.share, kChildMinimumExemption);
  line.earned = SumOf(ret.Amounts, {amount::kWages, 377, 382, 384}) -
                ret.Amounts(amount::kHalfSelfEmploymentTax) + ret.PersonAmounts(78);
  line.limit = line.earned + line.allowance;
  line.allowed = MinNonNeg(exemption, line.limit);
  return line;
}

// A child's minimum tax is limited to a share of what the parent's would rise by.
struct ChildLimit {
  // `own` and `all` are what the minimum tax adds to the regular tax, for this child and for all
  // the children sharing the increase.
  Amount family_tentative, family_regular, family_tax, increase, own, all, ratio, share, allowed;
};

// If the child's own part is 400 of 1,000 in all, the ratio is 0.4. An increase of 500 then gives
// a share of 200, which is allowed since it is below 400.
ChildLimit WorkChildLimit(const Block& ret) {
  const auto typed = [&](int element) { return AmountOf(ret.C(element)); };
  ChildLimit line{
      .family_tentative = typed(1237) + ret.Amounts(form6251::kTentativeTax) + typed(1238),
      .family_regular = typed(1239) + ret.Amounts(form6251::kRegularTax) + typed(1240)};
  line.family_tax = NonNeg(line.family_tentative, line.family_regular);
  // The typed amount is taken off only when there is a family tax. An increase that comes out
  // negative is kept and printed, but ends the work.
  if (line.family_tax > 0) line.increase = line.family_tax - typed(1241);
  if (line.increase <= 0) return line;
  line.own = ret.Amounts(form6251::kTentativeTax) - ret.Amounts(form6251::kRegularTax);
  line.all = typed(1242) + line.own;
  // Equal figures mean the child bears the whole increase. Testing for that first also gives a
  // ratio of 1 when both are 0, where the division would yield 0.
  line.ratio = line.own == line.all ? 1 : Amount::FromReal(RatioOrZero(line.own, line.all));
  line.share = WholeDollars(line.increase * line.ratio);
  line.allowed = MinNonNeg(line.own, line.share);
  return line;
}

}  // namespace

void FillCreditLimitShort(Page& page, const Block& ret) {
  const Amount tax = ret.Amounts(amount::kIncomeTax);
  const Amount credit = ret.Amounts(amount::kCareCreditBeforeLimit);
  // With no limit the tax and the credit still print, with zeros between them.
  if (IsY(ret.A(kCreditNotLimited))) return page.PutLines(3, {tax, 0, 0, credit});
  const Amount tentative_tax = WorkShortCheck(ret).tentative_tax;
  page.PutLines(3, {tax, tentative_tax, tax - tentative_tax, credit});
}

// The empty record makes an unlimited credit print zeros, except for the Form 6251 figure, which
// comes straight from the return.
void FillCreditLimitLong(Page& page, const Block& ret) {
  const CreditLimit line = IsY(ret.A(kCreditNotLimited)) ? CreditLimit{} : WorkCreditLimit(ret);
  page.PutLines(3, {line.credit, line.income, line.exemption, line.excess, line.tax,
                    line.tentative_tax, line.room, ret.Amounts(form6251::kTaxBeforeForeignCredit),
                    line.final_room, line.allowed});
  if (!line.goes_to_form_6251) return;
  // Fields 6 and 9 hold the excess and the room, which stay 0 on the way through Form 6251.
  page.EnsureZAttribute(6);
  page.EnsureZAttribute(9);
}

void FillMinimumTaxCheckShort(Page& page, const Block& ret) {
  const ShortCheck line = WorkShortCheck(ret);
  // The tax is shown only when the worksheet got past the exemption; otherwise its line is skipped
  // as well.
  const Amount tax = line.applies ? ret.Amounts(amount::kIncomeTax) : 0;
  page.PutLines(3, {line.income, line.exemption, line.excess, line.over_threshold, line.phased_out,
                    line.base, line.tentative_tax, tax, NonNeg(line.tentative_tax, tax)});
}

void FillMinimumTaxCheckLong(Page& page, const Block& ret) {
  const AmountArray& amounts = ret.Amounts;
  const MinimumTaxFigures figures = FiguresFor(ret.FilingStatus).minimum_tax;
  // Only a standard deduction is added back whole; an itemizer's deductions come back through the
  // next two figures.
  const Amount standard_deduction = IsItemizing(ret) ? 0 : amounts(amount::kStandardDeduction);
  // The smaller of the two counts: 700 of medical deductions against a cap of 1,000 adds back 700.
  const Amount medical = MinNonNeg(amounts(schedule_a::kMedical),
                                   WholeDollars(amounts(amount::kAgiOnPage2) * kMedicalRate));
  const Amount taxes_and_misc =
      SumOf(amounts, {schedule_a::kTaxes, schedule_a::kTwoPercentDeductions});
  const Amount income =
      amounts(amount::kIncomeAfterDeduction) + standard_deduction + medical + taxes_and_misc;
  const Amount excess = income - figures.exemption;
  page.PutLines(3, {amounts(amount::kIncomeAfterDeduction), standard_deduction, medical,
                    taxes_and_misc, income, figures.exemption, excess});
  // Nothing over the exemption: even the threshold prints as 0, as the remaining five lines are
  // skipped.
  if (excess <= 0) return page.PutLines(10, {0, 0, 0, 0, 0});

  const Amount over_threshold = NonNeg(income, figures.threshold);
  // No more than the whole exemption can be phased out. At that cap the base equals the income
  // itself.
  const Amount phased_out = MinAmt(WholeDollars(over_threshold * kPhaseOutRate), figures.exemption);
  const Amount base = excess + phased_out;
  // A single rate holds only up to `low_rate_top`; a larger base prints 0 on the last line.
  page.PutLines(10, {figures.threshold, over_threshold, phased_out, base,
                     base <= figures.low_rate_top ? WholeDollars(base * kRate) : 0});
}

void FillMinimumTaxExemption(Page& page, const Block& ret) {
  const Amount income = ret.Amounts(form6251::kIncome);
  const bool child =
      ret.ReturnOptions(kTaxpayerAge) < form8814::kAgeLimit || IsY(ret.A(answer::kIsChildUnder14));
  const MinimumTaxFigures own = FiguresFor(ret.FilingStatus).minimum_tax;
  // A child takes the exemption and the threshold of a single filer, whatever the filing status.
  // The upper limit below still comes from the status.
  const MinimumTaxFigures used = child ? kSingleFigures.minimum_tax : own;
  // Leaves the page untouched when the full exemption stands. A child is worked out even below the
  // threshold, because of the limit by earned income.
  if (used.exemption == 0 || (!child && income <= used.threshold)) return;

  // From the upper limit on the exemption is 0 outright, and the excess and reduction print as 0
  // too.
  const bool gone = income >= own.upper_limit;
  const Amount excess = gone ? 0 : NonNeg(income, used.threshold);
  const Amount reduction = WholeDollars(excess * kPhaseOutRate);
  const Amount exemption = gone ? 0 : NonNeg(used.exemption, reduction);
  page.Put(3, used.exemption);
  page.PutLines(5, {used.threshold, excess, reduction, exemption});

  // An exemption that is gone needs no child's limit, so those lines print as zeros, as they do
  // for an adult.
  const ChildExemption line =
      child && !gone ? WorkChildExemption(ret, exemption) : ChildExemption{};
  page.Put(11, line.parent_unused);
  page.PutLines(13, {line.own_income, line.family_income, line.ratio, line.share, line.allowance,
                     line.earned, line.limit, line.allowed});
}

void FillChildMinimumTaxLimit(Page& page, const Block& ret) {
  // For anyone not marked as a child under 14 all these lines print as 0.
  const ChildLimit line = IsY(ret.A(answer::kIsChildUnder14)) ? WorkChildLimit(ret) : ChildLimit{};
  page.Put(6, line.family_tentative);
  page.PutLines(10, {line.family_regular, line.family_tax});
  page.PutLines(13, {line.increase, line.own});
  page.PutLines(16, {line.all, line.ratio, line.share, line.allowed});
}

}  // namespace tax95
