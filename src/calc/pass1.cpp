// ZORVA1: calculation pass 1, the sales of property, pensions, capital gains and foreign income.
#include "calc/pass1.h"

#include "calc/chain.h"

namespace tax95 {

std::string Pass1Main(Context& ctx) {
  const Array<int>& flags = ctx.block.CalcFlags;
  return flags(kPassiveLossPass) != 0 ? "TREVONDS" : NxtChain(flags, 1);
}

}  // namespace tax95
