// The payer lines of Schedule B and of Form 1040A's Schedule 1. A line is two fields: a description
// and an amount.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

struct PayerLines {
  int statement;
  int first, last;        // the description fields of the first and the last line
  bool lists_k1_amounts;  // which Form 1040A does not take
};

// The payers or the reference to their statement, then what is to be subtracted from their total.
void ListInterest(Page& page, const Block& ret, const PayerLines& lines);
void ListDividends(Page& page, const Block& ret, const PayerLines& lines);

}  // namespace tax95
