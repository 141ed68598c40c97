// The partners' capital accounts on a partnership's Schedules K-1.
#pragma once

#include "prior/client_job.h"

namespace tax95 {

// Works out each partner's capital at the end of last year, and puts it into the K-1 record that
// the form transfer has made as the capital at the beginning of this year.
void TransferK1Records(ClientJob& job);

}  // namespace tax95
