// FALDRIN3: the loader of the estimated-tax vouchers, Schedules E, EIC, F, H, R and SE, and Forms
// 1116, 1310, 2106 and 4255.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string Loader3Main(Context& ctx);

}  // namespace tax95
