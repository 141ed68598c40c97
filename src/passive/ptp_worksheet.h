// TREVOND2: the worksheet of a publicly traded partnership, whose losses meet its own income only.
#pragma once

#include "passive/pass.h"

namespace tax95::passive {

// Prints the worksheet, posts what is allowed and carries the rest forward. Regular tax only.
void PtpWorksheet(Pass& pass, Activity& row);

}  // namespace tax95::passive
