// ZORVA1: calculation pass 1, the sales of property, pensions, capital gains and foreign income.
#include "calc/pass1.h"

#include "calc/chain.h"
#include "calc/pass1_modules.h"

namespace tax95 {
namespace {

// Each form comes after those whose results it takes in.
constexpr CalcModule kModules[] = {
    {{8, 9, 1}, Calc4797},       {{8, 10, 1}, Calc4684},    {{8, 13, 1}, Calc2119},
    {{8, 11, 1}, Calc6252},      {{8, 12, 1}, Calc8824},    {{7, 1, 1}, Calc4797Summary},
    {{8, 14, 1}, Calc4972},      {{3, 6, 1}, CalcPensions}, {{8, 15, 1}, Calc8814Children},
    {{8, 16, 1}, Calc8814Forms}, {{7, 2, 1}, CalcSchD},     {{5, 3, 1}, Calc2555},
};

}  // namespace

std::string Pass1Main(Context& ctx) {
  RunFlaggedModules(ctx, kModules);
  const Array<int>& flags = ctx.block.CalcFlags;
  return flags(kPassiveLossPass) != 0 ? "TREVONDS" : NxtChain(flags, 1);
}

}  // namespace tax95
