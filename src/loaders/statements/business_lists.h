// The lists of the Schedule C being printed.
#pragma once

#include <string>
#include <vector>

#include "loaders/statements/statement.h"

namespace tax95 {

// Part V. `amortization` describes the entry from Form 4562, which comes last.
std::vector<Entry> BusinessOtherExpenses(const Block& ret, std::string_view amortization);

// The first description among the itemized other costs of Part III, as stored; empty without one.
std::string FirstOtherCostDescription(const Block& ret);

}  // namespace tax95
