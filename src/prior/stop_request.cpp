/*
 * Reads the waiting keys without pausing, and only when Esc is among them opens a box and waits
 * for a key that AnswerOf knows. Without Esc the caller goes on at once.
 */
#include "prior/stop_request.h"

#include <optional>

#include "prior/dialogs.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr Area kBox{.top = 17, .left = 16, .bottom = 23, .right = 64};

std::optional<StopCode> AnswerOf(Key key) {
  switch (CodeOf(key)) {
    case CodeOf(Key::kEnter):
    case 'C':
    case 'c':
      return StopCode::kGoOn;
    case 'S':
    case 's':
      return StopCode::kSkipClient;
    case CodeOf(Key::kEsc):
      return StopCode::kStopTransfer;
    default:
      return std::nullopt;
  }
}

StopCode AskInBox(Console& console, int attr) {
  SoundIt(console);
  const SavedScreen saved(console);
  DrawBox(console, kBox, FrameStyle::kDouble, attr,
          {"", "    * YOU HAVE STOPPED PRIOR YEAR TRANSFER *", "",
           "  [ESC]ape  [S]kip this taxpayer   [C]ontinue"});
  std::optional<StopCode> answer;
  while (!answer) answer = AnswerOf(console.ReadKey());
  // Keys typed after the answer are dropped here; a second Esc left waiting would open the box
  // again at the next call of AskSkipOrStop.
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
