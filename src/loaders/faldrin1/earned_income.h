// The entries beside the earned income credit on Forms 1040, 1040A and 1040EZ.
#pragma once

#include <optional>

#include "loaders/statements/nontaxable_income.h"

namespace tax95 {

bool ClaimsEarnedIncomeCredit(const Block& ret);

// The first kind of nontaxable earned income that was typed in the list, with its description
// trimmed; nothing while the list is not in use.
std::optional<Entry> TypedNontaxableIncome(const Block& ret);
// The same or, without one, the excluded dependent care benefits. `typed` holds the amount's text.
std::optional<Entry> NontaxableIncome(const Block& ret);

}  // namespace tax95
