// FALDRIN5: the loader of Forms 4797 and 4562 and of the depreciation schedules.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string Loader5Main(Context& ctx);

}  // namespace tax95
