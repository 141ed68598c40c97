// SELECT2: the box in which the preparer names this year's data directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/context.h"

namespace tax95 {

// Offers DestDir, and creates a directory that does not exist if the preparer wants it. Gives
// nothing when the preparer leaves, or names `refused` or a directory that cannot be had.
std::optional<std::string> AskDestination(Context& ctx, std::string_view refused = {});

}  // namespace tax95
