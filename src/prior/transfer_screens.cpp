/*
 * Draws a library screen in the colour asked for, sets the normal colour again and prints the
 * title over it. The library must be open before a screen is shown.
 */
#include "prior/transfer_screens.h"

#include "prior/dialogs.h"
#include "shared/screens.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kTitleRow = 2;

}  // namespace

void TransferScreens::Open() { OpenScrn(library_, ctx_.block); }

void TransferScreens::ShowConflict() {
  had_conflict_ = true;
  Show("PRIOR3", ctx_.block.ReverseAttr);
}

void TransferScreens::UseColour(int attr) { SetMainColour(library_, ctx_.block, attr); }

void TransferScreens::Show(std::string_view name, int attr) {
  const Block& block = ctx_.block;
  UseColour(attr);
  library_.ShowLibScreen(0, 0, name);
  UseColour(block.NormalAttr);
  // On 80 columns a title of 20 characters starts at 40 - 10 + 1 = 31.
  ctx_.console.PrintAt(block.ScreenTitle, kTitleRow,
                       kScreenColumns / 2 - Length(block.ScreenTitle) / 2 + 1, block.NormalAttr);
  if (!had_conflict_ && block.DirListFlag != 0) ShowLine(ctx_, kDirectoryLegend);
}

}  // namespace tax95
