// TREVONDS and BUNDORE: the passive activity loss limitation, for the regular and the minimum tax.
//
// Both update some amounts in place (2100 + n, 2300 + n, 3600 + n, 3820 and 3822), which
// whoever starts the calculation chain must have reset.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string PassiveLossMain(Context& ctx);
std::string AmtPassiveLossMain(Context& ctx);

}  // namespace tax95
