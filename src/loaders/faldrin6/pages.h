// The pages that FALDRIN6 fills.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

// credits.cpp
void FillForm5884(Page& page, const Block& ret);
void FillForm6251(Page& page, const Block& ret);
void FillForm6765Page1(Page& page, const Block& ret);
void FillForm6765Page2(Page& page, const Block& ret);
void FillForm8396(Page& page, const Block& ret);

// payment_forms.cpp
void FillForm1040V(Page& page, const Block& ret);
// The extension kind W is tested first, so the gift tax answers are not read when it is set.
void FillForm4868(Page& page, const Block& ret);

// retirement_taxes.cpp
void FillForm4972Page1(Page& page, const Block& ret);
// Empties the averaging options unless the election is Y and no answer rules the form out, from
// the same answers that page 1 reads.
void FillForm4972Page2(Page& page, const Block& ret);
// Needs the page's context as well as ret, because the exceptions are summed over form records.
void FillForm5329Page1(Page& page, const Block& ret);
// After it skips the page, it still goes on to empty and mark the fields.
void FillForm5329Page2(Page& page, const Block& ret);

// activities.cpp
void FillForm4835(Page& page, const Block& ret);
void FillForm4952(Page& page, const Block& ret);
void FillForm6198(Page& page, const Block& ret);
void FillForm8271(Page& page, const Block& ret);
void FillForm8582(Page& page, const Block& ret);

// form6252.cpp
void FillForm6252ForRecord(Page& page, const Block& ret);
void FillForm6252ForHome(Page& page, const Block& ret);
void FillForm6252ForProperty(Page& page, const Block& ret);

// form8283.cpp
void FillForm8283SectionA(Page& page, const Block& ret);
void FillForm8283SectionB(Page& page, const Block& ret);

// form8453.cpp
void FillForm8453(Page& page, const Block& ret);

// foreign_account_report.cpp
void FillForeignAccountReport(Page& page, const Block& ret);

}  // namespace tax95
