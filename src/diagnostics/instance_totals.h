// Amounts describes one copy of a form at a time, so the check figures each copy's totals again.
#pragma once

#include "shared/block.h"

namespace tax95 {

// The instance's record is in the field arrays. It becomes CopyOffset; Schedules C, E and F and
// Forms 4835 and 8814 also get their totals.
void RecomputeInstance(Block& block, int form, int instance);

}  // namespace tax95
