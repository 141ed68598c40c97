// Gives each marked client this year's name, and asks what to do where that name is taken.
#pragma once

#include <string>

#include "prior/client_list.h"
#include "prior/transfer_screens.h"

namespace tax95 {

// Sets the new stem and the choice of each marked client, and unmarks those the preparer skips, or
// all. No two clients that stay marked have the same name. `progress` gets a letter for each client
// looked at, in the record of its row.
void CheckConflicts(Context& ctx, TransferScreens& screens, const std::string& destination,
                    ClientList& list, File progress);

}  // namespace tax95
