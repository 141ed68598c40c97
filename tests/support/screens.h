// Screens and help texts for tests, written as in install/, and ways to look at what was drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/packer.h"
#include "platform/scripted_console.h"
#include "shared/context.h"

namespace tax95 {

// Writes a screen library and names it in the block: GiveScreens(ctx, {{"PRINT3", "1. Printer"}}).
void GiveScreens(Context& ctx, const std::vector<PackSource>& screens);

// Writes a help file: GiveHelp(disk, "TAX.HLP", "@FED00026 Title\nFirst line").
void GiveHelp(Disk& disk, std::string_view file, const std::string& topics);

// Scripts keys by their names: GiveKeys(console, "Down Enter 5 Esc").
void GiveKeys(ScriptedConsole& console, const std::string& keys);

// `width` characters, in UTF-8, of a console or of one of the screens it recorded.
std::string TextAt(const Console& console, int row, int column, int width);
std::string TextAt(std::string_view screen, int row, int column, int width);

}  // namespace tax95
