/*
 * Fills the care provider rows, or puts a reference to their statement in their place, and handles
 * the separate page for employer benefits. The answer about care benefits links the two pages: it
 * decides which of them carries the typed amount in C(579), and without a "yes" the second page is
 * emptied and skipped.
 */
#include "loaders/frame/care_credit.h"

#include "loaders/statements/care_and_farm_lists.h"
#include "loaders/statements/need_tests.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr int kTypedAmountCell = 579;  // in C
constexpr int kPriorYearExpenses = 664;

constexpr int kFirstProviderField = 3;
// This is also the name field of the first provider's row, which is free because no rows are
// listed when the statement is used.
constexpr int kProviderReferenceField = 4;

void ListProviders(Page& page, const Block& ret, bool copies_odd_numbers) {
  int field = kFirstProviderField;
  // Each provider takes five fields, so the first fills 3 to 7 and the second 8 to 12. The shared
  // counter makes the order of the Put calls part of the layout.
  for (const CareProvider& provider : CareProviders(ret, NotBlank)) {
    const bool as_stored = copies_odd_numbers && !IsDigit(First(provider.number));
    page.Put(field++, provider.address1);
    page.Put(field++, provider.name);
    page.Put(field++, provider.address2);
    page.Put(field++, as_stored ? provider.number : provider.DashedNumber());
    page.Put(field++, provider.amount);
  }
}

}  // namespace

void FillCareProviders(Page& page, const Block& ret, const CareFields& fields) {
  if (TestSup7(page.ctx(), fields.statement)) {
    page.ReferToStatement(kProviderReferenceField);
  } else {
    ListProviders(page, ret, fields.copies_odd_numbers);
  }
  if (Present(ret.C(kTypedAmountCell)) && !IsY(ret.A(answer::kHasCareBenefits))) {
    page.Put(fields.typed_amount, ret.C(kTypedAmountCell));
  }
  page.WriteInIfNonZero(fields.prior_year_expenses, {"PYE", ret.Amounts(kPriorYearExpenses)}, 15);
}

void FillCareBenefitsPage(Page& page, const Block& ret) {
  if (!IsYes(ret.A(answer::kHasCareBenefits))) {
    // The fields are emptied before the page is skipped, and the return keeps the steps below from
    // filling any of them again.
    page.EmptyRange(3, 18);
    return page.Skip();
  }
  if (Present(ret.C(kTypedAmountCell))) page.Put(6, ret.C(kTypedAmountCell));
  if (ret.Amounts(662) <= 0) page.EmptyRange(15, 17);
}

}  // namespace tax95
