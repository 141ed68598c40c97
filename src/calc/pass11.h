/*
 * Declares the entry that runs the closing modules and names what follows.
 */
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string Pass11Main(Context& ctx);

}  // namespace tax95
