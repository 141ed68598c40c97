// The installation's two maps from last year's field numbers to this year's.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "prior/client_job.h"

namespace tax95 {

// Moves the fields of the client data file, and ticks the forms that receive data.
void ApplyClientDataMap(Context& ctx, const LastYear& last);

struct MappedField {
  FieldCell from, to;
};

// One form's section of the per-form map; nothing when the map has no such section.
std::optional<std::vector<MappedField>> ReadFormMap(Context& ctx, std::string_view title);

}  // namespace tax95
