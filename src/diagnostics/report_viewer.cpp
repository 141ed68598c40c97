/*
 * Shows lines of text in a framed window and lets the preparer scroll up and down and change the
 * colours. Run alternates between drawing the whole window and reading a key, until one of the
 * ending keys is pressed. The keys only change above_, the thumbs or the attributes in the block;
 * the next Draw makes the change visible. Afterwards ViewFile blanks the area.
 */
#include "diagnostics/report_viewer.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/number_text.h"
#include "shared/screens.h"

namespace tax95 {
namespace {

constexpr Area kFrame{.top = 3, .left = 1, .bottom = 24, .right = 80};
constexpr Area kText = kFrame.Inside();
constexpr Area kClearedAtEnd{.top = 2, .left = 2, .bottom = 23, .right = 79};
constexpr Key kEndingKeys[] = {Key::kEsc, Key::kF9, Key::kF10, Key::kAltF10, AltKey('P')};

// In the PC character set these codes print as arrows, a diamond and a shaded block.
constexpr char kUpArrow = 24, kDownArrow = 25, kRightArrow = 26, kLeftArrow = 27;
constexpr char kThumb = 4, kTrack = '\xB1';

// In a text attribute the low four bits are the foreground, the next three the background and the
// top one blinking. Attribute 31 is foreground 15 on background 1.
constexpr int ForegroundOf(int attr) { return (attr & 15) + (attr & 128 ? kBlinking : 0); }
constexpr int BackgroundOf(int attr) { return attr >> 4 & 7; }

std::string ScrollBar(char start, int length, int thumb, char end) {
  std::string bar = start + Repeat(kTrack, length - 2) + end;
  // The thumb must lie between 0 and length - 3, or it would overwrite the closing arrow.
  bar[1 + thumb] = kThumb;
  return bar;
}

// The preparer's choice becomes the colour of the window.
void ChangeColours(Context& ctx) {
  Block& block = ctx.block;
  if (block.ReverseAttr == block.LastAttr) {
    block.TextLines.GrowTo(2);
    block.TextLines(1) = IntText(BackgroundOf(block.NormalAttr));
    block.TextLines(2) = IntText(ForegroundOf(block.NormalAttr));
  }
  const int offered = CalcClr(block);
  ColourChange(ctx);
  block.LastAttr = CalcClr(block);
  // The window changes colour only if the choice differs from what was offered; otherwise
  // ReverseAttr stays as it was.
  if (block.LastAttr != offered) block.ReverseAttr = block.LastAttr;
  ctx.console.HideCursor();
}

void ClearKeepingColours(Console& console, Area area) {
  for (int row = area.top; row <= area.bottom; ++row) {
    for (int column = area.left; column <= area.right; ++column) {
      console.PrintAt(" ", row, column, console.CellAt(row, column).attr);
    }
  }
}

class Viewer {
 public:
  // The lines are held by reference and must outlive the viewer.
  Viewer(Context& ctx, const std::vector<std::string>& lines)
      : ctx_(ctx), lines_(lines), count_(static_cast<int>(lines.size())) {
    for (const std::string& line : lines) longest_ = std::max(longest_, Length(line));
  }

  Key Run() {
    ctx_.console.SetCursor({kFrame.top, kFrame.left, false});
    while (true) {
      Draw();
      const Key key = ctx_.console.ReadKey();
      if (std::ranges::count(kEndingKeys, key) != 0) return key;
      if (key == Key::kF2) ChangeColours(ctx_);
      // F2 may come here too, but it leaves the position unchanged.
      if (IsExtended(key)) ScrollTo(LinesAboveAfter(key));
    }
  }

 private:
  int LinesAboveAfter(Key key) const {
    switch (key) {
      case Key::kDown:
        return above_ + 1;
      case Key::kUp:
        return above_ - 1;
      case Key::kPgDn:
        return above_ + kText.height();
      case Key::kPgUp:
        return above_ - kText.height();
      case Key::kHome:
        return 0;
      case Key::kEnd:
        // This is past the last possible position; ScrollTo brings it back.
        return count_;
      default:
        return above_;
    }
  }

  void ScrollTo(int above) {
    // The last page stays full, and a text shorter than the window does not scroll.
    above_ = std::clamp(above, 0, std::max(count_ - kText.height(), 0));
    // Since above_ + 1 is below count_, the thumb stays inside its track. With 20 rows and 100
    // lines, the end position gives 18 * 81 / 100 = 14.
    if (count_ > kText.height()) row_thumb_ = (kText.height() - 2) * (above_ + 1) / count_;
    // There is no sideways scrolling, so this depends only on the longest line. A length of 0
    // would divide by zero, and 1 would put the thumb on the closing arrow.
    if (longest_ > 1) column_thumb_ = (kText.width() - 2) / longest_;
  }

  void Draw() {
    Block& block = ctx_.block;
    block.NormFg = ForegroundOf(block.ReverseAttr);
    block.NormBg = BackgroundOf(block.ReverseAttr);
    ctx_.console.DrawFrame(kFrame, FrameStyle::kDouble, block.ReverseAttr);
    DrawScrollBars(TextAttr(block.NormBg, block.NormFg));
    // Rows below the last line are filled with spaces, which erases what stood there before.
    for (int row = kText.top, line = above_; row <= kText.bottom; ++row, ++line) {
      const std::string text = FitTo(line < count_ ? lines_[line] : "", kText.width());
      ctx_.console.PrintAt(text, row, kText.left, block.ReverseAttr);
    }
  }

  void DrawScrollBars(int attr) {
    int row = kText.top;
    for (const char piece : ScrollBar(kUpArrow, kText.height(), row_thumb_, kDownArrow)) {
      ctx_.console.PrintAt({&piece, 1}, row++, kFrame.right, attr);
    }
    ctx_.console.PrintAt(ScrollBar(kLeftArrow, kText.width(), column_thumb_, kRightArrow),
                         kFrame.bottom, kText.left, attr);
  }

  Context& ctx_;
  const std::vector<std::string>& lines_;
  int count_;
  int longest_ = 0;
  int above_ = 0;  // lines scrolled off the top
  int row_thumb_ = 0, column_thumb_ = 0;
};

}  // namespace

Key ViewFile(Context& ctx, const std::vector<std::string>& lines) {
  const Key key = Viewer(ctx, lines).Run();
  ClearKeepingColours(ctx.console, kClearedAtEnd);
  return key;
}

}  // namespace tax95
