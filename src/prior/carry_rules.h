// The carry-forward rules: what last year's results put into this year's input.
#pragma once

#include "prior/client_job.h"

namespace tax95 {

// An individual's retirement distributions, counted from 0. Each has a record in the pension file.
constexpr int kDistributionRows = 12;
bool IsPensionRow(const LastYear& last, int row);

// Runs after the field map, on the block's field arrays and form selection.
void ApplyCarryRules(Block& block, char type, const LastYear& last);

}  // namespace tax95
