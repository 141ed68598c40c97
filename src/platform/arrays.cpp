/*
 * Holds the failing side of the array checks, where bad indexes and impossible bounds end in the
 * same run-time error.
 */
#include "platform/arrays.h"

#include <cstdint>

namespace tax95 {
namespace {

std::string RangeText(int lower, int upper) {
  return std::to_string(lower) + " to " + std::to_string(upper);
}

}  // namespace

void Bounds::FailOutside(int index) const {
  Fail(kSubscriptOutOfRange,
       "element " + std::to_string(index) + " of " +
           (size() == 0 ? "an array without elements" : "an array " + RangeText(lower, upper)));
}

Bounds CheckedBounds(int lower, int upper) {
  // An upper bound one below the lower is accepted and means no elements, as in 1 to 0.
  if (lower < INT16_MIN || upper > INT16_MAX || upper < lower - 1) {
    Fail(kSubscriptOutOfRange, "an array " + RangeText(lower, upper));
  }
  return {lower, upper};
}

}  // namespace tax95
