// TREVOND3, BUNDORE3: the allowed amounts that do not come from the Form 8582 worksheets.
#pragma once

#include "passive/pass.h"

namespace tax95::passive {

// Allows the whole result of an activity whose entire interest was disposed of.
void AllowActivityInFull(Pass& pass, Activity& row);

// With Form 8582 required, settles the nonpassive activities and leaves the passive ones a
// provisional amount for the worksheets to replace. Without it, sets every loss against the passive
// income and the special allowance, in the order of the table.
void AllocateLosses(Pass& pass);

}  // namespace tax95::passive
