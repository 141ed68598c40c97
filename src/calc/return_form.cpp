// ZORVA52: chooses the shortest form that the return can be filed on.
#include <algorithm>

#include "calc/child_income.h"
#include "calc/deductions.h"
#include "calc/form2210.h"
#include "calc/like_kind.h"
#include "calc/pass11_modules.h"
#include "calc/property_sale.h"
#include "calc/schedule_d.h"
#include "calc/settlement.h"
#include "calc/social_security.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/field_store.h"
#include "shared/form_selection.h"
#include "shared/item_lists.h"
#include "shared/passive_lines.h"
#include "shared/practice.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

using namespace amount;

constexpr Amount kShortFormIncomeLimit = 50'000;
constexpr Amount kEzInterestLimit = 400;
constexpr int kEzAgeLimit = 65;

constexpr int kLongFormWanted = 1044;  // in A
constexpr int kSpouseWages = 9;        // in PersonAmounts

// Amounts that round to zero dollars do not count, so a few cents do not force a longer form.
bool AnyInDollars(const Block& ret, std::initializer_list<int> numbers) {
  return std::ranges::any_of(numbers,
                             [&](int number) { return RoundsToNonZero(ret.Amounts(number)); });
}

// Losses and gains are tested one by one because they can cancel out: a loss of 500 and a gain of
// 500 leave no net but still need the schedule.
bool HasScheduleDAmounts(const Block& ret) {
  using namespace schedule_d;
  for (const Part& part : {kPartI, kPartII}) {
    const LossAndGain other_forms = part.from.other_forms;
    if (AnyInDollars(ret, {other_forms.loss, other_forms.gain, part.k1.loss, part.k1.gain}) ||
        Present(ret.D(part.carryover_entry))) {
      return true;
    }
  }
  return AnyInDollars(ret, {kPartI.net, kAllowedLoss, 290, 457});
}

bool HasForm4797Rows(const Block& ret) {
  for (int row = 1; row <= kSaleRows; ++row) {
    // The cost alone decides. A row with a price and no cost is passed over, although
    // SaleRow::IsEmpty would not call it empty.
    if (Present(ReadSaleRow(ret, row).cost)) return true;
  }
  return false;
}

// Businesses, rentals, farms and sales of property have no place on a short form.
bool HasLongFormSchedules(const Context& ctx) {
  constexpr int kForms[] = {form::kScheduleC, form::kScheduleE, form::kK1, form::kScheduleF,
                            form::k6252};
  const Block& ret = ctx.block;
  return std::ranges::any_of(kForms, [&](int form) { return HasFormFile(ctx, form); }) ||
         IsFormTicked(ret, "D") || IsFormTicked(ret, "8824") || HasForm4797Rows(ret) ||
         HasScheduleDAmounts(ret) || AnyInDollars(ret, {200}) ||
         ret.Amounts(kExcessMovingReimbursements) > 0;
}

// Such interest rules out Form 1040EZ but not Form 1040A; see ShortestForm.
bool HasNomineeInterest(Context& ctx) {
  return std::ranges::any_of(ReadItemList(ctx, kInterestList), [](const ItemRecord& item) {
    return NotBlank(item[interest_item::kAmount]) && item[interest_item::kKind] == "N";
  });
}

// A separate filer whose spouse itemizes has a deduction of 0, which is not itemizing.
bool NeedsScheduleA(const Block& ret) {
  return IsItemizing(ret) &&
         (ret.FilingStatus != kMarriedSeparate || ret.Amounts(kItemizedDeductions) > 0);
}

// A sale of the home bars the short forms only when there is a refund.
bool ReportsHomeSale(const Block& ret) {
  using namespace form2119;
  // An amount realized of 90,000 with a gain of -2,000 or 0 counts as a sale without gain. A
  // positive gain has to show up in one of the other tests.
  const bool sold_without_gain =
      AnyInDollars(ret, {kAmountRealized}) && ret.Amounts(kGainOnSale) <= 0;
  return AnyInDollars(ret, {kRefund}) &&
         (IsYes(ret.A(kGainNotCarried)) || IsY(ret.A(kPlansToReplace)) || sold_without_gain ||
          AnyInDollars(ret, {kGainAfterExclusion, kPostponedGain}));
}

bool ReportsExchange(const Block& ret) {
  using namespace form8824;
  return AnyInDollars(ret, {kGainAfterRecapture, kBasisReceived, schedule_d::kShortTerm.exchanges,
                            schedule_d::kLongTerm.exchanges, 3502, form4797::kExchangeRecapture});
}

// Form 2106, for either person.
bool DeductsEmployeeExpenses(const Block& ret) {
  // The excess reimbursements and the two answers each suffice alone. Amounts 480 and 490 count
  // only together with employee kind A or with itemizing.
  return AnyInDollars(ret, {kFirstExcessReimbursement, kSecondExcessReimbursement}) ||
         IsY(ret.A(191)) || IsY(ret.A(212)) ||
         (AnyInDollars(ret, {480, 490}) &&
          (ret.A(answer::kTaxpayerEmployeeKind) == "A" || IsItemizing(ret)));
}

// Form 1040EZ has no line for the excess social security tax of someone with several employers.
bool CouldHaveExcessSocialSecurity(const Block& ret) {
  int taxpayer_employers = 0;
  int spouse_employers = 0;
  for (int slot = 0; slot < kWageSlots; ++slot) {
    const WageSlot cell = WageSlotAt(slot);
    if (!Present(ret.C(cell.wages))) continue;
    // A blank owner counts as the taxpayer, and any letter other than T as the spouse. Slots
    // without wages were skipped above.
    ++(IsOneOf(First(ret.A(cell.owner)), " T") ? taxpayer_employers : spouse_employers);
  }
  const Amount spouse_wages = ret.PersonAmounts(kSpouseWages);
  // Each person needs both more than one slot with wages and wages above the base, since high
  // wages in one slot do not raise the question. The taxpayer's wages are the total less the
  // spouse's.
  return (taxpayer_employers > 1 && ret.Amounts(kWages) - spouse_wages > kWageBase) ||
         (spouse_employers > 1 && spouse_wages > kWageBase);
}

// Accepts single and joint filers. Both spouses must pass the age and blindness test, where 64
// passes and 65 does not. The employer test is made for joint returns alone; a single filer
// depends on the check of kExcessSocialSecurity in FitsForm1040EZ.
bool HasEzStatus(const Block& ret) {
  const auto neither_old_nor_blind = [&](int age, int blind) {
    return ret.ReturnOptions(age) < kEzAgeLimit && !IsY(ret.A(blind));
  };
  if (ret.FilingStatus == kSingle) return neither_old_nor_blind(kTaxpayerAge, 3);
  return IsJoint(ret) && neither_old_nor_blind(kTaxpayerAge, 3) &&
         neither_old_nor_blind(kSpouseAge, 8) && !CouldHaveExcessSocialSecurity(ret);
}

bool HasOnlyEzIncome(const AmountArray& line) {
  // The range covers every line numbered from kDividends to kFarmIncome, so renumbering those
  // lines changes the test. The closing sum catches income from elsewhere: wages of 20,000 and
  // interest of 300 do not explain a total of 20,500. Interest of exactly 400 still passes.
  return !AnyNonZeroInRange(line, kDividends, kFarmIncome) &&
         !AnyNonZero(line, {kTaxableSocialSecurity, 21}) &&
         line(kTaxableInterest) <= kEzInterestLimit &&
         SumOf(line, {kWages, kTaxableInterest, kUnemployment}) == line(kTotalIncome);
}

bool HasDependents(const Block& ret) {
  const auto claims = [&](int kind) { return RealOf(ret.B(dependents::kCounts + kind)) != 0; };
  return claims(0) || claims(1) || claims(2);
}

bool PaidEstimates(const Block& ret) {
  // The total and the amount applied from last year are compared with 0, so typing a 0 there does
  // not count as a payment.
  return form2210::AnyTyped(ret, form2210::kTypedEstimates) ||
         RealOf(ret.C(form2210::kEstimatesInAll)) != 0 ||
         RealOf(ret.C(form2210::kAppliedFromLastYear)) != 0;
}

// What both short forms ask: a modest income, no additional taxes and no passive losses.
bool FitsShortForm(const AmountArray& line) {
  // The limit itself is too much: a taxable income of exactly 50,000 fails.
  return line(kTaxableIncome) < kShortFormIncomeLimit &&
         !AnyNonZero(line, {kAdditionalTaxes, passive::kLine1d, passive::kLine3, passive::kLine11});
}

// Two equalities stand in for longer lists. The deduction must be the standard one, which rules
// out itemizing, and the total tax must equal the tax after credits, which rules out any other
// tax.
bool FitsForm1040EZ(const Block& ret) {
  const AmountArray& line = ret.Amounts;
  return FitsShortForm(line) && HasEzStatus(ret) && HasOnlyEzIncome(line) && !HasDependents(ret) &&
         !PaidEstimates(ret) && !IsY(ret.A(answer::kHasCareBenefits)) &&
         !NotBlank(ret.C(typed_tax::kAdvanceEicPayments)) &&
         line(kStandardDeduction) == line(kDeduction) &&
         line(kTotalTax) == line(kTaxAfterCredits) &&
         !AnyNonZero(line, {kTotalAdjustments, kTotalCredits, kExcessSocialSecurity,
                            kEstimatePenalty, passive::kLine2d});
}

// Either sign is enough: a ticked election or an amount already figured for a child. Dependents
// count from 1, the children's blocks of lines from 0.
bool ReportsChildsIncome(const Block& ret) {
  using namespace form8814;
  for (int dependent = 1; dependent <= kDependents; ++dependent) {
    if (IsY(ret.A(ElectionFor(dependent)))) return true;
  }
  for (int child = 0; child < kChildrenOnReturn; ++child) {
    const int lines = ChildOnReturn(child).lines;
    if (AnyNonZero(ret.Amounts, {lines + kReported, lines + kTax})) return true;
  }
  return false;
}

// The lines that Form 1040A has must make up each of the return's totals.
bool FitsForm1040A(const Block& ret) {
  const AmountArray& line = ret.Amounts;
  // If the lines fall short of the total, some income has no line on the form. Wages of 30,000 and
  // pensions of 5,000 against a total of 36,000 leave 1,000 unplaced, and the form is refused.
  const Amount income = SumOf(line, {kWages, kTaxableInterest, kDividends, kTaxableIra,
                                     kTaxablePensions, kUnemployment, kTaxableSocialSecurity});
  const Amount ira_deductions = SumOf(line, {kTaxpayerIraDeduction, kSpouseIraDeduction});
  const Amount care_and_elderly_credits = SumOf(line, {kCareCredit, kElderlyCredit});
  // Compared with what the total tax adds to the tax after credits. A total of 3,200 over 3,000
  // fits when these other taxes come to 200.
  const Amount other_taxes =
      AmountOf(ret.C(typed_tax::kAdvanceEicPayments)) + SumOf(line, {611, kMinimumTax});
  return FitsShortForm(line) && !IsFormTicked(ret, "2119") && !ReportsChildsIncome(ret) &&
         !AnyNonZero(line, {kFuelCredit, kOtherPayments}) && income == line(kTotalIncome) &&
         ira_deductions == line(kTotalAdjustments) &&
         care_and_elderly_credits == line(kTotalCredits) &&
         other_taxes == line(kTotalTax) - line(kTaxAfterCredits);
}

// The first test that applies decides. A nonresident return comes before everything, even the
// setting that allows short forms. Form 1040EZ is tried before Form 1040A because a return may fit
// both.
int ShortestForm(Context& ctx) {
  const Block& ret = ctx.block;
  if (FilesForm1040NR(ret)) return kReturn1040NR;
  if (!IsY(ret.SetupFields(setup::kShortFormsAllowed)) || IsY(ret.A(kLongFormWanted)) ||
      HasLongFormSchedules(ctx)) {
    return kReturn1040;
  }
  const bool nominee_interest = HasNomineeInterest(ctx);
  if (NeedsScheduleA(ret) || ReportsHomeSale(ret) || IsY(ret.A(584)) || ReportsExchange(ret) ||
      DeductsEmployeeExpenses(ret)) {
    return kReturn1040;
  }
  if (!nominee_interest && FitsForm1040EZ(ret)) return kReturn1040EZ;
  return FitsForm1040A(ret) ? kReturn1040A : kReturn1040;
}

}  // namespace

// Reads the finished income, deduction, credit and tax lines, so those must be computed first.
// Changing one of them afterwards can make the choice wrong.
void ChooseReturnForm(Context& ctx) {
  Block& ret = ctx.block;
  ret.ReturnFormType = ShortestForm(ctx);
  // Form 1040A shows no negative income after the standard deduction.
  if (ret.ReturnFormType == kReturn1040A) {
    ret.Amounts(kIncomeAfterDeduction) = NonNeg(ret.Amounts(kIncomeAfterDeduction));
  }
}

}  // namespace tax95
