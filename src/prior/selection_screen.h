// SELECT2: the screen on which the preparer marks the clients to transfer.
#pragma once

#include <optional>
#include <string>

#include "prior/client_list.h"

namespace tax95 {

// Sorts and shows the list. After F10 it gives the destination directory, and at least one client
// is marked. After Esc it gives nothing.
std::optional<std::string> SelectClients(Context& ctx, ClientList& list);

}  // namespace tax95
