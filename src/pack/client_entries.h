// Stores a sample client's entries in the client's files, as the input programs would have.
#pragma once

#include "pack/source.h"
#include "shared/context.h"

namespace tax95 {

// Changes what the source names in the individual client at ClientBasePath, and leaves the rest as
// it is. Files and records that are missing are made. The first digit of the source's name tells
// whether the client is this year's or last year's.
void EnterClient(Context& ctx, const PackSource& source);

}  // namespace tax95
