#pragma once

#include <string_view>

#include "platform/console.h"

namespace tax95 {

// A framed window in the middle of the screen, which is put back when the window goes out of scope.
// Inside the frame, rows count from 1 and columns from 0.
class TextWindow {
 public:
  TextWindow(Console& console, int rows, int columns, FrameStyle style, int attr);

  void Print(std::string_view text, int row, int column) { Print(text, row, column, attr_); }
  void Print(std::string_view text, int row, int column, int attr);
  void MoveCursor(int row, int column);

 private:
  Console& console_;
  SavedScreen saved_;
  Area frame_;
  int attr_;
};

// A single line across a single or double frame, joined to its sides.
void DrawDivider(Console& console, Area frame, int row, FrameStyle style, int attr);

// Reads keys until Esc, as a help box does.
void WaitForEsc(Console& console);

}  // namespace tax95
