/*
 * Checks the texts that Loader5Main puts on the pages of Forms 4797 and 4562 and on the Section
 * 179 summary sheet. A test stores sales, records and amounts in the return first, because the
 * loader reads them during the load, then loads a page by form code, page and copy. TouchedFields
 * compares the whole page, while ExpectFields compares the named fields, with kLeftAlone for those
 * that must stay untouched.
 */
#include "depreciation/assets.h"
#include "shared/field_store.h"
#include "support/page_cases.h"

namespace tax95 {
namespace {

class FormsTest : public testing::Test, public DeprReturn {
 protected:
  // The next row of Form 4797.
  void AddSale(std::string code, std::string acquired, std::string price, std::string depreciation,
               std::string cost, std::string flag = "") {
    block.A.Set(303 + rows_, flag);
    block.B.Set(126 + rows_, code);
    block.D.Set(119 + rows_, "Row " + IntText(rows_ + 1));
    // A sale takes five C fields in a row, 646 to 650 and then 651 to 655. rows_ moves on only
    // here, after A, B and D have used the same index.
    int field = 646 + 5 * rows_++;
    for (const std::string& text : {acquired, std::string("060195"), price, depreciation, cost}) {
      block.C.Set(field++, text);
    }
  }
  static std::string Row(int number) { return FitTo("Row " + IntText(number), 15); }

 private:
  int rows_ = 0;
};

// Rows 1 and 4 have gains under codes 45 and 44 and stay off page 1, while rows 2 and 5 have the
// same codes but losses and appear. Row 6, with flag I, is left out too.
TEST_F(FormsTest, Form4797PlacesEachSaleInItsPart) {
  AddSale("45", "010190", "900", "500", "1000");  // Part III
  AddSale("45", "010190", "100", "500", "1000");
  AddSale("31", "010190", "700", "0", "700");
  AddSale("44", "010190", "900", "", "100");
  AddSale("44", "010190", "100", "", "900");
  AddSale("", "010190", "900", "", "100", "I");
  // Detail records go with sales by position. The third marks row 3 with S, which makes a property
  // held since 1990 short-term.
  AddNamedForm(form::k4797Detail, "C2109", {{}, {"", "600"}, {"S"}});
  // A row's loss stands six fields after its first. The -250 in 1775 becomes a loss of 250 in
  // field 18, and the 300 in 1794 lowers the losses, so field 26 shows -300.
  SetAmounts({{1030, 500}, {1775, -250}, {1794, 300}, {1373, 40}, {3450, -70}});
  block.FieldAttr(61) = "n";
  LoadPage(Loader5Main, "4797A", 1);
  EXPECT_EQ(LoadPage(Loader5Main, "4797A", 1), "TIBROLAN.Exe");
  EXPECT_EQ(block.FieldAttr(61), "nz");
  // clang-format off
  EXPECT_EQ(TouchedFields(), (TextsByField{
      {4, Row(2)}, {5, "01/01/90"}, {6, "06/01/95"}, {7, "100    "}, {8, "600"}, {9, "1000   "},
      {10, "400"}, {12, "1231 G/L-K1's"}, {18, "250"}, {20, "Less 8582 Lim"}, {26, "-300"},
      {62, Row(3)}, {63, "01/01/90"}, {64, "06/01/95"}, {65, "700    "}, {66, "0"}, {67, "700    "},
      {69, "0"},
      {70, Row(5)}, {71, "01/01/90"}, {72, "06/01/95"}, {73, "100    "}, {74, "0"}, {75, "900    "},
      {76, "800"}, {78, "From Fm 6252"}, {85, "40"}, {86, "1244 to Sch D"}, {92, "-70"}}));
  // clang-format on
}

// Without the detail file no sale is known to belong to Part III, nor to be short-term by its code.
TEST_F(FormsTest, Form4797WithoutItsDetailFileGoesByDatesAlone) {
  AddSale("45", "010190", "900", "500", "1000");
  AddSale("31", "010195", "700", "0", "800");
  LoadPage(Loader5Main, "4797A", 1);
  EXPECT_EQ(TouchedFields(), (TextsByField{{4, Row(1)},
                                           {5, "01/01/90"},
                                           {6, "06/01/95"},
                                           {7, "900    "},
                                           {8, "500"},
                                           {9, "1000   "},
                                           {11, "400"},
                                           {60, ""},
                                           {62, Row(2)},
                                           {63, "01/01/95"},
                                           {64, "06/01/95"},
                                           {65, "700    "},
                                           {66, "0"},
                                           {67, "800    "},
                                           {68, "100"}}));
}

TEST_F(FormsTest, AnInstallmentLineSendsSixOrdinarySalesToTheStatement) {
  for (int n = 0; n < 6; ++n) AddSale("", "010195", "300", "", "100");
  // 1033 and 1034 supply the totals: 1200 agrees with six gains of 200, but no sale has a loss to
  // explain the 5.
  SetAmounts({{1033, 5}, {1034, 1200}, {1373, 40}});
  LoadPage(Loader5Main, "4797A", 1);
  EXPECT_EQ(TouchedFields(),
            (TextsByField{{60, ""}, {62, kSeeStatement}, {68, "5"}, {69, "1200"}}));
}

// The need test and the page must place the sales alike. An empty detail file that one of them
// dropped would move the sale of row 7 to Part I on the page alone, and its K-1 line onto line 7.
TEST_F(FormsTest, Form4797Page1AndItsStatementReadAnEmptyDetailFileAlike) {
  for (int n = 0; n < 6; ++n) AddSale("", "010190", "300", "", "100");
  AddSale("45", "010190", "900", "500", "100");
  AddNamedForm(form::k4797Detail, "C2109", {});
  SetAmounts({{1775, 0.4_amt}});
  LoadPage(Loader5Main, "4797A", 1);
  ExpectFields({{52, "1231 G/L-K1's"}, {59, ".4"}, {60, ""}, {67, kLeftAlone}});
  EXPECT_TRUE(HasFormFile(ctx, form::k4797Detail));
}

TEST_F(FormsTest, Form4797Page2ShowsFourPropertiesOnACopy) {
  AddSale("45", "010195", "900", "500", "1000");  // held too briefly
  for (int n = 0; n < 5; ++n) AddSale("45", "010190", "900", "500", "1000");
  AddSale("50", "010180", "9000", "5000", "8000");
  // The seventh record belongs to row 7, whose gain is 9000 + 5000 - 8000 = 6000. Its 1000 is
  // taken first, leaving 5000 in field 52.
  AddNamedForm(form::k4797Detail, "C2570", {{}, {}, {}, {}, {}, {}, {"", "1000"}});
  // 1071 and 1074 add up to the 42 of field 101. Field 99 is filled on copy 1 and stays untouched
  // on copy 2.
  SetAmounts({{444, 5}, {445, 1}, {1069, 8000}, {1071, 30}, {1074, 12}});
  Set({{"C955", "77"}});
  block.FieldAttr(67) = block.FieldAttr(68) = "zn";

  LoadPage(Loader5Main, "4797B", 1, 1);
  ExpectFields({{3, Row(2)}, {12, Row(5)}, {99, "8000"}, {101, "42"}, {103, "77     "}});
  LoadPage(Loader5Main, "4797B", 1, 2);
  // clang-format off
  ExpectFields({
      {3, Row(6)}, {15, "900"}, {19, "1000"}, {23, "500"}, {27, "500"}, {31, "400"}, {35, "500"},
      {39, "400"}, {43, "0"}, {51, ""}, {95, "0"},
      {6, Row(7)}, {7, "01/01/80"}, {32, "6000"}, {40, "0"}, {44, "1000"}, {48, "1000"},
      {52, "5000"}, {68, "1000"},
      {9, kLeftAlone}, {17, kLeftAlone}, {53, kLeftAlone}, {99, kLeftAlone}});
  // clang-format on
  EXPECT_EQ(block.FieldAttr(67) + "," + block.FieldAttr(68), "zn,n");
}

TEST_F(FormsTest, Form4797KeepsTheDetailFileOpenOnlyForACurrentRecord) {
  AddSale("45", "010190", "900", "500", "1000");
  AddNamedForm(form::k4797Detail, "C2109", {{}});
  SetAmounts({{444, 1}});
  block.FormIdx = form::k4797Detail;
  for (const char* code : {"4797A", "4797B"}) {
    for (const int current : {0, 1}) {
      // A current record means that the file is in use, so the page must leave it open; with 0 it
      // must be closed after the load.
      block.FormTable(form::k4797Detail).CurrentRecord = current;
      LoadPage(Loader5Main, code, 1, 1);
      EXPECT_EQ(block.FormTable(form::k4797Detail).OpenFlag != 0, current != 0) << code;
    }
  }
}

TEST_F(FormsTest, Form4562Page1AddsUpItsRecord) {
  AddActivity({'A', 0}, {{3, "Lathe"},
                         {5, "6000"},
                         {8, "1000"},
                         {78, "900"},
                         {9, "200"},
                         {192, "Y"},
                         {16, "10"},
                         {50, "20"},
                         {53, "40"},
                         {193, "39"},
                         {66, "80"},
                         {77, "160"},
                         {120, "0.5"},
                         {67, "7"}});
  // The limit falls by the excess over 200,000: 17,500 - 10,000 = 7,500. Costs of 6,000 + 1,000 +
  // 900 = 7,900 are cut to that, 7,500 + 200 - 50 gives 7,650, and the other 310.5 of depreciation
  // brings field 79 to 7,960.5.
  SetAmounts({{891, 210'000}, {899, 30'000}, {901, 50}});
  LoadPage(Loader5Main, "4562", 1);
  // clang-format off
  ExpectFields({{2, "Schedule A Misc. Ded."}, {4, "210000"}, {5, "10000"}, {6, "7500"},
                {7, "Lathe"}, {13, "900"}, {14, "7900"}, {15, "7500"}, {16, "200"}, {17, "30000"},
                {18, "7650"}, {19, "50"}, {20, "X"}, {25, "10"}, {62, FitTo("39", 40)},
                {77, kLeftAlone}, {78, "160.5"}, {79, "7960.5"}, {80, "7"}});
  // clang-format on
  EXPECT_EQ(block.DeprPrintRows.bounds().size(), 0);

  // With a second activity the amounts 899 and 901 no longer apply, so copy 1 shows 7,500 + 200 =
  // 7,700. Copy 2 takes 123 and 9 from its own record, and its 0 less 9 shows as 0.
  AddActivity({'A', 1}, {{10, "123"}, {11, "9"}});
  LoadPage(Loader5Main, "4562", 1);
  ExpectFields({{18, "7700"}, {19, ""}});
  LoadPage(Loader5Main, "4562", 1, 2);
  ExpectFields({{17, FitTo("123", 40)}, {18, "0"}, {19, "9"}});
}

TEST_F(FormsTest, CopiesCountOnlyActivitiesWithDepreciation) {
  AddNamedForm(form::kScheduleC, "C1345 C21 C22 A806 B191",
               {{"Studio", "5", "300", "2000"}, {"Day care", "5", "300", "2000", "Y", "2190"}});
  // H0 and C1 have no depreciation here, so the copies are D1, D2 and B0, and a fourth finds
  // nothing. D1 is 300 / 2,000 = 15%; D2 is used for 2,190 of the year's 8,760 hours, so 15% x
  // 0.25 = 3.75%.
  for (const ActivityKey key : {ActivityKey{'H', 0}, {'D', 1}, {'C', 1}, {'D', 2}, {'B', 0}}) {
    AddActivity(key);
  }
  SetAmounts({{3402, 1}});
  const std::string kUse = "Bus. use of home percentage is ";
  LoadPage(Loader5Main, "4562", 1, 1);
  ExpectFields({{2, "Sch. C (Bus. Use) - Studio  "}, {77, kUse + "15.00%"}});
  LoadPage(Loader5Main, "4562", 1, 2);
  ExpectFields({{2, "Sch. C (Bus. Use) - Day care"}, {77, kUse + "3.75%"}});
  LoadPage(Loader5Main, "4562", 1, 3);
  ExpectFields({{2, "Schedule A (BUH Wkt.)"}, {77, kUse + "0.00%"}});
  for (const int page : {1, 2}) {
    LoadPage(Loader5Main, "4562", page, 4);
    EXPECT_TRUE(TouchedFields().empty());
    EXPECT_EQ(block.LoaderWord, page == 2 ? kSet : 0);
  }
}

TEST_F(FormsTest, Form4562Page2) {
  AddActivity({'A', 0}, {{68, "Y"},
                         {70, "Van"},
                         {77, "100"},
                         {104, "20"},
                         {87, "5"},
                         {138, "Y"},
                         {143, "900"},
                         {145, "Y"},
                         {176, "1"},
                         {180, "N"},
                         {126, "30"},
                         {133, "4"}});
  LoadPage(Loader5Main, "4562", 2);
  // clang-format off
  ExpectFields({{3, "X"}, {4, kLeftAlone}, {6, "X"}, {7, "Van"}, {58, "120"}, {59, "5"},
                {73, "900"}, {84, kLeftAlone}, {86, "X"}, {99, "X"}, {111, "X"}, {120, "X"},
                {122, kLeftAlone}, {123, kLeftAlone}, {129, "X"}, {135, "30"}, {143, "34"}});
  // clang-format on
  EXPECT_EQ(block.LoaderWord, 0);
}

TEST_F(FormsTest, AnEmptyPage2IsSkippedUnlessTheFormIsForced) {
  AddActivity({'A', 0});
  block.FormCode = "4562";
  block.PageNumber = 2;
  block.FieldText.Dimension(0, 143);
  for (const char* selection : {"F", ""}) {
    block.AuxTableA.Set(38, selection);
    Loader5Main(ctx);
    EXPECT_EQ(block.LoaderWord, *selection == 'F' ? 0 : kSet);
  }
}

TEST_F(FormsTest, SummarySheetNamesTheK1Amount) {
  SetAmounts({{1771, 2500}, {894, 2500}});
  LoadPage(Loader5Main, "4562A", 1);
  EXPECT_EQ(TouchedFields(), (TextsByField{{2, "Sec. 179 Summary Sheet"}, {7, "From K1's"}}));

  // 2,500 is now only part of 4,000, so the K-1 caption no longer fits field 7 and the share is
  // named in field 10. The direct call works on the page loaded above, with text already in field
  // 10.
  SetAmounts({{894, 4000}});
  block.FieldText(10) = "1500";
  Loader5Main(ctx);
  ExpectFields({{7, kSeeStatement}, {10, "   (Amount from K1's      2,500)"}});
}

}  // namespace
}  // namespace tax95
