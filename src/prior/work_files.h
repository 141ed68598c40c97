// KILLTRAN: deletes the work files whose names other programs leave in the block. A missing file is
// no failure.
#pragma once

#include "shared/context.h"

namespace tax95 {

inline void DeleteWorkFileA(Context& ctx) {
  ctx.disk.DeleteFile(ctx.block.WorkFileA);
  ctx.disk.DeleteFile(ctx.block.ClientBasePath + ".bl2");
}

inline void DeleteWorkFileB(Context& ctx) { ctx.disk.DeleteFile(ctx.block.WorkFileB); }
inline void DeleteWorkFileC(Context& ctx) { ctx.disk.DeleteFile(ctx.block.WorkFileC); }

}  // namespace tax95
