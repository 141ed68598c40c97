// The statements of the detail behind the wages and the retirement income. They go with every
// return that has such income, unless the practice has turned them off.
#pragma once

#include "shared/answers.h"
#include "shared/context.h"

namespace tax95 {

inline bool WantsIncomeDetail(const Block& ret) {
  constexpr int kOmitIncomeDetail = 77;
  return !IsY(ret.SetupFields(kOmitIncomeDetail));
}

bool TestW2Detail(Context& ctx, int number);
bool TestW2OtherStates(Context& ctx, int number);
bool TestRetirementDistributions(Context& ctx, int number);

}  // namespace tax95
