#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string Loader7Main(Context& ctx);

}  // namespace tax95
