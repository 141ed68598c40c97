// Does for the launcher's --client what the package's input program does when it opens a client.
#pragma once

#include <string_view>

#include "platform/disk.h"
#include "shared/block.h"

namespace tax95 {

// Loads one of this year's clients ("5000123I") into a block that holds the installation's values.
// A name that is malformed, or is no client's, throws BadInput.
void OpenClient(Block& block, Disk& disk, std::string_view name);

}  // namespace tax95
