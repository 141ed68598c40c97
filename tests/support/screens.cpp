/*
 * Packs screens and help texts onto a test's disk, scripts its keys, and cuts text out of a drawn
 * screen.
 */
#include "support/screens.h"

#include <iterator>
#include <sstream>

#include "platform/code_page.h"

namespace tax95 {

void GiveScreens(Context& ctx, const std::vector<PackSource>& screens) {
  // A file name that the test has set itself is kept.
  if (IsBlank(ctx.block.ScreenFile)) ctx.block.ScreenFile = "TEST.SCR";
  ctx.disk.WriteFile(ctx.block.ScreenFile, PackScreenLibrary(screens));
}

void GiveHelp(Disk& disk, std::string_view file, const std::string& topics) {
  disk.WriteFile(file, PackHelpFile({{std::string(file), topics}}));
}

void GiveKeys(ScriptedConsole& console, const std::string& keys) {
  std::istringstream names(keys);
  console.SetKeys({std::istream_iterator<std::string>(names), {}});
}

std::string TextAt(const Console& console, int row, int column, int width) {
  return TextAt(console.ScreenText(), row, column, width);
}

std::string TextAt(std::string_view screen, int row, int column, int width) {
  // Positions count characters only before the text is UTF-8 again.
  const std::string bytes = FromDisplayUtf8(screen).value();
  // Each row takes one position more than its columns: with 80 columns, row 2, column 5 is
  // position 86.
  return ToDisplayUtf8(Mid(bytes, (row - 1) * (kScreenColumns + 1) + column, width));
}

}  // namespace tax95
