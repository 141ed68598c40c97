// How much tax has to be paid in advance: the rules of this year's penalty and next year's
// vouchers.
#pragma once

#include "shared/block.h"
#include "shared/return_lines.h"

namespace tax95 {

// With less than this left after withholding, no estimates are due.
constexpr Amount kLeastBalanceForEstimates = 500;

// A high income has to cover this much of the year before's tax.
constexpr Amount kHighIncomeFactor = 1.1_amt;

// 90% of the year's tax, or two thirds for farmers and fishermen.
constexpr Amount RequiredShareOf(Amount tax, bool farmer) {
  return WholeDollars(tax * (farmer ? 0.6667_amt : 0.9_amt));
}

inline Amount EarlyDistributionTax(const AmountArray& amounts) {
  return amounts(amount::kTaxpayerEarlyDistributionTax) +
         amounts(amount::kSpouseEarlyDistributionTax);
}

void ClearEstimateWorksheet(AmountArray& amounts);

// Fills the 1996 Estimated Tax Worksheet and gives the estimate it calls for.
Amount FigureEstimateWorksheet(Block& ret);

}  // namespace tax95
