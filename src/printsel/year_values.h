// ZORVA95: the figures and due dates that the form printer takes from YearConst.
#pragma once

#include "shared/block.h"

namespace tax95 {

void YearValues(Block& block);

}  // namespace tax95
