// The pages that FALDRIN2 fills.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

// The table in loader2.cpp stores these functions by their common signature, so a change to it
// must be made in all of them at once.
void FillScheduleA(Page& page, const Block& ret);
void FillEmployeeHomeOffice(Page& page, const Block& ret);
void FillScheduleB(Page& page, const Block& ret);
void FillScheduleCPage1(Page& page, const Block& ret);
void FillScheduleCPage2(Page& page, const Block& ret);
void FillScheduleCEZ(Page& page, const Block& ret);
void FillScheduleDPage1(Page& page, const Block& ret);
void FillScheduleDPage2(Page& page, const Block& ret);

}  // namespace tax95
