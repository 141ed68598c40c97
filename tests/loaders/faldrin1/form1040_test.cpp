// Form 1040 and its relatives.
#include "loaders/faldrin1/loader1.h"
#include "platform/number_text.h"
#include "support/list_items.h"
#include "support/page_cases.h"
#include "support/statement_order.h"

namespace tax95 {
namespace {

using Form1040Family = ReturnTest;

// Gives the page a couple to name: both names, the spouse's number, the shared surname in D2 and
// two dates typed as six digits. C164 belongs to the filer and C532 to the spouse, so 031595
// prints as 03/15/95 and 070495 as 07/04/95. The cases about a death add A7 or A12 themselves, so
// the dates can stay in place for the cases where nobody died.
void NameTheCouple(TestReturn& test) {
  test.block.HeaderText(header::kNames) = "Al & Bo Roe";
  test.block.HeaderText(header::kTaxpayerName) = "Al Roe";
  test.block.HeaderText(header::kSpouseName) = "Bo Roe";
  test.block.HeaderText(header::kSpouseSsn) = "222-33-4444";
  test.Set({{"D2", "Roe"}, {"C164", "031595"}, {"C532", "070495"}});
}

// Fills the first slots of the dependents' list without a gap, from E4 and A33 upwards. No child
// gets a surname, so the 1040 and 1040A have to take Roe from D2 and print "Kid1 Roe". The callers
// choose the count around the room on each form: six fit on the 1040, seven on the 1040A and five
// on page 2 of the 1040X.
Cells Children(int count) {
  Cells cells = {{"D2", "Roe"}, {"A173", "1"}, {"A174", "Y"}};
  for (int child = 0; child < count; ++child) {
    cells["E" + IntText(4 + child)] = "Kid" + IntText(child + 1);
    // The mark moves in step with the name, E4 with A33, E5 with A34 and so on. It matters on the
    // 1040X, where a child marked Y is left out of the list and one marked N is printed.
    cells["A" + IntText(33 + child)] = "N";
  }
  return cells;
}

// Builds a prepare step from entries of the setup. The date in header text 23 is put in each time,
// since the paid preparer's case expects 04/01/96 in field 82 and the self-prepared one expects
// that field emptied although the date is there.
auto WithSetup(const TextsByField& setup) {
  // The capture is by value on purpose: the callers pass a braced temporary, which is gone by the
  // time the returned step runs, so a captured reference would dangle.
  return [=](TestReturn& test) {
    test.block.HeaderText(23) = "04/01/96";
    for (const auto& [element, text] : setup) test.block.SetupFields.Set(element, text);
  };
}

// Pins the full set of fields that each page writes on an empty return. A field listed with an
// empty text was cleared by the page, which differs from one that is missing here and was not
// touched. Page 3 and the code "1040 " with a trailing blank match no page, so they touch nothing
// but still hand back to TIBROLAN. The 6400 on the EZ is the single filer's standard deduction of
// 3,900 plus one exemption of 2,500.
TEST(BlankReturn, TouchesOnlyTheseFields) {
  const struct {
    std::string code;
    int page;
    TextsByField touched;
  } cases[] = {
      {"1040",
       1,
       {{1, Spaces(75)}, {7, ""}, {15, "X"}, {23, "X"}, {69, ""}, {71, ""}, {79, ""}, {93, " 0"}}},
      {"1040", 2, {{19, "X"}, {62, ""}, {64, "NO"}, {82, ""}}},
      {"1040", 3, {}},
      {"1040 ", 1, {}},
      {"A", 1, {{4, ""}, {12, "X"}, {20, "X"}, {61, ""}, {63, ""}, {68, ""}}},
      {"A", 2, {{15, "X"}, {29, ""}, {31, ""}, {43, ""}}},
      {"EZ", 1, {{1, Spaces(75)}, {6, ""}, {19, "X"}, {20, "6400"}, {26, "NO"}, {35, ""}}},
  };
  for (const auto& c : cases) {
    // Each case gets a return of its own, because the comparison below is for equality and a field
    // written by an earlier page would make it fail.
    TestReturn test;
    EXPECT_EQ(test.LoadPage(Loader1Main, c.code, c.page), "TIBROLAN.Exe");
    EXPECT_EQ(test.TouchedFields(), c.touched) << c.code << " page " << c.page;
  }
}

// The dependents' rows on page 1 start at fields 27, 32, 36, 41, 45 and 50. In the case of the
// empty slot, E5 is blank, so Ana from slot E6 moves up to the second row and Di from E7 to the
// third. Ana's own surname Paz replaces Roe. Months left blank print as 12, and a typed 13 prints
// as MX.
TEST(Form1040, FilersAndDependents) {
  // The expected fields are a selection: a page also writes others, which BlankReturn pins.
  // kLeftAlone stands for a field the page must not write, while an empty text means that the page
  // must clear it, so the two can't be swapped.
  CheckPageCases(
      Loader1Main, "1040", 1,
      {
          {.name = "both died",
           .status = kMarriedJoint,
           .cells = {{"A7", "Y"}, {"A12", "1"}, {"A6", "Y"}, {"A11", "N"}, {"A14", "Y"}},
           .prepare = NameTheCouple,
           .expected = {{1, "DECEASED; Al & Bo Roe; 03/15/95, 07/04/95"},
                        {7, kLeftAlone},
                        {11, "X"},
                        {14, "X"},
                        {16, "X"},
                        {25, "X"},
                        {54, "X"}}},
          {.name = "separate, with a nonresident spouse",
           .status = kMarriedSeparate,
           .cells = {{"A159", "Y"}, {"D6", "NRA"}, {"A11", "Y"}, {"A5", "Y"}, {"C127", "900"}},
           .prepare = NameTheCouple,
           .expected = {{13, kLeftAlone},
                        {17, "X"},
                        {18, "Bo Roe"},
                        {23, kLeftAlone},
                        {25, "X"},
                        {26, "NRA"},
                        {78, "D"}}},
          {.name = "no status", .status = 0, .expected = {{15, "X"}}},
          {.name = "head of household",
           .status = kHeadOfHousehold,
           .cells = {{"D11", "Cy"}},
           .expected = {{19, "X"}, {20, FitTo("Cy", 15)}}},
          {.name = "widow",
           .status = kQualifyingWidow,
           .cells = {{"B2", "94"}},
           .expected = {{21, "X"}, {22, "94   "}}},
          {.name = "an empty slot leaves no gap",
           .cells = {{"D2", "Roe"},
                     {"E4", "John"},
                     {"A951", "Q"},
                     {"C4", "110195"},
                     {"D13", "Son"},
                     {"E6", " Ana"},
                     {"E157", "Paz"},
                     {"C6", "103195"},
                     {"B9", "13"},
                     {"E7", "Di"},
                     {"B10", "6"}},
           .expected = {{27, "John Q. Roe"},
                        {28, "   11/95"},
                        {29, FitTo("Son", 15)},
                        {30, "12"},
                        {32, "Ana Paz"},
                        {33, Spaces(15)},
                        {35, "MX"},
                        {39, "6"},
                        {41, kLeftAlone}}},
          {.name = "six fit",
           .cells = Children(6),
           .expected = {{41, "Kid4 Roe"}, {45, "Kid5 Roe"}, {50, "Kid6 Roe"}}},
          {.name = "one typed after a blank is listed and takes room",
           .cells =
               [] {
                 Cells cells = Children(6);
                 // This overwrites the entry that Children made in the first slot, so the count
                 // stays at six. The blank has to go from the printed name, and the child still
                 // takes the first row, which leaves Kid6 in the last one at field 50.
                 cells["E4"] = " Kid1";
                 return cells;
               }(),
           .expected = {{27, "Kid1 Roe"}, {50, "Kid6 Roe"}, {53, "12"}}},
          {.name = "seven with one typed after a blank do not fit",
           .cells =
               [] {
                 Cells cells = Children(7);
                 // Seven entries are one too many for the six rows only if the one with the
                 // leading blank is counted. If it were skipped, six would remain and the list
                 // would print on the page instead of going to a statement.
                 cells["E4"] = " Kid1";
                 return cells;
               }(),
           .expected = {{27, kSeeStatement}, {28, kLeftAlone}}},
          {.name = "seven do not",
           .cells = Children(7),
           .expected = {{27, kSeeStatement}, {28, kLeftAlone}}},
      });
}

// Write-ins share two fields, and a third kind sends them to a statement. For wages the reference
// goes in field 57 and 56 is left alone; for other income it goes in 81 and 82 is cleared. The
// loss from Schedules K-1 is the entered loss less the total: 1,000 - 1,300 prints as -300. With a
// total of 700 the difference is 300 the other way, and it still counts as a line of its own
// beside C130 and C131, which makes three.
TEST(Form1040, IncomeAndAdjustments) {
  // In the later cases field 93 adds two entries, 20 + 5 = 25. Field 97 holds a single write-in,
  // so the order of choice matters: the unknown code 9 is passed over, code 2 in A151 wins with
  // Jury Pay over code 3 in A153, and the housing deduction from amount 704 shows when no code is
  // entered.
  CheckPageCases(
      Loader1Main, "1040", 1,
      {
          {.name = "scholarship and care benefits share a field",
           .amounts = {{674, 2}},
           .person_amounts = {{29, 1500}},
           .expected = {{56, "SCH       1,500;        DCB"}, {57, kLeftAlone}}},
          {.name = "the second wage write-in is indented",
           .amounts = {{3816, 70}, {852, 30}},
           .expected = {{56, EndToEnd("Form 2106", "70", 23)},
                        {57, Spaces(23) + EndToEnd("Form 4137", "30", 23)}}},
          {.name = "a flagged Form 2106 is not named",
           .cells = {{"A191", "Y"}},
           .amounts = {{3815, 70}, {820, 5}},
           .expected = {{56, EndToEnd("Form 3903", "5", 23)}}},
          {.name = "three parts of the wages",
           .amounts = {{674, 1}, {844, 1}, {820, 1}},
           .expected = {{56, kLeftAlone}, {57, kSeeStatement}}},
          {.name = "gains without their forms",
           .amounts = {{261, 90}, {1039, 400}, {1045, -400}, {12, 5}},
           .expected = {{65, "CGD"}, {67, "Form 4684"}, {69, kLeftAlone}}},
          {.name = "gains with their forms",
           .amounts = {{261, 90}, {744, 1}, {1039, 400}, {1045, 400}, {957, 1}},
           .expected = {{65, kLeftAlone}, {67, kLeftAlone}}},
          {.name = "losses",
           .cells = {{"C130", "1000"}},
           .amounts = {{4295, 1300}},
           .expected = {{81, EndToEnd("Net Operating Loss Deduction", "1,000", 38)},
                        {82, EndToEnd("Net operating loss from K-1s", "-300", 38)}}},
          {.name = "exclusion and children's income",
           .amounts = {{697, 7000}, {2668, 1}, {1556, 600}, {1555, 9}},
           .expected = {{81, EndToEnd("Exclusion(s)-Form 2555-EZ (", "7,000)", 38)},
                        {82, EndToEnd("Form 8814", "600", 38)}}},
          {.name = "winnings of cents take no line",
           .cells = {{"C131", "1"}, {"G3", "Prize"}, {"C132", "2"}, {"G4", "Award"}},
           .person_amounts = {{16, Amount::FromUnits(4000)}},
           .expected = {{81, EndToEnd("Prize", "1", 38)},
                        {82, EndToEnd("Award", "2", 38)},
                        {83, kLeftAlone}}},
          {.name = "a loss from Schedules K-1 that takes off from the loss entered",
           .cells = {{"C130", "1000"}, {"C131", "1"}},
           .amounts = {{4295, 700}},
           .expected = {{81, kSeeStatement}, {82, ""}, {83, kLeftAlone}}},
          {.name = "three kinds of other income",
           .cells = {{"C131", "1"}},
           .amounts = {{1777, 1}},
           .person_amounts = {{16, 1}},
           .expected = {{81, kSeeStatement}, {82, ""}}},
          {.name = "marks",
           .cells = {{"C108", "1"},
                     {"A454", "1"},
                     {"C1374", "0"},
                     {"C145", "20"},
                     {"C107", "5"},
                     {"C147", "900"},
                     {"D49", "111223333"}},
           .expected =
               {{77, "LSE"}, {90, "DB"}, {91, "X"}, {93, " 25"}, {94, FitTo("111223333", 15)}}},
          {.name = "two recipients of alimony",
           .cells = {{"C146", "1"}, {"C147", "1"}},
           .expected = {{94, kSeeStatement}, {96, ""}}},
          {.name = "the first known code",
           .cells = {{"A149", "9"}, {"A151", "2"}, {"A153", "3"}},
           .amounts = {{704, 9}},
           .expected = {{97, "      Jury Pay"}}},
          {.name = "a typed artist's expense",
           .cells = {{"A153", "1"}, {"C151", "250"}},
           .expected = {{97, "QPA        250"}}},
          {.name = "a computed one",
           .cells = {{"A192", "A"}},
           .amounts = {{3817, 80}},
           .expected = {{97, "QPA         80"}}},
          {.name = "housing deduction",
           .amounts = {{704, 9}},
           .expected = {{97, "Ded. from 2555"}}},
      });
}

// An attribute is reached by field number alone, without a page, so both pages work on the same
// three entries. That is why they are read after both have been loaded.
TEST_F(Form1040Family, ZerosPrintOnlyWhereTheLineApplies) {
  for (const int field : {73, 75, 77}) block.FieldAttr(field) = "zR";
  SetAmounts({{amount::kRefund, 1}});
  LoadPage(Loader1Main, "1040", 1);
  LoadPage(Loader1Main, "1040", 2);
  EXPECT_EQ(block.FieldAttr(73) + block.FieldAttr(75) + block.FieldAttr(77), "zRzRzR");

  // The second half goes on from the attributes that the first half left as zR, without setting
  // them again. With a Schedule K-1 on the return and the refund back at zero, the z has to come
  // off each of them while the R behind it stays.
  AddForm(form::kK1, "A1", {{"P"}});
  SetAmounts({{amount::kRefund, 0}});
  LoadPage(Loader1Main, "1040", 1);
  LoadPage(Loader1Main, "1040", 2);
  EXPECT_EQ(block.FieldAttr(73) + block.FieldAttr(75) + block.FieldAttr(77), "RRR");
}

// Fixes the order in which statements and itemized lists come out when nearly everything overflows
// at once. The tests of single pages check the reference printed in the field, and this one checks
// what goes to the statement channel.
TEST_F(Form1040Family, StatementsAndItemizedListsFollowTheOrderOfTheLines) {
  Set(Children(8));
  Set({{"C2587", "1"}, {"C1311", "1"}, {"C131", "1"}, {"C132", "1"}, {"C133", "1"}});
  Set({{"C146", "1"}, {"C147", "1"}, {"C149", "1"}, {"C150", "1"}});
  Set({{"C156", "1"}, {"C160", "1"}, {"C161", "1"}, {"A975", "Y"}, {"C2089", "1"}});
  SetAmounts({{674, 1}, {844, 1}, {820, 1}, {1376, 1}, {673, 1}, {75, 1}, {76, 1}, {77, 1}});
  ItemizeLines(*this, {{"10403", {4, 5, 10, 11, 12}},
                       {"IRA", {1}},
                       {"10404", {5, 6, 7, 8, 11, 19, 20, 22, 31}},
                       {"IRA1", {2, 3, 6, 7, 9, 14}},
                       {"10405", {10, 11, 12, 13}},
                       {"10405A", {1}},
                       {"10406", {4, 5, 10, 11}}});
  const struct {
    std::string_view code;
    int page;
    std::string order;
  } pages[] = {
      {"1040", 1,
       "Line 6c, W-2 Detail Information, Line 7, 10403:4, Line 15 & 16, IRA:1, 10403:5, 10403:10, "
       "Line 21, 10403:11, 10404:5, 10404:6, 10404:7, Line 29, 10404:11, 10404:19, IRA1:2, IRA1:3, "
       "IRA1:6, IRA1:7, IRA1:9, IRA1:14, Line 30, 10404:22, 10404:31"},
      {"1040", 2,
       "Line 45, 10405:10, 10405A:1, 10405:12, 10405:13, Line 54, 10406:4, Line 57, 10406:5, "
       "10406:10"},
      {"A", 1,
       "Line 6c, W-2 Detail Information, 10403:4, Line 15 & 16, IRA:1, 10403:5, 10403:10, "
       "10403:11, IRA1:3, IRA1:6, 10404:5, IRA1:9, IRA1:14, 10404:6, 10404:7, 10404:8, 10404:11, "
       "10404:19, 10404:20, 10404:22, 10404:31"},
      {"A", 2,
       "10405:10, 10405A:1, 10405:12, 10405:13, 10406:4, 10406:5, 10406:10, 10406:11, Line 57, "
       "Line 28d"},
      {"EZ", 1, "10403:5, 10403:10, Line 57, W-2 Detail Information"},
  };
  // The pages run one after another on the same return, and the order is taken after each one. An
  // expected order holds the entries of its own page alone, so nothing from the page before may
  // still be waiting in the channel.
  for (const auto& [code, page, order] : pages) {
    LoadPage(Loader1Main, code, page);
    EXPECT_EQ(TakeStatementOrder(*this), order) << code << ", page " << page;
  }
}

// Seven children are one more than the 1040 holds, so a statement must be written. With the state
// flag set on the first form, it goes to channel 9 and the loader hands over to KURDELO instead of
// TIBROLAN. The check that the usual channel is empty catches a statement that is written to both.
TEST_F(Form1040Family, AStateJobHasAChannelOfItsOwn) {
  Set(Children(7));
  block.FormMaster(1).StateFlag = kSet;
  EXPECT_EQ(LoadPage(Loader1Main, "1040", 1), "KURDELO.Exe");
  EXPECT_THAT(ChannelText(9), testing::Contains("Line 6c - Dependents"));
  EXPECT_TRUE(ChannelText().empty());
}

// The list of nontaxable income counts only when A975 says that it is in use. With N there, the
// entry of 8 is passed over and the care benefits of 2,000 are named by themselves; with Y both
// count, and the field refers to a statement. A single listed item prints its name in field 63 and
// its amount in field 62.
TEST(Form1040, TaxCreditsAndPayments) {
  // The ages lie on either side of the limit of 65: at 64 the filer's field 4 is left alone. On a
  // separate return the spouse's fields 6 and 7 are marked in the case with A159 set to Y and left
  // alone in the case without it, though the age and A8 are the same in both.
  const auto seniors = [](TestReturn& test) {
    test.block.ReturnOptions(kTaxpayerAge) = 64;
    test.block.ReturnOptions(kSpouseAge) = 65;
    test.block.TaxMethod = 6;
    test.block.Loader1WordB = kSet;
  };
  // A credit is marked AMT when it falls short of its full figure: 15% of 1,010 is 151.50, which
  // rounds to 152, so 151 is marked and 152 is not. In field 36 one credit form is named if it
  // makes up the whole line, 90 of 90 but not 80 of 90. Two forms are joined by a slash, and three
  // become Var.Forms. The uncollected tax in field 55 is a sum, 10 + 5 = 15.
  CheckPageCases(
      Loader1Main, "1040", 2,
      {
          {.name = "a spouse who is claimed",
           .status = kMarriedSeparate,
           .cells = {{"A159", "Y"}, {"A8", "Y"}, {"A156", "Y"}, {"A596", "I"}},
           .amounts = {{38, 3275}, {39, 100}},
           .prepare = seniors,
           .expected = {{4, kLeftAlone},
                        {6, "X"},
                        {7, "X"},
                        {10, "X"},
                        {11, "IE"},
                        {18, "X"},
                        {41, "Exempt Form 4361"}}},
          {.name = "a spouse who is not",
           .status = kMarriedSeparate,
           .cells = {{"A8", "Y"}},
           .prepare = seniors,
           .expected = {{6, kLeftAlone}, {7, kLeftAlone}}},
          {.name = "limited credits",
           .amounts = {{663, 300}, {661, 480}, {52, 200}, {370, 1010}, {371, 151}, {3859, 500}},
           .expected = {{26, "AMT"}, {28, "AMT"}, {32, "AMT"}}},
          {.name = "15% of 1,010 is 152",
           .amounts = {{370, 1010}, {371, 152}},
           .expected = {{28, kLeftAlone}}},
          {.name = "one credit form",
           .cells = {{"B114", "8826"}, {"C542", "90"}},
           .amounts = {{57, 90}},
           .expected = {{35, "X"}, {36, "8826"}}},
          {.name = "one that is not the whole line",
           .amounts = {{57, 90}, {730, 80}},
           .expected = {{35, "X"}, {36, kLeftAlone}}},
          {.name = "two",
           .amounts = {{57, 90}, {1387, 80}, {1290, 10}},
           .expected = {{36, "6765/5884"}}},
          {.name = "three",
           .amounts = {{57, 9}, {803, 3}, {730, 3}, {1290, 3}},
           .expected = {{36, "Var.Forms"}}},
          {.name = "fuel credits",
           .cells = {{"C156", "40"}},
           .amounts = {{1448, 25}},
           .expected = {{38, "FNS     40; FNS-K1's     25"}}},
          {.name = "a part of a dollar from K-1s is still named",
           .cells = {{"C156", "40"}},
           .amounts = {{1448, 0.25_amt}},
           .expected = {{38, "FNS     40; " + FitTo("FNS-K1's", 15)}}},
          {.name = "orphan drugs",
           .cells = {{"C156", "-4"}},
           .amounts = {{1376, 25}},
           .expected = {{38, EndToEnd("Orphan Drug Credit", "25", 27)}}},
          {.name = "other taxes",
           .status = kMarriedJoint,
           .cells = {{"A476", "Y"}, {"C112", "10"}, {"C162", "5"}, {"C2542", "1"}},
           .amounts = {{1256, 100}},
           .expected = {{47, "QEV"}, {50, "NO"}, {55, EndToEnd("Uncoll. Tax", "15", 23)}}},
          {.name = "the first listed nontaxable income",
           .cells = {{"A975", "Y"}, {"E91", " Housing"}, {"C2090", "800"}},
           .amounts = {{75, 1}},
           .expected = {{62, "800    "}, {63, "Housing"}, {64, kLeftAlone}}},
          {.name = "care benefits",
           .amounts = {{75, 1}, {673, 2000}},
           .expected = {{62, "2000"}, {63, "Excludable DCB's"}}},
          {.name = "care benefits beside an entry of an unused list, which the credit leaves out",
           .cells = {{"A975", "N"}, {"E99", "Meals"}, {"C2553", "8"}},
           .amounts = {{75, 1}, {673, 2000}},
           .expected = {{62, "2000"}, {63, "Excludable DCB's"}}},
          {.name = "both",
           .cells = {{"A975", "Y"}, {"C2553", "8"}},
           .amounts = {{75, 1}, {673, 2}},
           .expected = {{62, kLeftAlone}, {63, kSeeStatement}}},
          {.name = "payments",
           .cells = {{"C535", "0"}, {"C2448", "3"}, {"C2449", "1200"}, {"C524", "9"}},
           .amounts = {{72, 1}, {78, 1}},
           .expected = {{57, "X"},
                        {66, "CLERGY"},
                        {69, "X"},
                        {70, "X"},
                        {74, "93 OBRA Inst.   1,200"},
                        {78, "WAIVER"}}},
          {.name = "a paid preparer",
           .cells = {{"B3", "SELF"}},
           .prepare = WithSetup({{76, "Y"}}),
           .expected = {{82, "04/01/96"}, {83, kLeftAlone}}},
          {.name = "self-prepared",
           .cells = {{"A1014", "Y"}, {"B3", " self"}},
           .prepare = WithSetup({{76, "Y"}}),
           .expected = {{82, ""}, {89, ""}, {90, kLeftAlone}}},
      });
}

// The seven rows of this form let Children(7) through where the 1040 already needs a statement.
// Page 1 joins a child's first name to the surname typed for that slot, or else to the one in D2.
// A name without any surname keeps its trailing blank, as in "Ana ".
TEST(Form1040A, BothPages) {
  CheckPageCases(
      Loader1Main, "A", 1,
      {
          {.name = "the spouse died",
           .status = kMarriedJoint,
           .cells = {{"A12", "Y"}, {"A10", "1"}},
           .amounts = {{674, 1}},
           .prepare = NameTheCouple,
           .expected =
               {{1, "DECEASED; Bo Roe; 07/04/95"}, {13, "X"}, {22, kLeftAlone}, {56, "DCB"}}},
          {.name = "both died",
           .cells = {{"A7", "Y"}, {"A12", "Y"}},
           .prepare = NameTheCouple,
           .expected = {{1, "DECEASED; Al & Bo Roe; 03/15/95"}}},
          {.name = "months are taken as typed, and a name typed after a blank is listed too",
           .cells = {{"E4", " Ana"}, {"E5", "Di"}, {"E156", "Paz"}, {"B8", "6"}},
           .expected = {{23, "Ana "}, {26, "12"}, {28, "Di Paz"}, {31, "6    "}, {32, kLeftAlone}}},
          {.name = "seven fit",
           .cells = Children(7),
           .expected = {{40, "Kid5 Roe"}, {45, "Kid6 Roe"}, {49, "Kid7 Roe"}}},
          {.name = "eight do not", .cells = Children(8), .expected = {{23, kSeeStatement}}},
      });
  // Field 33 has room for one further payment. Amount 77 alone is named there with its 45, but
  // together with amount 76 it gives way to a statement, and field 34 is left alone.
  CheckPageCases(
      Loader1Main, "A", 2,
      {
          {.name = "the spouse itemizes",
           .status = kMarriedSeparate,
           .cells = {{"A156", "1"}},
           .amounts = {{63, 120}, {77, 45}, {3483, 1}},
           .expected = {{10, "X"},
                        {11, "0"},
                        {24, EndToEnd("AMT", "120", 17)},
                        {29, "NO"},
                        {33, EndToEnd("Excess SST", "45", 20)}}},
          {.name = "two further payments, and care benefits beside an unused list",
           .cells = {{"E99", "Meals"}, {"C2553", "8"}},
           .amounts = {{75, 1}, {673, 2}, {76, 1}, {77, 1}},
           .expected = {{32, "Excludable DCB's"}, {33, kSeeStatement}, {34, kLeftAlone}}},
          {.name = "the firm's city",
           .prepare = WithSetup({{74, "Y"}, {64, "Salem"}, {65, "OR"}}),
           .expected = {{48, ""}, {49, "Salem, OR"}, {50, ""}}},
      });
}

// Field 20 is the deduction and the exemptions together. The joint couple gets 6,550 + 2 x 2,500 =
// 11,550. When A10 is marked, the page adds the computed amounts 38 and 42 instead, 650 + 2,500 =
// 3,150. A head of household gets no figure there.
TEST(Form1040EZ, ThePage) {
  // When the list overflows, the EZ still prints the total of 12 beside the reference to the
  // statement, here 4 + 8, while page 2 of the 1040 leaves its amount field alone in that case.
  CheckPageCases(
      Loader1Main, "EZ", 1,
      {
          {.name = "joint",
           .status = kMarriedJoint,
           .cells = {{"G1", "Salem"}, {"B1", "OR"}, {"D8", "97301"}, {"E2", "Nurse"}, {"A11", "Y"}},
           .amounts = {{5, 30}, {72, 1}, {76, 100}},
           .person_amounts = {{29, 1}},
           .prepare = NameTheCouple,
           .expected = {{3, "Bo Roe"},
                        {6, "Salem, OR  97301"},
                        {7, "222-33-4444"},
                        {10, "X"},
                        {12, "SCH"},
                        {14, EndToEnd("TEI", "30", 15)},
                        {20, "11550"},
                        {22, "Form 1099"},
                        {28, EndToEnd("Form 4868", "100", 18)},
                        {34, FitTo("Nurse", 21)}}},
          {.name = "a claimed spouse",
           .status = kMarriedJoint,
           .cells = {{"A10", "Y"}},
           .amounts = {{38, 650}, {42, 2500}},
           .expected = {{18, "X"}, {19, kLeftAlone}, {20, "3150"}}},
          {.name = "the list is not in use",
           .status = kHeadOfHousehold,
           .cells = {{"C2553", "8"}},
           .amounts = {{75, 1}},
           .expected = {{20, kLeftAlone}, {24, kLeftAlone}, {25, kLeftAlone}, {26, kLeftAlone}}},
          {.name = "it is",
           .cells = {{"A975", "Y"}, {"E99", "Meals"}, {"C2553", "8"}},
           .amounts = {{75, 1}},
           .expected = {{24, "Meals"}, {25, "8      "}}},
          {.name = "it overflows",
           .cells = {{"A975", "Y"}, {"C2089", "4"}, {"C2553", "8"}},
           .amounts = {{75, 1}, {65, 12}},
           .expected = {{24, kSeeStatement}, {25, "12"}}},
      });
}

TEST(Form1040X, BothPages) {
  // The net changes are differences, and the sign has to survive: 30,000 - 28,000 = 2,000, 200 -
  // 500 = -300 and 25 - 10 = 15. The telephone number is typed as ten bare digits and gets its
  // brackets and hyphen from the page.
  CheckPageCases(
      Loader1Main, "X", 1,
      {
          {.name = "heading",
           .status = kHeadOfHousehold,
           .cells = {{"D9", "5035550100"}, {"A168", "3"}, {"A169", "1"}, {"G14", "Ogden"}},
           .expected = {{1, "95"},
                        {6, ""},
                        {10, "(503)555-0100"},
                        {12, kLeftAlone},
                        {14, "X"},
                        {15, FitTo("Ogden", 32)},
                        {19, "X"},
                        {25, "X"},
                        {42, "FORM 8615"},
                        {80, ""}}},
          {.name = "net changes",
           .status = 6,
           .cells = {{"D56", "500"}, {"D64", "10"}, {"D67", "70"}},
           .amounts = {{94, 30000}, {108, 28000}, {112, 90}, {95, 200}, {107, 25}},
           .expected = {{27, kLeftAlone},
                        {28, "2000"},
                        {31, "-300"},
                        {34, kLeftAlone},
                        {37, "0"},
                        {56, "-90"},
                        {68, "15"},
                        {71, kLeftAlone},
                        {73, FitTo("70", 15)}}},
      });
  // Old is marked Y in A33 and left out, so New from the second slot takes the first row at field
  // 22. The typed 13 for the months prints as F here, where the 1040 prints MX. Field 19 is again
  // a difference, 10,000 - 7,500 = 2,500. The five rows print first names without the surname from
  // D2.
  CheckPageCases(
      Loader1Main, "X", 2,
      {
          {.name = "the exemptions stay",
           .cells = {{"A179", "Y"}, {"A175", "1"}, {"A176", "1"}, {"A177", "Y"}},
           .expected = {{2, kLeftAlone},
                        {3, ""},
                        {48, ""},
                        {49, "X"},
                        {51, "Statement Attached"},
                        {59, ""},
                        {60, "X"},
                        {61, kLeftAlone}}},
          {.name = "they change",
           .cells = {{"A173", "Y"},
                     {"A174", "Y"},
                     {"A178", "1"},
                     {"B73", "2"},
                     {"D2", "Roe"},
                     {"E4", "Old"},
                     {"A33", "Y"},
                     {"E5", "New"},
                     {"A34", "N"},
                     {"C5", "121595"},
                     {"B8", "13"}},
           .amounts = {{122, 2}, {123, 1}, {128, 7500}, {129, 10000}},
           .expected = {{4, "1"},
                        {7, "-1"},
                        {19, "2500"},
                        {22, "New "},
                        {23, ""},
                        {24, "   12/95"},
                        {26, "F"},
                        {27, kLeftAlone}}},
          {.name = "a name typed after a blank is listed",
           .cells = {{"A173", "Y"}, {"A174", "Y"}, {"E4", " Kim"}, {"A33", "N"}},
           .expected = {{22, "Kim "}, {27, kLeftAlone}}},
          {.name = "five fit", .cells = Children(5), .expected = {{33, "Kid3 "}, {43, "Kid5 "}}},
          {.name = "six do not", .cells = Children(6), .expected = {{22, kSeeStatement}}},
      });
}

// The three loads share one return, and setup entries add up from step to step, so their order
// matters: the last one runs with entries 61, 62 and 115 all set.
TEST_F(Form1040Family, Covers) {
  block.SetupFields.Set(61, "Tax Barn");
  // The cover centres its texts in the width of the field, so the widths must be set before the
  // page is loaded. Tax Barn has 8 letters, which leaves 7 of the 15 places free, and 4 of them go
  // in front.
  for (int line = 1; line <= 8; ++line) block.FieldWidth(line) = 15;
  LoadPage(Loader1Main, "CVR", 1);
  // Fields 1 and 8 show the marker itself with blanks before it: the cover centres the text it
  // finds there rather than writing a new one.
  ExpectFields({{1, "  " + kLeftAlone}, {5, "    Tax Barn"}, {8, "  " + kLeftAlone}});

  block.SetupFields.Set(62, " Lee Poe");
  LoadPage(Loader1Main, "BCVR", 1);
  // Compares the whole set of touched fields, so BCVR may write field 5 and no other. The name
  // comes from setup entry 62, loses its leading blank and is not centred. Fields written by the
  // cover before it must not count here.
  EXPECT_EQ(TouchedFields(), (TextsByField{{5, "Lee Poe"}}));

  // With this entry set, the cover clears fields 5 and 8, although the firm's name is still in the
  // setup, and goes on centring what it finds in field 4.
  block.SetupFields.Set(115, "Y");
  LoadPage(Loader1Main, "CVR", 1);
  ExpectFields({{4, "  " + kLeftAlone}, {5, ""}, {8, ""}});
}

}  // namespace
}  // namespace tax95
