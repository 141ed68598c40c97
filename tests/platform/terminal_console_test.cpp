/*
 * Runs the console demo in a real terminal under tmux, sends it keys and waits for text to appear.
 * Each Shows before a Press makes sure that the program is ready for the keys. The wrapper's last
 * lines give the exit status and whether the terminal modes came back.
 */
#include "support/tmux.h"

namespace tax95 {
namespace {

using TerminalConsoleTest = TmuxTest;

const std::string kCheckedDemo = CheckingModes("LC_ALL=C '" CONSOLE_DEMO "'");

TEST_F(TerminalConsoleTest, ReadsKeysAndShowsEveryKindOfWindow) {
  Start(kCheckedDemo);
  ASSERT_TRUE(Shows("Press keys"));
  Press(
      {"M-q", "S-F2", "M-F1", "M-F10", "BTab", "F10", "Home", "BSpace", "C-Up", "Escape", "Enter"});
  ASSERT_TRUE(Shows("Name: ____________"));
  Press({"Ann", "Enter", "Down", "Enter", "End", "Enter"});
  ASSERT_TRUE(Shows("║                  Message box                      ║"));
  Press({"x"});
  ASSERT_TRUE(Shows("║                 File not found                 ║"));
  Press({"Enter"});
  EXPECT_TRUE(
      Shows("keys -16 -85 -104 -113 -15 -68 -71 8 27\nfield Ann\nmenu 2\nlist 3\n"
            "status 0\nrestored"));
}

TEST_F(TerminalConsoleTest, CtrlCGivesTheTerminalBack) {
  Start("echo before; " + kCheckedDemo);
  ASSERT_TRUE(Shows("Press keys"));
  Press({"C-c"});
  // 130 is 128 plus the number of the interrupt signal.
  EXPECT_TRUE(Shows("status 130\nrestored"));
  EXPECT_TRUE(Shows("before"));
}

TEST_F(TerminalConsoleTest, RefusesATerminalThatIsTooSmall) {
  // One row short of the 25 that the screen needs.
  Start(kCheckedDemo, 80, 24);
  EXPECT_TRUE(Shows("the terminal is 80 x 24; it must be at least 80 x 25\nstatus 1\nrestored"));
}

}  // namespace
}  // namespace tax95
