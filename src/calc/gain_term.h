// The holding period of a capital asset, as Schedule D and its statements decide it.
#pragma once

#include <string_view>

#include "shared/item_records.h"

namespace tax95 {

enum class Term { kShort, kLong };

// Long when held more than 365 days. A blank date makes it short.
Term TermByDates(std::string_view acquired, std::string_view sold);

// The term code "L" or "S" decides; under any other code the dates do, and various dates are short.
Term GainItemTerm(const ItemRecord& item);

// Whether the term code is "L", "S" or blank. Any other code marks an item of Form 1040NR.
bool IsScheduleDItem(const ItemRecord& item);

// No description, and a sales price and a cost that both read as 0.
bool IsEmptyGainItem(const ItemRecord& item);

}  // namespace tax95
