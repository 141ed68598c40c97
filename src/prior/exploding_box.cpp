/*
 * Draws a box in growing steps around its middle, then adds the title and the shadow. Grow works
 * out the size of each step, DrawStep paints that part of the box with its texts, and TickDelay
 * shows it and waits. The title and shadow come last because the growing frame would paint over
 * the title.
 */
#include "prior/exploding_box.h"

#include <algorithm>

#include "platform/amount.h"
#include "platform/text.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kFirstHertz = 1500;

void TickDelay(Console& console, double ticks) {
  console.Refresh();
  if (ticks > 0) console.Pause(ToInt32(ticks * kTickMilliseconds));
}

// The texts stay where they will end up, and the growing box uncovers them.
void DrawStep(Console& console, const ExplodingBoxLook& look, Area box) {
  const Area inside = box.Inside();
  for (int row = inside.top; row <= inside.bottom; ++row) {
    const auto line = look.lines.find(row);
    // The text is cut by as many characters as the box is short of its final left edge. With the
    // frame at column 10 and the box at 20, the text starts from its 11th character at column 22,
    // just where the full box has it.
    const std::string text =
        line == look.lines.end() ? "" : " " + Mid(line->second, box.left - look.frame.left + 1);
    console.PrintAt(FitTo(text, std::max(inside.width(), 0)), row, inside.left, look.fill_attr);
  }
  console.DrawFrame(box, look.style, look.frame_attr);
}

void Grow(Console& console, const ExplodingBoxLook& look) {
  const Area& full = look.frame;
  const int rows = full.bottom - full.top;
  const int columns = full.right - full.left;
  // A frame from row 8 to 16 gives 3 steps: rows 11-12, 10-13 and 9-14, then the full box. A very
  // flat frame gives 0 and is drawn at once; the inner max keeps the next division from dividing
  // by zero.
  const int steps = std::max(ToInt16(rows / 2.0 + full.top - 1) - full.top, 0);
  const int column_step = std::max(columns / std::max(2 * steps, 1), 1);
  const int hertz_step = ToInt16(kFirstHertz / (2.0 * (steps + 1)));

  int left = ToInt16(columns / 2.0 + full.left);
  for (int step = 0; step <= steps; ++step, left -= column_step) {
    const int top = full.top + steps - step;
    left = std::max(left, full.left);
    const Area part{.top = top,
                    .left = left,
                    .bottom = top + std::min(1 + 2 * step, rows - 1),
                    .right = left + std::min(1 + 2 * step * column_step, columns - 1)};
    // The last step uses the frame itself, so rounding in the steps cannot leave the box short.
    DrawStep(console, look, step == steps ? full : part);
    if (look.rising_tone) console.Tone(kFirstHertz + step * hertz_step, 0);
    TickDelay(console, look.ticks_per_step);
  }
}

void DrawTitle(Console& console, const ExplodingBoxLook& look) {
  const std::string title = "[ " + look.title + " ]";
  const Area& frame = look.frame;
  if (!look.title.empty() && look.title_attr > 0 && Length(title) + 2 <= frame.right - frame.left) {
    console.PrintAt(title, frame.top, frame.left + 2, look.title_attr);
  }
}

void DrawShadow(Console& console, const ExplodingBoxLook& look) {
  if (look.shadow == '\0' || look.shadow_attr <= 0) return;
  const Area& frame = look.frame;
  // The shadow needs two free columns to the right of the frame and one free row below it.
  for (int row = frame.top + 1; row <= frame.bottom + 1; ++row) {
    console.PrintAt(Repeat(look.shadow, 2), row, frame.right + 1, look.shadow_attr);
  }
  console.PrintAt(Repeat(look.shadow, frame.Inside().width()), frame.bottom + 1, frame.left + 2,
                  look.shadow_attr);
}

}  // namespace

void ExplodingBox(Console& console, const ExplodingBoxLook& look) {
  Grow(console, look);
  DrawTitle(console, look);
  DrawShadow(console, look);
}

}  // namespace tax95
