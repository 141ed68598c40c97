// FEDPREP, LOADVARR: the names, numbers and paid preparer's block that the printed forms carry.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

// Sets PreparerKey to the name of the return's preparer.
void FedPrep(Context& ctx);

// Fills HeaderText.
void LoadHeaderLines(Context& ctx);

// "John A. & Mary B. Smith", without suffixes.
std::string FullNameLine(const Block& block);
// The city, state and ZIP code of the return.
std::string AddressLine(const Block& block);

}  // namespace tax95
