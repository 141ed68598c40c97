// PRTMISC4: the tables of capital gains and losses that do not fit on their form.
#pragma once

#include "calc/gain_term.h"
#include "shared/context.h"

namespace tax95 {

constexpr int kNonresidentGainRows = 5;

// The need tests of a term of Schedule D page 2, and of line 81 of Form 1040NR.
bool TestScheduleDGains(Context& ctx, int number, Term term);
bool TestNonresidentGains(Context& ctx, int number);

}  // namespace tax95
