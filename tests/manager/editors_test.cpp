// The filter and report-layout editors, on a numbered field list and a blank screen.
#include "manager/field_list.h"
#include "manager/filter_editor.h"
#include "manager/list_window.h"
#include "manager/report_editor.h"
#include "platform/number_text.h"
#include "support/fixture.h"
#include "support/screens.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Rows = std::vector<std::vector<std::string>>;

// A record from its first 34 bytes and its rows, which the files keep column by column.
std::string Record(std::string_view kind_and_choice, Rows rows, std::size_t row_count,
                   const std::vector<int>& widths) {
  std::string bytes = FitTo("Sample", 32) + std::string(kind_and_choice);
  rows.resize(row_count, std::vector<std::string>(widths.size()));
  // A filter thus holds its three codes first, then the three types, the three operators and the
  // three values. Missing rows are filled with blanks, so the length stays 34 + 3 x 38 = 148
  // bytes.
  for (std::size_t part = 0; part < widths.size(); ++part) {
    for (const auto& row : rows) bytes += FitTo(row[part], widths[part]);
  }
  return bytes;
}
std::string Filter(const Rows& rows, std::string_view head = "IA") {
  return Record(head, rows, 3, {4, 1, 1, 32});
}
std::string Layout(const Rows& rows, std::string_view head = "IR") {
  return Record(head, rows, 12, {4, 25, 2});
}

// Writes the files an editor reads, then runs it on a record with scripted keys. It has no
// testing::Test in it, so a table test can build a new one for each row; FilterEditor and
// ReportEditor add that base.
struct Editor : TestReturn {
  // Field n has the code n x 10, the width n, and the types 1 to 7 in turn.
  Editor(Program program, std::string path) : program(program), path(std::move(path)) {
    block.ProgramTable.Dimension(0, 87);
    block.MgrAmounts.Dimension(0, 2);
    block.MgrAmounts(1) = 1;
    disk.MakeDirectory("MANAGER");
    GiveFields("Imanager.dat", 30);
    disk.WriteFile("Amanager.dat",
                   "0\n6\n0010,One,,,,1,3,,,\n0020,Two,,,,1,3,,,\n0030,Three,,,,1,3,,,\n"
                   "0040,Four,,,,1,3,,,\n0050,Five,,,,1,3,,,\n0060,Status,,,,1,3,,,\n");
    // Seven lists of operators, for the field types 1 to 7, each led by its length. A condition
    // stores the operator's place in its list, so operator 2 of type 2 is "before".
    disk.WriteFile("pmoperan.dat",
                   "3,=,<,>\n5,on,before,after,blank,dated\n3,blank,filled,\" is\"\n"
                   "1,four\n1,five\n2,yes,no\n2,is,is not\n");
  }

  void GiveFields(std::string_view file, int count) {
    std::string text = "1\nskipped, whole\n" + IntText(count) + "\n";
    // Codes are padded to four digits and types start over after seven: field 14 has code 0140 and
    // type 7, field 15 has type 1.
    for (int n = 1; n <= count; ++n) {
      text += Right("000" + IntText(n * 10), 4) + ",Field " + IntText(n) + ",,,," + IntText(n) +
              "," + IntText((n - 1) % 7 + 1) + ",,Top,F" + IntText(n) + "\n";
    }
    disk.WriteFile(file, text);
  }

  std::string Edit(const std::string& record, const std::string& keys) {
    disk.WriteFile(path, record);
    GiveKeys(console, keys);
    const std::string next = program(ctx);
    // Keys left over mean that the program ended before the script did.
    EXPECT_EQ(console.keys_left(), 0u) << keys;
    return next;
  }
  std::string Saved() { return disk.ReadFile(path); }
  // From the screen on which the last key, or an earlier one, was awaited.
  std::string Seen(int row, int column, int width, int waits_ago = 0) const {
    return TrimRight(TextAt(console.screens().rbegin()[waits_ago], row, column, width));
  }

  Program program;
  std::string path;
};
struct Filters : Editor {
  Filters() : Editor(FilterEditMain, "MANAGER\\filter95.dat") {}
};
struct Reports : Editor {
  Reports() : Editor(ReportEditMain, "MANAGER\\pmrept95.dat") {}
};
class FilterEditor : public testing::Test, public Filters {};
class ReportEditor : public testing::Test, public Reports {};

struct EditCase {
  std::string what;
  Rows before;
  std::string keys;
  Rows after;
};

TEST(ListWindow, PagesByTheSelectedLine) {
  using enum Key;
  // PgDn moves the selection by 13 and scrolls just far enough to show it: from 1 to 14 with entry
  // 2 on top, then to 27 with 15 on top. PlaceOn keeps the window full, so placing on 25 gives 30
  // - 13 + 1 = 18 as the top.
  const std::tuple<int, std::vector<Key>, std::string, int> cases[] = {
      // placed on, keys, top entry, selected entry; 30 entries on 13 lines
      {1, {kUp, kPgUp}, "1", 1},
      {1, {kPgDn}, "2", 14},
      {1, {kPgDn, kPgDn}, "15", 27},
      {15, {kPgUp}, "2", 2},
      {25, {}, "18", 25},
      {25, {kPgUp}, "12", 12},
      {1, {kEnd, kDown, kPgDn}, "18", 30},
      {5, {kUp}, "4", 4},
      {1, {kPgDn, kDown}, "3", 15},
      {25, {kHome}, "1", 1},
  };
  std::vector<std::string> entries;
  for (int n = 1; n <= 30; ++n) entries.push_back(IntText(n));
  TestReturn test;
  for (const auto& [start, keys, top, selected] : cases) {
    ListWindow window({10, 3, 22, 39});
    window.Fill(entries);
    window.PlaceOn(start);
    for (const Key key : keys) window.Follow(key);
    window.Draw(test.ctx);
    EXPECT_EQ(TrimRight(TextAt(test.console, 10, 4, 5)), top);
    EXPECT_EQ(window.selected(), selected);
    // The highlight's row follows from the top entry: 14 selected below a top of 2 is on row 22,
    // the last of the window.
    EXPECT_EQ(test.console.CellAt(10 + selected - IntOf(top), 3).attr, test.block.ReverseAttr);
  }
}

TEST_F(FilterEditor, FreeFieldsTakeThePracticesLabels) {
  disk.WriteFile("Cmanager.dat",
                 "0\n6\n9500,Unused 1,,,,9,3,,a,b\n9510,Unused 2,,,,9,3,,a,b\n"
                 "9520,Unused 3,,,,9,3,,a,b\n9650,Unused 4,,,,9,3,,a,b\n"
                 "9660,Unused 5,,,,9,3,,a,b\n9500,Taken,,,,9,3,,a,b\n");
  for (const auto& [element, text] : TextsByField{
           {165, "Referred"}, {166, "by"}, {168, "Region"}, {169, " Indented"}, {192, "Club"}}) {
    block.SetupFields.Set(element, text);
  }
  const FieldList fields = LoadFieldList(ctx, 'C', FieldUse::kReport).value();
  std::vector<std::string> read;
  for (const ClientField& field : fields) {
    read.push_back(TrimRight(field.name) + "|" + TrimRight(field.first_heading) + "|" +
                   TrimRight(field.second_heading));
  }
  // Two labels become the two headings and, joined, the name. The label that begins with a blank
  // is not used. The second 9500 keeps its own texts, so the code alone does not make a field take
  // a label.
  EXPECT_THAT(read, ElementsAre("Referred by|Referred|by", "Region||Region", "Unused 3|a|Unused 3",
                                "Club|a|Club", "Unused 5|a|b", "Taken|a|b"));
  EXPECT_FALSE(LoadFieldList(ctx, '?', FieldUse::kReport));
}

TEST(FilterKeys, ChangeTheConditions) {
  // A condition is a field's code and type, the operator and the value. The operator of `no_value`
  // takes no value, and `unused` is a line left empty.
  const std::vector<std::string> a{"0010", "1", "3", "500"}, b{"0020", "2", "2", "041596"},
      c{"0030", "3", "3", "Smith"}, no_value{"0040", "4", "1", ""}, unused(4);
  // A field of the same type keeps operator and value; one of another type clears both. PgDn from
  // field 1 reaches field 14, hence code 0140. The digits 41596 are stored as 041596. Four Tabs
  // pass the operator, the value and the blank second line and come back to the first condition,
  // which F3 then deletes. F4 restores a deleted condition once, and no longer after a Tab.
  const EditCase cases[] = {
      {"a new condition", {}, "Enter End Enter 5 0 0 Enter", {a}},
      {"a short date", {}, "Down Enter Down Enter 4 1 5 9 6 Tab", {b}},
      {"a return letter", {}, "PgDn Enter Enter x s Tab", {{"0140", "7", "1", "S"}}},
      {"same type", {a}, "Down Down Down Down Down Down Down Enter", {{"0080", "1", "3", "500"}}},
      {"another type", {a}, "Down Enter", {{"0020", "2", "", ""}}},
      {"operator keeps value", {b}, "Tab Down Enter Tab", {{"0020", "2", "3", "041596"}}},
      {"operator without value", {b}, "Tab End Enter", {{"0020", "2", "5", ""}}},
      {"new letter operator",
       {{"0070", "7", "1", "S"}},
       "Tab Down Enter",
       {{"0070", "7", "2", ""}}},
      {"value passed forwards", {no_value, a}, "Tab Tab F3", {no_value}},
      {"value passed backwards", {no_value, a}, "F8 Left F3", {a}},
      {"blank field goes home", {a}, "Tab Tab Tab Tab F3", {}},
      {"back from the first", {a}, "Shift-Tab Enter", {a, {"0010", "1", "", ""}}},
      {"back to the last", {a, b, c}, "F5 J Enter", {a, b, {"0030", "3", "3", "J"}}},
      {"F10 in a value", {a, b}, "Tab Tab F10 F3", {a}},
      {"sections", {a, b, c}, "F7 F7 F3", {a, c}},
      {"over a gap", {a, unused, c}, "F8 F3", {a}},
      {"recovered", {a, b, c}, "F3 F4 F4", {a, b, c}},
      {"recovered on the operator", {a, b, c}, "F8 Tab F3 F4", {a, b, c}},
      {"too late to recover", {a, b, c}, "F3 Tab F4", {b, c}},
      {"damaged digits",
       {{"0010", "9", "1", "5"}},
       "Tab End Enter Left Left",
       {{"0010", "9", "1", "5"}}},
      {"damaged operator", {{"0010", "1", "8", "5"}}, "Tab Enter", {{"0010", "1", "1", "5"}}},
  };
  for (const EditCase& edit : cases) {
    Filters editor;
    EXPECT_EQ(editor.Edit(Filter(edit.before), edit.keys + " Esc"), "MANAGER");
    // The whole record is compared, so a change to its name, its head or an unused row shows as
    // well.
    EXPECT_EQ(editor.Saved(), Filter(edit.after)) << edit.what;
  }
}

TEST_F(FilterEditor, ShowsTheRecordAndHandsItOver) {
  const std::string record = Filter({{"0250", "4", "", ""}, {"0030", "3", "3", " Smith"}}, "IO");
  EXPECT_EQ(Edit(record, "F1 x Esc F10"), "HOSKARN6");
  EXPECT_EQ(block.MenuCode, 422);
  EXPECT_EQ(Saved(), record);
  EXPECT_EQ(Seen(5, 11, 70), FitTo("Sample", 63) + "\"OR\"");
  // The first condition has field 25, but 13 lines of 30 entries can start no later than 18.
  EXPECT_EQ(Seen(10, 4, 36), "Field 18");
  // The word joins two conditions, so it stands after the first and not after the last.
  EXPECT_EQ(Seen(12, 60, 3) + "/" + Seen(17, 60, 3), "OR/");
  EXPECT_EQ(Seen(14, 46, 32) + Seen(15, 46, 32) + Seen(16, 46, 32), "Field 3isSmith");
  EXPECT_EQ(Seen(10, 3, 77, 1),
            "║  ↑↓         : Scroll through  │  F3            : Delete highlighted line  ║");
  EXPECT_EQ(Seen(21, 3, 77, 1), "║" + Spaces(29) + "Esc: Exit Help" + Spaces(32) + "║");
}

TEST_F(FilterEditor, AsksForTheConditionTypeOnce) {
  // A blank second letter in the head means that the condition type is still to be chosen. The x
  // is not accepted, and Esc then leaves the letter blank.
  EXPECT_EQ(Edit(Filter({}, "I "), "x Esc"), "MANAGER");
  EXPECT_EQ(Seen(14, 15, 52), "║  an OR condition type for this record? (A/O)  X  ║");
  EXPECT_EQ(Saved(), Filter({}, "I "));

  EXPECT_EQ(Edit(Filter({}, "I "), "o F10 x Esc"), "MANAGER");
  EXPECT_EQ(Seen(11, 18, 47, 1), "║  You must select at least one condition to  ║");
  EXPECT_EQ(Saved(), Filter({}, "IO"));
  EXPECT_EQ(block.MenuCode, 0);

  block.MgrAmounts(1) = 3;  // not there, so of no kind that has a field list
  EXPECT_EQ(Edit(Filter({}), "Enter"), "MANAGER");
  // Amount 1 is the record's number. Record 3 starts after 2 x 148 bytes and has its condition
  // type in byte 34. After record 1 that makes 148 blanks for record 2 and 33 more before the "A";
  // the last 115 bytes complete 3 x 148 = 444.
  EXPECT_EQ(Saved(), Filter({}) + Spaces(148 + 33) + FitTo("A", 115));
}

TEST_F(FilterEditor, FaultyValuesAreAskedAgain) {
  Edit(Filter({{"0020", "2", "1", "010195"}, {"0010", "1", "1", "7"}}),
       "Tab Tab 0 2 3 0 9 5 Enter Enter Enter Tab Tab - Enter Esc");
  // Nine keys, up to the first Enter, come before this screen. February 30 is no date, so 010195
  // stays stored; a lone "-" is no amount, so the 7 comes back.
  EXPECT_THAT(console.screens()[9], HasSubstr("Please re-enter using a \"MMDDYY\" format"));
  EXPECT_EQ(Seen(14, 4, 20), "Amount: 7___________");
  EXPECT_THAT(console.tones(), ElementsAre(800, 1000));
  EXPECT_EQ(Saved(), Filter({{"0020", "2", "1", "010195"}, {"0010", "1", "1", "7"}}));
}

TEST_F(FilterEditor, TheShortListPicksAStatus) {
  block.MgrTable.Dimension(0, 3);
  // Down moves from In Review to Clearing Notes, and the text of that entry is stored as the
  // value.
  Edit(Filter({{"0060", "3", "3", "In Review"}}, "AA"), "Tab Tab Down Enter Esc");
  EXPECT_EQ(Seen(21, 10, 20, 1), "║ Delivered        ║");
  EXPECT_EQ(Seen(10, 4, 9) + Seen(13, 4, 9) + Seen(14, 4, 9), "ThreeStatus");
  EXPECT_EQ(Saved(), Filter({{"0060", "3", "3", "Clearing Notes"}}, "AA"));
  EXPECT_EQ(block.MgrValue, 15);
  EXPECT_FALSE(block.MgrTable.Has(0));
  EXPECT_EQ(block.ColourArg(1), block.NormalAttr);
}

TEST(BothEditors, ShrinkTheWindowToAShortList) {
  for (const int count : {0, 2}) {
    Filters filters;
    filters.GiveFields("Imanager.dat", count);
    // With no fields, none of these keys may choose anything; with two, they end on the second.
    filters.Edit(Filter({}), "End Down PgUp PgDn Enter Esc");
    EXPECT_EQ(filters.Saved(), count ? Filter({{"0020", "2", "", ""}}) : Filter({}));
    Reports reports;
    reports.GiveFields("Imanager.dat", count);
    reports.Edit(Layout({}), "End Down PgUp PgDn Enter Esc");
    EXPECT_EQ(reports.Saved(), count ? Layout({{"0020", "Field 2", "2"}}) : Layout({}));
  }
}

std::vector<std::string> Column(int n) {
  return {Right("000" + IntText(n * 10), 4), "Field " + IntText(n), IntText(n)};
}

TEST(ReportKeys, ChangeTheColumns) {
  const auto a = Column(1), b = Column(2), c = Column(3);
  const std::vector<std::string> unused(3);
  // The fourth digit completes a code and chooses its field. A start of 02 stands for the first
  // match, 0200, so Enter takes field 20. No code starts with 09, so that search is dropped and
  // the next four digits give 0020. Inserting into a full list of twelve pushes the last column
  // out.
  const EditCase cases[] = {
      {"chosen", {}, "Enter End Enter", {a, Column(30)}},
      {"starts on the first column's field", {Column(25)}, "Down Enter", {Column(26)}},
      {"typed code", {}, "0 2 1 0 0 0 3 0", {Column(21), c}},
      {"start of a code", {}, "0 2 5 Backspace Enter", {Column(20)}},
      {"unknown code", {}, "0 9 0 0 2 0", {b}},
      {"search dropped", {}, "0 2 Alt-H 0 0 3 0", {c}},
      {"deleted", {a, b, c}, "Tab Alt-D", {a, c}},
      {"recovered", {a, b, c}, "F3 F4 F4", {a, b, c}},
      {"too late to recover", {a, b, c}, "F3 Right F4", {b, c}},
      {"inserted", {a, b}, "F6 Alt-I", {a, unused, b}},
      {"inserted on the last line", Rows(12, a), "Left Alt-I", Rows(11, a)},
      {"back from the first", {a, unused, b}, "F5 Enter", {a, unused, b, a}},
      {"blank line goes home", {a}, "Tab Tab F3", {}},
  };
  for (const EditCase& edit : cases) {
    Reports editor;
    EXPECT_EQ(editor.Edit(Layout(edit.before), edit.keys + " Esc"), "MANAGER");
    EXPECT_EQ(editor.Saved(), Layout(edit.after)) << edit.what;
  }
}

TEST_F(ReportEditor, TheColumnsMustFitThePage) {
  const Rows eighty{Column(30), Column(29), Column(21)};
  // The widths 30 + 29 + 21 fill the 80 columns exactly. Field 1 makes 81, leaving -1, and the
  // first F10 is refused. Once F5 and F3 have removed that column, the second F10 goes on to the
  // next program.
  EXPECT_EQ(Edit(Layout(eighty), "F5 0 0 1 0 F10 F5 F3 F10"), "HOSKARN7");
  EXPECT_THAT(Seen(24, 1, 80, 3), HasSubstr("◄ Number of columns available has been exceeded ►"));
  EXPECT_EQ(Seen(22, 76, 4, 2) + Seen(23, 76, 4, 2), "  81  -1");
  EXPECT_EQ(Seen(23, 17, 8, 4), "╡ 0010 ╞");
  EXPECT_EQ(Seen(11, 44, 37), FitTo("0210  Field 21", 34) + "21");
  EXPECT_EQ(Seen(9, 3, 37), FitTo("0010  Field 1", 36) + "1");
  EXPECT_EQ(Saved(), Layout(eighty));
  EXPECT_EQ(block.MenuCode, 432);

  // Six columns of 22 make 132, too wide for 80 but accepted for the condensed print that c
  // chooses and the head stores as "C".
  EXPECT_EQ(Edit(Layout(Rows(6, Column(22)), "I "), "c Alt-V F10"), "HOSKARN7");
  EXPECT_THAT(Seen(24, 1, 80, 1), HasSubstr("Alt-V is not available for condensed print reports"));
  EXPECT_EQ(Saved(), Layout(Rows(6, Column(22)), "IC"));
}

// Twelve columns of the widest width leave a remaining width of four digits and a sign.
TEST_F(ReportEditor, WidthTotalsKeepTheirSign) {
  // Twelve times 99 is 1188, and 80 - 1188 = -1108, which needs all five places.
  EXPECT_EQ(Edit(Layout(Rows(12, {"9999", "Wide", "99"})), "Esc"), "MANAGER");
  EXPECT_EQ(Seen(22, 76, 5), "1188");
  EXPECT_EQ(Seen(23, 76, 5), "-1108");
}

TEST_F(ReportEditor, PreviewsTheHeadings) {
  block.SetupFields.Set(61, "Acme Taxes");
  Edit(Layout({Column(8), {"9999", "Unknown", "10"}, Column(2), Column(5)}), "Alt-V Esc Esc");
  EXPECT_EQ(Seen(8, 36, 45, 1), "Acme Taxes");
  EXPECT_EQ(Seen(9, 37, 44, 1), "03/15/96");
  EXPECT_EQ(Seen(10, 38, 43, 1), "Sample");
  const std::string margin = Spaces(27);
  // The widths 8 + 10 + 2 + 5 make 25, and half of the other 55 columns, rounded down, is the
  // margin of 27. The field 9999 is not in the list: its width counts for the margin, but it gets
  // no heading. A width of 2 cuts "Top" to "To".
  EXPECT_EQ(Seen(12, 1, 80, 1), margin + "  Top   To Top");
  EXPECT_EQ(Seen(13, 1, 80, 1), margin + "   F8   F2 F5");
  // A rule is one shorter than its column, which keeps a blank between neighbours: widths 8, 2 and
  // 5 give 7, 1 and 4 dashes.
  EXPECT_EQ(Seen(14, 1, 80, 1), margin + "------- - ----");
  EXPECT_EQ(Seen(17, 1, 80, 1), margin + "XXXXXXX X XXXX");
}

}  // namespace
}  // namespace tax95
