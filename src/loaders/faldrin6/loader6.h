// FALDRIN6: the loader of the miscellaneous forms.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string Loader6Main(Context& ctx);

}  // namespace tax95
