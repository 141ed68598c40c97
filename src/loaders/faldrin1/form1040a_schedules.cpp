// The schedules of Form 1040A: interest and dividends, dependent care, the elderly or the disabled.
#include "loaders/faldrin1/pages.h"
#include "loaders/frame/care_credit.h"
#include "loaders/frame/elderly_credit.h"
#include "loaders/frame/payer_lines.h"
#include "loaders/statements/need_tests.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

// Fields 3 to 31 take the interest list and 36 to 68 the dividend list. K-1 amounts are switched
// off in both, while Schedule B switches them on.
constexpr PayerLines kInterestLines{
    .statement = statement::kInterest1040A, .first = 3, .last = 31, .lists_k1_amounts = false};
// The dividends overflow into the statement of Schedule B.
constexpr PayerLines kDividendLines{
    .statement = statement::kDividends, .first = 36, .last = 68, .lists_k1_amounts = false};

constexpr CareFields kCareFields{.statement = statement::kCareProviders1040A,
                                 .typed_amount = 15,
                                 .prior_year_expenses = 22,
                                 .copies_odd_numbers = false};

}  // namespace

void FillSchedule1(Page& page, const Block& ret) {
  ListInterest(page, ret, kInterestLines);
  page.SuppList("SCHB");
  ListDividends(page, ret, kDividendLines);
}

void FillSchedule2Page1(Page& page, const Block& ret) {
  FillCareProviders(page, ret, kCareFields);
  page.SuppList("2441");
}

// The result of MarkElderlyOrDisabledBox decides the rest: on false the field of the earlier
// statement is not touched, whatever the disability answers say. On true, a yes from one spouse is
// enough.
void FillSchedule3Page1(Page& page, const Block& ret) {
  if (!MarkElderlyOrDisabledBox(page, ret)) return;
  page.MarkIf(IsYes(ret.A(kTaxpayerFiledDisability)) || IsYes(ret.A(kSpouseFiledDisability)),
              kEarlierStatementField);
}

// The return stays unnamed because nothing is read from it, but the parameter must remain to fit
// the page table.
void FillSchedule3Page2(Page& page, const Block&) { page.SuppList("SCHR"); }

}  // namespace tax95
