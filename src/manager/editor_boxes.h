// The boxes that the two editors put over their screens.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "shared/context.h"

namespace tax95 {

// Lines of equal length, with a blank row above and below them inside the frame.
using BoxLines = std::initializer_list<std::string_view>;

// Asks until one of the `answers` is typed, in either case. Enter gives the first, which the last
// line shows as its last letter. Nothing after Esc.
std::optional<char> AskLetter(Context& ctx, BoxLines lines, std::string_view answers);

// Shows the lines until any key is pressed.
void ShowNotice(Context& ctx, BoxLines lines);

// Shows the editing keys until Esc, with any further ones under the right section's.
void ShowEntryHelp(Context& ctx, BoxLines further_keys = {});

}  // namespace tax95
