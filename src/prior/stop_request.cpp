#include "prior/stop_request.h"

#include <cstdlib>
#include <optional>

#include "platform/console.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr Area kBox{.top = 17, .left = 16, .bottom = 23, .right = 64};

// An extended key counts as the character with the number of its scan code.
std::optional<StopCode> AnswerOf(Key key) {
  switch (std::abs(KeyCode(key))) {
    case KeyCode(Key::kEnter):
    case 'C':
    case 'c':
      return StopCode::kGoOn;
    case 'S':
    case 's':
      return StopCode::kSkipClient;
    case KeyCode(Key::kEsc):
      return StopCode::kStopTransfer;
    default:
      return std::nullopt;
  }
}

StopCode AskInBox(Console& console, int attr) {
  SoundIt(console);
  const SavedScreen saved(console);
  console.ClearArea(kBox, attr);
  console.DrawFrame(kBox, FrameStyle::kDouble, attr);
  console.PrintAt("    * YOU HAVE STOPPED PRIOR YEAR TRANSFER *", kBox.top + 2, kBox.left + 1,
                  attr);
  console.PrintAt("  [ESC]ape  [S]kip this taxpayer   [C]ontinue", kBox.top + 4, kBox.left + 1,
                  attr);
  std::optional<StopCode> answer;
  while (!answer) answer = AnswerOf(console.ReadKey());
  console.FlushKeys();
  return *answer;
}

}  // namespace

StopCode AskSkipOrStop(Context& ctx) {
  while (const std::optional<Key> key = ctx.console.PollKey()) {
    if (key == Key::kEsc) return AskInBox(ctx.console, ctx.block.ReverseAttr);
  }
  return StopCode::kGoOn;
}

}  // namespace tax95
