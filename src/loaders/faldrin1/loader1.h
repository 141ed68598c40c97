// FALDRIN1: the loader of Form 1040 and its relatives.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string Loader1Main(Context& ctx);

}  // namespace tax95
