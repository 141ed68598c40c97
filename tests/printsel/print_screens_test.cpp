// The selection lists, the destination menus, the printer settings and the font download.
#include "print_fixture.h"
#include "printsel/candidates.h"
#include "printsel/copy_choices.h"
#include "printsel/marking_list.h"
#include "shared/activity.h"
#include "support/sample.h"

namespace tax95 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The window shows 12 of the 30 lines, so both the current line and the row of its bar are
// checked. Lines are counted from 1, which makes lines[3] the fourth.
TEST(MarkingList, MovesWrapsAndSearches) {
  Strings lines(30, "   Worksheet");
  lines[3] = lines[19] = "   Form 2106";
  lines[25] = "   Schedule C";
  lines[28] = "   Sch E";
  struct Case {
    Strings keys;
    int current, bar_row;
  };
  const Case cases[] = {
      {{"Up"}, 30, 12},          {{"End", "Down"}, 1, 1},
      {{"Down", "PgDn"}, 14, 2}, {{"Down", "PgDn", "PgDn"}, 20, 2},
      {{"End", "PgUp"}, 18, 12}, {{"Down", "PgUp"}, 1, 1},
      {{"2", "2"}, 20, 12},      {{"2", "2", "f"}, 4, 1},
      {{"c"}, 26, 12},           {{"E", "z", "0"}, 29, 12},
  };
  for (const Case& c : cases) {
    ScriptedConsole console;
    MarkingList list(console, {{1, 1, 12, 63}, kGreyOnBlack, kBlackOnGrey}, lines);
    for (const std::string& key : c.keys) list.Follow(*KeyNamed(key));
    list.Draw();
    EXPECT_EQ(list.current(), c.current) << testing::PrintToString(c.keys);
    EXPECT_EQ(console.CellAt(c.bar_row, 1).attr, kBlackOnGrey) << testing::PrintToString(c.keys);
  }
}

TEST(SelectionScreen, MarksFormsAndCopies) {
  // Space on a form with several copies marks it and opens its copy list with nothing marked.
  // Leaving by Esc without a mark means all copies, as the first row shows. Inside, Space flips
  // the mark and moves on, so in the second row copy 1 is marked, Down skips copy 2, and Enter
  // takes copy 3. Alt-S opens the list again for a form already marked and does nothing for one
  // that is not, so in the last row Down moves among the forms.
  const std::pair<Strings, std::string> cases[] = {
      {{"Space", "Esc", "Space", "F10"}, "C:1:2:3, 1040"},
      {{"Space", "Space", "Down", "Enter", "Space", "F10"}, "C:1:3, 1040"},
      {{"Space", "Down", "Space", "F10"}, "C:2"},
      {{"Space", "Space", "Esc", "Up", "Alt-S", "Space", "Space", "Esc", "Space", "F10"},
       "C:2, 1040"},
      {{"Alt-S", "Down", "Space", "Up", "Space", "Space", "F10"}, "4684A:1"},
  };
  for (const auto& [keys, listed] : cases) {
    PrintJob job;
    job.GiveMaster({{"C", 1, form::kScheduleC}, {"1040"}, {"4684A", 16, form::k4684}});
    job.AddNamedRecords(form::kScheduleC, {"Bakery", "Studio", "Shop"});
    job.block.PrintWordD = kSet;
    EXPECT_EQ(job.Print(keys), "TIBROLAN");
    EXPECT_EQ(job.Listed(), listed);
  }
}

using PrintScreensTest = PrintTest;

TEST_F(PrintScreensTest, CopyListAndItsHintAreDrawnOverTheForms) {
  GiveMaster({{"C", 1, form::kScheduleC, "Schedule C"}, {"1040"}});
  AddNamedRecords(form::kScheduleC, {"Bakery", "Studio"});
  // A screen is kept for each key, taken before the key acts. Screen 2 therefore shows the first
  // copy already marked, screen 4 the bar back on Schedule C, and screen 5 the bar on 1040, where
  // the Alt-S hint has given way to the border again.
  Print({"Space", "Space", "Esc", "Up", "Down", "Esc"});
  const Strings& shown = console.screens();
  EXPECT_EQ(TextAt(shown[0], 3, 1, 11), "Name: Smith");
  EXPECT_EQ(TextAt(shown[2], 9, 27, 21), "║ * Copy # 1 - Bakery");
  EXPECT_EQ(TextAt(shown[2], 11, 70, 2), "═╝");
  EXPECT_EQ(TextAt(shown[4], 8, 9, 36), " * Schedule C             : About it");
  EXPECT_EQ(TextAt(shown[4], 24, 22, 9), " Alt-S : ");
  EXPECT_EQ(TextAt(shown[5], 24, 22, 3), "═══");
}

// Each label has to name what the copy really prints, so the numbers in it need not match the
// copy's own. Four houses take two copies of EB, and five properties split into 1 to 4 and 5.
TEST_F(PrintScreensTest, CopiesAreLabelledByWhatTheyPrint) {
  GiveMaster({{"EB", 2, 2},
              {"4562", 4},
              {"NOTES", 9},
              {"4797B", 11},
              {"6252 47", 6, form::k6252For4797},
              {"4684B", 17, 21}});
  AddNamedRecords(form::kScheduleE, Strings(4, "house"));
  AddNamedRecords(form::k6252For4797, {"barn", "", "lot", "shed"});
  AddNamedRecords(form::k4684, Strings(3, "event"));
  AddForm(form::kScheduleC, "C1348", {{""}, {"50"}});
  block.DeprDataFile = "DEPR.DP3";
  block.DeprRecLen = 3;
  // The second C has 50 in its record and A has amount 3401, so both activities get a copy, in the
  // order of the file.
  disk.WriteFile("DEPR.DP3", ActivityKey{'C', 2}.Bytes() + ActivityKey{'A', 0}.Bytes());
  SetAmounts({{3401, 1}, {444, 5}});
  Set({{"G91", "Call"}, {"G95", "Write"}, {"A1154", "B"}, {"A1156", "B"}, {"G104", "Theft"}});
  // The second sale is flagged but empty, so it has no copy; the first event has no description.
  Set({{"A304", "I"}, {"A305", "I"}, {"A306", "I"}});
  const CandidateList candidates = LoadFormMaster(ctx);
  Strings lines;
  for (int n = 1; n <= candidates.upper(); ++n) {
    for (const std::string& line : CopyChoices(ctx, candidates(n))) lines.push_back(TrimText(line));
  }
  EXPECT_THAT(lines,
              ElementsAre("Copy # 1 -", "Copy # 2 -", "Copy # 1 - Schedule C #2",
                          "Copy # 2 - Schedule A", "Note #1 - Call", "Note #2 - Write",
                          "Copy # 1 - Properties 1 thru 4", "Copy # 2 - Property 5",
                          "Copy # 1 - lot", "Copy # 2 - shed", "Copy # 1 -", "Copy # 2 - Theft"));
}

TEST_F(PrintScreensTest, AMissingScreenIsReportedAndTheListStillWorks) {
  disk.DeleteFile(block.ScreenFile);
  block.PrintWordD = kSet;
  // The x only gets past the message, and the list then takes the other keys as usual.
  EXPECT_EQ(Print({"x", "Space", "F10"}), "TIBROLAN");
  EXPECT_THAT(console.screens()[0], HasSubstr("Could not display screen:"));
  EXPECT_EQ(Listed(), "1040");
}

// Starts at the destination menu, with the sample installation's field layouts.
struct Destination : PrintTest {
  // FedChoice A leaves no list of forms to show, so the first key of each test goes to the
  // destination menu.
  Destination() {
    control().FedChoice = "A";
    for (const std::string file : {"prtChar.dat", "softFont.dat"}) {
      disk.WriteFile(file, SampleFile("TAX95/" + file));
    }
    block.PrintAuxTableB.Dimension(0, 4);
    int type = 0;
    for (const char* name : {"LASER", "DOT", "INK", "PREPRINTED"}) {
      // The slot is also the number stored for a printer's type, from 1 for LASER to 4 for
      // PREPRINTED.
      block.PrintAuxTableB.Set(++type, name);
    }
    control().PrinterType.Dimension(0, 9, 2);
    control().PrinterPort.Dimension(0, 9, 1);
  }

  // Printer 3 is made a LASER on port 4. The path is wrong on purpose for tests that store their
  // fonts as .SF, so they have to correct it on the screen.
  void WantFonts() {
    block.SetupFields.Set(13, "D");
    block.SetupFields.Set(26, "C:\\TAX95\\*.SFP");
    control().PrinterType(3) = 1;
    control().PrinterPort(3) = 4;
  }
};

TEST_F(Destination, AnExistingPrintFileIsAppendedToOrOverwritten) {
  disk.WriteFile("DATA\\5000123I.prt", "old");
  Print({"3", "Esc", "F1", "Up", "Enter", "x", "2"});
  EXPECT_EQ(TextAt(console.screens()[1], 18, 26, 28), "║  1. Overwrite old forms  ║");
  EXPECT_EQ(control().FileAppend.str(), "A");
  EXPECT_EQ(block.PrintWordF, kSet);
  EXPECT_EQ(TextAt(console, 13, 29, 10), "John Smith");
  Print({"3", "1"});
  // A space stands for overwriting and A for appending, so the second choice also has to clear the
  // A left by the first.
  EXPECT_EQ(control().FileAppend.str(), " ");
}

TEST_F(Destination, PrinterSettingsAreCompletedCheckedAndStoredOnF10) {
  const PrintControlRecord before = control();
  // The edit is given up with Esc, and the stored settings must be the same as in the copy taken
  // before.
  Print({"1", "Alt-C", "l", "Enter", "Esc", "x"});
  EXPECT_EQ(control().PrinterType, before.PrinterType);

  // The second printer cannot be PREPRINTED, and no port may be left empty.
  Print({"1", "Alt-C", "p",    "Enter", "F3", "Tab", "2",  "Tab", "p",   "Down",
         "i", "Down",  "Down", "l",     "F6", "3",   "F1", "Esc", "F10", "x"});
  EXPECT_THAT(console.screens(), Contains(HasSubstr("║  F10 ...........:  Begin Download")));
  // Each row is a printer, its type and its port. Printer 9 is not touched by the keys and keeps
  // the values from the constructor.
  const int expected[][3] = {{1, 4, 2}, {2, 3, 1}, {3, 1, 3}, {4, 1, 3}, {9, 2, 1}};
  for (const auto& [printer, type, port] : expected) {
    EXPECT_EQ(control().PrinterType(printer), type) << printer;
    EXPECT_EQ(control().PrinterPort(printer), port) << printer;
  }
}

TEST_F(Destination, FontsGoToThePortByteForByte) {
  WantFonts();
  // These bytes would not survive a copy made as text: \x1A can end the file, and the zero and the
  // line end can be lost or changed. B is written first to show that the files are sent in the
  // order of their names.
  const std::string first(511, '\x1A'), second = std::string("\0\r\n", 3);
  disk.WriteFile("B.SF", second);
  disk.WriteFile("A.SF", first);
  Print({"1", "x", "F10", "End", "Backspace", "F10"});
  EXPECT_THAT(console.screens(), Contains(HasSubstr(" No Font Files Found - Check Path ")));
  EXPECT_EQ(disk.ReadFile("\\LPT1.PRN"), first + second);
  EXPECT_EQ(TrimRight(block.SetupFields(26)), "C:\\TAX95\\*.SF");
  EXPECT_EQ(control().PrinterPort(3), 1);
  EXPECT_EQ(block.PrintWordB, kSet);
  EXPECT_EQ(block.RedrawFlag, kSet);
}

TEST_F(Destination, ADownloadMayBeHaltedDeclinedOrEmpty) {
  WantFonts();
  disk.WriteFile("A.SFP", std::string(600, 'f'));
  EXPECT_EQ(Print({"3", "F10", "+Esc", "2"}), "TIBROLAN");
  EXPECT_THAT(console.screens(), Contains(HasSubstr(" Operation Halted ")));
  EXPECT_EQ(block.PrintWordB, 0);

  block.PrintWordC = 0;
  Print({"3", "n", "F10"});
  EXPECT_EQ(block.PrintWordB, kSet);

  disk.WriteFile("A.SFP", "");
  EXPECT_EQ(Print({"1", "Alt-D", "F10", "x"}), "TIBROLAN");
  // The 255 bytes are what the halted download had sent of its 600. The declined one and the empty
  // font add nothing to them.
  EXPECT_EQ(disk.FileSize("\\LPT1.PRN"), 255);
}

}  // namespace
}  // namespace tax95
