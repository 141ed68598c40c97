/*
 * Checks the pages that Loader3Main fills, from vouchers and credits to farm and employee forms.
 * Most tests are tables handed to Check, which builds a new joint return for each case, loads one
 * page of one instance and compares the fields that the case names. Fields left out of a case are
 * not checked, so what must stay unwritten is listed with kLeftAlone. The last two tests look at
 * the order in which itemized lists and statements are written instead.
 */
#include "loaders/faldrin3/loader3.h"
#include "support/page_cases.h"
#include "support/statement_order.h"

namespace tax95 {
namespace {

void AddNames(TestReturn& ret) {
  for (const auto& [line, text] :
       TextsByField{{1, "Al & Bo"}, {2, "Al"}, {3, "Bo"}, {4, "Town"}, {6, "111"}, {7, "222"}}) {
    ret.block.HeaderText(line) = text;
  }
}

// An expected "" means that the loader cleared the field, and kLeftAlone that it did not write it.
// Set skipped when the page must end with LoaderWord other than 0; its fields are compared all the
// same.
struct Case {
  std::string code;
  int page, instance;
  Cells cells;
  AmountsByNumber amounts;
  TextsByField expected;
  bool skipped = false;
};

// A joint return of two people aged 60.
void Check(const std::vector<Case>& cases) {
  // The trace counts cases from 1 within one call. The cells of a case are set after the shared
  // values.
  for (int n = 0; const Case& c : cases) {
    SCOPED_TRACE(c.code + ", case " + std::to_string(++n));
    TestReturn ret;
    AddNames(ret);
    ret.block.FilingStatus = kMarriedJoint;
    ret.block.ReturnOptions(kTaxpayerAge) = ret.block.ReturnOptions(kSpouseAge) = 60;
    ret.block.SetupFields.Set(36, "PO Box 9");
    ret.Set(c.cells);
    ret.SetAmounts(c.amounts);
    EXPECT_EQ(ret.LoadPage(Loader3Main, c.code, c.page, 1, c.instance), "TIBROLAN.Exe");
    ret.ExpectFields(c.expected);
    EXPECT_EQ(ret.block.LoaderWord != 0, c.skipped);
  }
}

TEST(Loader3, UnknownPagesAndInstancesFillNothing) {
  // Each row is just out of range in its code, page or instance. LoaderWord stays 0, so an unknown
  // page is not reported as a skipped one.
  const std::tuple<const char*, int, int> cases[] = {
      {"SE", 1, 1}, {"ES", 3, 1}, {"1116", 1, 4}, {"BUH21", 1, 2}, {"1310", 1, 0}, {"2106", 2, 3}};
  for (const auto& [code, page, instance] : cases) {
    TestReturn ret;
    ret.LoadPage(Loader3Main, code, page, 1, instance);
    EXPECT_THAT(ret.TouchedFields(), testing::IsEmpty()) << code;
    EXPECT_EQ(ret.block.LoaderWord, 0) << code;
  }
}

TEST(Loader3, VouchersNameTheSurvivor) {
  // With A7 set the voucher moves the spouse's number and name to the front and clears the second
  // place.
  Check({
      {"ES", 1, 1, {{"A1008", "5"}}, {}, {{15, ""}, {16, kLeftAlone}, {19, kLeftAlone}, {56, ""}}},
      {"ES", 1, 1, {{"A7", "1"}}, {}, {{47, "222"}, {48, "Bo"}, {50, ""}, {51, ""}}},
      {"ES", 2, 1, {{"A12", "Y"}}, {}, {{11, kLeftAlone}, {14, ""}, {26, "PO Box 9"}}},
      {"ES", 2, 1, {{"A1008", "5"}}, {}, {{9, kLeftAlone}, {10, ""}, {20, ""}, {30, ""}}},
      {"ES", 1, 1, {{"A7", "Y"}, {"A12", "Y"}}, {}, {{17, ""}, {55, ""}, {52, "PO Box 9"}}},
  });
}

TEST(Loader3, QualifyingChildren) {
  // The first child fills the odd fields and the second the even ones. The child with "N" in A929
  // is passed over, so "Di Roe" moves up to second. A "B" marks both boxes for a child born in
  // 1972 (23 in 1995), just the lower one for 1971 (24) and neither for 1977 (18).
  Check({
      {"EIC",
       1,
       1,
       {{"D2", "Doe"},
        {"E42", "Cy"},
        {"A116", "Q"},
        {"C1339", "110195"},
        {"A520", "Y"},
        {"B25", "13"},
        {"E4", "No"},
        {"A929", "N"},
        {"E5", "Di"},
        {"E156", "Roe"},
        {"A930", "B"},
        {"C5", "010172"},
        {"E6", "Ed"},
        {"A931", "D"}},
       {},
       {{3, "Cy Q. Doe"},
        {5, "95"},
        {9, kLeftAlone},
        {11, "   11/95"},
        {15, "F"},
        {4, "Di Roe"},
        {6, "72"},
        {8, "X"},
        {10, "X"},
        {17, kLeftAlone}}},
      {"EIC",
       1,
       1,
       {{"E4", "Di"},
        {"A929", "B"},
        {"C4", "010171"},
        {"E5", "Ed"},
        {"A930", "B"},
        {"C5", "010177"}},
       {},
       {{7, kLeftAlone}, {9, "X"}, {8, kLeftAlone}, {10, kLeftAlone}}},
  });
}

TEST(Loader3, HouseholdEmployment) {
  // Page 2 is printed when A969 is yes and skipped otherwise. A966 then decides between box 45
  // with the town and box 44 with a cleared field 49.
  Check({
      {"SCHH", 1, 1, {{"A967", "Y"}}, {}, {{4, "X"}, {7, kLeftAlone}, {18, "X"}}},
      {"SCHH", 1, 1, {{"A969", "Y"}}, {}, {{5, "X"}, {7, "X"}, {9, "X"}, {19, ""}}},
      {"SCHH", 2, 1, {}, {}, {{4, kLeftAlone}}, true},
      {"SCHH",
       2,
       1,
       {{"A969", "Y"}, {"A298", "Y"}, {"A299", "Y"}, {"A300", "Y"}, {"B38", "DC"}, {"A966", "Y"}},
       {},
       {{7, "X"}, {9, "Washington D.C."}, {13, kLeftAlone}, {41, ""}, {45, "X"}, {48, "Town"}}},
      {"SCHH",
       2,
       1,
       {{"A969", "Y"}, {"A300", "Y"}},
       {},
       {{4, "X"}, {13, ""}, {14, kLeftAlone}, {44, "X"}, {49, ""}}},
  });
}

TEST(Loader3, EmployeeExpenses) {
  // Each instance reads its own cells and amounts. The 10 in 493 does not save page 2 of the
  // second instance from being skipped, while 542 and 544 do get it printed.
  Check({
      {"21EZ",
       1,
       2,
       {{"A222", "N"}, {"A225", "Y"}},
       {},
       {{1, "Al"}, {16, "X"}, {17, kLeftAlone}, {18, kLeftAlone}, {21, "X"}}},
      {"2106", 1, 1, {{"A190", "S"}}, {}, {{1, "Bo"}, {2, "222"}}},
      {"2106", 1, 2, {{"A211", "S"}}, {}, {{1, kLeftAlone}}},
      {"2106", 1, 2, {{"A211", "J"}}, {}, {{1, "Al"}}},
      {"2106", 2, 2, {}, {{493, 10}}, {{26, kLeftAlone}}, true},
      {"2106",
       2,
       1,
       {{"A203", "N"}, {"A207", "S"}},
       {{498, 10}},
       {{17, "X"}, {21, "X"}, {23, "X"}, {24, kLeftAlone}, {26, "0"}, {63, ""}, {64, kLeftAlone}}},
      {"2106",
       2,
       2,
       {},
       {{542, 75}, {544, 900}},
       {{9, kLeftAlone}, {10, "75"}, {26, "900"}, {27, kLeftAlone}, {28, ""}}},
      {"BUH11", 1, 1, {{"A190", "J"}}, {}, {{1, "Bo"}}},
      {"BUH21", 1, 1, {}, {}, {{1, "Al"}}},
  });
}

TEST(Loader3, ForeignTaxCredit) {
  // The first instance takes its category, country and amount from A180, D80 and C310, the second
  // from A182, D84 and C312.
  Check({
      {"1116",
       1,
       2,
       {{"A182", "2"}, {"D84", "Peru"}, {"D88", "Mali"}, {"C312", "9000"}},
       {{3407, 950}, {38, 950}},
       {{6, "X"},
        {25, "950"},
        {26, kLeftAlone},
        {27, "950"},
        {37, kLeftAlone},
        {39, "9000   "},
        {46, ""},
        {60, "X"}}},
      {"1116",
       1,
       1,
       {{"A180", "7"}, {"D80", "Peru"}, {"C310", "1200"}, {"A188", "1"}},
       {{3407, 950}},
       {{5, "X"}, {26, "1200   "}, {38, ""}, {46, kLeftAlone}, {61, "X"}}},
      {"1116", 2, 1, {}, {}, {{4, kLeftAlone}, {24, ""}, {26, ""}}},
      {"1116", 2, 3, {{"A185", "Y"}}, {}, {{9, ""}, {15, "LSD"}, {24, kLeftAlone}}},
  });
}

TEST(Loader3, Farm) {
  // The small amounts add up to 1 + 2 + 3 + 4 + 5 + 6 = 21, too many for the lines, so one
  // reference carries the sum. The 200 of C1578 is kept apart as a negative "263A" line, and 21 -
  // 200 = -179 is the amount in 349.
  const Cells five_expenses = {{"C2497", "1"}, {"C2498", "2"},   {"C2499", "3"}, {"C2500", "4"},
                               {"C1793", "5"}, {"C1578", "200"}, {"C2501", "6"}, {"A1024", "1"}};
  Check({
      {"SCHF",
       1,
       1,
       {{"A1011", "J"},
        {"A1013", "N"},
        {"C2497", "050"},
        {"C2034", "70"},
        {"E22", "Twine"},
        {"A1022", "Y"}},
       {{3201, 30}, {2401, -500}, {2501, -100}},
       {{1, "Al & Bo"},
        {5, "X"},
        {9, "X"},
        {48, FitTo("Twine", 21)},
        {49, "70     "},
        {51, "AMORT. FROM 4562"},
        {52, "30"},
        {66, "PAL"},
        {67, "-100"},
        {68, "X"}}},
      {"SCHF",
       1,
       1,
       five_expenses,
       {{349, -179}},
       {{48, kSeeStatement}, {49, " 21"}, {51, kLeftAlone}, {63, FitTo("263A", 18)}, {64, "-200"}}},
      {"SCHF", 1, 1, {{"A1018", "A"}, {"A1021", "Y"}}, {}, {{6, "X"}, {22, ""}, {23, "X"}}},
      {"SCHF", 2, 1, {{"A1018", "A"}, {"C2458", "5"}, {"C2460", "7"}}, {}, {{3, "12"}}},
      {"SCHF", 2, 1, {{"A1011", "S"}}, {}, {{1, "Bo"}, {3, ""}, {20, ""}}, true},
  });
}

TEST(Loader3, ShortForms) {
  // The SE2 pair brackets a limit: 400 marks nothing, 401 marks box 3. On 4255 a rate typed as a
  // number gets a percent sign with its blank kept, one that is no number writes nothing, and a
  // computed 0.0667 becomes 6.67%.
  Check({
      {"SE2", 1, 1, {{"A1032", "Y"}}, {{385, 400}}, {{3, kLeftAlone}}},
      {"SE2", 1, 2, {{"A1033", "Y"}}, {{415, 401}}, {{3, "X"}}},
      {"SCHR", 1, 1, {{"A1026", "Y"}, {"A1028", "N"}, {"A547", "N"}}, {}, {{13, "Al & Bo"}}},
      {"SCHR", 1, 1, {{"A1026", "Y"}, {"A547", "N"}}, {}, {{6, "X"}, {13, "Bo"}}},
      {"SCHR",
       1,
       1,
       {{"A1026", "Y"}, {"A1028", "N"}, {"A547", "Y"}},
       {},
       {{12, "X"}, {13, kLeftAlone}}},
      {"1310", 1, 1, {}, {}, {{1, "1995"}, {13, kLeftAlone}}},
      {"1310",
       1,
       2,
       {{"A12", "Y"},
        {"G53", "Ames"},
        {"B204", "IA"},
        {"D70", "50010"},
        {"A946", "C"},
        {"A948", "Y"}},
       {},
       {{12, "Ames, IA  50010"}, {15, "X"}, {17, "X"}, {18, "X"}, {21, kLeftAlone}, {23, "X"}}},
      {"4255",
       1,
       1,
       {{"H46", "Press"},
        {"H48", "Kiln"},
        {"A290", "1"},
        {"B120", "10"},
        {"B122", " 10"},
        {"B124", "ab"}},
       {{866, 0.0667_amt}, {878, -0.05_amt}, {882, 0.4_amt}},
       {{3, "Press; Non-Recovery Property"},
        {4, kLeftAlone},
        {5, "Kiln; Recovery Property"},
        {7, kLeftAlone},
        {8, "10%"},
        {9, " 10%"},
        {10, kLeftAlone},
        {24, "6.67%"},
        {26, "-5%"},
        {46, "40%"}}},
  });
}

TEST(Loader3, ListsFollowTheLinesOfTheForm) {
  TestReturn ret;
  for (const int cell : {2497, 2498, 2499, 2500, 2034, 1793, 1578}) ret.block.C.Set(cell, "1");
  ItemizeLines(ret, {{"SCHF1", {1}}, {"SCHF2", {9}}, {"SCHF3", {4, 5, 6, 7, 27, 28, 29}}},
               form::kScheduleF);
  ret.LoadPage(Loader3Main, "SCHF", 1);
  EXPECT_EQ(TakeStatementOrder(ret),
            "SCHF2:9, SCHF3:4, SCHF3:7, SCHF3:27, Line 34, SCHF3:29, SCHF1:1");

  ret.Set({{"A187", "Y"}, {"C2533", "1"}, {"C2537", "2"}});
  ItemizeLines(
      ret,
      {{"1116GEN", {3, 4, 5, 6, 7, 9, 10}}, {"1116GENA", {1}}, {"11161", {1}}, {"11162", {1}}});
  ret.LoadPage(Loader3Main, "1116", 1, 1, 1);
  EXPECT_EQ(TakeStatementOrder(ret),
            "1116GEN:3, Line 3b, 1116GEN:5, 11161:1, 1116GEN:7, 1116GEN:9, 1116GENA:1");
  // The second instance writes its own list and repeats none of those of the first.
  ret.LoadPage(Loader3Main, "1116", 1, 1, 2);
  EXPECT_EQ(TakeStatementOrder(ret), "11162:1");
}

TEST(Loader3, ASkippedPageStillWritesItsLists) {
  TestReturn ret;
  // Neither page has entries, so both are skipped, yet their lists must still go out. List 21062
  // stays behind because the second instance uses 21064. The order is read once after both loads,
  // so it holds the lists of both.
  ItemizeLines(ret, {{"SCHH2", {1}}, {"21062", {1}}, {"21064", {1}}});
  ret.LoadPage(Loader3Main, "SCHH", 2);
  ret.LoadPage(Loader3Main, "2106", 2, 1, 2);
  EXPECT_EQ(TakeStatementOrder(ret), "SCHH2:1, 21064:1");
}

}  // namespace
}  // namespace tax95
