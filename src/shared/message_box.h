#pragma once

#include <array>
#include <string>

#include "platform/console.h"

namespace tax95 {

enum class BoxChoice { kEnter = 0, kEsc = 1, kAltQ = 5, kAltP = 25 };

// kListed waits for Enter, Esc, Alt-Q or Alt-P. With kAny every other key counts as Enter.
enum class BoxKeys { kAny, kListed };

// Shows a heading and three lines in a framed box until a key closes it.
BoxChoice ErrMsg(Console& console, const std::array<std::string, 4>& lines, BoxKeys keys, int attr);

}  // namespace tax95
