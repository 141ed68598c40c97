// Elements of the field arrays as values, for tables and for arrays whose size comes from a file.
#pragma once

#include <string>
#include <string_view>

#include "shared/block.h"

namespace tax95 {

struct FieldCell {
  char letter;
  int number;

  constexpr FieldCell operator+(int offset) const { return {letter, number + offset}; }
};

namespace cell {
constexpr FieldCell A(int number) { return {'A', number}; }
constexpr FieldCell B(int number) { return {'B', number}; }
constexpr FieldCell C(int number) { return {'C', number}; }
constexpr FieldCell D(int number) { return {'D', number}; }
constexpr FieldCell E(int number) { return {'E', number}; }
constexpr FieldCell F(int number) { return {'F', number}; }
constexpr FieldCell G(int number) { return {'G', number}; }
constexpr FieldCell H(int number) { return {'H', number}; }
}  // namespace cell

inline bool HoldsCell(const FormArrays& arrays, FieldCell cell) {
  return IsArrayLetter(cell.letter) && arrays.ByLetter(cell.letter).Has(cell.number);
}

// An element that the arrays do not hold reads as empty, and what is stored in it is dropped.
inline std::string CellOrBlank(const FormArrays& arrays, FieldCell cell) {
  return HoldsCell(arrays, cell) ? arrays.ByLetter(cell.letter)(cell.number) : "";
}
inline void StoreIfHeld(FormArrays& arrays, FieldCell cell, std::string_view text) {
  if (HoldsCell(arrays, cell)) arrays.ByLetter(cell.letter).Set(cell.number, text);
}

inline Amount AmountOrZero(const AmountArray& amounts, int number) {
  return amounts.Has(number) ? amounts(number) : 0;
}

}  // namespace tax95
