/*
 * Declares the entry that runs the flagged modules and names the next program.
 */
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string Pass1Main(Context& ctx);

}  // namespace tax95
