// PRIOR as a preparer uses it.
#include "sample_run/sample_run.h"
#include "support/tmux.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PriorInTerminal : public TmuxTest, public SampleRun {
 protected:
  // A client of last year with nothing but a last name, which is summary line 4 and D(2).
  void AddClient(const std::string& file, const std::string& name) {
    disk.WriteFile(
        "C:\\TAX94\\FEW\\" + file,
        "1\n\n\n" + name + Repeat('\n', 9) + "0\n0\n0\n0\n0\n2\n0\n0\n0\n0\n\n" + name + "\n0\n");
  }

  // Boxes drop what is typed before they appear, so each key waits for its screen.
  void Answer(std::string_view shown, const std::vector<std::string>& keys) {
    ASSERT_TRUE(Shows(shown));
    Press(keys);
  }
};

TEST_F(PriorInTerminal, PicksRenumbersSkipsTransfersAndPrints) {
  disk.MakeDirectory("C:\\TAX94\\FEW");
  disk.MakeDirectory("C:\\TAX95\\FEW");
  disk.WriteFile("I00py95.dat", "1\nDD,2,,2,0,\n");
  AddClient("4000011I", "ADAMS");
  AddClient("4000022I", "BAKER");
  AddClient("4000033I", "CLARK");
  disk.WriteFile("FEW\\5000011I", "taken");
  disk.WriteFile("FEW\\5000022I", "taken");

  Start(Command("PRIOR"));
  Answer("C:\\TAX94\\DATA", {"Enter", "FEW", "Enter"});
  Answer("CLARK", {"M-a", "F10"});
  Answer("New Directory:", {"Enter"});
  Answer("Esc:Exit", {"Escape", "FEW", "Enter"});
  Answer("ADAMS     ", {"r", "77", "Enter"});
  Answer("BAKER     ", {"s"});
  Answer("Destination: C:\\TAX95\\FEW\\", {"F10"});
  Answer("Would you like a printout", {"y", "Escape", "Escape"});
  ASSERT_TRUE(Shows("exit=0"));

  EXPECT_THAT(Screen(), HasSubstr("next: MAIN"));
  EXPECT_THAT(disk.FileList("FEW\\*.*"),
              ElementsAre("5000011I", "5000022I", "5000033I", "5000077I"));
  EXPECT_EQ(disk.ReadFile("FEW\\5000022I"), "taken");
  EXPECT_THAT(Read("LPT1.PRN"), HasSubstr("Total transferred...: 2"));
}

}  // namespace
}  // namespace tax95
