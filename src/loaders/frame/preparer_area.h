// The paid preparer's area at the foot of a return.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

namespace preparer {
constexpr int kCode = 3;  // in B
}  // namespace preparer

// The codes of the filer, of volunteers and of the IRS.
bool IsUnpaidPreparer(std::string_view code);

// Consecutive fields, of which the first takes the date of preparation.
struct PreparerArea {
  int first, last;
};

// The practice's choices.
bool PrintsPreparationDate(const Block& ret);
bool OmitsPreparerArea(const Block& ret);

// Follows both choices.
void FillPreparerArea(Page& page, const Block& ret, PreparerArea area);

// A return prepared by the filer, a volunteer or the IRS has no paid preparer.
void EmptyIfPreparerIsUnpaid(Page& page, const Block& ret, PreparerArea area);

}  // namespace tax95
