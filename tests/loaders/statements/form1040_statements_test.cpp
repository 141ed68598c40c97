// Statements 1 to 9 and 62.
#include "loaders/statements/need_tests.h"
#include "loaders/statements/statement.h"
#include "platform/number_text.h"
#include "support/list_items.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;
using Form1040Statements = ReturnTest;

const std::string kRule(74, '-');

// What stands below the rule of the first title block.
Lines Body(TestReturn& test) {
  const Lines lines = test.StatementLines();
  const auto rule = std::ranges::find(lines, kRule);
  // The search stops at the first rule, so titles repeated on later pages stay in the result.
  // Without a rule the result is empty, because rule + 1 would step past the end.
  return rule == lines.end() ? Lines() : Lines(rule + 1, lines.end());
}

// The list is taken by value, so the caller's lines stay as they are. The total is compared as
// text and not added up here: each caller has to pass the sum already formatted.
Lines WithTotal(Lines lines, const std::string& total) {
  lines.insert(lines.end(),
               {EndToEnd("", "-----------"), EndToEnd("", total), EndToEnd("", "===========")});
  return lines;
}

// Names go into consecutive E cells from E4 on, so Children(6) fills E4 to E9. A name with a
// leading blank can be passed to check that it still counts as a child.
Cells Children(int count, const std::string& name = "Kim") {
  Cells cells;
  for (int child = 0; child < count; ++child) cells["E" + IntText(4 + child)] = name;
  return cells;
}

// Most limits are bracketed by a count that just fits and the next one: six children fit on the
// 1040, five on the 1040NR and seven on the 1040A.
TEST(Form1040NeedTests, CompareTheCountWithTheRoomOfTheForm) {
  // In the rows for statement 4, a loss of 5 in C130 and the item in C131 fill the two places of
  // the 1040. Amount 4295 adds a third line when it differs from C130: 5 adds none, while 6 and 4
  // both do.
  const struct {
    int number, form;
    Cells cells;
    AmountsByNumber amounts;
    bool needed;
  } cases[] = {
      {1, kReturn1040, Children(6), {}, false},
      {1, kReturn1040, Children(7), {}, true},
      {1, kReturn1040NR, Children(5), {}, false},
      {1, kReturn1040NR, Children(6), {}, true},
      {1, kReturn1040, Children(7, " Kim"), {}, true},
      {1, kReturn1040NR, Children(6, " Kim"), {}, true},
      {7, kReturn1040A, Children(8, " Kim"), {}, true},
      {7, kReturn1040A, Children(7), {}, false},
      {7, kReturn1040A, Children(8), {}, true},
      {2, kReturn1040, {}, {}, false},
      {2, kReturn1040, {{"C2702", "1"}}, {}, true},
      {3, kReturn1040, {{"E76", "Payer without an amount"}}, {}, false},
      {3, kReturn1040, {{"C1366", "1"}}, {}, true},
      {4, kReturn1040, {{"C131", "1"}, {"C140", "1"}}, {{1525, 9}}, false},
      {4, kReturn1040NR, {{"C131", "1"}, {"C140", "1"}}, {}, true},
      // A loss that page 1 writes takes room, allowed or not, and so does one from Schedules K-1
      // that is smaller than the loss entered.
      {4, kReturn1040, {{"C130", "5"}, {"C131", "1"}, {"C132", "1"}}, {}, true},
      {4, kReturn1040, {{"C130", "0"}, {"C131", "1"}, {"C132", "1"}}, {}, false},
      {4, kReturn1040, {{"C130", "5"}, {"C131", "1"}}, {{4295, 5}}, false},
      {4, kReturn1040, {{"C130", "5"}, {"C131", "1"}}, {{4295, 6}}, true},
      {4, kReturn1040, {{"C130", "5"}, {"C131", "1"}}, {{4295, 4}}, true},
      {5, kReturn1040, {{"C148", "1"}}, {}, false},
      {6, kReturn1040A, {}, {{76, 1}}, false},
      {6, kReturn1040A, {}, {{76, 1}, {77, 1}}, true},
      {8, kReturn1040, {{"C149", "1"}}, {{3817, 9}}, false},
      {8, kReturn1040, {{"C149", "1"}, {"A192", "A"}}, {{3817, 9}}, true},
      {8, kReturn1040NR, {{"C152", "1"}}, {}, true},
      {9, kReturn1040, {{"C160", "1"}, {"C154", "0"}, {"C111", "1"}}, {}, false},
      {9, kReturn1040, {{"C160", "0"}, {"C154", "1"}}, {}, true},
  };
  for (int row = 0; const auto& c : cases) {
    // Statement numbers repeat in the table, so the trace gives the row, counted from 0, to tell a
    // failing case from its neighbours.
    SCOPED_TRACE(row++);
    TestReturn test;
    test.block.ReturnFormType = c.form;
    // The flag starts at 7, a value that neither outcome leaves behind. A call that forgot to
    // write the flag would therefore fail in the needed and in the unneeded cases.
    test.block.StatementFlags(c.number) = 7;
    test.Set(c.cells);
    test.SetAmounts(c.amounts);
    EXPECT_EQ(TestSup1(test.ctx, c.number), c.needed);
    EXPECT_EQ(test.block.StatementFlags(c.number), AsFlag(c.needed));
    // The need test and the printing happen in the same call, so an unneeded statement must leave
    // no line at all.
    EXPECT_EQ(test.StatementLines().empty(), !c.needed);
  }
}

TEST_F(Form1040Statements, ThePracticeCanTurnOffTheIncomeDetail) {
  // C2587 and C1311 are the amounts that the W-2 and distribution tests below also fill. With them
  // present, the false results come from setup field 77 and not from an empty return.
  Set({{"C2587", "100"}, {"C1311", "100"}});
  block.SetupFields.Set(77, "Y");
  EXPECT_FALSE(TestSup1(ctx, statement::kW2Detail));
  EXPECT_FALSE(TestSup1(ctx, statement::kRetirementDistributions));
  EXPECT_THAT(ChannelText(), IsEmpty());
}

TEST_F(Form1040Statements, Dependents) {
  block.ReturnFormType = kReturn1040NR;
  // Six names are one more than the 1040NR holds, the smallest number that brings the statement
  // out.
  Set(Children(6));
  // D2 is the surname for each child without one of its own. The first child has a number, so the
  // SSN column shows it with hyphens, and the 12 in B7 is printed as it stands.
  Set({{"D2", "Smith"}, {"A951", "Q"}, {"D12", "123456789"}, {"D13", "Son"}, {"B7", "12"}});
  // E156 replaces the surname for the second child alone. This child has no number, so the SSN
  // column shows the birth month, 11/95, and 13 in the months column is printed as MX.
  Set({{"E156", "Lee"}, {"C5", "110195"}, {"D15", "Daughter"}, {"B8", "13"}});
  // The third child has no number either, but the date 10/31/95 leaves the column blank, where
  // 11/01/95 was shown above. The fourth has both a date and a number, and the number wins. The 14
  // in B9 becomes CN.
  Set({{"C6", "103195"}, {"B9", "14"}, {"C7", "120195"}, {"D18", "987654321"}});
  ASSERT_TRUE(TestSup1(ctx, statement::kDependents));
  EXPECT_THAT(
      StatementLines(),
      ElementsAre("Form 1040NR - Page 1", "Line 7c - Dependents", "",
                  "Name                                    SSN      Relationhip  Months", kRule,
                  "Kim Q. Smith                        123-45-6789  Son             12",
                  "Kim Lee                                11/95     Daughter        MX",
                  "Kim Smith                                                        CN",
                  "Kim Smith                           987-65-4321", "Kim Smith", "Kim Smith"));
}

TEST_F(Form1040Statements, W2Detail) {
  block.ReturnFormType = kReturn1040EZ;
  Set({{"D332", "Acme"}, {"A1045", "T"}, {"A1046", "C"}, {"C2587", "30000"}, {"B222", "31000"}});
  Set({{"C2588", "32000"}, {"C2589", "4000"}, {"B223", "1922"}, {"B224", "464"}});
  Set({{"C2590", "900"}, {"C2591", "80"}});
  // The second employer has just gross wages and social security tax. Its blank cells print as 0,
  // and the totals still add up by column: 30,000 + 500 = 30,500 and 1,922 + 31 = 1,953.
  Set({{"D334", "Bakery"}, {"A1053", "S"}, {"C2597", "500"}, {"B231", "31"}});
  ASSERT_TRUE(TestSup1(ctx, statement::kW2Detail));
  EXPECT_THAT(
      StatementLines(),
      ElementsAre("Form 1040EZ - Page 1", "W-2 Detail Information",
                  "                    Gross   SS      Med    --------- Taxes Withheld ------",
                  "Source       T/S C  Wages  Wages   Wages   Fed    SS   Med   State   Local",
                  kRule,
                  "Acme           T C   30000  31000  32000   4000   1922   464    900     80",
                  "Bakery         S       500      0      0      0     31     0      0      0",
                  "                  -------- ------ ------ ------ ------ ----- ------ ------",
                  "                     30500  31000  32000   4000   1953   464    900     80",
                  "                  ======== ====== ====== ====== ====== ===== ====== ======"));
}

TEST_F(Form1040Statements, DistributionsAreListedWithOrWithoutAWithholdingRecord) {
  block.FilingStatus = kMarriedJoint;
  // The typed 0 in C1312 is an answer and prints as "0.", whereas a blank taxable amount, as for
  // "Her IRA", leaves its column empty.
  Set({{"E76", "Pension"}, {"A473", "T"}, {"A474", "P"}, {"C1311", "9000"}, {"C1312", "0"}});
  Set({{"E78", "Her IRA"}, {"A481", "S"}, {"A482", "*"}, {"C1321", "2000"}, {"C1227", "1"}});
  Set({{"E79", "His IRA"}, {"A485", "T"}, {"A486", "*"}, {"C1326", "1500"}});
  SetAmounts({{1470, 999}, {1482, 1200}});
  // Records belong to payers by position, not by order of use. The second, with 777, has no payer
  // and is neither listed nor added, so the withholding total is 1,000 + 200 = 1,200; the fourth
  // payer has no record and prints blanks.
  AddForm(form::kRetirementWithholding, "C1313 C1314 C1315",
          {{"1000", "", "5"}, {"777"}, {"200", "30"}});
  // The statement reads the withholding copies but must leave the caller's current copy selected,
  // so the index is set to 4 here and compared again at the end.
  block.FormIdx = 4;
  ASSERT_TRUE(TestSup1(ctx, statement::kRetirementDistributions));
  EXPECT_EQ(StatementLines().at(1), "Line 15 & 16 - IRA/Pension Distributions");
  EXPECT_THAT(
      Body(*this),
      ElementsAre("Pension              T   P      9,000         0.    1,000       0.       5",
                  "Her IRA              S   *      2,000                 200       30      0.",
                  "His IRA              T   *      1,500      1,500",
                  "Total from Form 8606                       1,200",
                  "                            --------- ---------- -------- -------- -------",
                  "                               12,500      2,700    1,200       30       5",
                  "                            ========= ========== ======== ======== ======="));
  EXPECT_EQ(block.FormIdx, 4);
}

// A cost of 26,000 at age 57 excludes 100 a month; only 500 of it is still to be recovered.
TEST(AnnuityOnTheStatement, IsTaxedAsOnTheReturn) {
  // For the 1990 start, twelve months would exclude 1,200, but the 500 still to be recovered is
  // the limit: 12,000 - 500 = 11,500. For the 1987 start the limit does not apply, which gives
  // 12,000 - 1,200 = 10,800. A typed amount goes before either result, and with no worksheet and
  // nothing typed the column stays blank.
  const struct {
    std::string starting_date, typed, taxable;
  } cases[] = {{"030190", "", "11,500"},
               {"010187", "", "10,800"},
               {"030190", "7000", " 7,000"},
               {"", "", "      "}};
  for (const auto& c : cases) {
    TestReturn test;
    test.Set({{"A478", "S"}, {"C1316", "12000"}, {"C1317", c.typed}});
    if (!c.starting_date.empty()) {
      // The payer stands in the second place, C1316, so an empty first record is needed to bring
      // the worksheet into the same position.
      test.AddForm(form::kAnnuityWorksheet, "B109 C2105 C2107 C1571",
                   {{}, {"57", c.starting_date, "26000", "25500"}});
    }
    TestSup1(test.ctx, statement::kRetirementDistributions);
    EXPECT_EQ(Body(test).at(0), TrimRight(Spaces(25) + "S     12,000     " + c.taxable));
  }
}

TEST_F(Form1040Statements, OtherIncome) {
  Set({{"C130", "1000"}, {"G4", "Jury duty"}, {"C132", "40"}});
  // The K-1 loss is what 4295 has beyond C130: 1,300 - 1,000 = 300. Form 8814 combines 500 and
  // 100, while the 9 in 1533 reaches no line. The total is -1,000 - 300 + 40 + 600 + 5,050 - 2,000
  // + 7 = 2,397.
  SetAmounts({{4295, 1300}, {1532, 500}, {1533, 9}, {443, 100}, {697, 2000}, {2668, 1}, {1777, 7}});
  SetPersonAmounts({{16, 5000}, {17, 50}});
  ASSERT_TRUE(TestSup1(ctx, statement::kOtherIncome));
  EXPECT_EQ(Body(*this), WithTotal({EndToEnd("Net operating loss", "-1,000"),
                                    EndToEnd("Net operating loss from K-1s", "-300"),
                                    EndToEnd("Jury duty", "40"), EndToEnd("Form 8814", "600"),
                                    EndToEnd("Gambling Winnings", "5,050"),
                                    EndToEnd("Exclusion(s) from Form 2555-EZ", "-2,000"),
                                    EndToEnd("Other Income from K-1's", "7")},
                                   "2,397"));
}

TEST_F(Form1040Statements, AlimonyKeepsTheNumberInItsColumnWithoutAName) {
  Set({{"F1", "Pat Doe"}, {"D48", "111223333"}, {"C146", "1200"}});
  // The second recipient has no name cell. Blanks take the place of the name, so that the number
  // stays below the first one and the line is still added to the total.
  Set({{"D50", "444556666"}, {"C148", "300"}});
  ASSERT_TRUE(TestSup1(ctx, statement::kAlimonyPaid));
  EXPECT_EQ(Body(*this), WithTotal({EndToEnd("Pat Doe                    111-22-3333", "1,200"),
                                    EndToEnd("                           444-55-6666", "300")},
                                   "1,500"));
}

TEST_F(Form1040Statements, AdjustmentsLeaveOutAnUnknownCode) {
  // No title belongs to code "9", so the 1 in C149 is missing from the lines and from the total:
  // 4,000 + 300 + 60 + 25 = 4,385.
  Set({{"A213", "A"}, {"A149", "9"}, {"C149", "1"}, {"A151", "5"}, {"C150", "60"}});
  Set({{"A155", "3"}, {"C152", "25"}});
  // A192 is blank here, so the 999 in 3817 does not appear, just as it does not count in the need
  // tests above.
  SetAmounts({{704, 4000}, {3817, 999}, {3818, 300}});
  block.PrintFlagB = kSet;
  ASSERT_TRUE(TestSup1(ctx, statement::kAdjustments));
  EXPECT_EQ(Body(*this),
            WithTotal({EndToEnd("Deduction from 2555", "4,000"), EndToEnd("QPA", "300"),
                       EndToEnd("501(c)18", "60"), EndToEnd("Reforestation", "25")},
                      "4,385"));
}

TEST_F(Form1040Statements, OtherTaxes) {
  block.ReturnFormType = kReturn1040NR;
  Set({{"C160", "1"}, {"C161", "2"}, {"C163", "4"}, {"C154", "8"}});
  // C111 and C162 share one line, 100 + 200 = 300. C154 is printed after it, so the lines do not
  // follow the order of the cell numbers.
  Set({{"A476", "Y"}, {"C111", "100"}, {"C162", "200"}});
  ASSERT_TRUE(TestSup1(ctx, statement::kOtherTaxes));
  EXPECT_EQ(StatementLines().at(1), "Line 51 - Total Tax");
  EXPECT_EQ(Body(*this), WithTotal({EndToEnd("Section 72(m)(5)", "1"), EndToEnd("EPP", "2"),
                                    EndToEnd("453(l)(3)", "4"), EndToEnd("Uncollected Tax", "300"),
                                    EndToEnd("453A(c)", "8")},
                                   "315"));
}

TEST_F(Form1040Statements, NonresidentIncomeTotalsItemsWithoutADescriptionToo) {
  using namespace nonresident_item;
  Set({{"B22", "25"}});
  AddItem(kNonresidentIncomeList,
          {{kDescription, "Prize"}, {kTaxWithheld, "300"}, {kAt30Percent, "1000"}});
  // This item has no description and gets no row, but its 5 is in the total, 300 + 5 = 305. It
  // does not make the statement needed either; the second described item below does.
  AddItem(kNonresidentIncomeList, {{kTaxWithheld, "5"}});
  EXPECT_FALSE(TestSup9(ctx, statement::kNonresidentIncome));
  AddItem(kNonresidentIncomeList,
          {{kDescription, "Award"}, {kAt10Percent, "70"}, {kFurtherAmount2, "8"}});
  ASSERT_TRUE(TestSup9(ctx, statement::kNonresidentIncome));
  EXPECT_THAT(
      StatementLines(),
      ElementsAre("Form 1040NR, Page 4", "Line 76 - Other Income", "",
                  "                  US Tax     10%       15%       30%       25%",
                  "Description        W/H       Tax       Tax       Tax       Tax", kRule,
                  "Prize                 300                        1,000",
                  "Award                           70                                       8",
                  "                 -------- -------- --------- --------- --------- ---------",
                  "Total                 305       70               1,000                   8",
                  "                 ======== ======== ========= ========= ========= ========="));
}

// Header and title take 12 lines, so the 40th item stands on line 52.
TEST(NonresidentIncomeStatement, CarriesASubtotalOverUnlessTheListEndsThere) {
  for (const int items : {40, 41}) {
    TestReturn test;
    for (int item = 0; item < items; ++item) {
      test.AddItem(kNonresidentIncomeList, {{nonresident_item::kDescription, "Prize"},
                                            {nonresident_item::kTaxWithheld, "1"}});
    }
    TestSup9(test.ctx, statement::kNonresidentIncome);
    const Lines lines = test.ChannelText();
    EXPECT_EQ(lines.at(53),
              items == 40 ? "Total                  40" : "Subtotal               40");
    EXPECT_EQ(std::ranges::count(lines, "Line 76 - Other Income"), items == 40 ? 1 : 2);
    // The last line is the closing double rule, so the sum is the one before it. It covers the
    // whole list, 41 and not 1, even when the items are spread over two pages.
    EXPECT_EQ(lines.at(lines.size() - 2), "Total                  " + IntText(items));
  }
}

}  // namespace
}  // namespace tax95
