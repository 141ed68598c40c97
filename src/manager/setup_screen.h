// UTIL3: the editor of the setup screens, whose fields UtilFieldTable describes.
#pragma once

#include "shared/context.h"
#include "shared/screen_library.h"

namespace tax95 {

// The one screen that ends, instead of going round, when the cursor runs off its fields; and what
// it gives when that happens backwards.
constexpr int kOnePassScreen = 38;
constexpr int kLeftBackwards = -99;

// Edits the setup record on a screen of ProgramTable; a negative entry starts on the last field.
// Gives the key that ended the screen, as its character or its scan code.
int UtilFieldInput(Context& ctx, ScreenLibrary& screens, int entry);

}  // namespace tax95
