// Form 1040, page 2: tax, credits, other taxes, payments and the balance.
#include "calc/earned_income_credit.h"
#include "loaders/faldrin1/earned_income.h"
#include "loaders/faldrin1/pages.h"
#include "loaders/frame/filer_blocks.h"
#include "loaders/frame/preparer_area.h"
#include "loaders/frame/tax_lines.h"
#include "loaders/statements/need_tests.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Filling and emptying share this constant, so both work on the same fields.
constexpr PreparerArea kPreparerArea{82, 89};

// Lines 33 to 40.
void FillTaxComputation(Page& page, const Block& ret) {
  MarkAgeAndBlindness(page, ret,
                      {.taxpayer_65 = 4, .taxpayer_blind = 5, .spouse_65 = 6, .spouse_blind = 7});
  page.MarkIf(IsY(ret.A(answer::kTaxpayerIsClaimed)), 9);
  // Both conditions are needed: the spouse's itemizing matters only when the couple files
  // separately.
  page.MarkIf(ret.FilingStatus == kMarriedSeparate && IsY(ret.A(answer::kSpouseItemizes)), 10);

  // "Itemized elected": the filer itemizes although the standard deduction is larger.
  const bool standard_is_larger =
      ret.Amounts(amount::kStandardDeduction) > ret.Amounts(amount::kItemizedDeductions);
  // A standard deduction of 3,800 against itemized deductions of 3,000 with choice "I" prints
  // "IE". Equal amounts do not, since the comparison is strict.
  page.PutIf(standard_is_larger && ret.A(answer::kDeductionChoice) == "I", 11, "IE");

  MarkTaxBoxes(page, ret, {.first_source = 16, .form_4970 = 22, .form_4972 = 23});
}

// Lines 41 to 46.
void FillCredits(Page& page, const Block& ret) {
  MarkCredits(page, ret,
              {.care_limited = 26,
               .elderly_limited = 28,
               .form_3800 = 31,
               .form_8396 = 33,
               .form_8801 = 34});
  page.PutIf(AmtLimitsMortgageCredit(ret), 32, "AMT");
  // The box and the form numbers belong together, so neither is touched while the specified
  // credits are zero.
  if (ret.Amounts(kSpecifiedCredits) != 0)
    NameCreditForms(page, ret, {.box = 35, .form_numbers = 36});
  WriteInOtherCredits(page, ret, 38, K1FuelBeside::kAnyAmount);
}

// Line 47: the religious exemptions from the self-employment tax.
void NameSelfEmploymentExemption(Page& page, const Block& ret, int field) {
  const bool form_4029 = ret.Loader1WordA != 0;
  const bool form_4361 = ret.Loader1WordB != 0;
  // One field has to hold both exemptions, so a filer with both gets the shortened "Exempt
  // F4361;F4029". With neither word set the field is left as it is.
  if (form_4361) {
    page.Put(field, form_4029 ? "Exempt F4361;F4029" : "Exempt Form 4361");
  } else if (form_4029) {
    page.Put(field, "Form 4029");
  }
}

// Lines 47 to 54.
void FillOtherTaxes(Page& page, const Block& ret) {
  NameSelfEmploymentExemption(page, ret, 41);
  MarkRecaptureTaxes(page, ret,
                     {.form_4255 = 44, .form_8611 = 45, .form_8828 = 46, .electric_vehicle = 47});
  page.PutIf(OwesRetirementTaxWithoutForm(ret), 50, "NO");
  // List 10405A goes between entries 10 and 12 of list 10405, whose entry 11 is not asked for
  // here.
  page.SuppList("10405", 1, 10);
  page.SuppList("10405A");
  page.SuppList("10405", 12, 13);
  WriteInOtherTaxes(page, ret, 55);
}

// Line 57.
void FillEarnedIncomeCredit(Page& page, const Block& ret) {
  // The statement is tested only when the credit is claimed. A reference goes to field 63;
  // otherwise the amount's text goes to 62 and its description to 63. With no typed entry but
  // excluded care benefits, 63 reads "Excludable DCB's". With no income at all, both fields stay
  // untouched.
  if (!ClaimsEarnedIncomeCredit(ret)) {
    page.Empty(62);
    page.Put(64, "NO");
  } else if (TestSup5(page.ctx(), statement::kNontaxableEarned1040)) {
    page.ReferToStatement(63);
  } else if (const auto income = NontaxableIncome(ret)) {
    page.Put(62, income->typed);
    page.Put(63, income->description);
  }
}

// Lines 55 to 61.
void FillPayments(Page& page, const Block& ret) {
  page.MarkIf(HasForm1099Withholding(ret), 57);
  // List 10406 is split at entry 4, so that the earned income credit and the fields after it are
  // handled between its two parts.
  page.SuppList("10406", 1, 4);
  FillEarnedIncomeCredit(page, ret);
  page.PutIf(Present(ret.C(eic::kTypedExcludedWages)), 66, "CLERGY");
  MarkOtherPayments(page, ret, {.form_2439 = 69, .form_4136 = 70, .installment_of_1993 = 74});
  page.SuppList("10406", 5, 10);
}

}  // namespace

void FillForm1040Page2(Page& page, const Block& ret) {
  FillTaxComputation(page, ret);
  FillCredits(page, ret);
  FillOtherTaxes(page, ret);
  FillPayments(page, ret);
  ShowZeroBalance(page, ret, {.refund = 75, .owed = 77});
  MarkPenaltyWaiver(page, ret, 78);
  FillPreparerArea(page, ret, kPreparerArea);
  // This must follow FillPreparerArea, which would otherwise fill the area again for an unpaid
  // preparer.
  EmptyIfPreparerIsUnpaid(page, ret, kPreparerArea);
}

}  // namespace tax95
