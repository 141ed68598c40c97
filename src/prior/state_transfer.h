// PRIOR03: the state side of the transfer.
#pragma once

#include "prior/conversion.h"

namespace tax95 {

// For each of last year's state returns, gives a carry file (".CA~") with the fields and amounts
// that the state transfer table names. The state input program takes it from there.
SideFiles TransferStateData(Context& ctx, const ClientPaths& paths);

}  // namespace tax95
