// How a page or a statement looks through the records of an input form.
#pragma once

#include "shared/form_records.h"

namespace tax95 {

// The form printer may be in the middle of the same form, and finds its record as it left it.
constexpr WalkOptions kFormScan{.keep_empty_file = true, .after = AfterWalk::kReopenIfWasSelected};

}  // namespace tax95
