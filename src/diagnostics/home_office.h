// Form 8829, expenses for business use of a home.
#pragma once

#include "shared/block.h"

namespace tax95 {

// Figures the form of the business that is in the field arrays, and gives its deduction.
Amount Calc8829(Block& block, Amount tentative_profit);

}  // namespace tax95
