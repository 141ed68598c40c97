#pragma once

#include "damage/dice.h"
#include "shared/block.h"

namespace tax95 {

// Gives some items values or bounds that no program would leave, some of which the block file
// would refuse: the programs must stand them all.
void DamageItems(Block& block, Dice& dice);

}  // namespace tax95
