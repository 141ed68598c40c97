// HOSKARN3: edits one report layout of the practice manager.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

// Hands over to HOSKARN7, which produces the report, or back to MANAGER.
std::string ReportEditMain(Context& ctx);

}  // namespace tax95
