// The lists of the Schedule C being printed.
#pragma once

#include <string>
#include <vector>

#include "loaders/statements/statement.h"

namespace tax95 {

// Part V. `amortization` describes the entry from Form 4562, which comes last.
std::vector<Entry> BusinessOtherExpenses(const Block& ret, std::string_view amortization);

// The description of the first itemized other cost of Part III that has an amount or, when none
// has, the first description typed; as stored, and empty without one.
std::string FirstOtherCostDescription(const Block& ret);

}  // namespace tax95
