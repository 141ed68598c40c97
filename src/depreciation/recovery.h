// ADCALC: where an asset stands in its recovery period, and the rate that follows from it.
#pragma once

#include "depreciation/engine.h"
#include "shared/dates.h"

namespace tax95 {

constexpr int DateKey(Mdy date) { return date.year * 10'000 + date.month * 100 + date.day; }

// An asset's dates, measured against the tax year.
struct Recovery {
  Recovery(const Asset& asset, const DeprYear& tax_year);

  // Whether the asset was disposed of in recovery year `n` or before.
  bool IsDisposedBy(int n) const {
    return years_since_disposal > 0 && n > year - years_since_disposal;
  }

  Mdy service, disposal, prior_end, end;
  PreAcrsConvention convention;
  float year_length;        // in years
  float first_year_factor;  // less than 1 after a short first tax year
  int year;                 // the recovery year that the tax year is
  int years_since_disposal;
};

// The share of the book's basis that recovery year `n` takes in a tax year of twelve months. Rates
// are 32-bit floats throughout, and the cents of a large basis depend on that.
float DepreciationRate(const Asset& asset, const AssetBook& book, const Recovery& recovery, int n,
                       const AcrsTable& table);

constexpr bool IsMacrs(DeprMethod method) {
  return method >= DeprMethod::kMacrs200 && method <= DeprMethod::kMacrsAlternative;
}
constexpr bool IsAcrs(DeprMethod method) {
  return method == DeprMethod::kAcrs || method == DeprMethod::kAcrsStraightLine;
}
constexpr bool IsPreAcrs(DeprMethod method) { return method >= DeprMethod::kDeclining200; }

// The multiple of the straight-line rate; above 1 for the declining-balance methods.
constexpr float Acceleration(DeprMethod method) {
  using enum DeprMethod;
  if (method == kMacrs200 || method == kDeclining200) return 2;
  if (method == kMacrs150 || method == kDeclining150) return 1.5F;
  return method == kDeclining125 ? 1.25F : 1;
}
constexpr bool IsDecliningBalance(DeprMethod method) { return Acceleration(method) > 1; }

// Whether the method is MACRS and the asset is personal property that came and went within one
// year, which leaves it no deduction at all.
inline bool IsGoneInFirstYear(const Asset& asset, const AssetBook& book, const Recovery& recovery,
                              int n) {
  return IsMacrs(book.method) && n == 1 && recovery.IsDisposedBy(n) && !asset.IsRealOrAmortized();
}

}  // namespace tax95
