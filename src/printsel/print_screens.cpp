/*
 * Shows the library screens of the print selection, with an error box in place of a screen that
 * fails, and works out where centred text begins.
 */
#include "printsel/print_screens.h"

#include "shared/message_box.h"
#include "shared/return_lines.h"
#include "shared/screens.h"

namespace tax95 {

void PrintScreens::Show(std::string_view name) {
  if (ShowScreen(library_, ctx_.block, name) != ScreenStatus::kOk) {
    ErrMsg(ctx_.console,
           {"Screen Display Error", "Could not display screen:", std::string(name),
            "Press any key to continue"},
           BoxKeys::kAny, ctx_.block.ReverseAttr);
  }
  ctx_.console.HideCursor();
}

void PrintScreens::ShowForClient(std::string_view name) {
  Show(name);
  const Block& block = ctx_.block;
  if (block.StateWord != 0) return;
  ctx_.console.PrintAt("Name: " + TrimRight(block.D(kTaxpayer.last_name)), kClientNameRow, 1,
                       block.NormalAttr);
}

// Dividing by 2.0 keeps the half that an odd difference leaves, so ToInt16 decides the column
// instead of integer division.
int CentredColumn(std::string_view text) { return ToInt16((kScreenColumns - Length(text)) / 2.0); }

}  // namespace tax95
