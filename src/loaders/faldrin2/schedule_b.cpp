// Schedule B, interest and dividend income.
#include "loaders/faldrin2/pages.h"
#include "loaders/frame/payer_lines.h"
#include "loaders/statements/need_tests.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Interest takes fields 3 to 29, dividends 34 to 60. Both lists admit K-1 amounts, unlike those of
// Schedule 1 of Form 1040A, which uses the same dividend statement but has one of its own for
// interest.
constexpr PayerLines kInterestLines{
    .statement = statement::kInterest, .first = 3, .last = 29, .lists_k1_amounts = true};
constexpr PayerLines kDividendLines{
    .statement = statement::kDividends, .first = 34, .last = 60, .lists_k1_amounts = true};

}  // namespace

void FillScheduleB(Page& page, const Block& ret) {
  ListInterest(page, ret, kInterestLines);
  page.SuppList("SCHB");
  ListDividends(page, ret, kDividendLines);
  page.CheckBoxY(ret.A(answer::kHasForeignAccount), {67, 68});
  page.CheckBoxY(ret.A(answer::kHasForeignTrust), {70, 71});
}

}  // namespace tax95
