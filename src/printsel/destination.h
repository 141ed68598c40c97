// GENMEN2, CLOSELPT: where the forms go.
#pragma once

#include "printsel/print_screens.h"

namespace tax95 {

// Sets PrintWordC for the screen and PrintWordF for the client's print file; neither means the
// printer. False when the preparer abandons the run with Esc.
bool ChooseDestination(Context& ctx, PrintScreens& screens);

// Closes the printer ports that the form printers left open.
void ClosePrinterChannels(Context& ctx);

}  // namespace tax95
