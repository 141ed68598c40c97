/*
 * Keeps the text screen as a buffer of cells and merges pushed-back keys with those of the back
 * end. Drawing routines work in 1-based coordinates that may lie off the screen; clipping happens
 * in Put or in ForEachCell, before a cell is indexed. Nothing drawn is shown until Refresh, which
 * BeginWait calls ahead of the wait hook. The reading methods look at the pushed keys first and
 * turn to the back end only when there are none.
 */
#include "platform/console.h"

#include <algorithm>
#include <cstddef>

#include "platform/code_page.h"

namespace tax95 {
namespace {

struct FrameParts {
  char top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

FrameParts PartsOf(FrameStyle style) {
  switch (style) {
    case FrameStyle::kSingle:
      return {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
    case FrameStyle::kDouble:
      return {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};
    case FrameStyle::kDoubleHorizontal:
      return {'\xD5', '\xB8', '\xD4', '\xBE', '\xCD', '\xB3'};
    case FrameStyle::kDoubleVertical:
      return {'\xD6', '\xB7', '\xD3', '\xBD', '\xC4', '\xBA'};
  }
  // A style outside the four named ones is itself the character: 42 draws the frame in asterisks.
  const char all = static_cast<char>(style);
  return {all, all, all, all, all, all};
}

bool IsOnScreen(int row, int column) {
  return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns;
}

// Row 1, column 1 is 0 and row 25, column 80 is 1999. The caller must have checked the position,
// since nothing is clipped here.
std::size_t IndexOf(int row, int column) { return (row - 1) * kScreenColumns + column - 1; }

// An area wholly off the screen comes out reversed, such as rows 30 to 25, and the loops of
// ForEachCell then visit nothing.
Area Clipped(Area area) {
  return {std::max(area.top, 1), std::max(area.left, 1), std::min(area.bottom, kScreenRows),
          std::min(area.right, kScreenColumns)};
}

template <typename Visit>
void ForEachCell(Area area, Visit visit) {
  area = Clipped(area);
  for (int row = area.top; row <= area.bottom; ++row) {
    for (int column = area.left; column <= area.right; ++column) visit(row, column);
  }
}

}  // namespace

void Console::Put(int row, int column, char character, int attr) {
  if (!IsOnScreen(row, column)) return;
  cells_[IndexOf(row, column)] = {character, static_cast<std::uint8_t>(attr)};
}

// The column advances even for characters that are clipped, so a text starting at column -1 loses
// its first two and the third lands in column 1. Control codes are stored as cells and do not move
// the position.
void Console::PrintAt(std::string_view text, int row, int column, int attr) {
  for (const char character : text) Put(row, column++, character, attr);
}

void Console::Paint(int row, int column, int width, int attr) {
  PaintArea({row, column, row, column + width - 1}, attr);
}

void Console::PaintArea(Area area, int attr) {
  ForEachCell(area,
              [&](int row, int column) { Put(row, column, CellAt(row, column).character, attr); });
}

void Console::ClearArea(Area area, int attr) {
  ForEachCell(area, [&](int row, int column) { Put(row, column, ' ', attr); });
}

void Console::ScrollArea(Area area, int lines, int attr) {
  area = Clipped(area);
  // Source and target rows overlap, so the rows are copied from an image taken before the
  // clearing.
  const ScreenImage before = cells_;
  ClearArea(area, attr);
  ForEachCell(area, [&](int row, int column) {
    // With rows 5 to 10 and `lines` 1, row 5 takes row 6, while row 10 would need row 11 and stays
    // blank.
    const int from = row + lines;
    if (from < area.top || from > area.bottom) return;
    cells_[IndexOf(row, column)] = before[IndexOf(from, column)];
  });
}

void Console::DrawFrame(Area area, FrameStyle style, int attr, int fill) {
  // The corners may be given in either order. The area is not clipped here, because that would
  // move an edge that lies off the screen into view; Put drops those cells instead.
  if (area.top > area.bottom) std::swap(area.top, area.bottom);
  if (area.left > area.right) std::swap(area.left, area.right);
  const FrameParts parts = PartsOf(style);
  if (fill != 0) ClearArea(area.Inside(), fill);
  for (int column = area.left + 1; column < area.right; ++column) {
    Put(area.top, column, parts.horizontal, attr);
    Put(area.bottom, column, parts.horizontal, attr);
  }
  for (int row = area.top + 1; row < area.bottom; ++row) {
    Put(row, area.left, parts.vertical, attr);
    Put(row, area.right, parts.vertical, attr);
  }
  // Corners come last. When the area is a single row, the bottom corners replace the top ones.
  Put(area.top, area.left, parts.top_left, attr);
  Put(area.top, area.right, parts.top_right, attr);
  Put(area.bottom, area.left, parts.bottom_left, attr);
  Put(area.bottom, area.right, parts.bottom_right, attr);
}

void Console::SetCursor(Cursor cursor) {
  cursor_ = {std::clamp(cursor.row, 1, kScreenRows), std::clamp(cursor.column, 1, kScreenColumns),
             cursor.visible};
}

Cell Console::CellAt(int row, int column) const {
  return IsOnScreen(row, column) ? cells_[IndexOf(row, column)] : Cell{};
}

std::string Console::RowText(int row) const {
  std::string bytes;
  for (int column = 1; column <= kScreenColumns; ++column) bytes += CellAt(row, column).character;
  // Control codes turn into glyphs, so a stored byte 10 cannot break the row in two.
  return ToDisplayUtf8(bytes);
}

std::string Console::ScreenText() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += RowText(row) + '\n';
  return text;
}

Key Console::TakePushedKey() {
  // The caller must know that a key is there: front() of an empty vector is undefined.
  const Key key = pushed_keys_.front();
  pushed_keys_.erase(pushed_keys_.begin());
  return key;
}

void Console::BeginWait() {
  Refresh();
  if (wait_hook_) wait_hook_();
}

Key Console::ReadKey() {
  BeginWait();
  // The test follows BeginWait because the wait hook may push a key, which is then read without
  // waiting for the keyboard.
  return pushed_keys_.empty() ? AwaitTypedKey() : TakePushedKey();
}

Key Console::ReadFreshKey() {
  FlushKeys();
  return ReadKey();
}

std::optional<Key> Console::PeekKey() {
  return pushed_keys_.empty() ? PeekTypedKey(0) : pushed_keys_.front();
}

// Takes a key without BeginWait, so the wait hook does not run. A typed key is peeked at first and
// dropped only if there was one.
std::optional<Key> Console::PollKey() {
  if (!pushed_keys_.empty()) return TakePushedKey();
  const std::optional<Key> key = PeekTypedKey(0);
  if (key) DropTypedKey();
  return key;
}

void Console::FlushKeys() {
  pushed_keys_.clear();
  DropTypedKeys();
}

void Console::WaitForKey(int milliseconds) {
  BeginWait();
  // The peeked key is ignored on purpose: it stays in place for the next read.
  if (pushed_keys_.empty()) PeekTypedKey(milliseconds);
}

}  // namespace tax95
