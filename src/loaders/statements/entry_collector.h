// Gathers a list's entries from the cells of the return.
#pragma once

#include <string_view>
#include <vector>

#include "loaders/statements/statement.h"

namespace tax95 {

// A run of input lines: descriptions in one of the text arrays, amounts in C.
struct EntryRows {
  char letter;
  int description, amount;
  int count = 1;
};

// Input lines that count only when the question in A(flag) is answered yes.
struct ContinuationRows {
  int flag;
  EntryRows rows;
};

// The rows whose amount is present.
int CountRows(const Block& ret, EntryRows rows);
int CountRows(const Block& ret, ContinuationRows more);

int CountNonZero(const AmountArray& amounts, std::initializer_list<int> numbers);
bool EitherRoundsToNonZero(const AmountArray& amounts, int first, int second);

// The amortization from Form 4562 of the copy being printed, which is in Amounts(base + copy). It
// is 0 unless A(flag) claims it and it comes to a whole dollar.
Amount ClaimedAmortization(const Block& ret, int flag, int base);

// One of the tests of shared/answers.h.
using FieldTest = bool (*)(std::string_view);

class EntryCollector {
 public:
  // A typed amount makes an entry when it passes `filled`.
  EntryCollector(const Block& ret, FieldTest filled) : ret_(ret), filled_(filled) {}

  void AddTyped(std::string_view description, int cell);
  void AddRows(EntryRows rows);
  void AddRows(ContinuationRows more);

  void Add(std::string_view description, Amount amount);
  // Amounts(number), unless it is 0.
  void AddIfNonZero(std::string_view description, int number);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  const Block& ret_;
  FieldTest filled_;
  std::vector<Entry> entries_;
};

}  // namespace tax95
