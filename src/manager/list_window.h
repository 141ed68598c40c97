// The left section of both editors: a scrolling list with one line selected.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"
#include "shared/context.h"

namespace tax95 {

class ListWindow {
 public:
  // Every line fills the width of `area`; its text begins in the second column.
  explicit ListWindow(Area area) : area_(area) {}

  // Starts on the first entry. Lines that a short list does not need stay blank.
  void Fill(std::vector<std::string> entries);

  // Entries count from 1; an empty list has 0 selected.
  int selected() const { return entries_.empty() ? 0 : first_ + line_ - 1; }
  // Selects an entry and puts it as near the top as the list allows. No such entry, no change.
  void PlaceOn(int entry);
  // Acts on Up, Down, PgUp, PgDn, Home and End, and ignores every other key.
  void Follow(Key key);

  void Draw(Context& ctx) const;

 private:
  int Count() const { return static_cast<int>(entries_.size()); }
  int FirstOfLastPage() const { return Count() - height_ + 1; }
  void MoveTo(int first, int line);

  Area area_;
  std::vector<std::string> entries_;
  int height_ = 0;
  int first_ = 1;
  int line_ = 1;
};

}  // namespace tax95
