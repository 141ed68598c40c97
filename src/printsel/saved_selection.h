// The print list files, which keep the candidates and their marks while the state programs run.
#pragma once

#include "printsel/print_list.h"

namespace tax95 {

void SaveSelection(Context& ctx, const CandidateList& candidates);
// Replaces the candidates and the copy maps, when there is a saved selection.
void RestoreSelection(Context& ctx, CandidateList& candidates);
void DeleteSelection(Context& ctx);

}  // namespace tax95
