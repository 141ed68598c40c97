// The check: every row of the rule file against the return, and against each of its instances.
#pragma once

#include <optional>
#include <span>

#include "diagnostics/definitions.h"
#include "shared/context.h"

namespace tax95 {

// Writes the report, unless the one of an earlier check still stands. However the check ends, the
// return is left as it arrived. `current_row` follows the check, for the error window, and is empty
// once the check is complete.
void CheckReturn(Context& ctx, std::span<const RepeatableForm> forms,
                 std::optional<DiagnosticDefinition>& current_row);

}  // namespace tax95
