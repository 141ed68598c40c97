// What the full-screen programs share: their screen library and their colours.
#pragma once

#include <string_view>

#include "platform/console.h"
#include "platform/field_editor.h"
#include "shared/context.h"
#include "shared/screen_library.h"

namespace tax95 {

// Elements 1 to 20 of ColourArg, for SetScreenColors.
ScreenColours ProgramColours(const Block& block);

// Opens the installation's library, whose screens are then drawn in the program's colours.
void OpenScrn(ScreenLibrary& screens, const Block& block);

// Makes `attr` colour 1 of the screens that are drawn from now on.
void SetMainColour(ScreenLibrary& screens, Block& block, int attr);

// Shows a screen where it is stored, opening the library first if need be.
ScreenStatus ShowScreen(ScreenLibrary& screens, const Block& block, std::string_view name);

// The program's colours, and the two editing options of the setup record.
EditStyle SetupEditStyle(const Block& block);

// Lets the preparer choose colours, and leaves the background and the foreground as texts in
// TextLines 1 and 2. After Esc they hold the colours it started with.
void ColourChange(Context& ctx);

// The attribute that TextLines 1 and 2 describe, or the normal colours when both are 0. It is
// also stored in the setup record.
int CalcClr(Block& block);

// Empties the three work lists, as each screen with input fields does first.
void ResetScreenWork(Block& block);

// Blanks `count` elements from `first` on.
void BlankFill(FieldArray& texts, int first, int count);

}  // namespace tax95
