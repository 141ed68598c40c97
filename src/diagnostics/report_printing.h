// Printing the diagnostics report, and the questions that go with it.
#pragma once

#include <optional>

#include "shared/context.h"

namespace tax95 {

// 1 to 9; nothing after Esc.
std::optional<int> AskCopies(Context& ctx);

// Whether the preparer has made the printer ready and wants to go on.
bool PrintChecklist(Context& ctx);

// Prints until the copies are done or the preparer stops them. No report prints nothing.
void PrintDiagCopies(Context& ctx, int copies);

}  // namespace tax95
