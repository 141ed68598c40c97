// The amounts of one Schedule E property, with the limits on a dwelling that its owner also used.
#pragma once

#include <string_view>

#include "shared/block.h"
#include "shared/passive_lines.h"

namespace tax95 {

// The fields of a record of form::kScheduleE.
namespace rental_field {
constexpr int kHasPersonalUse = 1001;  // in A
constexpr int kHasOtherExpenses = 1003;
constexpr int kClaimsAmortization = 1004;
constexpr int kDaysRented = 205;  // in B
constexpr int kPersonalDays = 206;
constexpr int kRents = 2373;  // in C, like the rest
constexpr int kRoyalties = 2374;
constexpr int kAtRisk = 2375;
constexpr int kAdvertising = 2376;
constexpr int kTravel = 2377;
constexpr int kCleaning = 2378;
constexpr int kCommissions = 2379;
constexpr int kInsurance = 2380;
constexpr int kLegalFees = 2381;
constexpr int kMortgageInterest = 2382;
constexpr int kOtherMortgageInterest = 2383;
constexpr int kOtherInterest = 2384;
constexpr int kRepairs = 2385;
constexpr int kSupplies = 2386;
constexpr int kTaxes = 2387;
constexpr int kUtilities = 2388;
constexpr int kManagementFees = 2389;
constexpr int kFirstOtherExpense = 2391;
constexpr int kLastOtherExpense = 2403;
}  // namespace rental_field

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
