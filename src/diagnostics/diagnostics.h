// MORVEL: checks a return against the diagnostic rules, and shows and prints the findings.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

std::string DiagsMain(Context& ctx);

}  // namespace tax95
