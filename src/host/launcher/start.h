// What a run starts with, from the launcher's options. A bad option throws BadInput.
#pragma once

#include <string>

#include "host/launcher/launcher.h"
#include "host/run_state.h"

namespace tax95 {

RunState StartingState(const LaunchOptions& options);

// The text of the first block file: the installation's values, the client, then each --block.
std::string StartingBlock(const LaunchOptions& options, const RunState& state);

}  // namespace tax95
