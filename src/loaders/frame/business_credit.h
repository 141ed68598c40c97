// What the forms of the single business credits have in common.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

// The fields of the tax liability limitation. They stay empty when Form 3800 figures it for several
// credits together.
void FillTaxLiabilityLimit(Page& page, const Block& ret, int first_field, int field_count = 16);

}  // namespace tax95
