/*
 * Picks the next program of the chain from the pass flags, and runs the modules of a pass whose
 * form flags are set, in list order.
 */
#include "calc/chain.h"

#include "platform/number_text.h"

namespace tax95 {

std::string NxtChain(const Array<int>& calc_flags, int pass) {
  for (int next = pass + 1; next <= calc_flags.upper(); ++next) {
    if (calc_flags(next) == 0) continue;
    // The passive-loss pass has run already, straight after pass 1.
    if (next == kPassiveLossPass) break;
    // Passes 10 and 11 take a zero before the number: "ZORVA010".
    return (next == 10 || next == 11 ? "ZORVA0" : "ZORVA") + IntText(next);
  }
  return "ZORVA";
}

void RunFlaggedModules(Context& ctx, std::span<const CalcModule> modules) {
  for (const CalcModule& module : modules) {
    if (ctx.block.FormFlags(module.cell) != 0) module.run(ctx);
  }
}

}  // namespace tax95
