// FALDRIN7: the loader of the worksheets, the two-year comparison, the tax summary, and Forms
// 8582-CR, 8606, 8814 and 8829.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string Loader7Main(Context& ctx);

}  // namespace tax95
