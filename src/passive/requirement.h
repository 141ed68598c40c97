// Modified adjusted gross income, and the test whether the return needs Form 8582.
#pragma once

#include "passive/pass.h"

namespace tax95::passive {

// Starts modified adjusted gross income with what does not come from an activity.
void ModifiedAgi(Pass& pass);

// The K-1 gains to count again when the net capital loss is held at its limit; otherwise 0.
Amount GainsBehindCapitalLossLimit(const AmountArray& amounts);

// Modified adjusted gross income, or the preparer's override of it.
Amount ModifiedAgiToUse(const Pass& pass);

// Sets the pass's `need`.
void RequirementTest(Pass& pass);

}  // namespace tax95::passive
