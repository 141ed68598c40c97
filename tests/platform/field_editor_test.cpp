/*
 * Runs the field editor on scripted keys and checks both its result and what it leaves on the
 * screen. A run goes on until a key that ends the field, and the result carries that key, the
 * text, and whether it changed or is in error.
 */
#include "platform/field_editor.h"

#include <gmock/gmock.h>

#include "platform/scripted_console.h"
#include "support/screens.h"

namespace tax95 {
namespace {

// A character typed first replaces the old text, while a cursor key first keeps it for editing. In
// the case with Ins, x overwrites b, y is inserted to give axyc, and z is dropped because the
// width of 4 is used up.
TEST(EditField, FollowsTheKeys) {
  const InputField text{.width = 4};
  const InputField answer{.picture = "U", .allowed = "YN "};
  const InputField amount{.width = 8, .kind = FieldKind::kAmount};
  const InputField port{.kind = FieldKind::kDigits, .lowest = "1", .highest = "3"};
  const struct {
    InputField field;
    std::string before;
    std::vector<std::string> keys;
    std::string after;
    bool error = false;
  } cases[] = {
      {text, "old", {"n", "Enter"}, "n"},
      {text, "old", {"Tab"}, "old"},
      {text, "", {"a", "b", "c", "d", "e", "F10"}, "abcd"},
      {text, "abcd", {"End", "Backspace", "Home", "Del", "Up"}, "bc"},
      {text, "abc", {"Right", "x", "Ins", "y", "z", "Alt-H"}, "axyc"},
      {text, "abc", {"Right", "Left", "Left"}, "abc"},
      {text, "abc", {"F3", "Esc"}, ""},
      {text, "abc", {"x", "F4", "F5"}, "abc"},
      {answer, "N", {"x", "n", "y", "Enter"}, "Y"},
      {answer, "N", {"Space", "Enter"}, ""},
      {amount, "", {"-", "1", "-", ".", "x", "5", ".", "Enter"}, "-1.5"},
      {amount, "", {"-", "Enter"}, "-", true},
      {port, "1", {"a", "3", "Enter"}, "3"},
      {port, "1", {"4", "Enter"}, "4", true},
      {port, "1", {"F3", "Enter"}, "", true},
      {port, "1", {"4", "Esc"}, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys));
    ScriptedConsole console;
    console.SetKeys(c.keys);
    // The added blanks show that padding is neither returned nor taken for a change.
    const EditResult result = EditField(console, c.field, {}, c.before + "  ");
    EXPECT_EQ(result.text, c.after);
    EXPECT_EQ(result.key, KeyNamed(c.keys.back()));
    EXPECT_EQ(result.changed, c.after != c.before);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(console.keys_left(), 0);
  }
}

TEST(EditField, ShowsTheFillOnlyWhileEditingOrBlank) {
  ScriptedConsole console;
  console.SetKeys({"Enter", "F3", "Enter"});
  const InputField field{.row = 5, .column = 9, .width = 4};
  EditField(console, field, {.normal_attr = 30}, "ab");
  // The first saved screen shows the field while it waits for a key. The columns on both sides are
  // read too, to show that the fill stays inside the width.
  EXPECT_EQ(TextAt(console.screens()[0], 5, 8, 6), " ab__ ");
  EXPECT_EQ(TextAt(console, 5, 9, 4), "ab  ");
  EXPECT_EQ(console.CellAt(5, 12).attr, 30);
  EditField(console, field, {}, "ab");
  EXPECT_EQ(TextAt(console, 5, 9, 4), "____");
}

}  // namespace
}  // namespace tax95
