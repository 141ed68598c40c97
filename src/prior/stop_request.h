// The preparer's way out of a running transfer.
#pragma once

#include "shared/context.h"

namespace tax95 {

enum class StopCode { kGoOn, kSkipClient, kStopTransfer };

// Takes the keys typed meanwhile, and asks what to do when Esc is among them.
StopCode AskSkipOrStop(Context& ctx);

}  // namespace tax95
