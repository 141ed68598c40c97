// SOFTFONT, ERRWAIT: sends the forms' soft fonts to a laser printer.
#pragma once

#include "printsel/print_screens.h"

namespace tax95 {

enum class FontOutcome { kSent, kDeclined, kEscaped };

// Asks for the port and the font files, and sends them. `port` is left at the port that was used.
// The answer offered is "Y" when `again` is set or PrintWordB says that the printer lacks the
// fonts.
FontOutcome SoftFontDownload(Context& ctx, PrintScreens& screens, int& port, bool again);

}  // namespace tax95
