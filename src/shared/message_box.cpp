/*
 * Shows four lines in a fixed box and blocks until an accepted key, which it finds in kChoices and
 * returns as a BoxChoice.
 */
#include "shared/message_box.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tax95 {
namespace {

constexpr Area kBox{.top = 8, .left = 14, .bottom = 16, .right = 66};
constexpr int kLineRows[] = {10, 12, 13, 14};
constexpr int kTextWidth = 50;

constexpr std::pair<Key, BoxChoice> kChoices[] = {
    {Key::kEnter, BoxChoice::kEnter},
    {Key::kEsc, BoxChoice::kEsc},
    {AltKey('Q'), BoxChoice::kAltQ},
    {AltKey('P'), BoxChoice::kAltP},
};

}  // namespace

BoxChoice ErrMsg(Console& console, const std::array<std::string, 4>& lines, BoxKeys keys,
                 int attr) {
  const SavedScreen saved(console);
  console.DrawFrame(kBox, FrameStyle::kDouble, attr, attr);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A line of 34 characters leaves 16 spare, so it starts 8 columns right of the box's left
    // edge, in column 22.
    const int spare = std::max(0, kTextWidth - static_cast<int>(lines[i].size()));
    console.PrintAt(lines[i], kLineRows[i], kBox.left + spare / 2, attr);
  }
  while (true) {
    const Key pressed = console.ReadKey();
    for (const auto& [key, choice] : kChoices) {
      if (pressed == key) return choice;
    }
    // This comes after the table search so that Esc, Alt-Q and Alt-P keep their own results under
    // kAny.
    if (keys == BoxKeys::kAny) return BoxChoice::kEnter;
  }
}

}  // namespace tax95
