#pragma once

namespace tax95 {

// Asks the host at once for the memory that reading and writing a block takes. Being given it page
// by page costs a sixth of a short program's time.
void PrepareHeap();

}  // namespace tax95
