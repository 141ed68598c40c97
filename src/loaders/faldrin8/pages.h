// The pages of FALDRIN8.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

void FillForm1040NRPage1(Page& page, const Block& ret);
void FillForm1040NRPage2(Page& page, const Block& ret);
void FillForm1040NRPage3(Page& page, const Block& ret);
void FillForm1040NRPage4(Page& page, const Block& ret);
void FillForm1040NRPage5(Page& page, const Block& ret);

}  // namespace tax95
