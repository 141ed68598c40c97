// TREVOND4, BUNDORE4: Form 8582, Passive Activity Loss Limitations.
#pragma once

#include "passive/pass.h"

namespace tax95::passive {

// Works the form and its worksheets. The regular lines go to the return's amounts for the loader;
// those for the minimum tax are printed after their worksheets.
void Form8582Worksheets(Pass& pass);

}  // namespace tax95::passive
