/*
 * Runs DiagsMain against a scripted console and a test disk, and checks the report it writes, the
 * screens it shows and what it sends to the printer. Install supplies the rules and the forms they
 * apply to, the fixture supplies the messages, and Run feeds the keys. Run returns the name of the
 * next program and expects no key to be left over, so a key list must cover the waits up to the
 * exit. GiveReport puts a finished report on the disk for tests of the list and the printer.
 */
#include "diagnostics/diagnostics.h"

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "support/list_items.h"
#include "support/screens.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Keys = std::vector<std::string>;

const std::string kReport = "DIAGS.RPT";
const std::string kPrinter = "C:\\LPT1.PRN";

// A row of the rule file with one field and one amount number.
std::string RuleRow(int id, int rule, const std::string& field = ",0", int n1 = 0) {
  // A row has 15 values, of which 3 to 10 are four pairs of a letter and a field number. The empty
  // values hold the places of three unused pairs, so that n1 stays the twelfth.
  return IntText(id) + "," + IntText(rule) + "," + field + ",,,,,,,0," + IntText(n1) + ",0,0,x";
}

class DiagnosticsTest : public ReturnTest {
 protected:
  DiagnosticsTest() {
    Set({{"D1", "Ann"}, {"D2", "Smith"}});
    block.DiagReportFile = kReport;
    block.SetupFields.Set(4, "LPT1");
    block.ProgramTable.Dimension(0, 37);
    block.ProgramTable(37).ScreenName = "DIAGS";
    GiveScreens(ctx, {{"DIAGS", "@size 25 80\nThe menu"}});
    GiveHelp(disk, "IDIAG.HLP",
             "@DIAGS001 NAMES\nOne\nmore\n@DIAGS002 NAMES\nTwo\n@DIAGS003 BUSINESS\nThree\n"
             "@DIAGS004 BUSINESS\nFour\n@DIAGS005 SALES\nFive");
    // This rule applies while D3 is blank, so a fresh return has one finding, message 1.
    Install({RuleRow(1, 143, "D,3")});
  }

  void Install(const Keys& rules, const Keys& forms = {}) {
    const auto counted = [](const Keys& rows) {
      std::string text = IntText(std::ssize(rows)) + " rows\n";
      for (const std::string& row : rows) text += row + "\n";
      return text;
    };
    disk.WriteFile("MORVEL95.dat", counted(rules));
    disk.WriteFile("i00dMult.dat", "Forms\n" + counted(forms));
  }

  void GiveReport(int lines) {
    TextWriter text;
    for (int line = 1; line <= lines; ++line) text.Line("Line " + IntText(line) + "  ");
    disk.WriteFile(kReport, text.text());
  }

  std::string Run(const Keys& keys) {
    console.SetKeys(keys);
    const std::string next = DiagsMain(ctx);
    EXPECT_EQ(console.keys_left(), 0u);
    return next;
  }

  // The screen at the wait for the key that is `back` places before the last.
  std::string ScreenBefore(int back) { return console.screens().rbegin()[back]; }

  Keys Findings() {
    Keys lines = LinesOf(kReport);
    lines.erase(lines.begin(), lines.begin() + 5);
    std::erase(lines, "");
    for (std::string& line : lines) line = TrimText(line);
    return lines;
  }
};

std::string NumberedLines(int first, int last) {
  std::string text;
  for (int line = first; line <= last; ++line) text += " Line " + IntText(line) + "\r\n";
  return text;
}

std::string PageHeader(const std::string& status = "") {
  return "\r\n\r\n     " + EndToEnd("Diagnostic messages for Ann Smith", status + " ", 70) +
         "\r\n     " + Repeat('-', 70) + "\r\n\r\n";
}

TEST_F(DiagnosticsTest, WritesTheReportToTheByte) {
  // Code 143 applies to a blank field, and code 100 needs no field. Id 0 reports nothing, id 3
  // finds D2 filled in, and 77 has no message. Id 1002 gives message 2, from a row that parts its
  // values by blanks as well as commas.
  Install({RuleRow(1, 143, "D,3"), RuleRow(0, 143, "D,3"), RuleRow(3, 143, "D,2"), RuleRow(77, 100),
           "1002 143 D,3 ,,0,,0,,0 0 0 0 0 \"blanks, too, end numbers\""});
  EXPECT_EQ(Run({"1", "Esc", "Esc"}), "INPUT");
  const auto line = [](const char* bullet, const char* text) {
    return Spaces(8) + bullet + FitTo(text, 60) + "\r\n";
  };
  EXPECT_EQ(disk.ReadFile(kReport),
            "\r\n" + Spaces(30) + "1995 1040 DIAGNOSTICS\r\n" + Spaces(39) + "Smith\r\n\r\n\r\n" +
                FitTo("     NAMES", 65) + "\r\n     -----\r\n" + line("* ", "One") +
                line("  ", "more") + line("  ", "") +
                line("* ", "Diagnostic 77 applies, but its message is missing.") +
                line("* ", "Two") + line("  ", ""));
}

TEST_F(DiagnosticsTest, WalksInstancesAndItemsAndLeavesTheReturnAsItArrived) {
  AddForm(form::kScheduleC, {{{"C2041", "5"}}, {{"C2041", ""}}, {{"C2041", "7"}}});
  AddSale(*this, {.description = "Fine"});
  AddSale(*this, {.description = "Backwards", .acquired = "070195"});
  // Schedule C's row takes three rules from id 3 on. The negative id reports nothing although its
  // code 100 needs no condition, and id 9 stays silent because form 4 is not in the return.
  Install({RuleRow(3, 235, ",0", 222), RuleRow(-4, 100), RuleRow(4, 136, "C,2041"), RuleRow(9, 100),
           RuleRow(5, 230), RuleRow(2, 235, ",0", 1803)},
          {"C,1,3,3", "Twin,2,1,3", "No farm,4,1,9", "Sales,55,1,5"});
  block.FormIdx = 7;
  // The walk brings the fields of one instance after another into the block, so the copy is taken
  // before it to prove that they are put back.
  const Block arrived = block;
  Run({"Enter", "Esc", "Esc"});

  EXPECT_THAT(Findings(), ElementsAre("SCHEDULE C - #1", Repeat('-', 15), "* Three", "* Four",
                                      "SCHEDULE C - #3", Repeat('-', 15), "* Three", "* Four",
                                      "SCHEDULE D - Item #2", Repeat('-', 20), "* Five", "NAMES",
                                      "-----", "* Two"));
  EXPECT_TRUE(block.C == arrived.C && block.Amounts == arrived.Amounts);
  EXPECT_EQ(block.CopyOffset, 1);
  EXPECT_EQ(block.FormIdx, 7);
}

TEST_F(DiagnosticsTest, AnAbandonedCheckLeavesNoReportAndNoTrace) {
  AddForm(form::kScheduleC, {{{"C2041", "5"}}});
  Install({RuleRow(1, 143, "D,3"), RuleRow(3, 143, "C,3001", -2)}, {"C,1,1,3"});
  block.MenuCode = 8;
  EXPECT_EQ(Run({"Enter", "Esc"}), "INPUT");
  // Enter must leave the error window up, hence two equal screens; Esc ends it. Rule 1 applies to
  // this return, so a finished check would have left a report.
  EXPECT_EQ(ScreenBefore(0), ScreenBefore(1));
  for (const char* text : {"DiagCode = 143", "S1$=C(3001)  S2$= (0)  S3$= (0)  S4$= (0)",
                           "Ctr = 0     N1 =-2  N2 = 0", "Error number was [9]"}) {
    EXPECT_THAT(ScreenBefore(0), HasSubstr(text));
  }
  EXPECT_FALSE(disk.FileExists(kReport));
  EXPECT_TRUE(IsBlank(block.C(2041)) && block.Amounts(222) == 0 && disk.kept_files().empty());
}

TEST_F(DiagnosticsTest, FourLongOperandsAreCutInsideTheErrorWindowsFrame) {
  AddForm(form::kScheduleC, {{{"C2041", "5"}}});
  Install({"3,143,C,3001,B,2222,C,2589,B,2233,0,-2,0,0,x"}, {"C,1,1,3"});
  block.MenuCode = 8;
  EXPECT_EQ(Run({"Esc"}), "INPUT");
  // The frame leaves 48 columns, so the fourth operand loses the end of B(2233).
  EXPECT_EQ(TextAt(ScreenBefore(0), 11, 16, 50),
            "║S1$=C(3001)  S2$=B(2222)  S3$=C(2589)  S4$=B(223║");
}

// A count of 0 or one beyond the last rule gives 9, a row that ends too soon 62, and text in place
// of a number 13.
TEST_F(DiagnosticsTest, FaultyDefinitionsReachTheErrorWindow) {
  const std::tuple<std::string, std::string, const char*> kFaults[] = {
      {RuleRow(3, 100), "C,1,0,3", "[9]"},
      {RuleRow(3, 100), "C,1,2,3", "[9]"},
      {"3,100,A,1", "C,1,1,3", "[62]"},
      {"3,x", "C,1,1,3", "[13]"}};
  for (const auto& [rule, form, number] : kFaults) {
    Install({rule}, {form});
    Run({"1", "Esc"});
    EXPECT_THAT(ScreenBefore(0), HasSubstr(number)) << rule << " with " << form;
  }
}

TEST_F(DiagnosticsTest, AnEditorGetsItsScreenBackAfterAnEarlierReport) {
  GiveReport(1);
  for (const auto& [code, saved, program] : {std::tuple{8, &block.DiagAuxTableA, "PAVRONE"},
                                             std::tuple{138, &block.DiagAuxTableB, "VULMERA"}}) {
    block.MenuCode = code;
    // A saved screen has 25 x 80 = 2,000 cells, at 20 to 2019, and the cursor's row and column at
    // 4 and 5. The last cell is character 0x41 with attribute 0xF0, held as a signed 16-bit value
    // and therefore less 0x10000.
    saved->Dimension(0, 2019);
    (*saved)(4) = 12;
    (*saved)(5) = code % 80;
    (*saved)(2019) = 0xF041 - 0x10000;
    EXPECT_EQ(Run({"Esc"}), program);
    EXPECT_EQ(TextAt(ScreenBefore(0), 4, 1, 8), "║Line 1 ");
    EXPECT_EQ(console.CellAt(25, 80), (Cell{'A', 0xF0}));
    EXPECT_EQ(console.cursor(), (Cursor{12, code % 80, true}));
    saved->Erase();
    EXPECT_EQ(Run({"Esc"}), program) << "without a saved screen";
  }
}

TEST_F(DiagnosticsTest, ACleanReturnShowsAnEmptyWindowAndPrintsNothing) {
  Set({{"D3", "000000001"}});
  EXPECT_EQ(Run({"F2", "Enter", "Enter", "F1", "Alt-P", "Enter", "End", "Esc", "Esc"}), "INPUT");
  EXPECT_EQ(TextAt(ScreenBefore(1), 4, 2, 78), Spaces(78));
  EXPECT_FALSE(disk.FileExists(kReport) || disk.FileExists(kPrinter));
}

TEST_F(DiagnosticsTest, ScrollsByLinesAndPages) {
  GiveReport(45);
  // The window shows 20 lines, so the top line goes no further than 45 - 20 + 1 = 26: PgDn from 21
  // stops there and not at 41.
  const std::pair<std::string, int> kTopLineAfter[] = {
      {"Up", 1}, {"PgDn", 21}, {"PgDn", 26}, {"Down", 26}, {"PgUp", 6}, {"PgUp", 1}, {"Down", 2},
      {"F3", 2}, {"P", 2},     {"End", 26},  {"Up", 25},   {"Home", 1}, {"End", 26}, {"F9", 1}};
  Keys keys = {"1"};
  for (const auto& step : kTopLineAfter) keys.push_back(step.first);
  keys.insert(keys.end(), {"Esc", "Esc"});
  Run(keys);
  // Screens 0 and 1 are the menu and the list before its first key, so the effect of that key
  // shows on screen 2.
  for (int screen = 2; const auto& [key, line] : kTopLineAfter) {
    EXPECT_EQ(TextAt(console.screens()[screen++], 4, 2, 8), FitTo("Line " + IntText(line), 8))
        << key;
  }
  EXPECT_EQ(TextAt(ScreenBefore(2), 15, 80, 1), "♦") << "5 + 18 x 26 / 45";
}

TEST_F(DiagnosticsTest, AColourChangeEndsWithTheList) {
  GiveReport(1);
  Run({"1", "F2", "Up", "Enter", "Esc", "Esc"});
  EXPECT_EQ(block.LastAttr, 113);
  EXPECT_THAT((std::array{block.ReverseAttr, block.NormFg, block.NormBg}), ElementsAre(112, 7, 0));
}

TEST_F(DiagnosticsTest, PrintsCopiesWithPageBreaks) {
  GiveReport(100);
  block.StatusText = "03-15-96";
  // Neither the 5 that Esc follows nor the 0 counts, so two copies are printed, with 54 report
  // lines on the first page and 46 on the second.
  Run({"F2", "5", "Esc", "0", "2", "Enter", "Esc"});
  const std::string copy = PageHeader("03-15-96") + NumberedLines(1, 54) + "\f" +
                           PageHeader("03-15-96") + NumberedLines(55, 100) + "\f";
  EXPECT_EQ(disk.ReadFile(kPrinter), copy + copy);
  EXPECT_EQ(block.ProgramTable(37).MenuChoice, 2);
}

TEST_F(DiagnosticsTest, PadsAndMarksALaserPage) {
  GiveReport(40);
  block.PrintWordD = kSet;
  block.SetupFields.Set(38, "LASER");
  Run({"1", "Alt-P", "Enter", "+Esc", "Enter", "Esc", "Esc"});
  std::string padding;
  for (int count = 47; count <= 63; ++count) padding += "\r\n";
  EXPECT_EQ(disk.ReadFile(kPrinter), "\033E\033&l14c1e7.64c66F" + PageHeader() +
                                         NumberedLines(1, 40) + padding + Spaces(76) + "EP\f");
}

TEST_F(DiagnosticsTest, AConfirmedStopEndsAllCopies) {
  block.EscRow = 5;
  // Esc confirms the stop here, where Enter in the laser test lets the printing go on. The first
  // copy ends after its header and the other two do not begin.
  Run({"2", "3", "Enter", "+Esc", "Esc", "Esc"});
  EXPECT_THAT(ScreenBefore(1), HasSubstr("║        * YOU HAVE STOPPED PRINTING *         ║"));
  EXPECT_EQ(disk.ReadFile(kPrinter), PageHeader() + "\f\r\n");
  EXPECT_EQ(block.EscRow, 0);
}

TEST_F(DiagnosticsTest, PrinterFailures) {
  GiveReport(2);
  disk.set_change_hook([failed = false](const std::string&) mutable {
    // exchange returns the old value, so only the first change to the disk fails. GiveReport has
    // to come before the hook, or writing its file would use up that failure.
    if (!std::exchange(failed, true)) Fail(kOutOfPaper);
  });
  Run({"2", "Enter", "Enter", "Enter", "Esc"});
  EXPECT_THAT(ScreenBefore(1), HasSubstr("A PRINTER ERROR"));
  EXPECT_EQ(disk.ReadFile(kPrinter), PageHeader() + NumberedLines(1, 2) + "\f");

  block.SetupFields.Set(4, "LPT\\");
  Run({"2", "Enter", "Enter", "Esc"});
  EXPECT_THAT(ScreenBefore(0), HasSubstr("Error number was [68]"));
}

}  // namespace
}  // namespace tax95
