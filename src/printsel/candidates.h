// Which forms of the master list are offered for printing.
#pragma once

#include <string_view>

#include "printsel/print_list.h"

namespace tax95 {

// Reads FormMaster, counts the copies of the needed forms, and starts their copy maps unmarked.
CandidateList LoadFormMaster(Context& ctx);

// PRTALLOW: a form named in the installation's allow list is withheld from this release.
bool FormAvailable(Context& ctx, std::string_view code, std::string_view name, bool show_message);

}  // namespace tax95
