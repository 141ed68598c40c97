#pragma once

#include "damage/dice.h"
#include "shared/block.h"

namespace tax95 {

// Gives some items values or bounds that the block file accepts but no program would leave.
void DamageItems(Block& block, Dice& dice);

}  // namespace tax95
