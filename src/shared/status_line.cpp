/*
 * Puts short messages on the bottom frame line, restores that line, and handles the pauses and
 * tones that go with them. Messages are centred from their length and coloured from the block.
 */
#include "shared/status_line.h"

#include "platform/amount.h"
#include "platform/text.h"

namespace tax95 {
namespace {

constexpr int kMiddleColumn = kScreenColumns / 2;
constexpr int kWarningHertz = 1000;
constexpr int kLowHertz = 500;

}  // namespace

void FlashMsg(Context& ctx, std::string_view message) {
  const Block& block = ctx.block;
  // A message of 10 characters starts 6 columns left of the middle: 5 for its half and 1 for the
  // triangle.
  const int column = ToInt16(kMiddleColumn - 1 - Length(message) / 2.0);
  ctx.console.SetCursor({kStatusRow, column, false});
  ctx.console.PrintAt('\x11' + std::string(message) + '\x10', kStatusRow, column,
                      TextAttr(block.NormFg, block.NormBg));
  // Painted after printing and one column in, so the triangles keep the normal colours.
  ctx.console.Paint(kStatusRow, column + 1, Length(message),
                    TextAttr(block.FlashFg + kBlinking, block.FlashBg));
  ctx.console.Refresh();
}

std::string ShowLine(Context& ctx, std::string_view message) {
  const std::string shown = ' ' + TrimText(message) + ' ';
  ctx.console.PrintAt(shown, kStatusRow, kMiddleColumn - Length(shown) / 2, ctx.block.ReverseAttr);
  return shown;
}

// Columns 1 and the last are left alone, which keeps the frame's corners.
void FixLine(Context& ctx) {
  ctx.console.PrintAt(Repeat('\xCD', kScreenColumns - 2), kStatusRow, 2, ctx.block.NormalAttr);
}

void Wait4Key(Console& console, int seconds) {
  console.WaitForKey(seconds * 1000);
  console.FlushKeys();
}

void SoundIt(Console& console, Sound sound) {
  if (sound == Sound::kWarning) {
    console.Tone(kWarningHertz, kTickMilliseconds);
  } else {
    console.Tone(kLowHertz, 2 * kTickMilliseconds);
  }
}

}  // namespace tax95
