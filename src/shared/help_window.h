#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "shared/help_reader.h"

namespace tax95 {

// The key of a topic: form "AB" and topic 5 give "ABXXX005".
std::string HelpKey(std::string_view form_code, int topic);

struct HelpRequest {
  std::string_view file;
  std::string_view form_code;
  int topic = 0;
  int field_row = 0;  // The window keeps clear of this row where it can.
  int attr = kBlackOnGrey;
};

// Shows a field's help, or says that it has none, until Esc; both give kComplete. When the help
// file cannot be read, nothing is shown and the status says why.
HelpStatus HelpWind(Console& console, Disk& disk, const HelpRequest& request);

// Shows the keys of the list-entry screens until Esc.
void ListHelp(Console& console, int attr);

}  // namespace tax95
