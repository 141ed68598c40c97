// Entering the value that a filter's condition compares with.
#pragma once

#include <string>
#include <string_view>

#include "platform/keys.h"
#include "shared/context.h"
#include "shared/screen_library.h"

namespace tax95 {

struct EnteredValue {
  std::string text;
  Key key;  // that ended the entry
};

// Prompts on `row` of the left section, again until the entry is a sound one. The field type must
// be one that takes a value.
EnteredValue EditFilterValue(Context& ctx, int field_type, int row, std::string_view value);
void ClearValuePrompt(Context& ctx, int row);

// The status of a return is picked from a list. Only Enter changes it.
EnteredValue PickStatusLabel(Context& ctx, ScreenLibrary& screens, std::string_view value);

}  // namespace tax95
