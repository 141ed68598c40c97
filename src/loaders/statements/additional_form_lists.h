// The lists that Forms 4835 and 8586 share with their statements. The credits that flow through to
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

// What decides on the explanation of a waiver request.
namespace form2210 {
constexpr int kFilesForm2210F = 242;  // in A: farmers and fishermen
constexpr int kWaivedPenalty = 524;   // in C
constexpr int kPenalty = 585;         // by the short method, or on Form 2210-F
}  // namespace form2210

}  // namespace tax95
