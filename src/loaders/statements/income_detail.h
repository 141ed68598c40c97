// Statements 2 and 3: the detail behind the wages and the retirement income. They go with every
// return that has such income, unless the practice has turned them off.
#pragma once

#include "shared/context.h"

namespace tax95 {

bool WantsIncomeDetail(const Block& ret);

bool TestW2Detail(Context& ctx);
bool TestRetirementDistributions(Context& ctx);

}  // namespace tax95
