// IYEB: the federal print selection. It chooses forms, copies and destination, and steps a print
// run through the state returns, the federal form printer and the planner.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

// PrinterCue as the federal form printer finds it at the start of its work.
constexpr int kStartPrinting = -99;

std::string PrintMenuMain(Context& ctx);

}  // namespace tax95
