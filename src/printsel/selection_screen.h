// The screen on which the preparer marks the forms and the copies to print.
#pragma once

#include "printsel/print_list.h"
#include "printsel/print_screens.h"

namespace tax95 {

// False when the preparer abandons the run with Esc.
bool SelectForms(Context& ctx, PrintScreens& screens, CandidateList& candidates);

}  // namespace tax95
