/*
 * Holds the texts of the nine cells, draws them, and works out where the cursor goes next. It
 * keeps no cursor and no record of its own: the editor passes in the current cell and keeps the
 * texts in step with the filter. The moves depend on which cells are blank, so a text must be set
 * before a move is asked for.
 */
#include "manager/filter_cells.h"

#include <algorithm>

#include "manager/slots.h"
#include "platform/console.h"

namespace tax95 {
namespace {

constexpr int kCellRows[kCellCount] = {9, 10, 11, 14, 15, 16, 19, 20, 21};
constexpr int kCellColumn = 46;
constexpr int kConnectorRows[kConditionCount - 1] = {12, 17};
constexpr int kConnectorColumn = 60;
constexpr int kConnectorWidth = 3;

}  // namespace

void FilterCells::RemoveCondition(int condition) {
  // The index stays the same in each round, because every removal brings the next cell of the
  // condition to that place.
  for (int i = 0; i < kCellsPerCondition; ++i) RemoveSlot(texts_, CellOf(condition) - 1);
}

void FilterCells::InsertCondition(int condition) {
  for (int i = 0; i < kCellsPerCondition; ++i) InsertSlot(texts_, CellOf(condition) - 1);
}

int FilterCells::LastFilled() const {
  int cell = kCellCount;
  while (cell > 0 && !IsFilled(cell)) --cell;
  return cell;
}

// Cell 9 wraps to 1, and a blank cell also sends the cursor back to 1.
int FilterCells::Next(int cell) const { return IsFilled(cell) ? cell % kCellCount + 1 : 1; }

int FilterCells::Previous(int cell) const {
  // From cell 1 this goes to the cell after the last filled one: to 4 when 1 to 3 are filled, and
  // to 9 when all are.
  return cell > 1 ? cell - 1 : std::min(LastFilled() + 1, kCellCount);
}

int FilterCells::NextSection(int cell) const {
  for (int condition = ConditionOf(cell) + 1; condition < kConditionCount; ++condition) {
    if (IsFilled(CellOf(condition))) return CellOf(condition);
  }
  return 1;
}

int FilterCells::PreviousSection(int cell) const {
  // Counting from the cell before makes cell 5 go to the start of its own condition, 4, and cell 4
  // to that of the condition before, 1.
  return CellOf(ConditionOf(cell > 1 ? cell - 1 : std::max(LastFilled(), 1)));
}

void FilterCells::Draw(Context& ctx, int cell, bool is_current) const {
  const auto& text = texts_.at(cell - 1);
  const std::string shown = is_current || IsFilled(cell) ? text.str() : Repeat('_', text.kWidth);
  ctx.console.PrintAt(' ' + shown + ' ', kCellRows[cell - 1], kCellColumn - 1,
                      is_current ? ctx.block.ReverseAttr : ctx.block.NormalAttr);
}

void FilterCells::DrawConnectors(Context& ctx, std::string_view word) const {
  for (int condition = 1; condition < kConditionCount; ++condition) {
    const int cell = CellOf(condition);
    const bool in_use = IsFilled(cell) || IsFilled(cell + 1) || IsFilled(cell + 2);
    ctx.console.PrintAt(in_use ? std::string(word) : Spaces(kConnectorWidth),
                        kConnectorRows[condition - 1], kConnectorColumn, ctx.block.NormalAttr);
  }
}

}  // namespace tax95
