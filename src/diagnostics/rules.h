// MORVEL2, MORVEL3, MORVEL4: the rules that a row of the rule file can name.
#pragma once

#include "diagnostics/definitions.h"
#include "shared/block.h"
#include "shared/item_records.h"

namespace tax95 {

// The item of each list that the check read last; NUL bytes before the first.
struct CurrentItems {
  ItemRecord sale{Repeat('\0', kItemRecordLength)};
  ItemRecord interest = sale;
  ItemRecord dividend = sale;
};

// Whether the row's diagnostic applies. A number that names no rule never does. Only rule 112
// changes the block: it turns a CopyOffset of 0 into 1.
bool RuleFires(const DiagnosticDefinition& row, Block& block, const CurrentItems& items);

}  // namespace tax95
