/*
 * Checks how Loader3Main fills the rental and K-1 pages of Schedule E. A test puts records into
 * the return with AddForm or AddShares, adds cells and numbered amounts, loads a page and reads
 * back fields, statement lines or attributes. ExpectFields looks at the listed fields alone, while
 * a comparison with TouchedFields also fails on a field that was not expected. A load starts with
 * no touched fields, so one test can load several pages in turn.
 */
#include "loaders/faldrin3/loader3.h"
#include "support/list_items.h"
#include "support/page_cases.h"
#include "support/statement_order.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

class ScheduleE : public ReturnTest {
 protected:
  // Every share is named "Firm" and has the same number, whatever its kind.
  void AddShares(std::string_view kinds) {
    std::vector<std::vector<std::string>> records;
    for (const char kind : kinds) {
      records.push_back({{kind},
                         "Firm",
                         "Firm",
                         "Firm",
                         "123456789",
                         "123456789",
                         "123456789",
                         "2",
                         kind == 'S' ? "Y" : "",
                         "50"});
    }
    // Values pair with columns by position, so the ten above must keep this order: kind, three
    // names, three numbers, A567, the Y of A512 that only S gets, and C2538.
    AddForm(form::kK1, "A1290 H104 H105 H93 D257 D258 D259 A567 A512 C2538", records);
  }
};

TEST_F(ScheduleE, TwoPropertiesAndTheK1ColumnShareThePage) {
  AddForm(form::kScheduleE, {{{"G52", "Cottage"},
                              {"A1001", "Y"},
                              {"B205", "90"},
                              {"B206", "30"},
                              {"C2373", "1000"},
                              {"C2382", "400"},
                              {"C2383", "40"},
                              {"C2385", "1200"}},
                             {{"G234", "Well"}, {"A1000", "Y"}, {"A1006", "Y"}, {"C2374", "700"}}});
  SetAmounts({{1773, 2}, {1774, 90}, {1110, 20}, {310, 1000}, {2101, -5}});
  block.FieldAttr(107) = "zb";
  LoadPage(Loader3Main, "SCHEB", 1);
  // A quarter is personal. The rents less 330 of interest leave 670 for 900 of repairs.
  ExpectFields({{3, "Cottage"},
                {5, "X"},
                {15, "1000   "},
                {44, "400"},
                {48, "40"},
                {63, kSeeStatement},
                {64, "-640"},
                {87, "1000"},
                {98, "0"},
                {101, "5"}});
  // -230 is 670 less 900, -110 the personal quarter of 440 of interest, and -300 the quarter of
  // 1,200 of repairs. Together they make -640, which is also 1,000 of rent less the full 1,640,
  // and agrees with field 64.
  EXPECT_THAT(StatementLines(),
              IsSupersetOf({std::string("Schedule E #1"), EndToEnd("Less unused expenses", "-230"),
                            EndToEnd("Less Schedule A amounts", "-110"),
                            EndToEnd("Less personal use", "-300"), EndToEnd("", "-640")}));
  ExpectFields({{7, "*Well"}, {10, ""}, {99, "700"}, {102, ""}, {106, "* - Entire Disposition"}});
  // The plural heading comes from the 2 in amount 1773; a 1 gives the singular in the tests below.
  // 90 less 20 makes the 70.
  ExpectFields({{11, "From K1's attached"}, {21, "90"}, {50, "20"}, {100, "70"}, {18, "1000"}});
  EXPECT_EQ(block.FieldAttr(107), "b");
  EXPECT_EQ(block.CopyOffset, 1);
}

TEST_F(ScheduleE, AFourthColumnTakesASecondCopyAndTheTotalsGoToTheSummary) {
  // The third record is empty but still takes a column, so the K-1 column is the fourth and moves
  // to copy 2. Ten rented days are fewer than 15, which puts the suffix on the first name.
  AddForm(form::kScheduleE, {{{"G52", "Hut"}, {"A1001", "Y"}, {"B205", "10"}, {"B206", "30"}},
                             {{"A1001", "Y"}, {"B205", "360"}, {"B206", "20"}},
                             {}});
  SetAmounts({{1773, 1}, {311, 90}});
  LoadPage(Loader3Main, "SCHEB", 1, 1);
  ExpectFields({{3, "Hut-Rented < 15 Days"},
                {15, kLeftAlone},
                {10, "X"},
                {11, ""},
                {18, ""},
                {105, kLeftAlone}});
  LoadPage(Loader3Main, "SCHEB", 1, 2);
  ExpectFields({{3, "From K1 attached"}, {7, kLeftAlone}, {22, ""}});
  LoadPage(Loader3Main, "SCHEA", 1);
  EXPECT_EQ(TouchedFields(), (TextsByField{{4, kSeeStatement}, {19, kSeeStatement}}));
}

TEST_F(ScheduleE, TheK1ColumnAloneMakesTheTotals) {
  SetAmounts({{1773, 1}, {1774, 90}, {1110, 20}});
  // C1037 takes the place of the 20 in amount 1110, so the column nets 90 less 30, or 60.
  Set({{"C1037", "30"}});
  LoadPage(Loader3Main, "SCHEB", 1);
  const TextsByField expected = {{3, "From K1 attached"},
                                 {19, "90"},
                                 {48, "30"},
                                 {87, "30"},
                                 {98, "60"},
                                 {22, "90"},
                                 {90, "30"},
                                 {104, "60"},
                                 {107, "60"}};
  EXPECT_EQ(TouchedFields(), expected);
}

TEST_F(ScheduleE, SharesThatFitGetRows) {
  // Five shares of kind P or S and two of kind E fit. Amounts follow the position of the record,
  // not the row within its table: 2302 belongs to the first E share because that is record 2, and
  // 2303 and 3603 make the 425 of the S share.
  AddShares("PESPPPE");
  SetAmounts({{2301, -1200},
              {3601, -30},
              {3701, 9},
              {2302, 60},
              {3602, 5},
              {2303, 400},
              {3603, 25},
              {344, 1}});
  block.FieldAttr(92) = "zzb";
  LoadPage(Loader3Main, "SCHEC", 1);
  ExpectFields({{4, "P"},
                {5, "X"},
                {6, "12-3456789"},
                {7, "X"},
                {33, "1200"},
                {34, "0"},
                {35, "30"},
                {36, "9"},
                {10, "S"},
                {11, ""},
                {14, "X"},
                {42, "425"},
                {28, "P"},
                {71, "60"},
                {73, "0"},
                {69, "12-3456789"}});
  EXPECT_THAT(StatementLines(), testing::IsEmpty());
  EXPECT_EQ(block.FieldAttr(92), "b");
  EXPECT_EQ(block.CopyOffset, 7);
}

TEST_F(ScheduleE, SharesThatOverflowGoToStatements) {
  // One share more in each table than in the test above sends both to statements. Rows are
  // numbered within their table, so the third E share is row 3 although it is record 9. The 1,300
  // adds the losses of 1,200 and 100.
  AddShares("PESPPPPEE");
  SetAmounts({{2301, -1200}, {2302, 60}, {3602, -5}, {2303, 400}, {2304, -100}});
  LoadPage(Loader3Main, "SCHEC", 1);
  EXPECT_EQ(
      TouchedFields(),
      (TextsByField{
          {3, kSeeStatement}, {33, kSeeStatement}, {66, kSeeStatement}, {72, kSeeStatement}}));
  EXPECT_THAT(
      StatementLines(),
      IsSupersetOf({"  1. Firm                                P       X    12-3456789   X",
                    "  2. Firm                                S            12-3456789        X",
                    "  1.           1,200",
                    "  2.                                                                 400",
                    "          ----------   ----------   ----------   ----------   ----------",
                    "               1,300                                                 400",
                    "  3. Firm                                                 12-3456789",
                    "  1.                                  60                5",
                    "             ==========       ==========       ==========       =========="}));
  EXPECT_EQ(block.StatementFlags(41), 0);
}

TEST_F(ScheduleE, ALongTableRepeatsItsTitleAndKeepsTheTotalsWithTheLastRow) {
  AddShares(Repeat('P', 44));
  LoadPage(Loader3Main, "SCHEC", 1);
  // Under header and title, row 43 of the amounts is line 55.
  const std::vector<std::string> lines = StatementLines();
  // at() throws when there are too few lines, before the iterator arithmetic below could leave the
  // vector. No amounts are set, so the line of totals between the two rules is empty.
  EXPECT_EQ(lines.at(lines.size() - 10), "Schedule E page 2");
  EXPECT_THAT(std::vector(lines.end() - 4, lines.end()),
              ElementsAre(" 44.", StartsWith("          ---"), "", StartsWith("          ===")));
}

TEST_F(ScheduleE, AnEstateWithoutANameStillShowsTheTotalsOfPartIII) {
  AddForm(form::kK1, "A1290 H93", {{"E", ""}});
  LoadPage(Loader3Main, "SCHEC", 1);
  for (const int field : {3, 9, 15, 21, 27}) block.FieldText(field) = " ";
  for (const int field : {68, 85}) block.FieldText(field) = "";
  for (const int field : {63, 82, 90}) block.FieldAttr(field) = "z";
  // The loader is called directly because LoadPage would start the fields afresh and lose the
  // texts and attributes just set.
  Loader3Main(ctx);
  EXPECT_EQ(block.FieldAttr(63), "z");
  EXPECT_EQ(block.FieldAttr(82), "");
  EXPECT_EQ(block.FieldAttr(90), "z");
}

TEST_F(ScheduleE, EachPropertyWritesItsOwnLists) {
  AddForm(form::kScheduleE, {{{"A1003", "Y"}, {"C2391", "5"}}, {{"A1003", "Y"}}});
  ItemizeLines(*this, {{"SCHE", {4, 5, 6, 7, 11}}, {"SCHE1", {15, 16, 19}}}, form::kScheduleE);
  LoadPage(Loader3Main, "SCHEB", 1);
  EXPECT_EQ(TakeStatementOrder(*this), "SCHE:5, SCHE:6, SCHE1:15, Line 18, SCHE1:19, SCHE:11");
}

}  // namespace
}  // namespace tax95
