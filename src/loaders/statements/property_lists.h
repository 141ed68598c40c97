// TESTSUP8, PRTSUP8: the sales on page 1 of Form 4797 and the business casualties on page 2 of
// Form 4684, for those pages and their statements.
#pragma once

#include <string>
#include <vector>

#include "calc/casualty.h"
#include "calc/property_sale.h"
#include "shared/context.h"
#include "shared/form_records.h"

namespace tax95 {

// The rows of Part I or Part II of Form 4797, in row order. Installment sales and gains on section
// 1244 stock are reported elsewhere. Opens and closes the detail file by itself, and keeps it when
// it is empty, so that the page after the need test still reads the sales the same way.
std::vector<Sale> SalesInPart(Context& ctx, SalePart part,
                              WalkOptions options = {.keep_empty_file = true,
                                                     .after = AfterWalk::kReopenIfWasSelected});

// The rows that Form 4684 has for each holding period.
constexpr int kCasualtyRowsOnForm = 2;

struct BusinessCasualty {
  std::string name;
  BusinessCasualtyRow sums;
};

inline const std::string& BusinessCasualtyName(const FormArrays& fields, int copy) {
  return fields.G(kCasualtyNames + copy);
}

// Every Section B copy of Form 4684, with the sums of its property of one holding period. The field
// arrays are left as they were.
std::vector<BusinessCasualty> BusinessCasualties(Context& ctx, Term term);

}  // namespace tax95
