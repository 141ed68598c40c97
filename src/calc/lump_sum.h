// What Form 4972 leaves for the pension lines of the return.
#pragma once

namespace tax95 {

// The part of a lump sum that is taxed as ordinary income, in PersonAmounts.
struct LumpSumShares {
  int gross;
  int taxable;  // after the estate tax
};
constexpr LumpSumShares kTaxpayerLumpSum{.gross = 32, .taxable = 99};
constexpr LumpSumShares kSpouseLumpSum{.gross = 31, .taxable = 100};

}  // namespace tax95
