// STATENAM: the names of the states. Codes are compared exactly.
#pragma once

#include <string_view>

namespace tax95 {

// The 50 states, "District of Columbia", "Guam", "Puerto Rico" and "Virgin Islands"; empty for any
// other code.
std::string_view PostalStateName(std::string_view code);

// The state of a state return. New Jersey and Ohio have further codes for their other returns.
std::string_view StateName(std::string_view code);

}  // namespace tax95
