// The nontaxable earned income that is written in beside the earned income credit.
#pragma once

#include <vector>

#include "loaders/statements/statement.h"

namespace tax95 {

namespace amount {
constexpr int kExcludedCareBenefits = 673;
}  // namespace amount

// In A: "Y" when the list is in use.
constexpr int kListsNontaxableIncome = 975;

// The nine rows of the list, and the single entry beside it. Each holds the entries whose amount is
// not blank, as stored, and neither looks at the answer above.
std::vector<Entry> NontaxableIncomeRows(const Block& ret);
std::vector<Entry> NontaxableIncomeExtra(const Block& ret);

}  // namespace tax95
