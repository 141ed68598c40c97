// The printed list of the clients just transferred.
#pragma once

#include <vector>

#include "prior/conversion.h"

namespace tax95 {

// Prints on the port of the setup record. StatusText is the date.
void PrintTransferReport(Context& ctx, const TransferFolders& folders,
                         const std::vector<ClientTransfer>& clients);

}  // namespace tax95
