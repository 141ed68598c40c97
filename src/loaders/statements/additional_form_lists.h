// What Forms 2210, 4835 and 8586 share with their statements. The credits that flow through to
// Form 8586 are in k1_shares.h.
#pragma once

#include <string>
#include <vector>

#include "loaders/statements/entry_collector.h"

namespace tax95 {

// The typed entries of Form 4835 line 30 whose amount passes `filled`: NotBlank on the page,
// Present in the statement. The amortization follows them.
std::vector<Entry> FarmRentalOtherExpenses(const Block& ret, FieldTest filled);

// The amortization from Form 4562 that the farm rental being printed shows on line 30, or 0.
Amount FarmRentalAmortization(const Block& ret);

// The building identification numbers of Form 8586, as stored.
std::vector<std::string> BuildingNumbers(const Block& ret);
// Whether any is typed, even among the further ones that were not asked for.
bool HasBuildingNumber(const Block& ret);

// Whether there is a penalty to waive: an underpayment of a dollar or more for the year (the short
// method and Form 2210-F), or in one of the installments of the regular method.
bool HasYearUnderpayment(const Block& ret);
bool HasInstallmentUnderpayment(const Block& ret);

}  // namespace tax95
