// The care providers of Form 2441 and Schedule 2, and the other expenses of Schedule F.
#pragma once

#include <string>
#include <vector>

#include "loaders/statements/entry_collector.h"

namespace tax95 {

// The texts are as stored.
struct CareProvider {
  std::string name, address1, address2, number, amount;
  bool has_ein;

  std::string DashedNumber() const;
};

// The providers whose amount passes `filled`: NotBlank on a page, Present in the statement.
std::vector<CareProvider> CareProviders(const Block& ret, FieldTest filled);

// The typed entries of Schedule F line 34, without the amortization that follows them.
std::vector<Entry> FarmOtherExpenses(const Block& ret);

// The amortization from Form 4562 that the farm being printed shows on line 34, or 0.
Amount FarmAmortization(const Block& ret);

}  // namespace tax95
