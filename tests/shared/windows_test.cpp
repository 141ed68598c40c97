// The message box, the status line, the error window and the error trap.

#include <gmock/gmock.h>

#include "shared/error_window.h"
#include "shared/message_box.h"
#include "shared/status_line.h"
#include "support/fixture.h"
#include "support/screens.h"

namespace tax95 {
namespace {

using testing::HasSubstr;
using WindowsTest = ReturnTest;

TEST_F(WindowsTest, MessageBoxCentresItsLinesAndReportsTheKey) {
  // The first x answers the box that takes any key. The second is ignored by the box that takes
  // listed keys, which then waits for Alt-P.
  console.SetKeys({"x", "x", "Alt-P", "Alt-Q", "Esc"});
  EXPECT_EQ(ErrMsg(console, {"ten chars.", "eleven char", Repeat('w', 51)}, BoxKeys::kAny, 112),
            BoxChoice::kEnter);
  const std::string screen = console.screens()[0];
  // The line of 10 characters starts in column 34 and the one of 11 in column 33, so both end in
  // column 43.
  EXPECT_EQ(TextAt(screen, 10, 34, 3) + TextAt(screen, 12, 33, 3) + TextAt(screen, 13, 13, 2),
            "tenele w");
  for (const BoxChoice choice : {BoxChoice::kAltP, BoxChoice::kAltQ, BoxChoice::kEsc}) {
    EXPECT_EQ(ErrMsg(console, {}, BoxKeys::kListed, 112), choice);
  }
  // Each box puts back what it covered, so the screen ends up blank again.
  EXPECT_EQ(console.SaveScreen(), ScreenImage());
}

TEST_F(WindowsTest, StatusLine) {
  block.FlashFg = 14;
  block.FlashBg = 4;
  FlashMsg(ctx, Repeat('m', 21));
  EXPECT_EQ(TextAt(console, 24, 28, 23), "◄" + Repeat('m', 21) + "►");
  // Blinking, background and foreground together: 128 + 4 * 16 + 14 = 206.
  EXPECT_EQ(console.CellAt(24, 29).attr, 206);
  FixLine(ctx);
  // The text is trimmed and given one blank on each side, whatever blanks it came with.
  EXPECT_EQ(ShowLine(ctx, "  Saving  "), " Saving ");
  EXPECT_EQ(TextAt(console, 24, 35, 10), "═ Saving ═");
  console.SetKeys({"+x", "y"});
  Wait4Key(console, 4);
  Wait4Key(console, 4);
  // Two waits must not swallow the y; it is still there for the next reader.
  EXPECT_EQ(console.ReadKey(), CharKey('y'));
}

TEST_F(WindowsTest, ErrorWindowDescribesTheError) {
  // Error 57 gets the printer title, and 80 has no text of its own and shows asterisks. Ins is
  // reported as kR.
  const struct {
    int number;
    std::string key, title, message;
    ErrorAction action;
  } cases[] = {
      {53, "Enter", "An ERROR has", " File not found ", ErrorAction::kEnter},
      {57, "Ins", "A PRINTER ERROR has", " Device I/O error ", ErrorAction::kR},
      {80, "c", "An ERROR has", " **** ", ErrorAction::kC},
  };
  for (const auto& c : cases) {
    // The capital C comes first to show that it does not close the window in the cases that expect
    // another action.
    console.SetKeys({"C", c.key});
    int attr = 0;
    EXPECT_EQ(ErrDisp(console, RunTimeError(c.number), {}, Repeat('P', 45), attr), c.action);
    // An attribute of 0 is replaced by 112, and the caller gets the new value back.
    EXPECT_EQ(attr, 112);
    EXPECT_THAT(TextAt(console.screens().back(), 9, 17, 48), HasSubstr(c.title));
    EXPECT_THAT(TextAt(console.screens().back(), 11, 17, 48), HasSubstr(c.message));
    // The box is 50 columns wide: less two borders and the 9 characters of "Program: ", 39 remain
    // for the name.
    EXPECT_EQ(TextAt(console.screens().back(), 13, 16, 50), "║Program: " + Repeat('P', 39) + "║");
  }
}

TEST_F(WindowsTest, NoticeRoundsHalfColumnsToEvenAndRestoresTheCursor) {
  console.SetCursor({3, 4, true});
  console.SetKeys({"Esc"});
  int attr = 112;
  // Half of 25 is 12.5 and half of 23 is 11.5; both round to the even 12, so both texts begin in
  // column 29. The leading blank of the second is not counted.
  EXPECT_EQ(ErrDisp(console, {Repeat('a', 25), ' ' + Repeat('b', 23)}, attr), ErrorAction::kEsc);
  EXPECT_EQ(TextAt(console.screens()[0], 9, 28, 2) + TextAt(console.screens()[0], 11, 28, 2),
            " a b");
  EXPECT_EQ(console.cursor(), (Cursor{3, 4, true}));
}

TEST_F(WindowsTest, TrapRetriesOnlyTheFailedOperation) {
  int failures = 2;
  int runs = 0;
  // Fails the first two disk changes and lets the third pass, which takes one Enter for each
  // failure.
  disk.set_change_hook([&](const std::string&) {
    if (failures-- > 0) Fail(kDiskFull);
  });
  console.SetKeys({"Enter", "Enter"});
  EXPECT_FALSE(RunTrapped(ctx, [&] { disk.WriteFile("A", std::to_string(++runs)); }));
  // The file holds "1", so the work ran once and the retries repeated the disk operation alone.
  // Running the work again would have written a higher number.
  EXPECT_EQ(disk.ReadFile("A"), "1");
  EXPECT_THAT(console.tones(), testing::ElementsAre(1000, 1000));
  // Outside RunTrapped the same disk throws again, so the trap ends with the call.
  EXPECT_THROW(disk.ReadFile("NONE"), RunTimeError);
}

TEST_F(WindowsTest, TrapAbandonsTheWorkWithTheAnswer) {
  block.ReverseAttr = 0;
  // Enter does not abandon the overflow, Esc does. The last Enter is left for the missing file.
  console.SetKeys({"Enter", "Esc", "Enter"});
  const auto overflow = RunTrapped(ctx, [] { Fail(kOverflow); });
  EXPECT_EQ(overflow.value().action, ErrorAction::kEsc);
  EXPECT_EQ(block.ReverseAttr, 112);
  const TrapRules rules{.texts =
                            [](const RunTimeError& e) {
                              return ErrorRows{"", "", e.about()};
                            },
                        .retries = [](const RunTimeError& e) { return e.number() == kOutOfPaper; }};
  const auto missing = RunTrapped(
      ctx, [&] { disk.ReadFile("NONE"); }, rules);
  EXPECT_EQ(missing.value().error.number(), kFileNotFound);
  EXPECT_EQ(missing.value().action, ErrorAction::kEnter);
  // The third window is the missing file's, and its text comes from the rule above, which shows
  // what the error is about.
  EXPECT_THAT(console.screens().at(2), HasSubstr("NONE"));
}

}  // namespace
}  // namespace tax95
