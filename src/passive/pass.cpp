/*
 * Finds an activity's amounts by adding its instance to a base number of its schedule, one for
 * before and one for after the limitation.
 */
#include "passive/pass.h"

#include "platform/number_text.h"
#include "shared/answers.h"

namespace tax95::passive {

Amount Pass::Typed(int field) const { return AmountOf(block.C(field)); }

Amount Pass::BeforeLimit(const Activity& row) const {
  return block.Amounts(ScheduleOf(row.form).current + row.instance);
}

Amount& Pass::AfterLimit(const Activity& row) {
  return At(ScheduleOf(row.form).allowed + row.instance);
}

bool LivedWithSpouseFilingSeparately(const Block& block) {
  return block.FilingStatus == kMarriedSeparate && IsY(block.A(answer::kLivedWithSpouse));
}

bool WorksheetsAskedFor(const Block& block) { return First(block.A(kForm8582Choice)) == 'F'; }

void AddToTotals(AmountArray& amounts, TypeTotals totals, Amount result) {
  // Both totals grow by positive amounts: -300 adds 300 to the losses, and zero changes nothing.
  amounts(result < 0 ? totals.losses : totals.income) += Abs(result);
}

}  // namespace tax95::passive
