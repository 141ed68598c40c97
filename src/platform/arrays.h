// Arrays with bounds of their own. Every access is checked: a miss is run-time error 9.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amount.h"
#include "platform/text.h"

namespace tax95 {

// Both ends belong to the range. An array that was never dimensioned has no elements.
struct Bounds {
  int lower = 0;
  int upper = -1;

  constexpr bool Has(int index) const { return index >= lower && index <= upper; }
  constexpr std::size_t size() const { return upper < lower ? 0 : upper - lower + 1; }
  std::size_t OffsetOf(int index) const {
    if (!Has(index)) FailOutside(index);
    return index - lower;
  }
  bool operator==(const Bounds&) const = default;

 private:
  [[noreturn]] void FailOutside(int index) const;
};

// The bounds, or run-time error 9 when no array can have them.
Bounds CheckedBounds(int lower, int upper);

template <typename T>
class Array {
 public:
  Array() = default;
  Array(int lower, int upper) { Dimension(lower, upper); }

  // Gives the array new bounds; earlier contents are lost.
  void Dimension(int lower, int upper, const T& blank = T()) {
    bounds_ = CheckedBounds(lower, upper);
    elements_.assign(bounds_.size(), blank);
  }
  // Raises the upper bound to at least `upper` and keeps the contents.
  void GrowTo(int upper) {
    if (upper <= bounds_.upper) return;
    bounds_ = CheckedBounds(bounds_.lower, upper);
    elements_.resize(bounds_.size());
  }
  void Erase() { *this = Array(); }

  Bounds bounds() const { return bounds_; }
  int lower() const { return bounds_.lower; }
  int upper() const { return bounds_.upper; }
  bool Has(int index) const { return bounds_.Has(index); }

  T& operator()(int index) { return elements_[bounds_.OffsetOf(index)]; }
  const T& operator()(int index) const { return elements_[bounds_.OffsetOf(index)]; }
  bool operator==(const Array&) const = default;

 private:
  Bounds bounds_;
  std::vector<T> elements_;
};

using AmountArray = Array<Amount>;

// An array of texts of one fixed width. Elements read at full width, trailing blanks included.
class FieldArray {
 public:
  explicit FieldArray(int width) : width_(width) {}

  void Dimension(int lower, int upper) { texts_.Dimension(lower, upper, Spaces(width_)); }
  void Erase() { texts_.Erase(); }

  int width() const { return width_; }
  Bounds bounds() const { return texts_.bounds(); }
  int lower() const { return texts_.lower(); }
  int upper() const { return texts_.upper(); }
  bool Has(int index) const { return texts_.Has(index); }

  const std::string& operator()(int index) const { return texts_(index); }
  void Set(int index, std::string_view text) { texts_(index) = FitTo(text, width_); }
  void Clear(int index) { Set(index, ""); }
  bool operator==(const FieldArray&) const = default;

 private:
  int width_;
  Array<std::string> texts_;
};

template <int Width>
struct TextsOf : FieldArray {
  TextsOf() : FieldArray(Width) {}
  bool operator==(const TextsOf&) const = default;
};

// Integers in `Rank` dimensions.
template <std::size_t Rank>
class Grid {
 public:
  using Index = std::array<int, Rank>;

  void Dimension(const std::array<Bounds, Rank>& bounds) {
    std::size_t size = 1;
    for (const Bounds& range : bounds) size *= CheckedBounds(range.lower, range.upper).size();
    cells_.assign(size, 0);
    bounds_ = bounds;
  }
  void Erase() { *this = Grid(); }

  const std::array<Bounds, Rank>& bounds() const { return bounds_; }
  int& operator()(const Index& index) { return cells_[OffsetOf(index)]; }
  int operator()(const Index& index) const { return cells_[OffsetOf(index)]; }
  bool operator==(const Grid&) const = default;

 private:
  std::size_t OffsetOf(const Index& index) const {
    std::size_t offset = 0;
    for (std::size_t axis = 0; axis < Rank; ++axis) {
      offset = offset * bounds_[axis].size() + bounds_[axis].OffsetOf(index[axis]);
    }
    return offset;
  }

  std::array<Bounds, Rank> bounds_;
  std::vector<int> cells_;
};

}  // namespace tax95
