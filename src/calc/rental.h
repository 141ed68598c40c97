// The amounts of one Schedule E property, with the limits on a dwelling that its owner also used.
#pragma once

#include <string_view>

#include "shared/activity_cells.h"
#include "shared/block.h"
#include "shared/passive_lines.h"

namespace tax95 {

// Elements of Amounts. They describe the property that was computed last.
namespace rental_amount {
constexpr int kOtherExpenses = 296;  // lines 18 to 21
constexpr int kExpenses = 297;
constexpr int kDepreciation = 298;
constexpr int kTotalExpenses = 299;
constexpr int kPersonalExpenses = 1780;  // these six adjust line 18
constexpr int kPersonalInterestAndTaxes = 1781;
constexpr int kUnusedDepreciation = 1782;
constexpr int kUnusedExpenses = 1783;
constexpr int kPriorDepreciation = 1784;
constexpr int kPriorExpenses = 1785;

// Each property has its own of these: add its number.
constexpr int kResult = passive::kScheduleEAmounts.current;
constexpr int kDeductibleLoss = passive::kScheduleEAmounts.allowed;
constexpr int kAmortization = 3000;
}  // namespace rental_amount

// A dwelling rented for fewer days is not reported at all.
constexpr int kFewestDaysRented = 15;
// More personal days can make it a home.
constexpr int kMostPersonalDays = 14;

// A loss is no larger than the amount at risk, when one is typed.
Amount LimitLoss(Amount result, std::string_view at_risk);

// Computes property `number`, whose record is in the field arrays.
void SchEPropertyAmounts(Block& block, int number);

}  // namespace tax95
