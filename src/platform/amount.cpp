/*
 * Converts reals to money and integers through one shared range check, so that a value that does
 * not fit fails instead of wrapping.
 */
#include "platform/amount.h"

#include <cmath>
#include <limits>

namespace tax95 {
namespace {

template <typename Integer>
Integer Nearest(double value, std::string_view what) {
  constexpr double kLimit = -static_cast<double>(std::numeric_limits<Integer>::min());
  const double whole = std::nearbyint(value);
  // Written as a negated test so that NaN fails too. The upper limit is excluded because it is one
  // more than the largest integer.
  if (!(whole >= -kLimit && whole < kLimit)) Fail(kOverflow, what);
  return static_cast<Integer>(whole);
}

}  // namespace

Amount Amount::FromReal(double value) {
  return FromUnits(Nearest<std::int64_t>(value * kScale, "amount"));
}

Amount WholeDollars(double value) { return Amount::FromReal(std::floor(value + 0.5)); }

double Divide(double dividend, double divisor) {
  if (divisor == 0) Fail(kDivisionByZero);
  return dividend / divisor;
}

int ToInt16(double value) { return Nearest<std::int16_t>(value, "16-bit integer"); }
int ToInt32(double value) { return Nearest<std::int32_t>(value, "32-bit integer"); }

}  // namespace tax95
