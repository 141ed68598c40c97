// Form 1040NR, page 2: tax, credits, other taxes, payments and the balance.
#include "loaders/faldrin8/pages.h"
#include "loaders/frame/filer_blocks.h"
#include "loaders/frame/preparer_area.h"
#include "loaders/frame/tax_lines.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

// The designated initializers tie each credit to its field on this page, so a renumbered page is
// changed here and not in the shared helpers.
void FillCredits(Page& page, const Block& ret) {
  MarkCredits(page, ret,
              {.care_limited = 19,
               .elderly_limited = 21,
               .form_3800 = 23,
               .form_8396 = 24,
               .form_8801 = 25});
  // A total of zero or less skips NameCreditForms altogether, so neither box 26 nor the form
  // numbers in 27 are handed to it.
  if (ret.Amounts(kSpecifiedCredits) > 0) {
    NameCreditForms(page, ret, {.box = 26, .form_numbers = 27});
  }
  WriteInOtherCredits(page, ret, 29);
}

void FillOtherTaxes(Page& page, const Block& ret) {
  MarkRecaptureTaxes(page, ret,
                     {.form_4255 = 33, .form_8611 = 34, .form_8828 = 35, .electric_vehicle = 36});
  // The word in field 40 tells that the retirement tax is owed without its own form.
  page.PutIf(OwesRetirementTaxWithoutForm(ret), 40, "NO");
  page.SuppList("10405");
  page.SuppList("NR1", 2, 2);
  WriteInOtherTaxes(page, ret, 44);
}

void FillPayments(Page& page, const Block& ret) {
  page.MarkIf(HasForm1099Withholding(ret), 46);
  MarkOtherPayments(page, ret, {.form_2439 = 51, .form_4136 = 52, .installment_of_1993 = 61});
  // The numbers 1 to 4 and 5 to 10 of this list are taken separately, with 3 to 7 of NR1 between
  // them; FillOtherTaxes has already taken number 2 of NR1.
  page.SuppList("10406", 1, 4);
  page.SuppList("NR1", 3, 7);
  page.SuppList("10406", 5, 10);
}

}  // namespace

// The steps follow the field numbers down the page, from 7 to 76, and each range belongs to one
// step.
void FillForm1040NRPage2(Page& page, const Block& ret) {
  page.MarkIf(IsY(ret.A(answer::kTaxpayerIsClaimed)), 7);
  MarkTaxBoxes(page, ret, {.first_source = 9, .form_4970 = 15, .form_4972 = 16});
  FillCredits(page, ret);
  FillOtherTaxes(page, ret);
  FillPayments(page, ret);
  ShowZeroBalance(page, ret, {.refund = 62, .owed = 64});
  MarkPenaltyWaiver(page, ret, 65);
  FillPreparerArea(page, ret, {.first = 69, .last = 76});
}

}  // namespace tax95
