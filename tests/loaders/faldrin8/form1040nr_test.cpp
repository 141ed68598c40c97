// Form 1040NR. The blocks that it shares with Form 1040 are tested there; here, their fields.
#include "loaders/faldrin8/loader8.h"
#include "support/list_items.h"
#include "support/page_cases.h"
#include "support/statement_order.h"

namespace tax95 {
namespace {

void CheckPage(int page, const std::vector<PageCase>& cases) {
  CheckPageCases(Loader8Main, "40NR", page, cases, kReturn1040NR);
}

// Returns a step for PageCase's prepare, which runs later, so count is captured by value. The
// first item has term "L" and must not take a row on this page; the "N" items after it are the
// sales that the tests count.
auto WithSales(int count) {
  return [=](TestReturn& test) {
    using namespace gain_item;
    test.AddItem(kGainList, {{kDescription, "For Schedule D"}, {kSalesPrice, "1"}, {kTerm, "L"}});
    for (int sale = 0; sale < count; ++sale) {
      test.AddItem(kGainList, {{kDescription, "Bond"},
                               {kAcquired, "010290"},
                               {kSold, "030495"},
                               {kSalesPrice, "900"},
                               {kCost, "1000"},
                               {kTerm, "N"}});
    }
  };
}

// A blank line that a preparer left with a price of 0, ahead of the sales.
auto WithZeroItemFirst(int sales) {
  // With five sales this makes six items of term "N". Were the empty one counted, the page would
  // refer to a statement instead of listing the sales, so the case fails if a price of 0 takes a
  // row.
  return [=](TestReturn& test) {
    using namespace gain_item;
    test.AddItem(kGainList, {{kSalesPrice, "0"}, {kTerm, "N"}});
    WithSales(sales)(test);
  };
}

auto WithIncome(const std::vector<std::string>& descriptions) {
  // The capture copies the vector itself, although the parameter is a reference. That matters
  // because the callers pass a temporary list, which is gone by the time the step runs.
  return [=](TestReturn& test) {
    for (const std::string& description : descriptions) {
      test.AddItem(kNonresidentIncomeList, {{nonresident_item::kDescription, description}});
    }
  };
}

// The whole set of touched fields is compared, so a write to a field not listed here fails too,
// and pages 4 and 6 must stay as they were. Each page gets a new TestReturn, which keeps the
// effects of one page out of the next.
TEST(Form1040NR, ABlankReturnTouchesOnlyTheseFields) {
  const std::map<int, TextsByField> pages = {
      {1,
       {{6, "X"},
        {12, "       SAME"},
        {13, "       SAME"},
        {18, "X"},
        {19, "X"},
        {71, ""},
        {73, ""},
        {90, " 0"}}},
      {2, {{12, "X"}, {69, ""}}},
      {3, {{23, ""}, {24, ""}, {25, ""}}},
      {4, {}},
      {5, {{5, "X"}, {7, "X"}, {22, "X"}, {46, "X"}, {50, "X"}, {52, "X"}, {58, "X"}, {65, "X"}}},
      {6, {}}};
  for (const auto& [page, touched] : pages) {
    TestReturn test;
    EXPECT_EQ(test.LoadPage(Loader8Main, "40NR", page), "TIBROLAN.Exe");
    EXPECT_EQ(test.TouchedFields(), touched) << "page " << page;
  }
}

// Amount 1149 picks the group of boxes: 3 marks fields 22 and 23, 4 marks 25 and 26, and 6 marks
// 30. The third box of a group depends on the exemption, so 24 and 32 stay alone where it is
// missing. The two dependents share the single last name in D2, hence "Bo Roe". Where two entries
// compete for one line, such as the 100 in C130 and the 5 in C131, the page refers to a statement
// and the text field beside it is emptied.
TEST(Form1040NR, Page1) {
  CheckPage(
      1,
      {
          {.name = "an address abroad",
           .cells = {{"H155", "1 Rue Haute"},
                     {"G20", "Laval"},
                     {"B43", "QC"},
                     {"D403", "H7A 1B2"},
                     {"F38", "Canada"}},
           .expected =
               {{13, "1 Rue Haute"}, {14, kLeftAlone}, {15, "Laval, QC  H7A 1B2"}, {17, "Canada"}}},
          {.name = "married, with the spouse's exemption",
           .amounts = {{1149, 4}},
           .expected = {{18, kLeftAlone}, {25, "X"}, {26, "X"}, {27, "X"}}},
          {.name = "without it",
           .status = kMarriedSeparate,
           .amounts = {{1149, 3}},
           .expected = {{22, "X"}, {23, "X"}, {24, kLeftAlone}}},
          {.name = "a widow whom another claims",
           .cells = {{"A5", "Y"}, {"B2", "94"}},
           .amounts = {{1149, 6}},
           .expected = {{30, "X"}, {31, "94"}, {32, kLeftAlone}}},
          {.name = "dependents",
           .cells = {{"D2", "Roe"}, {"E4", "Al"}, {"E5", "Bo"}, {"B8", "14"}, {"A14", "Y"}},
           .expected = {{34, "Al Roe"}, {37, "12"}, {39, "Bo Roe"}, {42, "CN"}, {57, "X"}}},
          {.name = "a scholarship",
           .person_amounts = {{28, 1500}},
           .expected = {{59, Spaces(9) + EndToEnd("SCH", "1,500", 18)}}},
          {.name = "two parts of the wages",
           .amounts = {{674, 1}, {820, 1}},
           .expected = {{59, kSeeStatement}}},
          {.name = "a loss entered and one more other income do not fit",
           .cells = {{"C130", "100"}, {"C131", "5"}},
           .expected = {{79, kSeeStatement}, {80, ""}, {81, kLeftAlone}}},
          {.name = "the one other income",
           .cells = {{"C130", "100"}},
           .expected = {{80, EndToEnd("Net Operating Loss Deduction", "100", 38)},
                        {81, kLeftAlone}}},
          {.name = "the exclusion",
           .amounts = {{697, 70}, {2668, 1}},
           .expected = {{80, EndToEnd("Exclusion(s)-Form 2555 (", "70)", 38)}}},
          {.name = "statements",
           .cells = {{"C131", "1"}, {"C132", "1"}, {"C149", "1"}},
           .expected = {{79, kSeeStatement}, {80, ""}, {92, "Stmt Attchd"}}},
          {.name = "marks",
           .cells = {{"A453", "Y"}, {"C1373", "1"}},
           .amounts = {{261, 1}, {1038, 4}, {1045, 4}},
           .expected = {{67, "CGD"}, {69, "Form 4684"}, {87, "DB"}, {88, "X"}}},
      });
}

TEST(Form1040NR, NamesAFlaggedForm2106BesideTheWages) {
  TestReturn test;
  test.Set({{"A212", "Y"}});
  test.SetAmounts({{3816, 70}});
  // The page is set up by hand, since LoadPage would leave the untouched marker in field 59.
  // Starting from an empty field shows the exact layout: 23 spaces, then the form's name and its
  // amount in the next 23 columns.
  test.block.FormCode = "40NR";
  test.block.PageNumber = 1;
  test.block.FieldText(59) = "";
  Loader8Main(test.ctx);
  test.ExpectFields({{59, Spaces(23) + EndToEnd("Form 2106", "70", 23)}});
}

// The sign of amount 57 matters: 9 marks field 26, while -2 leaves it alone. The third case has a
// credit in amount 57 but no form number to print, so field 27 is emptied rather than left with
// old text.
TEST(Form1040NR, Page2) {
  CheckPage(2, {
                   {.name = "credits",
                    .cells = {{"A5", "Y"}, {"C153", "1"}, {"C155", "1"}, {"C156", "40"}},
                    .amounts = {{57, 9}, {1406, 4}, {730, 5}, {663, 1}, {371, 1}},
                    .expected = {{7, "X"},
                                 {15, "X"},
                                 {19, "AMT"},
                                 {21, "AMT"},
                                 {24, "X"},
                                 {26, "X"},
                                 {27, "6765/3468"},
                                 {29, EndToEnd("FNS", "40", 27)}}},
                   {.name = "a first credit form without a number",
                    .cells = {{"C542", "1"}, {"C952", "1"}},
                    .amounts = {{57, 2}},
                    .expected = {{27, ""}}},
                   {.name = "no credit", .amounts = {{57, -2}}, .expected = {{26, kLeftAlone}}},
                   {.name = "taxes and payments",
                    .cells = {{"C157", "1"}, {"C163", "30"}, {"C2449", "7"}, {"C524", "1"}},
                    .amounts = {{1231, 1}, {72, 1}, {78, 1}},
                    .expected = {{34, "X"},
                                 {40, "NO"},
                                 {44, EndToEnd("453(l)(2)", "30", 23)},
                                 {46, "X"},
                                 {52, "X"},
                                 {61, EndToEnd("93 OBRA Inst.", "7", 21)},
                                 {65, "WAIVER"}}},
               });
}

// Entries of the same kind are added before they are printed: 100 and 20 make one Cash/Check line
// of 120. A single K-1 gift has its own line, field 7, but together with a cash gift it no longer
// fits, so field 6 refers to a statement and field 7 is left alone. Field 13 does the same for two
// expenses.
TEST(Form1040NR, Page3) {
  CheckPage(3,
            {
                {.name = "one entry of each kind",
                 .cells = {{"C1588", "100"}, {"C1589", "20"}, {"C1617", "55"}},
                 .amounts = {{3812, 300}, {1778, 9}, {173, 1}, {3813, 1}, {3814, 2}, {1799, 400}},
                 .expected = {{6, EndToEnd("Cash/Check", "120", 19)},
                              {13, EndToEnd("Form 2106 Amount", "300", 30)},
                              {17, EndToEnd("Investment Expense", "55", 30)},
                              {18, EndToEnd("K-1 Portfolio Ded.", "9", 30)},
                              {23, kLeftAlone},
                              {27, EndToEnd("Handicapped Expenses", "3", 45)},
                              {28, EndToEnd("Estate Tax Deduction", "400", 45)}}},
                {.name = "gifts from a K-1",
                 .amounts = {{1776, 8}},
                 .expected = {{6, kLeftAlone}, {7, EndToEnd("From K-1(s)", "8", 19)}}},
                {.name = "two of each",
                 .cells = {{"C1588", "1"}},
                 .amounts = {{1770, 1}, {3526, 1}, {3811, 1}},
                 .expected = {{6, kSeeStatement}, {7, kLeftAlone}, {13, kSeeStatement}}},
            });
}

// Each sale takes seven fields, so the first row is 97 to 103 and the fifth is 125 to 131. Field
// 130 is therefore the loss of the fifth sale, 1,000 - 900 = 100, and not a total; 132 lies past
// the last row. A sixth sale sends the whole list to a statement, and no row is filled in part. An
// income item without a description does not count, so "Prize" is still the only one.
TEST(Form1040NR, Page4) {
  CheckPage(4, {
                   {.name = "one other income",
                    .prepare = WithIncome({"", "Prize"}),
                    .expected = {{78, "Prize"}}},
                   {.name = "two",
                    .prepare = WithIncome({"Award", "Prize"}),
                    .expected = {{78, kSeeStatement}}},
                   {.name = "five sales fit",
                    .prepare = WithSales(5),
                    .expected = {{97, FitTo("Bond", 14)},
                                 {98, "01/02/90"},
                                 {99, "03/04/95"},
                                 {100, "900    "},
                                 {101, "1000   "},
                                 {102, "100"},
                                 {103, "0"},
                                 {130, "100"},
                                 {132, kLeftAlone}}},
                   {.name = "an item of nothing takes no row",
                    .prepare = WithZeroItemFirst(5),
                    .expected = {{97, FitTo("Bond", 14)}, {98, "01/02/90"}, {130, "100"}}},
                   {.name = "six do not",
                    .prepare = WithSales(6),
                    .expected = {{97, kSeeStatement}, {98, kLeftAlone}}},
               });
}

// Many questions have a pair of boxes, and a blank return marks the second: 5, 7, 46 and 58. The
// answers given here mark the first instead: 4, 6, 45 and 57. The number in B49 picks the service
// center's address, and a number without an address, such as 12, must leave field 67 alone.
TEST(Form1040NR, Page5) {
  CheckPage(5, {
                   {.name = "answers",
                    .cells = {{"A612", "Y"},
                              {"A620", "1"},
                              {"G131", " x"},
                              {"C1679", "0"},
                              {"D407", "x"},
                              {"A614", "Y"},
                              {"B49", "3"}},
                    .expected = {{4, "X"},
                                 {6, "X"},
                                 {22, "X"},
                                 {45, "X"},
                                 {51, "X"},
                                 {57, "X"},
                                 {67, "Andover, MA  05501"}}},
                   {.name = "an unknown service center",
                    .cells = {{"B49", "12"}},
                    .expected = {{67, kLeftAlone}}},
               });
}

TEST(Form1040NR, ListsFollowTheLinesOfTheForm) {
  TestReturn ret;
  ret.block.ReturnFormType = kReturn1040NR;
  ItemizeLines(ret, {{"10403", {4, 5, 11, 12}},
                     {"10404", {7, 8, 11, 20, 22}},
                     {"10405", {1}},
                     {"10406", {4, 5, 11}},
                     {"IRA", {1}},
                     {"IRA1", {1}},
                     {"NR1", {1, 2, 3, 8}}});
  ret.LoadPage(Loader8Main, "40NR", 1);
  EXPECT_EQ(TakeStatementOrder(ret),
            "10403:4, IRA:1, 10403:5, 10403:11, 10404:7, 10404:11, IRA1:1, NR1:1, 10404:22");
  ret.LoadPage(Loader8Main, "40NR", 2);
  // Nothing from page 1 may appear here, so this also relies on the first TakeStatementOrder
  // having emptied the record.
  EXPECT_EQ(TakeStatementOrder(ret), "10405:1, NR1:2, 10406:4, NR1:3, 10406:5");
}

}  // namespace
}  // namespace tax95
