#pragma once

#include <vector>

namespace tax95 {

// The numbers first, first + step, ... as far as last. A step of 0 counts as 1.
inline std::vector<int> Steps(int first, int last, int step = 1) {
  if (step == 0) step = 1;
  std::vector<int> numbers;
  for (int n = first; step > 0 ? n <= last : n >= last; n += step) numbers.push_back(n);
  return numbers;
}

}  // namespace tax95
