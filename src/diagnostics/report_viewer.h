// The scrolling window in which the report is read.
#pragma once

#include <string>
#include <vector>

#include "platform/keys.h"
#include "shared/context.h"

namespace tax95 {

// Shows the lines in ReverseAttr until Esc, F9, F10, Alt-F10 or Alt-P, and returns that key. It
// leaves the window's colours in NormFg, NormBg and ReverseAttr.
Key ViewFile(Context& ctx, const std::vector<std::string>& lines);

}  // namespace tax95
