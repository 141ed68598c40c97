// The right section of the filter editor: a field, an operator and a value cell for each condition.
#pragma once

#include <array>
#include <string_view>

#include "manager/filter.h"

namespace tax95 {

// Cells count from 1, and conditions from 0.
enum class CellRole { kField, kOperator, kValue };
constexpr int kCellsPerCondition = 3;
constexpr int kCellCount = kConditionCount * kCellsPerCondition;

constexpr int ConditionOf(int cell) { return (cell - 1) / kCellsPerCondition; }
constexpr CellRole RoleOf(int cell) {
  return static_cast<CellRole>((cell - 1) % kCellsPerCondition);
}
constexpr int CellOf(int condition, CellRole role = CellRole::kField) {
  return condition * kCellsPerCondition + static_cast<int>(role) + 1;
}

class FilterCells {
 public:
  void Set(int cell, std::string_view text) { texts_.at(cell - 1) = text; }
  bool IsFilled(int cell) const { return !IsBlank(texts_.at(cell - 1)); }

  // The later conditions close the gap, or make room and lose their last.
  void RemoveCondition(int condition);
  void InsertCondition(int condition);

  // Where the cursor goes from a cell. It does not go on past a blank one.
  int Next(int cell) const;
  int Previous(int cell) const;
  int NextSection(int cell) const;
  int PreviousSection(int cell) const;

  void Draw(Context& ctx, int cell, bool is_current = false) const;
  // Puts the word before each further condition that is in use.
  void DrawConnectors(Context& ctx, std::string_view word) const;

 private:
  int LastFilled() const;

  std::array<FixedText<32>, kCellCount> texts_;
};

}  // namespace tax95
