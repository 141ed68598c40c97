// ScanActivityForms: builds the table of activities from the input forms.
#pragma once

#include "passive/pass.h"

namespace tax95::passive {

// The regular pass also completes modified adjusted gross income on the way. More instances of a
// form than the return has amounts for are run-time error 9.
void CollectActivities(Pass& pass);

}  // namespace tax95::passive
