// The conversion of the client data file itself.
#pragma once

#include <string>

#include "prior/client_job.h"

namespace tax95 {

// Gives the text of this year's client data file, with the forms ticked so far, and adds the
// two-year comparison file to the job.
std::string ConvertClientData(ClientJob& job);

bool ShowsDeceased(const ClientJob& job);

}  // namespace tax95
