// NOBUR2: keeps a state form in step with its source, a federal input form or the depreciation
// data: one record for each of the source's, and their titles in a run of one state array.
#pragma once

#include "shared/context.h"

namespace tax95 {

// For this entry of StateFormTable. Records already there are never rewritten. Where a file must be
// opened, a record length of 0 (the layout is missing) is run-time error 59.
void SynchroniseStateForm(Context& ctx, int form);

}  // namespace tax95
