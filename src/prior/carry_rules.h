// The carry-forward rules: what last year's results put into this year's input.
#pragma once

#include "prior/client_job.h"

namespace tax95 {

// Whether this distribution, counted from 0, is a pension. Each has a record in the pension file.
bool IsPensionRow(const LastYear& last, int row);

// Runs after the field map, on the block's field arrays and form selection.
void ApplyCarryRules(Block& block, char type, const LastYear& last);

}  // namespace tax95
