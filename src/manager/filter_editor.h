// HOSKARN2: edits one client filter of the practice manager.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

// Hands over to HOSKARN6, which applies the filter, or back to MANAGER.
std::string FilterEditMain(Context& ctx);

}  // namespace tax95
