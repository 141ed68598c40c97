// FALDRIN8: the loader of Form 1040NR and of Forms 8586 to 9465.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string Loader8Main(Context& ctx);

}  // namespace tax95
