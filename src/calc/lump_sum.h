// The questions of Form 4972, and what the form leaves for the pension lines of the return.
#pragma once

#include <optional>

#include "shared/block.h"

namespace tax95 {

// Where each person's answers begin in A: the owner code, then the questions 1 to 9 of Part I.
constexpr int kTaxpayerLumpSumAnswers = 382;
constexpr int kSpouseLumpSumAnswers = 395;
constexpr int kElectsLumpSumAveraging = 12;  // counted like the questions

// The question after which Part I says "do not use this form"; nothing when the lump sum qualifies.
std::optional<int> DisqualifyingQuestion(const Block& block, int answers);

// The part of a lump sum that is taxed as ordinary income, in PersonAmounts.
struct LumpSumShares {
  int gross;
  int taxable;  // after the estate tax
};
constexpr LumpSumShares kTaxpayerLumpSum{.gross = 32, .taxable = 99};
constexpr LumpSumShares kSpouseLumpSum{.gross = 31, .taxable = 100};

}  // namespace tax95
