// Form 1040NR, line 76: other income that is not connected with a U.S. trade or business.
#pragma once

#include <string>
#include <vector>

#include "shared/context.h"

namespace tax95 {

// The right-trimmed descriptions of the items that have one.
std::vector<std::string> NonresidentIncomeDescriptions(Context& ctx);

// Statement 62.
bool TestNonresidentIncome(Context& ctx);

}  // namespace tax95
