// The work that is measured. Each routine starts from a fresh copy of the sample installation.
#pragma once

#include "timed_run.h"

namespace tax95 {

// All seventeen programs: the sample client as in `make run`, then calculated again and printed
// with every form forced. /bin/true is started too, for comparison.
Starts SampleClient();

// Passes 1 and 11 on the sample client, in this process.
Starts PassesInProcess();

// Last year's sample client, `count` times over, through the whole of PRIOR.
Starts ManyClients(int count);

// The sample client with `count` sales or assets: calculated, printed and checked.
Starts ManySales(int count);
Starts ManyAssets(int count);

}  // namespace tax95
