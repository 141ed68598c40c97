// Money: a fixed-point number of ten-thousandths, and the package's rules of rounding.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

#include "platform/errors.h"

namespace tax95 {

// Sums are exact, products round to the nearest ten-thousandth (halves to even), and whatever does
// not fit is run-time error 6. Integers convert by themselves as whole dollars; reals never do.
class Amount {
 public:
  static constexpr std::int64_t kScale = 10'000;

  constexpr Amount() = default;
  template <std::integral Whole>
  constexpr Amount(Whole dollars) : units_(Narrow(static_cast<Wide>(dollars) * kScale)) {}

  static constexpr Amount FromUnits(std::int64_t units) {
    Amount amount;
    amount.units_ = units;
    return amount;
  }
  static Amount FromReal(double value);

  constexpr std::int64_t units() const { return units_; }
  constexpr double ToReal() const { return static_cast<double>(units_) / kScale; }

  friend constexpr auto operator<=>(Amount, Amount) = default;
  friend constexpr Amount operator+(Amount a, Amount b) {
    return FromUnits(Narrow(static_cast<Wide>(a.units_) + b.units_));
  }
  friend constexpr Amount operator-(Amount a, Amount b) {
    return FromUnits(Narrow(static_cast<Wide>(a.units_) - b.units_));
  }
  friend constexpr Amount operator*(Amount a, Amount b) {
    return FromUnits(Unscale(static_cast<Wide>(a.units_) * b.units_));
  }
  constexpr Amount operator-() const { return Amount() - *this; }
  constexpr Amount& operator+=(Amount other) { return *this = *this + other; }
  constexpr Amount& operator-=(Amount other) { return *this = *this - other; }
  constexpr Amount& operator*=(Amount other) { return *this = *this * other; }

  // The nearest whole number, halves to even.
  constexpr std::int64_t ToInteger() const { return Unscale(units_); }

 private:
  __extension__ using Wide = __int128;

  static constexpr std::int64_t Narrow(Wide value) {
    if (value < INT64_MIN || value > INT64_MAX) Fail(kOverflow, "amount");
    return static_cast<std::int64_t>(value);
  }

  static constexpr std::int64_t Unscale(Wide value) {
    const Wide size = value < 0 ? -value : value;
    Wide whole = size / kScale;
    const Wide twice_rest = size % kScale * 2;
    if (twice_rest > kScale || (twice_rest == kScale && whole % 2 != 0)) ++whole;
    return Narrow(value < 0 ? -whole : whole);
  }

  std::int64_t units_ = 0;
};

// An exact constant of up to four decimals: 0.396_amt, 38'631.75_amt.
constexpr Amount operator""_amt(const char* digits) {
  std::int64_t units = 0;
  std::int64_t scale = Amount::kScale;
  for (bool in_fraction = false; *digits != '\0'; ++digits) {
    if (*digits == '.') {
      in_fraction = true;
    } else if (*digits != '\'') {
      units = units * 10 + (*digits - '0');
      if (in_fraction) scale /= 10;
    }
  }
  if (scale == 0) Fail(kOverflow, "more than four decimals");
  return Amount::FromUnits(units * scale);
}

constexpr Amount Abs(Amount value) { return value < 0 ? -value : value; }

// Rounds toward minus infinity.
constexpr Amount WholePart(Amount value) {
  const std::int64_t rest = value.units() % Amount::kScale;
  return value - Amount::FromUnits(rest < 0 ? rest + Amount::kScale : rest);
}

// Whole dollars as the forms take them: 12.50 gives 13, -12.50 gives -12.
constexpr Amount WholeDollars(Amount value) { return WholePart(value + 0.5_amt); }
Amount WholeDollars(double value);

// Whether the amount is other than 0 once converted to an integer, so 0.50 is not.
constexpr bool RoundsToNonZero(Amount value) { return value.ToInteger() != 0; }

// Quotients are reals. A divisor of 0 is run-time error 11.
double Divide(double dividend, double divisor);
inline double Divide(Amount dividend, Amount divisor) {
  return Divide(dividend.ToReal(), divisor.ToReal());
}
inline double RatioOrZero(Amount dividend, Amount divisor) {
  return divisor == 0 ? 0 : Divide(dividend, divisor);
}

// The nearest integer, halves to even; run-time error 6 when it does not fit the width.
int ToInt16(double value);
int ToInt32(double value);
inline int ToInt16(Amount value) { return ToInt16(value.ToReal()); }
inline int ToInt32(Amount value) { return ToInt32(value.ToReal()); }

}  // namespace tax95
