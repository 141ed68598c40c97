// The practice manager's editors on the sample installation, in a real terminal.
#include "sample_run/sample_run.h"
#include "support/tmux.h"

namespace tax95 {
namespace {

class ManagerInTerminal : public TmuxTest, public SampleRun {
 protected:
  // Opens the editor twice: the first time ends in MANAGER, the second leaves out.json.
  void StartTwice(const std::string& program) {
    // The copy keeps the files as the first run left them, before the second can write. The read
    // holds the shell until Enter, so the end of the first run can be checked before the editor
    // covers it. A first run that fails stops the rest.
    Start(Command(program) + " && cp -r TAX95/MANAGER saved && read reply && " +
          Command(program + " --out out.json"));
  }
};

TEST_F(ManagerInTerminal, AFilterIsEditedReopenedAndApplied) {
  const std::string file = "TAX95/MANAGER/filter95.dat";
  // The expected file is the original with only the edited places overwritten. Comparing whole
  // files also shows that no other byte has moved or changed.
  std::string expected = Read(file);
  Store(expected, {42, 4}, "0110");
  Store(expected, {48, 1}, "3");
  Store(expected, {51, 1}, "6");
  Store(expected, {116, 32}, "Anytown");

  StartTwice("HOSKARN2");
  ASSERT_TRUE(Shows("is married filing jointly"));
  Press({"F8", "Tab", "Tab", "PgDn", "PgUp", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
         "Enter", "End", "Enter"});
  ASSERT_TRUE(Shows("Description:"));
  Press({"Anytown", "Enter", "Escape"});
  ASSERT_TRUE(Shows("next: MANAGER"));
  // This Enter answers the shell's read and starts the second run.
  Press({"Enter"});
  ASSERT_TRUE(Shows("Anytown"));
  Press({"F10"});
  ASSERT_TRUE(Shows("next: HOSKARN6\nexit=0"));
  EXPECT_EQ(ReadBlock().MenuCode, 422);
  // The saved copy checks what the first run wrote. The file itself must still be equal after the
  // second run, so opening and applying the filter does not alter it.
  EXPECT_EQ(Read("saved/filter95.dat"), expected);
  EXPECT_EQ(Read(file), expected);
}

TEST_F(ManagerInTerminal, ALayoutIsEditedReopenedAndPrinted) {
  const std::string file = "TAX95/MANAGER/pmrept95.dat";
  std::string expected = Read(file);
  Store(expected, {50, 4}, "1040");
  Store(expected, {182, 25}, "Refund");
  Store(expected, {390, 2}, "10");

  StartTwice("HOSKARN3");
  ASSERT_TRUE(Shows("Income and Tax by Client"));
  // M-v shows a preview of the layout with the new column. The first Escape goes back to the
  // editor and the second leaves it.
  Press({"BTab", "1040", "M-v"});
  ASSERT_TRUE(Shows("Gross Income     Tax       Refund"));
  Press({"Escape"});
  ASSERT_TRUE(Shows("Characters used ..   70"));
  Press({"Escape"});
  ASSERT_TRUE(Shows("next: MANAGER"));
  Press({"Enter"});
  ASSERT_TRUE(Shows("1040  Refund"));
  Press({"F10"});
  ASSERT_TRUE(Shows("next: HOSKARN7\nexit=0"));
  // Only the second run is given --out, so this block belongs to the run that ended with F10.
  EXPECT_EQ(ReadBlock().MenuCode, 432);
  EXPECT_EQ(Read("saved/pmrept95.dat"), expected);
  EXPECT_EQ(Read(file), expected);
}

}  // namespace
}  // namespace tax95
