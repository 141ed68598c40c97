/*
 * Centres a framed window and turns positions inside it into screen positions. The constructor
 * saves the screen before it draws the frame, since the saved copy must not contain the window.
 */
#include "platform/window.h"

#include <string>

namespace tax95 {
namespace {

Area Centred(int rows, int columns) {
  // Screen positions count from 1: on a screen of 25 rows a window of 9 gets top 9 and bottom 17.
  const int top = (kScreenRows - rows) / 2 + 1;
  const int left = (kScreenColumns - columns) / 2 + 1;
  return {top, left, top + rows - 1, left + columns - 1};
}

}  // namespace

TextWindow::TextWindow(Console& console, int rows, int columns, FrameStyle style, int attr)
    : console_(console), saved_(console), frame_(Centred(rows, columns)), attr_(attr) {
  console_.DrawFrame(frame_, style, attr, attr);
}

void TextWindow::Print(std::string_view text, int row, int column, int attr) {
  console_.PrintAt(text, frame_.top + row, frame_.Inside().left + column, attr);
}

void TextWindow::MoveCursor(int row, int column) {
  console_.MoveCursor(frame_.top + row, frame_.Inside().left + column);
}

void DrawDivider(Console& console, Area frame, int row, FrameStyle style, int attr) {
  // The joining characters depend on the frame's vertical sides alone, since the divider itself is
  // a single line.
  const bool double_sides = style == FrameStyle::kDouble || style == FrameStyle::kDoubleVertical;
  std::string line(frame.width(), '\xC4');
  line.front() = double_sides ? '\xC7' : '\xC3';
  line.back() = double_sides ? '\xB6' : '\xB4';
  console.PrintAt(line, row, frame.left, attr);
}

void WaitForEsc(Console& console) {
  while (console.ReadKey() != Key::kEsc) {
  }
}

}  // namespace tax95
