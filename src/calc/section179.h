// Form 4562 Part I for the return as a whole: the election to expense property under section 179.
#pragma once

#include "platform/amount.h"

namespace tax95::section179 {

constexpr Amount kMaximum = 17'500;
constexpr Amount kCostThreshold = 200'000;

// Elements of Amounts: lines 1, 2 and 4 to 13.
constexpr int kMaximumLimit = 890;
constexpr int kCost = 891;
constexpr int kReduction = 892;
constexpr int kDollarLimit = 893;
constexpr int kElected = 894;
constexpr int kListedElected = 895;
constexpr int kTotalElected = 896;
constexpr int kTentativeDeduction = 897;
constexpr int kCarryover = 898;
constexpr int kIncomeLimit = 899;
constexpr int kDeduction = 900;
constexpr int kCarryforward = 901;

// The totals behind those lines.
constexpr int kDisallowedTotal = 902;
constexpr int kCostTotal = 905;
constexpr int kElectedTotal = 906;
constexpr int kListedTotal = 907;
constexpr int kCarryoverTotal = 908;
constexpr int kComputedIncomeLimit = 909;
constexpr int kRentalElected = 910;
constexpr int kEmployeeElected = 912;
constexpr int kPassiveRentalIncome = 914;
constexpr int kFromK1 = 1771;

}  // namespace tax95::section179
