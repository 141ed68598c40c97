// PRIOR: carries last year's clients into this year's system.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string TransferMain(Context& ctx);

}  // namespace tax95
