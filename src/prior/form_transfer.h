// The transfer of a client's input-form files, assets and notes.
#pragma once

#include <string_view>

#include "prior/client_job.h"
#include "shared/field_store.h"

namespace tax95 {

// Adds this year's files to the job and ticks their forms. The block's field arrays serve as the
// work area.
void TransferFormFiles(ClientJob& job);

// The layout with a filler in place of every element that the arrays do not hold. One whose fields
// do not fit its record is a run-time error.
FormLayout ReadLayoutFor(const FormArrays& arrays, Disk& disk, std::string_view path);

}  // namespace tax95
