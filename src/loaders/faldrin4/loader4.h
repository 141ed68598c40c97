// FALDRIN4: the loader of Forms 2119 to 4684.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string Loader4Main(Context& ctx);

}  // namespace tax95
