// ZORVA52: chooses the shortest form that the return can be filed on.
#include <algorithm>

#include "calc/deductions.h"
#include "calc/form2210.h"
#include "calc/pass11_modules.h"
#include "calc/settlement.h"
#include "calc/social_security.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/field_store.h"
#include "shared/form_selection.h"
#include "shared/item_lists.h"

namespace tax95 {
namespace {

using namespace amount;

constexpr Amount kShortFormIncomeLimit = 50'000;
constexpr Amount kEzInterestLimit = 400;
constexpr int kEzAgeLimit = 65;

constexpr int kShortFormsAllowed = 80;    // in SetupFields
constexpr int kLongFormWanted = 1044;     // in A
constexpr int kAdvanceEicPayments = 159;  // in C
constexpr int kSpouseWages = 9;           // in PersonAmounts

bool AnyInDollars(const Block& ret, std::initializer_list<int> numbers) {
  return std::ranges::any_of(numbers,
                             [&](int number) { return RoundsToNonZero(ret.Amounts(number)); });
}

// Businesses, rentals, farms and sales of property have no place on a short form.
bool HasLongFormSchedules(const Context& ctx) {
  constexpr int kForms[] = {form::kScheduleC, form::kScheduleE, form::kK1, form::kScheduleF,
                            form::k6252};
  const Block& ret = ctx.block;
  const bool has_form4797_rows = CountFilled(ret.C, 650, 945, 5) > 0;
  return std::ranges::any_of(kForms, [&](int form) { return HasFormFile(ctx, form); }) ||
         IsFormTicked(ret, "D") || IsFormTicked(ret, "8824") || has_form4797_rows ||
         AnyInDollars(ret, {200, 239, 240, 243, 244, 247, 255, 256, 259, 260, 271, 290, 457}) ||
         Present(ret.D(322)) || Present(ret.D(323)) || ret.Amounts(820) > 0;
}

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

bool HasLongFormItems(const Block& ret) {
  const bool bars_refund = IsYes(ret.A(232)) || IsY(ret.A(235)) || AnyInDollars(ret, {564, 569}) ||
                           (AnyInDollars(ret, {561}) && ret.Amounts(562) <= 0);
  return (bars_refund && AnyInDollars(ret, {kRefund})) || IsY(ret.A(584)) ||
         AnyInDollars(ret, {1564, 1567, 1768, 1769, 3502, 3503});
}

// Form 2106, for either person.
bool DeductsEmployeeExpenses(const Block& ret) {
  return AnyInDollars(ret, {3815, 3816}) || IsY(ret.A(191)) || IsY(ret.A(212)) ||
         (AnyInDollars(ret, {480, 490}) && (ret.A(192) == "A" || IsItemizing(ret)));
}

// Form 1040EZ has no line for the excess social security tax of someone with several employers.
bool CouldHaveExcessSocialSecurity(const Block& ret) {
  int taxpayer_employers = 0;
  int spouse_employers = 0;
  for (int slot = 0; slot < kWageSlots; ++slot) {
    const WageSlot cell = WageSlotAt(slot);
    if (!Present(ret.C(cell.wages))) continue;
    ++(IsOneOf(First(ret.A(cell.owner)), " T") ? taxpayer_employers : spouse_employers);
  }
  const Amount spouse_wages = ret.PersonAmounts(kSpouseWages);
  return (taxpayer_employers > 1 && ret.Amounts(kWages) - spouse_wages > kWageBase) ||
         (spouse_employers > 1 && spouse_wages > kWageBase);
}

bool HasEzStatus(const Block& ret) {
  const auto neither_old_nor_blind = [&](int age, int blind) {
    return ret.ReturnOptions(age) < kEzAgeLimit && !IsY(ret.A(blind));
  };
  if (ret.FilingStatus == kSingle) return neither_old_nor_blind(kTaxpayerAge, 3);
  return IsJoint(ret) && neither_old_nor_blind(kTaxpayerAge, 3) &&
         neither_old_nor_blind(kSpouseAge, 8) && !CouldHaveExcessSocialSecurity(ret);
}

bool HasOnlyEzIncome(const AmountArray& line) {
  return !AnyNonZeroInRange(line, kDividends, kFarmIncome) &&
         !AnyNonZero(line, {kTaxableSocialSecurity, 21}) &&
         line(kTaxableInterest) <= kEzInterestLimit &&
         SumOf(line, {kWages, kTaxableInterest, kUnemployment}) == line(kTotalIncome);
}

bool HasDependents(const Block& ret) {
  return RealOf(ret.B(4)) != 0 || RealOf(ret.B(5)) != 0 || RealOf(ret.B(6)) != 0;
}

bool PaidEstimates(const Block& ret) {
  return form2210::AnyTyped(ret, form2210::kTypedEstimates) ||
         RealOf(ret.C(form2210::kEstimatesInAll)) != 0 ||
         RealOf(ret.C(form2210::kAppliedFromLastYear)) != 0;
}

// What both short forms ask: a modest income, no additional taxes and no passive losses.
bool FitsShortForm(const AmountArray& line) {
  return line(kTaxableIncome) < kShortFormIncomeLimit &&
         !AnyNonZero(line, {kAdditionalTaxes, 1423, 1428, 1436});
}

bool FitsForm1040EZ(const Block& ret) {
  const AmountArray& line = ret.Amounts;
  return FitsShortForm(line) && HasEzStatus(ret) && HasOnlyEzIncome(line) && !HasDependents(ret) &&
         !PaidEstimates(ret) && !IsY(ret.A(246)) && !NotBlank(ret.C(kAdvanceEicPayments)) &&
         line(kStandardDeduction) == line(kDeduction) &&
         line(kTotalTax) == line(kTaxAfterCredits) &&
         !AnyNonZero(line, {kTotalAdjustments, kTotalCredits, kExcessSocialSecurity,
                            kEstimatePenalty, 1427});
}

// The lines that Form 1040A has must make up each of the return's totals.
bool FitsForm1040A(const Block& ret) {
  const AmountArray& line = ret.Amounts;
  for (int answer = 18; answer <= 32; ++answer) {
    if (IsY(ret.A(answer))) return false;
  }
  const Amount income = SumOf(line, {kWages, kTaxableInterest, kDividends, kTaxableIra,
                                     kTaxablePensions, kUnemployment, kTaxableSocialSecurity});
  const Amount ira_deductions = SumOf(line, {23, 24});
  const Amount care_and_elderly_credits = SumOf(line, {53, 54});
  const Amount other_taxes = AmountOf(ret.C(kAdvanceEicPayments)) + SumOf(line, {611, kMinimumTax});
  return FitsShortForm(line) && !IsFormTicked(ret, "2119") &&
         !AnyNonZero(line, {1524, 1526, 1532, 1534, 1540, 1542, 1548, 1550, 1556, 1558}) &&
         !AnyNonZero(line, {kFuelCredit, kOtherPayments}) && income == line(kTotalIncome) &&
         ira_deductions == line(kTotalAdjustments) &&
         care_and_elderly_credits == line(kTotalCredits) &&
         other_taxes == line(kTotalTax) - line(kTaxAfterCredits);
}

int ShortestForm(Context& ctx) {
  const Block& ret = ctx.block;
  if (FilesForm1040NR(ret)) return kReturn1040NR;
  if (!IsY(ret.SetupFields(kShortFormsAllowed)) || IsY(ret.A(kLongFormWanted)) ||
      HasLongFormSchedules(ctx)) {
    return kReturn1040;
  }
  const bool nominee_interest = HasNomineeInterest(ctx);
  if (NeedsScheduleA(ret) || HasLongFormItems(ret) || DeductsEmployeeExpenses(ret)) {
    return kReturn1040;
  }
  if (!nominee_interest && FitsForm1040EZ(ret)) return kReturn1040EZ;
  return FitsForm1040A(ret) ? kReturn1040A : kReturn1040;
}

}  // namespace

void ChooseReturnForm(Context& ctx) {
  Block& ret = ctx.block;
  ret.ReturnFormType = ShortestForm(ctx);
  // Form 1040A shows no negative income after the standard deduction.
  if (ret.ReturnFormType == kReturn1040A) {
    ret.Amounts(kIncomeAfterDeduction) = NonNeg(ret.Amounts(kIncomeAfterDeduction));
  }
}

}  // namespace tax95
