// DEPRSUBS: the mid-quarter convention, which applies when more than 40% of the year's personal
// property was placed in service in its last three months.
#pragma once

#include "shared/asset_file.h"
#include "shared/context.h"

namespace tax95 {

// Answers whether the convention applies, and sets or clears the flag in the regular books of this
// year's assets to match.
bool MidQuarterTest(Context& ctx, AssetFile& assets);

}  // namespace tax95
