// The small boxes, questions and fields that the transfer's screens are made of.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/console.h"
#include "platform/field_editor.h"
#include "shared/context.h"

namespace tax95 {

inline constexpr std::string_view kDirectoryLegend = " Alt-L:List Directories ";

// A key's character or scan code. Screens that go by it take "D" for F10, and Ins for "R".
constexpr int CodeOf(Key key) { return IsExtended(key) ? -KeyCode(key) : KeyCode(key); }

// A frame with one text for each row inside it; rows without one are blank.
void DrawBox(Console& console, Area frame, FrameStyle style, int attr,
             std::initializer_list<std::string_view> lines = {});

void PrintOnBorder(Console& console, std::string_view text, Area frame, int row, int attr);

// Waits for Y or N with the cursor at this place. Esc is no.
bool AskYesNo(Console& console, int row, int column);

// Sounds the warning and leaves the message on the status line for a while.
void Complain(Context& ctx, std::string_view message, int seconds);

// How fields are edited on the screen itself, and inside a box of the reverse colours.
EditStyle FieldOnScreen(const Block& block);
EditStyle FieldInBox(const Block& block);

}  // namespace tax95
