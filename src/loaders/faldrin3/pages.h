// The pages that FALDRIN3 fills.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

// The fillers share one signature so that kPages in loader3.cpp can hold them in one table; they
// write to page and read the return through ret.
void FillVouchersPage1(Page& page, const Block& ret);
void FillVouchersPage2(Page& page, const Block& ret);
void FillScheduleEic(Page& page, const Block& ret);
void FillScheduleHPage1(Page& page, const Block& ret);
void FillScheduleHPage2(Page& page, const Block& ret);
void FillScheduleESummary(Page& page, const Block& ret);
void FillScheduleEPage1(Page& page, const Block& ret);
void FillScheduleEPage2(Page& page, const Block& ret);
void FillForm4255(Page& page, const Block& ret);
void FillForm2106EZ(Page& page, const Block& ret);
void FillForm2106Page1(Page& page, const Block& ret);
void FillForm2106Page2(Page& page, const Block& ret);
// Both home-office fillers do nothing unless page.instance() is 1, and each takes its owner from
// the Form 2106 of its own number.
void FillFirstHomeOffice(Page& page, const Block& ret);
void FillSecondHomeOffice(Page& page, const Block& ret);
void FillForm1116Page1(Page& page, const Block& ret);
void FillForm1116Page2(Page& page, const Block& ret);
void FillScheduleFPage1(Page& page, const Block& ret);
void FillScheduleFPage2(Page& page, const Block& ret);
void FillShortScheduleSE(Page& page, const Block& ret);
// Ends by calling FillShortScheduleSE, so a change to the short schedule reaches this one too.
void FillLongScheduleSE(Page& page, const Block& ret);
void FillScheduleRPage1(Page& page, const Block& ret);
void FillScheduleRPage2(Page& page, const Block& ret);
void FillForm1310(Page& page, const Block& ret);

// Whether any property or farm rental has an income or a loss.
bool HasRentalResults(const Block& ret);

}  // namespace tax95
