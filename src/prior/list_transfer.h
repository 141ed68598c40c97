// The transfer of a client's item lists.
#pragma once

#include "prior/client_job.h"

namespace tax95 {

// An individual's payer lists start from the names on last year's Schedule B. The lists of the
// other return types are copied into this year's record layouts.
void TransferItemLists(ClientJob& job);

}  // namespace tax95
