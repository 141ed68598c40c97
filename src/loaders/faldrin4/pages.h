// The pages that FALDRIN4 fills.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

// Declares the functions that write a return's entries onto the pages of these forms. They share
// one signature: the page is written to, and the block of the return is only read. Form 2210 has a
// function for each of three pages. Which sheet is being filled comes from the page itself, not
// from a parameter: FillForm2120 and FillForm4137 choose by its instance what to write.
void FillForm2119(Page& page, const Block& ret);
void FillForm2120(Page& page, const Block& ret);
void FillForm2210Page1(Page& page, const Block& ret);
void FillForm2210Page2(Page& page, const Block& ret);
void FillForm2210Page3(Page& page, const Block& ret);
void FillForm2210F(Page& page, const Block& ret);
void FillForm2441Page1(Page& page, const Block& ret);
void FillForm2555Page1(Page& page, const Block& ret);
void FillForm2555Page2(Page& page, const Block& ret);
void FillForm2555Page3(Page& page, const Block& ret);
void FillForm2555EZPage1(Page& page, const Block& ret);
void FillForm2555EZPage2(Page& page, const Block& ret);
void FillForm2688(Page& page, const Block& ret);
void FillForm2848Page1(Page& page, const Block& ret);
void FillForm2848Page2(Page& page, const Block& ret);
void FillForm3468(Page& page, const Block& ret);
void FillForm3800(Page& page, const Block& ret);
void FillForm3903(Page& page, const Block& ret);
void FillForm3903F(Page& page, const Block& ret);
void FillForm4136(Page& page, const Block& ret);
void FillForm4137(Page& page, const Block& ret);

// A page number of these counts sheets of four properties.
void FillForm4684SectionA(Page& page, const Block& ret);
void FillForm4684SectionB(Page& page, const Block& ret);

}  // namespace tax95
