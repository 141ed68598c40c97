// The nontaxable earned income that is written in beside the earned income credit.
#pragma once

#include <vector>

#include "calc/earned_income_credit.h"
#include "loaders/statements/statement.h"
#include "shared/return_lines.h"

namespace tax95 {

// The nine rows of the list, and the single entry beside it. Each holds the entries whose amount is
// not blank, as stored, and neither looks at the answer above.
std::vector<Entry> NontaxableIncomeRows(const Block& ret);
std::vector<Entry> NontaxableIncomeExtra(const Block& ret);

}  // namespace tax95
