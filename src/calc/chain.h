// NXTCHAIN: which program of the calculation chain comes next, and which modules a pass runs.
#pragma once

#include <span>
#include <string>

#include "shared/context.h"

namespace tax95 {

constexpr int kPassiveLossPass = 12;

// The program of the first flagged pass after `pass`, or "ZORVA" at the end of the chain.
std::string NxtChain(const Array<int>& calc_flags, int pass);

// A calculation module and the cell of FormFlags that switches it on.
struct CalcModule {
  Grid<3>::Index cell;
  void (*run)(Context&);
};

void RunFlaggedModules(Context& ctx, std::span<const CalcModule> modules);

}  // namespace tax95
