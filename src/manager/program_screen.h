// UTIL3, REVNORM: the numbered screens of ProgramTable, their title line and their colours.
#pragma once

#include "platform/field_editor.h"
#include "shared/context.h"
#include "shared/practice.h"
#include "shared/screen_library.h"

namespace tax95 {

// Of SetupFields: "Y" puts the name of the firm in the title line.
constexpr int kFirmAsTitleSetup = 78;

ScreenStatus ShowProgramScreen(Context& ctx, const ScreenLibrary& screens, int entry);
void ShowScreenTitle(Context& ctx, int entry);

// Library screens drawn from now on have the reverse, or the normal, attribute as their main
// colour.
void SwitchToReverse(Block& block, ScreenLibrary& screens);
void SwitchToNormal(Block& block, ScreenLibrary& screens);

// Bright white on the normal background.
int BrightAttr(const Block& block);

// As SetupEditStyle, but on these screens a "Y" in the second option silences the tone.
EditStyle UtilityEditStyle(const Block& block);

// Shows the keys of the setup and preparer screens until Esc.
void ShowUtilityKeys(Context& ctx, const ScreenLibrary& screens);

}  // namespace tax95
