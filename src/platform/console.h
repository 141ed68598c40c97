#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keys.h"

namespace tax95 {

// Rows and columns count from 1.
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// The PC text attribute of two colour numbers. A foreground of 16 or more blinks.
inline constexpr int kBlinking = 16;
constexpr int TextAttr(int foreground, int background) {
  return (foreground & 15) + (foreground & kBlinking) * 8 + (background & 7) * 16;
}
inline constexpr int kGreyOnBlack = TextAttr(7, 0);
inline constexpr int kBlackOnGrey = TextAttr(0, 7);

// A rectangle of the screen, edges included.
struct Area {
  int top = 1;
  int left = 1;
  int bottom = kScreenRows;
  int right = kScreenColumns;

  constexpr int height() const { return bottom - top + 1; }
  constexpr int width() const { return right - left + 1; }
  constexpr Area Inside() const { return {top + 1, left + 1, bottom - 1, right - 1}; }
};
inline constexpr Area kWholeScreen;

struct Cell {
  char character = ' ';
  std::uint8_t attr = kGreyOnBlack;
  bool operator==(const Cell&) const = default;
};

struct Cursor {
  int row = 1;
  int column = 1;
  bool visible = false;
  bool operator==(const Cursor&) const = default;
};

using ScreenImage = std::array<Cell, kScreenRows * kScreenColumns>;

// Any other value is the character to draw every side and corner with.
enum class FrameStyle { kSingle = 1, kDouble = 2, kDoubleHorizontal = 3, kDoubleVertical = 4 };

// The text screen and the keyboard. Drawing changes a buffer, which the back end shows whenever the
// program waits, looks for a key or calls Refresh. Whatever falls off the screen is clipped.
class Console {
 public:
  Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  virtual ~Console() = default;

  // Drawing. None of these moves the cursor.
  void PrintAt(std::string_view text, int row, int column, int attr);
  void Paint(int row, int column, int width, int attr);
  void PaintArea(Area area, int attr);
  void ClearArea(Area area, int attr);
  // Moves the contents up by `lines` (down when negative) and blanks the rows left behind.
  void ScrollArea(Area area, int lines, int attr);
  // A `fill` other than 0 blanks the inside in that attribute.
  void DrawFrame(Area area, FrameStyle style, int attr, int fill = 0);

  const Cursor& cursor() const { return cursor_; }
  void SetCursor(Cursor cursor);
  void MoveCursor(int row, int column) { SetCursor({row, column, cursor_.visible}); }
  void ShowCursor() { cursor_.visible = true; }
  void HideCursor() { cursor_.visible = false; }

  // SavedScreen does both for the length of a scope.
  ScreenImage SaveScreen() const { return cells_; }
  void RestoreScreen(const ScreenImage& image) { cells_ = image; }

  Cell CellAt(int row, int column) const;
  // One row, 80 characters of UTF-8, and all 25 with a line feed after each.
  std::string RowText(int row) const;
  std::string ScreenText() const;

  // Waits for a key. Use it also where a program would poll until a key comes.
  Key ReadKey();
  // Drops what was typed ahead, then waits for a key.
  Key ReadFreshKey();
  // The key that is waiting, if any. PeekKey leaves it there and PollKey takes it.
  std::optional<Key> PeekKey();
  std::optional<Key> PollKey();
  // Drops the keys that are waiting, those pushed back included.
  void FlushKeys();
  // Keys pushed back are read first, in the order they were pushed.
  void PushKey(Key key) { pushed_keys_.push_back(key); }
  const std::vector<Key>& pushed_keys() const { return pushed_keys_; }
  // Waits until a key is waiting, which it leaves there, or the time is up.
  void WaitForKey(int milliseconds);

  // Called as each wait begins, for a key or timed.
  void set_wait_hook(std::function<void()> hook) { wait_hook_ = std::move(hook); }

  // Shows the screen as it is now: for progress messages during long work.
  virtual void Refresh() {}
  // Shows the screen and waits, whatever is typed.
  virtual void Pause(int milliseconds) = 0;
  virtual void Tone(int hertz, int milliseconds) = 0;

 protected:
  // The back end's own keyboard, which knows nothing of pushed keys.
  virtual Key AwaitTypedKey() = 0;
  virtual std::optional<Key> PeekTypedKey(int patience_milliseconds) = 0;
  virtual void DropTypedKey() = 0;
  virtual void DropTypedKeys() = 0;

  void BeginWait();

 private:
  void Put(int row, int column, char character, int attr);
  Key TakePushedKey();

  ScreenImage cells_;
  Cursor cursor_;
  std::vector<Key> pushed_keys_;
  std::function<void()> wait_hook_;
};

// Puts the screen and the cursor back as they were when it goes out of scope.
class SavedScreen {
 public:
  explicit SavedScreen(Console& console)
      : console_(console), image_(console.SaveScreen()), cursor_(console.cursor()) {}
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;
  ~SavedScreen() {
    console_.RestoreScreen(image_);
    console_.SetCursor(cursor_);
  }

 private:
  Console& console_;
  ScreenImage image_;
  Cursor cursor_;
};

}  // namespace tax95
