// FALDRIN4: the credits of Forms 2441, 3468, 3800 and 4136.
#include "loaders/faldrin4/pages.h"
#include "loaders/frame/business_credit.h"
#include "loaders/frame/care_credit.h"
#include "loaders/statements/need_tests.h"

namespace tax95 {

void FillForm2441Page1(Page& page, const Block& ret) {
  FillCareProviders(page, ret,
                    {.statement = statement::kCareProviders2441,
                     .typed_amount = 16,
                     .prior_year_expenses = 23,
                     .copies_odd_numbers = true});
  // This comes after the care providers, so a typed entry replaces what field 14 got from them; a
  // blank cell leaves the field as it was.
  page.PutIf(!IsBlank(ret.D(253)), 14, ret.D(253));
  page.SuppList("2441A");
  // The list "2441" is written in two parts, entries 1 to 19 and 20 to 27, with "2441B" between
  // them.
  page.SuppList("2441", 1, 19);
  page.SuppList("2441B");
  page.SuppList("2441", 20, 27);
  page.SuppList("2441C");
  page.SuppList("2441E");
}

void FillForm3468(Page& page, const Block& ret) {
  FillTaxLiabilityLimit(page, ret, 24);
  page.SuppList("3468");
}

void FillForm3800(Page& page, const Block&) {
  // Entries 13 to 15 of the list are passed over.
  page.SuppList("3800", 1, 12);
  page.SuppList("3800", 16, 16);
  page.SuppList("3800A");
}

// Serves both pages of the form; the page number alone picks the list.
void FillForm4136(Page& page, const Block&) {
  page.SuppList(page.number() == 1 ? "4136" : "41361");
}

}  // namespace tax95
