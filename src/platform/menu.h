#pragma once

#include <string>
#include <vector>

#include "platform/console.h"

namespace tax95 {

// Where the numbered items of a menu already stand on the screen.
struct MenuLayout {
  int count = 1;
  int row = 1;
  int column = 1;
  int width = 1;
  int row_step = 2;
  int normal_attr = kGreyOnBlack;
  int highlight_attr = kBlackOnGrey;
};

struct MenuResult {
  Key key;
  int choice;
};

// Moves a bar over the items, starting on `choice` (from 1). The arrows move it round, Home and End
// to the ends. Every other key ends the menu; the digit of an item moves the bar there first.
MenuResult RunMenu(Console& console, const MenuLayout& layout, int choice);

struct PickListLayout {
  Area area;  // The lines that show entries; the frame is the caller's.
  int normal_attr = kGreyOnBlack;
  int highlight_attr = kBlackOnGrey;
  int page_step = 0;  // How far PgUp and PgDn move; 0 is the height of the area.
};

// A scrolling list with one entry highlighted. Entries count from 1.
class PickList {
 public:
  PickList(Console& console, const PickListLayout& layout, std::vector<std::string> entries,
           int choice = 1);

  // Follows the keys until one comes that the list has no use for, and returns that one.
  Key Run();
  int choice() const { return choice_; }

  // The two halves of Run, for a caller with keys of its own. The list uses Up, Down, PgUp, PgDn,
  // Home and End, and a letter or digit to find the next entry that begins with it.
  void Draw() const;
  bool Follow(Key key);

 private:
  int Count() const { return static_cast<int>(entries_.size()); }
  int NextBeginningWith(Key initial) const;
  void MoveTo(int choice);

  Console& console_;
  PickListLayout layout_;
  std::vector<std::string> entries_;
  int choice_ = 1;
  int first_shown_ = 1;
};

}  // namespace tax95
