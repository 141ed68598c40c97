// PRTMISC: what a form printer sets for a loader, from the current entry of the print list.
#pragma once

#include "shared/block.h"

namespace tax95 {

// PageNumber, CopyOffset and the entry's numbers and title, from PrintControl.
void SetPageHandover(Block& block);

// The entry's row of FormMaster, its load code and the form-image file names. The names hold the
// page and the copy, so SetPageHandover comes first.
void SetFormHandover(Block& block);

}  // namespace tax95
