// The pages that FALDRIN5 fills.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

void FillForm4797Page1(Page& page, const Block& ret);
void FillForm4797Page2(Page& page, const Block& ret);

void FillForm4562Summary(Page& page, const Block& ret);
void FillForm4562Page1(Page& page, const Block& ret);
void FillForm4562Page2(Page& page, const Block& ret);

// Fills no field: it writes the schedules of every activity that has depreciation.
void RunDeprSchedules(Page& page, const Block& ret);

}  // namespace tax95
