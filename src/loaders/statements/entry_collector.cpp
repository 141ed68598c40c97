/*
 * Turns runs of input cells into the entries of a list, or merely counts them. The collecting
 * methods append to one vector, so the order of a caller's calls becomes the order of the list.
 * Typed cells have to pass the collector's field test, while Add takes a computed amount as it
 * comes.
 */
#include "loaders/statements/entry_collector.h"

#include "platform/number_text.h"
#include "shared/answers.h"

namespace tax95 {

int CountRows(const Block& ret, EntryRows rows) {
  // Both ends of the range belong to it: ten rows from cell 131 are cells 131 to 140.
  return CountFilled(ret.C, rows.amount, rows.amount + rows.count - 1);
}

int CountRows(const Block& ret, ContinuationRows more) {
  return IsYes(ret.A(more.flag)) ? CountRows(ret, more.rows) : 0;
}

int CountNonZero(const AmountArray& amounts, std::initializer_list<int> numbers) {
  int count = 0;
  // The comparison is with exactly 0, so a few cents count here, though they need not pass a test
  // by whole dollars.
  for (const int number : numbers) count += amounts(number) != 0;
  return count;
}

bool EitherRoundsToNonZero(const AmountArray& amounts, int first, int second) {
  return RoundsToNonZero(amounts(first)) || RoundsToNonZero(amounts(second));
}

Amount ClaimedAmortization(const Block& ret, int flag, int base) {
  if (!IsY(ret.A(flag))) return 0;
  const Amount amortization = ret.Amounts(base + ret.CopyOffset);
  return RoundsToNonZero(amortization) ? amortization : 0;
}

void EntryCollector::AddTyped(std::string_view description, int cell) {
  const std::string& typed = ret_.C(cell);
  // The text is kept beside its value so that later code can still test what was typed.
  if (filled_(typed)) entries_.push_back({std::string(description), AmountOf(typed), typed});
}

void EntryCollector::AddRows(EntryRows rows) {
  for (int row = 0; row < rows.count; ++row) {
    AddTyped(ret_.ByLetter(rows.letter)(rows.description + row), rows.amount + row);
  }
}

void EntryCollector::AddRows(ContinuationRows more) {
  if (IsYes(ret_.A(more.flag))) AddRows(more.rows);
}

void EntryCollector::Add(std::string_view description, Amount amount) {
  entries_.push_back({std::string(description), amount});
}

void EntryCollector::AddIfNonZero(std::string_view description, int number) {
  if (ret_.Amounts(number) != 0) Add(description, ret_.Amounts(number));
}

}  // namespace tax95
