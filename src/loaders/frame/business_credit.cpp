/*
 * Puts the total fuel credit into the limitation fields, then empties the whole range when the
 * return's answers or its number of credits move the limitation to Form 3800.
 */
#include "loaders/frame/business_credit.h"

#include <algorithm>

#include "loaders/statements/entry_collector.h"
#include "loaders/statements/form1040_lists.h"
#include "platform/number_text.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

bool LimitIsOnForm3800(const Block& ret) {
  const auto count_typed = [&](std::initializer_list<int> cells) {
    return std::ranges::count_if(cells, [&](int cell) { return NotBlank(ret.C(cell)); });
  };
  // An explicit "yes" or any one of these three typed cells settles it, without counting credits.
  if (IsY(ret.A(269)) || count_typed({537, 538, 539}) > 0) return true;
  // Computed and typed credits are counted together, and it takes two: one nonzero amount and one
  // typed cell are enough, a single credit is not.
  const auto credits = CountNonZero(ret.Amounts, {718, 1275, 1398, 790}) +
                       count_typed({534, 536, 580, 581, 1028, 1029, 1056});
  return credits > 1;
}

}  // namespace

void FillTaxLiabilityLimit(Page& page, const Block& ret, int first_field, int field_count) {
  // With first field 17 and the default count of 16, this is field 24 within the range 17 to 32.
  // It must come before the emptying, or the credit would remain in a cleared block.
  page.Put(first_field + 7, AmountOf(ret.C(kFuelCreditCell)) + ret.Amounts(amount::kK1FuelCredit));
  if (LimitIsOnForm3800(ret)) page.EmptyRange(first_field, first_field + field_count - 1);
}

}  // namespace tax95
