// PRTCHAR: the type and the port of each printer.
#pragma once

#include "printsel/print_screens.h"

namespace tax95 {

// F10 stores the settings in PrintControl; Esc leaves them as they were.
void PrinterSettings(Context& ctx, PrintScreens& screens);

}  // namespace tax95
