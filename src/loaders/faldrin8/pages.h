// The pages that FALDRIN8 fills.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

// These functions share one signature so that each can stand in the loader's table. They read the
// return through a const reference and write through the page.
void FillForm1040NRPage1(Page& page, const Block& ret);
void FillForm1040NRPage2(Page& page, const Block& ret);
void FillForm1040NRPage3(Page& page, const Block& ret);
void FillForm1040NRPage4(Page& page, const Block& ret);
void FillForm1040NRPage5(Page& page, const Block& ret);

void FillForm8586(Page& page, const Block& ret);
void FillForm8615(Page& page, const Block& ret);
void FillForm8801(Page& page, const Block& ret);
void FillForm8822(Page& page, const Block& ret);
// Works on the exchange whose number is page.copy(), as the conflict sale page does.
void FillForm8824Exchange(Page& page, const Block& ret);
// Leaves the page untouched unless the return answers that there is a conflict sale.
void FillForm8824ConflictSale(Page& page, const Block& ret);
void FillForm8888(Page& page, const Block& ret);
void FillForm9465(Page& page, const Block& ret);

}  // namespace tax95
