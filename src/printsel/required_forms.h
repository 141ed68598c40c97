// FEDREQI: whether the return needs a form, and how many times.
#pragma once

#include <string_view>
#include <vector>

#include "shared/context.h"

namespace tax95 {

// The answers beside a count of copies.
constexpr int kNotNeeded = 0;
constexpr int kNeeded = -1;  // the print selection counts the copies itself

// `code` is the form's code in the form master list, trimmed and in upper case. A code that no rule
// knows is not needed.
int FormRequired(Context& ctx, std::string_view code);

// Every code that has a rule.
std::vector<std::string_view> RequiredFormCodes();

}  // namespace tax95
