// Lists of a fixed number of slots, as the conditions of a filter and the columns of a report are.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace tax95 {

// The later slots move up, and the last is left blank.
template <typename Slot, std::size_t Count>
void RemoveSlot(std::array<Slot, Count>& slots, int index) {
  std::shift_left(slots.begin() + index, slots.end(), 1);
  slots.back() = Slot();
}

// The slot is left blank; the later ones move down, and the last is lost.
template <typename Slot, std::size_t Count>
void InsertSlot(std::array<Slot, Count>& slots, int index) {
  std::shift_right(slots.begin() + index, slots.end(), 1);
  slots.at(index) = Slot();
}

}  // namespace tax95
