/*
 * Scrolls a list with two numbers: first_, the entry on the top line, and line_, the selected
 * line. Keys are turned into a wished-for pair that MoveTo clamps, so Follow may ask for places
 * beyond either end.
 */
#include "manager/list_window.h"

#include <algorithm>
#include <utility>

namespace tax95 {

void ListWindow::Fill(std::vector<std::string> entries) {
  entries_ = std::move(entries);
  // Three entries in a taller area give height 3 and a last page that starts at 1, so a short list
  // never scrolls.
  height_ = std::min(area_.height(), Count());
  first_ = line_ = 1;
}

void ListWindow::PlaceOn(int entry) {
  if (entry < 1 || entry > Count()) return;
  first_ = std::min(entry, FirstOfLastPage());
  line_ = entry - first_ + 1;
}

void ListWindow::Follow(Key key) {
  // An empty list has height 0, and std::clamp must not be given an upper bound below its lower
  // one.
  if (entries_.empty()) return;
  switch (key) {
    case Key::kUp:
      return MoveTo(line_ == 1 ? first_ - 1 : first_, line_ - 1);
    case Key::kDown:
      return MoveTo(line_ == height_ ? first_ + 1 : first_, line_ + 1);
    case Key::kPgUp:
      // On the last page it counts back from the selected entry, elsewhere from the top one.
      return MoveTo((first_ == FirstOfLastPage() ? selected() : first_) - height_, 1);
    case Key::kPgDn:
      return MoveTo(selected() + 1, height_);
    case Key::kHome:
      return MoveTo(1, 1);
    case Key::kEnd:
      return MoveTo(FirstOfLastPage(), height_);
    default:
      return;
  }
}

void ListWindow::MoveTo(int first, int line) {
  first_ = std::clamp(first, 1, FirstOfLastPage());
  line_ = std::clamp(line, 1, height_);
}

void ListWindow::Draw(Context& ctx) const {
  for (int line = 1; line <= area_.height(); ++line) {
    const bool in_use = line <= height_;
    const std::string text = in_use ? " " + entries_[first_ + line - 2] : "";
    ctx.console.PrintAt(FitTo(text, area_.width()), area_.top + line - 1, area_.left,
                        in_use && line == line_ ? ctx.block.ReverseAttr : ctx.block.NormalAttr);
  }
}

}  // namespace tax95
