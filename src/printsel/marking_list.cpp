/*
 * Keeps a window of rows over a longer list, with a bar on one of them. The current entry is not
 * stored but follows from top_ and bar_, so every move changes these two and must leave the bar on
 * an existing entry. Follow turns keys into moves, and the caller redraws with Draw.
 */
#include "printsel/marking_list.h"

#include <algorithm>
#include <utility>

#include "printsel/print_list.h"

namespace tax95 {
namespace {

constexpr int kNameOffset = 3;

// "Form 2106" answers to F and to 2, "Schedule C" to S and to C.
bool AnswersTo(std::string_view line, char initial) {
  const auto has_initial_at = [&](int offset) {
    return First(Slice(line, {offset, 1})) == initial;
  };
  if (has_initial_at(kNameOffset)) return true;
  for (const std::string_view prefix : {"Form ", "Schedule ", "Sch "}) {
    if (Contains(line, prefix)) return has_initial_at(kNameOffset + Length(prefix));
  }
  return false;
}

}  // namespace

MarkingList::MarkingList(Console& console, const Layout& layout, std::vector<std::string> lines)
    : console_(console), layout_(layout), lines_(std::move(lines)) {}

void MarkingList::Draw() const {
  const Area& area = layout_.area;
  for (int row = 1; row <= Rows(); ++row) {
    const int entry = top_ + row - 1;
    // Rows past the last entry are printed blank, which wipes what stood there.
    console_.PrintAt(FitTo(entry <= Count() ? lines_[entry - 1] : "", area.width()),
                     area.top + row - 1, area.left,
                     row == bar_ ? layout_.bar_attr : layout_.normal_attr);
  }
}

bool MarkingList::FlipMark() {
  std::string& line = lines_[current() - 1];
  line = WithMark(line, !IsMarked(line));
  return IsMarked(line);
}

void MarkingList::Follow(Key key) {
  // Moves and searches need at least one entry; without this, End would put the bar on entry 0.
  if (empty()) return;
  const char initial = KeyChar(UpperKey(key));
  if ((initial >= 'A' && initial <= 'Z') || (initial >= '1' && initial <= '9')) Search(initial);
  switch (key) {
    case Key::kDown:
      return MoveTo(AtLast() ? 1 : current() + 1);
    case Key::kUp:
      return MoveTo(current() == 1 ? Count() : current() - 1);
    case Key::kHome:
      return MoveTo(1);
    case Key::kEnd:
      return MoveTo(Count());
    case Key::kPgUp:
      // On the first page the bar jumps to the top; further down it keeps its row while the window
      // moves.
      if (top_ == 1) bar_ = 1;
      top_ = std::max(1, top_ - Rows());
      return;
    case Key::kPgDn:
      return PageDown();
    default:
      return;
  }
}

int MarkingList::LastTop() const { return std::max(1, Count() - Rows() + 1); }

// The window moves only as far as it must.
void MarkingList::MoveTo(int entry) {
  // With 10 rows and top_ at 1, entry 12 gives top_ 3 and bar_ 10.
  top_ = std::clamp(top_, entry - Rows() + 1, entry);
  bar_ = entry - top_ + 1;
}

void MarkingList::PageDown() {
  if (Count() < Rows()) bar_ = Count();
  // With 25 entries and 10 rows, top_ goes from 1 to 11 and then to 16, so the last page is full.
  top_ = top_ + 2 * Rows() < Count() ? top_ + Rows() : LastTop();
}

void MarkingList::Search(char initial) {
  for (int step = 0; step < Count(); ++step) {
    // Since current() counts from 1, it is the index of the next entry. The search wraps and tries
    // the current entry last, so repeating a key walks through all matches.
    const int index = (current() + step) % Count();
    if (AnswersTo(lines_[index], initial)) return MoveTo(index + 1);
  }
}

}  // namespace tax95
