// A scrolling list whose lines the preparer marks. Unlike a pick list it wraps at both ends, pages
// by moving the window under the bar, and finds a form by its number.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"

namespace tax95 {

class MarkingList {
 public:
  struct Layout {
    Area area;
    int normal_attr;
    int bar_attr;
  };
  MarkingList(Console& console, const Layout& layout, std::vector<std::string> lines);

  bool empty() const { return lines_.empty(); }
  int current() const { return top_ + bar_ - 1; }  // from 1
  bool AtLast() const { return current() >= Count(); }

  void Draw() const;
  // Flips the mark of the current line, which must exist, and tells whether it is marked now.
  bool FlipMark();
  // The arrows, the paging keys and the type-ahead search. Other keys do nothing.
  void Follow(Key key);

 private:
  int Count() const { return static_cast<int>(lines_.size()); }
  int Rows() const { return layout_.area.height(); }
  int LastTop() const;
  void MoveTo(int entry);
  void PageDown();
  void Search(char initial);

  Console& console_;
  Layout layout_;
  std::vector<std::string> lines_;
  int top_ = 1;  // the first entry in the window
  int bar_ = 1;  // the row of the bar within the window
};

}  // namespace tax95
