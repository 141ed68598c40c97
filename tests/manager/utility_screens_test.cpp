// The setup screens, the preparer screen and the choice of help.
#include "manager/help_choice.h"
#include "manager/preparer_screen.h"
#include "manager/setup_screen.h"
#include "platform/number_text.h"
#include "shared/preparer_file.h"
#include "shared/screens.h"
#include "support/fixture.h"
#include "support/sample.h"
#include "support/screens.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Builds the state of a utility program on top of TestReturn: small tables, a screen library and a
// help file, with the library then opened. It does not derive from a gtest class, so SetupKeys and
// PreparerKeys can make a fresh one for each case of a table, while TEST_F gets it through
// UtilityScreens.
struct Utility : TestReturn {
  Utility() {
    block.ProgramName = "UTILITY";
    block.TitleCopy = "Setup";
    block.ProgramTable.Dimension(0, 88);
    block.UtilFieldTable.Dimension(0, 0);
    block.MgrListA.Dimension(0, 0);
    block.MgrListC.Dimension(0, 1);
    block.ProgramTable(32).ScreenName = "DETAIL";
    std::vector<PackSource> sources{{"BLANK", "@size 25 80\n "}, {"DETAIL", "@at 20 60\nDetail"}};
    for (const std::string name : {"MULTPREP", "EFINFO", "DISPHELP"}) {
      sources.push_back({name, SampleFile("screens\\" + name + ".txt")});
    }
    GiveScreens(ctx, sources);
    GiveHelp(disk, "TAX.HLP", SampleFile("help\\TAX\\preparers.txt"));
    OpenScrn(screens, block);
  }

  // Text fields of 12 characters, from row 5 down in column 30.
  void GiveScreen(int entry, const std::vector<int>& elements) {
    auto& fields = block.UtilFieldTable;
    ProgramTableEntry& screen = block.ProgramTable(entry);
    screen.ScreenName = " BLANK";
    // The screens' fields lie one after another from index 1: five fields for the first screen
    // take 1 to 5, and the next screen starts at 6. A screen without fields is marked by 0.
    screen.FirstField = elements.empty() ? 0 : fields.upper() + 1;
    int row = 5;
    for (const int element : elements) {
      fields.GrowTo(screen.LastField = fields.upper() + 1);
      fields(fields.upper()) = {.Element = element, .Row = row++, .Column = 30, .Width = 12};
    }
  }

  // Returns the code that ended the input, such as 27 for Esc. Keys left over mean that the screen
  // ended too early.
  int EditSetup(int entry, const std::string& keys) {
    GiveKeys(console, keys);
    const int ending = UtilFieldInput(ctx, screens, entry);
    EXPECT_EQ(console.keys_left(), 0u) << keys;
    return ending;
  }
  void EditPreparers(const std::string& keys) {
    GiveKeys(console, keys);
    PrepInput(ctx, screens, " PREP.DAT ", block.NormalAttr, block.ReverseAttr);
    EXPECT_EQ(console.keys_left(), 0u) << keys;
  }
  std::string Element(int number) const { return TrimRight(block.SetupFields(number)); }
  // Counts back from the last recorded screen, which is 0. The index is not checked, so it must
  // stay below the number of screens recorded.
  const std::string& Screen(int waits_ago = 0) const {
    return console.screens().rbegin()[waits_ago];
  }

  ScreenLibrary screens{disk, console};
};
class UtilityScreens : public testing::Test, public Utility {};

TEST(SetupKeys, ReachTheRightField) {
  // A negative entry starts on the last field, so -5 begins at element 5 and Enter leads round to
  // 2; entry 0 opens screen 1. Element 127 is passed over on screen 5; on screen 7 it is reached
  // after a 4 in element 126 but not after a 3.
  const std::tuple<int, std::string, int> cases[] = {
      // screen, keys, the element that they lead to
      {-5, "", 5},        {0, "", 6},           {5, "Up", 5},           {-5, "Enter", 2},
      {5, "F6 Down", 4},  {5, "Tab Tab F5", 3}, {5, "Tab 4 F9 Tab", 4}, {5, "F8", 3},
      {5, "F8 F8 F8", 3}, {5, "F7", 5},         {-5, "Shift-F2", 2},    {7, "4 Tab", 127},
      {7, "3 Tab", 7},    {8, "PgUp", 48},      {8, "F9 F9 F9", 8},     {8, "PgDn", 88},
      {48, "F10", 8},     {9, "Up", 127},
  };
  for (const auto& [entry, keys, element] : cases) {
    Utility test;
    test.GiveScreen(5, {2, 3, 127, 4, 5});
    // Fields 2 and 5 hold elements 3 and 5. From element 2, F8 therefore goes to 3, then 5, then
    // round to 3, and F7 goes back to 5.
    test.block.UtilFieldTable(2).SectionMark = test.block.UtilFieldTable(5).SectionMark = "Y";
    test.GiveScreen(1, {6});
    test.GiveScreen(7, {126, 127, 7});
    test.GiveScreen(9, {126, 127});
    for (const int page : {8, 48, 88}) test.GiveScreen(page, {page});
    // The x marks the field to which the keys led.
    EXPECT_EQ(test.EditSetup(entry, keys + " x Esc"), 27);
    EXPECT_EQ(test.Element(element), "x") << entry << ": " << keys;
  }
}

TEST_F(UtilityScreens, OneScreenEndsAtItsEdges) {
  GiveScreen(38, {2, 3});
  // Unlike screen 5, this one does not go round: the second Tab leaves the last of its two fields
  // and ends the input.
  EXPECT_EQ(EditSetup(38, "Tab Tab"), 9);
  EXPECT_EQ(EditSetup(38, "Shift-Tab"), -99);
  EXPECT_EQ(EditSetup(38, "F8"), 66);
  EXPECT_EQ(block.RedrawFlag, 0);
}

TEST_F(UtilityScreens, EntriesAreCheckedAndShown) {
  GiveScreen(5, {95, 65, 117, 30, 71, 102});
  block.MgrListC(1) = "#,###.##";
  block.UtilFieldTable(4).Kind = "$";
  block.UtilFieldTable(4).Picture = 1;
  // Q Q is refused, so I L goes into the same element 65. Z in 117 and the lone minus in 30 are
  // refused likewise, which makes three tones; 117 is then left blank, and 30 takes 1234.5, which
  // its picture shows as 1,234.50.
  EditSetup(5, "Tab Q Q Tab I L Tab Z Tab Tab - Tab 1 2 3 4 . 5 Tab Tab Esc");
  EXPECT_EQ(Element(95) + Element(65) + Element(88) + block.UtilKeyCode.str(), "8ILILIL");
  EXPECT_THAT(console.tones(), ElementsAre(1000, 1000, 1000));
  EXPECT_EQ(block.RedrawFlag, -1);
  EXPECT_EQ(TextAt(Screen(), 7, 30, 13), "____________ ");
  EXPECT_EQ(TextAt(Screen(), 8, 30, 12), "1,234.50    ");
  EXPECT_EQ(TextAt(Screen(1), 24, 5, 15), "═ S = Print by ");
  EXPECT_EQ(TextAt(Screen(), 24, 24, 32), "═ C = Checking     S = Savings ═");
}

TEST_F(UtilityScreens, AnswersOpenFurtherScreens) {
  GiveScreen(5, {61, 78, 75, 81});
  GiveScreen(9, {10});
  block.UtilFieldTable(3).DetailScreen = 32;
  disk.WriteFile("PREP.DAT", "");
  // The Y in element 75 opens screen 9, where the n is typed; the Y in 81 opens the preparer
  // screen, which is left without an entry.
  EditSetup(5, "A B Tab Y Tab Y Enter n Esc Y Enter Esc Esc");
  EXPECT_EQ(TextAt(console.screens()[0], 2, 39, 5), "Setup");
  EXPECT_EQ(TextAt(Screen(), 2, 39, 4), " AB ");
  EXPECT_THAT(console.screens()[5], HasSubstr("Detail"));
  EXPECT_THAT(Screen(2), testing::Not(HasSubstr("Detail")));
  EXPECT_EQ(Element(10), "n");
  EXPECT_THAT(Screen(1), HasSubstr("Preparers"));
  EXPECT_FALSE(disk.FileExists("PREP.DAT"));
}

TEST_F(UtilityScreens, InsertCodesAreAppended) {
  GiveScreen(5, {2, 52});
  // Entry -5 starts on element 52. The codes go behind the typed text, each after a blank, and the
  // cursor has left the field by the time x is typed.
  EditSetup(-5, "a Alt-V Down Enter Alt-V Esc Alt-V F5 x Esc");
  EXPECT_EQ(TextAt(console.screens()[0], 24, 23, 34), " Press Alt-V to view insert codes ");
  EXPECT_EQ(Element(52), "a @bfn @tfn");
  EXPECT_EQ(Element(2), "x");
  EXPECT_EQ(block.ColourArg(1), block.NormalAttr);
}

TEST_F(UtilityScreens, AScreenWithoutFieldsOffersKeysAndColours) {
  GiveScreen(5, {});
  EXPECT_EQ(EditSetup(5, "Enter Alt-S F1 Esc F2 Right Enter Esc"), 27);
  EXPECT_THAT(Screen(4), HasSubstr("Esc: Exit Help"));
  EXPECT_EQ(block.LastAttr, TextAttr(7, 1));
  EXPECT_EQ(block.RedrawFlag, -1);
}

TEST_F(UtilityScreens, APreparerIsEnteredOnTwoScreens) {
  // A record is 157 characters long; the last five, 12345 here, must survive the editing of the
  // 152 before them.
  disk.WriteFile("PREP.DAT", FitTo("OLD", 152) + "12345");
  EditPreparers(
      "a b Tab P a t Tab Tab x n Tab y Enter 1 x 2 Up 6 0 Alt-H Esc Esc Down Down Tab Z Esc");
  EXPECT_THAT(Screen(6), HasSubstr("electronic return originator"));
  EXPECT_EQ(disk.ReadFile("PREP.DAT"), FitTo("AB   Pat", 44) + FitTo("NY12", 99) + FitTo("60", 9) +
                                           "12345" + FitTo(Spaces(35) + "Z", 157));
  EXPECT_EQ(TextAt(Screen(), 11, 2, 16), "  1  AB      Pat");
}

TEST(PreparerKeys, StayOnARecordOrTheNewLine) {
  // PgDn moves nine records on, from 1 to 10, 19 and 28, then stops at the last record, 30; one
  // more Down reaches the new line, 31. PgUp goes nine back, from 11 to 2.
  const std::tuple<int, std::string, int> cases[] = {
      // records in the file, keys, the record that they lead to
      {0, "PgDn", 1},
      {0, "PgUp Up", 1},
      {0, "Tab Tab Tab Tab Tab", 1},
      {2, "PgDn", 2},
      {2, "Down Down Down Shift-Tab", 3},
      {9, "PgDn Down PgDn", 10},
      {30, "PgDn PgDn", 19},
      {30, "PgDn PgDn PgDn PgDn Down", 31},
      {30, "PgDn PgDn PgDn PgUp", 19},
      {30, "PgDn PgDn PgDn PgUp F9", 8},
      {30, "PgDn Down PgUp Up", 1},
  };
  for (const auto& [count, keys, number] : cases) {
    Utility test;
    test.disk.WriteFile("PREP.DAT", Spaces(count * PreparerRecord::kLength));
    test.EditPreparers(keys + " x Esc");
    PreparerFile file(test.disk, "PREP.DAT");
    // An x on the new line adds one record; elsewhere the count stays as it was.
    EXPECT_EQ(file.Count(), std::max(count, number)) << keys;
    EXPECT_EQ(First(file.Read(number).code), 'X') << keys;
  }
}

TEST_F(UtilityScreens, NothingIsWrittenWithoutAScreenOrAnEntry) {
  EditPreparers("Tab Enter Esc");
  screens.CloseScreenLib();
  // The x just answers the message, since the preparer screen could not be opened.
  EditPreparers("x");
  EXPECT_THAT(Screen(), HasSubstr("Unable to open screen for this procedure"));
  EXPECT_FALSE(disk.FileExists("PREP.DAT"));
}

TEST_F(UtilityScreens, HelpIsChosenByProgram) {
  block.StateCode = "CA";
  block.HelpFileName = "OWN.hlp";
  block.HelpFormTable.Dimension(0, 2);
  // The last three digits are the topic and the rest the form: 23012045 gives FED23012 and topic
  // 45.
  block.HelpFormTable(1).HelpNumber = 23012045;
  block.HelpFormTable(2).HelpNumber = 70999;
  // Only the low 16 bits count, so LABELS gets topic 12.
  block.UtilFieldTable(0).HelpNumber = 65536 + 12;
  const std::tuple<std::string, int, HelpChoice> cases[] = {
      {"TALVEK", 979, {"I00.hlp", "FED00", 979}}, {"TALVEK", 980, {"ICA.hlp", "ICA80", 980}},
      {"NOBUR", 2, {"OWN.hlp", "ICA70", 999}},    {"QUENDAL", 2, {"I00.hlp", "CA70", 999}},
      {"MAIN", -300, {"TAX.hlp", "FED00", 300}},  {"LABELS", 0, {"TAX.hlp", "FED00", 12}},
      {"MANAGER", 1, {"OWN.hlp", "", 0}},         {"INPUT", 1, {"I00.hlp", "FED23012", 45}},
  };
  for (const auto& [program, topic, choice] : cases) {
    block.ProgramName = program;
    EXPECT_EQ(ChooseHelp(block, topic), choice) << program;
  }
  GiveHelp(disk, "I00.HLP", "@FED23045 Title\nThe text");
  GiveKeys(console, "Esc");
  SetHelp(ctx, 5, 1);
  EXPECT_THAT(Screen(), HasSubstr("The text"));
  EXPECT_EQ(TrimRight(block.HelpFileName), "TAX.hlp");
  EXPECT_FALSE(block.HelpFormTable.Has(1));
}

}  // namespace
}  // namespace tax95
