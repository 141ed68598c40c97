// SETHELP: which help file and topic belong to a field depends on the program that is running.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

struct HelpChoice {
  std::string file;
  std::string form_code;
  int topic = 0;
  bool operator==(const HelpChoice&) const = default;
};

// `topic` is an entry of HelpFormTable in the input programs. In the utility programs it is an
// entry of UtilFieldTable, or minus the topic itself.
HelpChoice ChooseHelp(const Block& block, int topic);

// Shows the help for the field on `row`, and leaves the general help file as the one in use.
void SetHelp(Context& ctx, int row, int topic);

}  // namespace tax95
