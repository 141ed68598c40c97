/*
 * Drives the menu bar and the scrolling list with scripted keys, then compares the ending key, the
 * choice and the screen. The menu wraps around at its ends, while the list stops there.
 */
#include "platform/menu.h"

#include <gmock/gmock.h>

#include "platform/scripted_console.h"
#include "support/screens.h"

namespace tax95 {
namespace {

TEST(RunMenu, MovesTheBarUntilAnotherKey) {
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"Down", "Enter"}, 2},
      {{"Up", "Esc"}, 3},
      {{"End", "Down", "F2"}, 1},
      {{"3"}, 3},
      {{"4"}, 1},
  };
  for (const auto& [keys, choice] : cases) {
    ScriptedConsole console;
    console.SetKeys(keys);
    // The starting choice of 0 puts the bar on the first item.
    const MenuResult result =
        RunMenu(console, {.count = 3, .row = 12, .column = 23, .width = 4}, 0);
    EXPECT_EQ(result.key, KeyNamed(keys.back()));
    EXPECT_EQ(result.choice, choice);
    for (int item = 1; item <= 3; ++item) {
      // Items are two rows apart from row 12, and column 26 is the last of the four that the bar
      // covers.
      EXPECT_EQ(console.CellAt(10 + 2 * item, 26).attr, item == choice ? 112 : 7);
    }
  }
}

TEST(PickList, ScrollsToKeepTheChoiceInView) {
  const struct {
    std::vector<std::string> keys;
    int choice;
    std::string top_entry;
  } cases[] = {
      {{"Up", "Enter"}, 1, "ASH"},
      {{"Down", "Down", "Esc"}, 3, " BO"},
      {{"PgDn", "PgDn", "PgDn", "Tab"}, 5, "BAY"},
      {{"End", "PgUp", "Enter"}, 3, "ELM"},
      {{"b", "b", "b", "z", "Enter"}, 2, " BO"},
  };
  for (const auto& c : cases) {
    ScriptedConsole console;
    console.SetKeys(c.keys);
    // The area shows two entries of three columns. Letters search past a leading blank and go
    // around, so b finds 2, 4 and 2 again.
    PickList list(console, {.area = {7, 11, 8, 13}}, {"ASH", " BOX", "ELM", "BAY", "OAK"});
    EXPECT_EQ(list.Run(), KeyNamed(c.keys.back()));
    EXPECT_EQ(list.choice(), c.choice);
    EXPECT_EQ(TextAt(console, 7, 11, 4), c.top_entry + ' ');
  }
}

}  // namespace
}  // namespace tax95
