// Marks the form that PrintSetText names, in the variant that suits the return, with its companion
// forms and the copy that PrintWordA asks for.
#pragma once

#include "printsel/print_list.h"

namespace tax95 {

void AutoSelect(Context& ctx, CandidateList& candidates);

}  // namespace tax95
