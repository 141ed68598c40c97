// Thresholds that are NOT 1995's. They come from earlier years, and rule files may rely on them;
// the sample's rule file uses none of these rules.
#pragma once

#include <array>

namespace tax95::rule {

// Single, joint, separate, head of household, qualifying widow(er).
using ByStatus = std::array<int, 5>;

struct OldFigures {
  ByStatus exemption_phase_out{111'800, 167'700, 83'850, 139'750, 167'700};  // rule 56
  int child_investment_income = 1'200;                                       // rule 125
  ByStatus standard_deduction{3'600, 6'000, 3'000, 5'250, 6'000};            // rule 196
  int credit_income_limit = 23'050;                                          // rules 278 and 281
  int credit_limit_one_child = 23'755;                                       // rule 279
  int credit_limit_more_children = 25'296;                                   // rule 279
  int medicare_wage_base = 135'000;                                          // rule 419
  int social_security_wage_base = 60'600;                                    // rule 419
};
inline constexpr OldFigures kOldFigures;

}  // namespace tax95::rule
