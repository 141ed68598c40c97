// The editor of the preparer file: a list of preparers, and a screen for each one's
// electronic-filing data.
#pragma once

#include <string_view>

#include "shared/context.h"
#include "shared/screen_library.h"

namespace tax95 {

// Returns after Esc on the list, or when a screen cannot be shown. Each change is written at once.
void PrepInput(Context& ctx, const ScreenLibrary& screens, std::string_view file_name,
               int normal_attr, int highlight_attr);

}  // namespace tax95
