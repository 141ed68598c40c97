// FALDRIN2: the loader of Schedules A, B, C, C-EZ and D.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string Loader2Main(Context& ctx);

}  // namespace tax95
