// Putting a form's lines and results into Amounts.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/arrays.h"

namespace tax95 {

// Lines that follow one another on a form and in Amounts.
inline void PutLines(AmountArray& amounts, int first, std::initializer_list<Amount> lines) {
  for (const Amount line : lines) amounts(first++) = line;
}

struct NumberedLine {
  int number;  // in Amounts
  Amount value;
};
using NumberedLines = std::vector<NumberedLine>;

inline void PutLines(AmountArray& amounts, const NumberedLines& lines) {
  for (const NumberedLine& line : lines) amounts(line.number) = line.value;
}

// The amount numbers of a line with a loss column and a gain column. Both hold positive amounts.
struct LossAndGain {
  int loss, gain;
};

inline void AddBySign(AmountArray& amounts, LossAndGain line, Amount result) {
  amounts(result < 0 ? line.loss : line.gain) += Abs(result);
}

inline Amount NetGain(const AmountArray& amounts, LossAndGain line) {
  return amounts(line.gain) - amounts(line.loss);
}

}  // namespace tax95
