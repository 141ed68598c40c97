// PROCAUTO: the use of vehicles, for an activity with more of them than Form 4562 has columns.
#pragma once

#include <string_view>

#include "shared/activity.h"

namespace tax95 {

constexpr int kVehiclesOnForm = 6;

// Writes the statement if the activity needs one.
void ProcessVehicles(Context& ctx, ActivityKey activity, std::string_view title);

}  // namespace tax95
