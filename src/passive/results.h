// What the passive-loss passes hand on once every allowed amount is known.
#pragma once

#include "passive/pass.h"

namespace tax95::passive {

// Lines 24 to 26 of Schedule E.
void TotalScheduleE(Pass& pass);

// Adds an item for each activity with a loss left for next year.
void CollectCarryforwards(Pass& pass);

// Totals the allowed passive income and losses by the schedule that reports them.
void PostTypeTotals(Pass& pass);

// Totals the differences between the minimum-tax and the regular allowed amounts, for Form 6251.
void AmtAdjustments(Pass& pass);

}  // namespace tax95::passive
