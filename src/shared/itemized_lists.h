// SUPPLIST: the "Itemized List" statements behind the lines that the preparer itemised.
#pragma once

#include <string_view>

#include "shared/context.h"

namespace tax95 {

// Writes one statement for each itemised line of an input screen. Lines count from 1 within the
// screen; 0 means its first or its last. `kind` is 0 for a form that exists once; for a repeatable
// form it is the form's FormTable entry, and only the items of copy CopyOffset are listed.
void SuppList(Context& ctx, std::string_view screen, int from = 0, int to = 0, int kind = 0);

}  // namespace tax95
