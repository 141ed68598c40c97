// The pages that FALDRIN1 fills.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

// The functions share one signature so that the table in loader1.cpp can hold them all.
void FillForm1040Page1(Page& page, const Block& ret);
void FillForm1040Page2(Page& page, const Block& ret);
void FillForm1040APage1(Page& page, const Block& ret);
void FillForm1040APage2(Page& page, const Block& ret);
void FillSchedule1(Page& page, const Block& ret);
// Page 2 of this schedule has no function here; the table names FillCareBenefitsPage for it,
// beside the include of care_credit.h.
void FillSchedule2Page1(Page& page, const Block& ret);
void FillSchedule3Page1(Page& page, const Block& ret);
void FillSchedule3Page2(Page& page, const Block& ret);
void FillForm1040EZ(Page& page, const Block& ret);
void FillForm1040XPage1(Page& page, const Block& ret);
void FillForm1040XPage2(Page& page, const Block& ret);
void FillCover(Page& page, const Block& ret);
void FillCenteredCover(Page& page, const Block& ret);

}  // namespace tax95
