/*
 * Runs the need tests of the schedule statements on small made-up returns and checks what they
 * answer and print. A need test takes the context and a statement number, judges whether the form
 * has room for the entries and, when it has not, writes the statement to a channel in the same
 * call. The tests therefore fill in cells and amounts first, call the need test next and read the
 * text last. Statements of one return follow each other in the channel. StatementLines begins at a
 * statement's title, while ChannelText also holds page headers and footers.
 */
#include "loaders/statements/gain_rows.h"
#include "loaders/statements/gain_statements.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/statement_output.h"
#include "support/list_items.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using Lines = std::vector<std::string>;
using NeedTest = bool (*)(Context&, int);

const std::string kHeading = EndToEnd("Description", "Amount");
const std::string kRule = Repeat('-', 74);
const std::string kTotalRule = Spaces(63) + "-----------";
const std::string kDoubleRule = Spaces(63) + "===========";

// `cells` with `count` elements from `first` on holding `text`.
Cells With(Cells cells, char letter, int first, int count, const std::string& text = "10") {
  // With({}, 'C', 1652, 3) sets C1652, C1653 and C1654 to "10"; a key that `cells` already has is
  // overwritten.
  for (int n = 0; n < count; ++n) cells[letter + IntText(first + n)] = text;
  return cells;
}

// A row without amounts sets none, and a row without a form is a Form 1040, so rows name just what
// bears on their decision.
struct NeedCase {
  NeedTest test;
  int number;
  bool needed;
  Cells cells;
  AmountsByNumber amounts = {};
  int form = kReturn1040;
};

TEST(ScheduleStatements, AreNeededOnlyBeyondTheRoomOnTheForm) {
  // Neighbouring rows differ in little, to show what tips the answer. Amount 3899 at 18 still fits
  // and at 19 needs statement 24; five "N" fields fit and six need statement 32. With the same
  // three cells, statement 16 is needed when amount 1799 is 5 but not when it is -5. Amounts 674
  // and 469 need statement 18 on Form 1040NR and not on Form 1040. For a yes, A585 accepts "1",
  // while A797 must hold "Y".
  const NeedCase cases[] = {
      {TestSup2, 10, false, With({{"A585", "Y"}, {"C1579", "5"}}, 'C', 1652, 2)},
      {TestSup2, 10, true, With({{"A585", "1"}}, 'C', 1652, 3)},
      {TestSup2, 10, false, With({}, 'C', 1652, 3)},
      {TestSup2, 11, false, {{"C1582", "5"}}},
      {TestSup2, 11, true, {{"C1582", "0"}}, {{1789, 4}}},
      {TestSup2, 12, false, {{"H87", "A"}, {"H88", "B"}}},
      {TestSup2, 13, false, With({{"A590", "Y"}, {"C1588", "5"}}, 'C', 1608, 2)},
      {TestSup2, 13, true, With({{"A590", "1"}, {"C1588", "5"}}, 'C', 1608, 2), {{1776, 9}}},
      {TestSup2, 13, false, {{"C1588", "5"}, {"C1589", "5"}}, {}, kReturn1040NR},
      {TestSup2, 13, true, {{"A590", "Y"}, {"C1608", "5"}}, {}, kReturn1040NR},
      {TestSup2, 14, false, {}, {{3526, 1}, {3811, 1}, {3812, 1}}},
      {TestSup2, 14, true, {}, {{3811, 1}, {3812, 1}}, kReturn1040NR},
      {TestSup2, 15, true, {{"C1617", "5"}}, {{1006, 7}, {1019, -7}}},
      {TestSup2, 15, false, With({}, 'C', 1617, 3), {{3401, 7}}, kReturn1040NR},
      {TestSup2, 16, false, With({}, 'C', 1620, 3), {{1799, -5}}},
      {TestSup2, 16, true, With({}, 'C', 1620, 3), {{1799, 5}}},
      {TestSup2, 17, true, {}, {{230, 1}}},
      {TestSup2, 18, false, {}, {{674, 1}, {469, 1}}},
      {TestSup2, 18, true, {}, {{674, 1}, {469, 1}}, kReturn1040NR},
      {TestSup2, 19, false, {{"C156", "5"}}, {{60, 9}, {1448, 4}}},
      {TestSup2, 20, false, {}},
      {TestSup3, 22, false, {}, {{3899, 14}}},
      {TestSup3, 22, true, {}, {{3899, 10}, {197, 1}, {3896, 1}}},
      {TestSup3, 22, true, {}, {{3899, 10}, {3896, 1}, {3897, 1}}},
      {TestSup3, 24, false, {}, {{3899, 18}}},
      {TestSup3, 24, true, {}, {{3899, 19}}},
      {TestSup4, 25, false, {{"C2043", "5"}, {"C2052", "5"}, {"A797", "1"}}},
      {TestSup4, 25, true, {{"C2043", "5"}, {"C2052", "5"}, {"A797", "Y"}}},
      {TestSup4, 26, false, With({{"A801", "Y"}}, 'C', 67, 10), {{2701, 9}}},
      {TestSup4, 26, true, With({{"A801", "Y"}, {"A799", "Y"}}, 'C', 67, 10), {{2701, 9}}},
      {TestSup4, 31, false, {{"C2587", "5"}, {"A1047", "Y"}}},
      {TestSup4, 32, false, With({{"A174", "Y"}}, 'A', 33, 5, "N")},
      {TestSup4, 32, true, With({{"A174", "Y"}}, 'A', 33, 6, "N")},
      {TestSup5, 33, false, {}, {{266, 15}, {1791, 5}}},
      {TestSup5, 34, true, {}, {{267, 15}, {1791, 5}}},
      {TestSup5, 35, false, {{"C2089", "5"}}, {{673, 5}}},
      {TestSup5, 36, true, {{"A975", "Y"}, {"C2089", " 5"}, {"C2553", "5"}}},
      {TestSup7, 45, false, With({{"C441", "5"}}, 'C', 432, 2)},
      {TestSup7, 46, true, With({{"C441", "5"}, {"A245", "1"}}, 'C', 432, 2)},
      {TestSup7, 47, false, With({{"A1024", "Y"}, {"C2497", "0"}}, 'C', 2501, 6)},
      {TestSup7, 47, true, With({{"A1024", "1"}, {"C1578", "5"}}, 'C', 2501, 6)},
  };
  for (const NeedCase& row : cases) {
    SCOPED_TRACE("row " + IntText(&row - cases) + ", statement " + IntText(row.number));
    TestReturn ret;
    ret.block.ReturnFormType = row.form;
    ret.Set(row.cells);
    ret.SetAmounts(row.amounts);
    // The 7 is neither result, so the check below proves that the need test writes the flag both
    // ways: -1 when needed, 0 when not.
    ret.block.StatementFlags(row.number) = 7;
    EXPECT_EQ(row.test(ret.ctx, row.number), row.needed);
    EXPECT_EQ(ret.block.StatementFlags(row.number), row.needed ? -1 : 0);
    EXPECT_EQ(ret.ChannelText().empty(), !row.needed);
  }
}

using ScheduleStatementText = ReturnTest;

TEST_F(ScheduleStatementText, OtherDeductionsListAnAmountWithoutDescription) {
  // C1647 has an amount but no description, so its 30 stands beside an empty left side. E118 has a
  // description but no amount and gets no line. The total is 1,200 + 30 + 400 + 5 = 1,635.
  Set({{"C1620", "1200"}, {"A595", "1"}, {"C1647", "30"}, {"E118", "No amount"}});
  SetAmounts({{3814, 400}, {1799, 5}});
  ASSERT_TRUE(TestSup2(ctx, 16));
  EXPECT_THAT(
      StatementLines(),
      ElementsAre("Schedule A", "Line 27 - Miscellaneous deductions not subject to 2% limit", "",
                  kHeading, kRule, EndToEnd("Gambling Losses", "1,200"), EndToEnd("", "30"),
                  EndToEnd("Form 2106 #2, Handicapped Expenses", "400"),
                  EndToEnd("Estate Tax Deduction", "5"), kTotalRule, EndToEnd("", "1,635"),
                  kDoubleRule));
}

// Each Form 2106 amount is counted, so the statement must hold it, also one under half a dollar:
// Schedule A then shows only the reference, and two such amounts make a dollar of the total.
TEST_F(ScheduleStatementText, DeductionsListEveryForm2106AmountTheyCount) {
  // Statement 14 adds 100 + 200 + 300 + 0.4 + 0.3 = 600.7 and prints 601; statement 16 adds 100 +
  // 0.4 + 0.3 + 8 = 108.7 and prints 109. Rounding the amounts first would give 600 and 108, so
  // the cents must last until the total is printed.
  Set({{"F102", "Tools"}, {"C1615", "100"}, {"F103", "Dues"}, {"C1616", "200"}, {"C1620", "100"}});
  SetAmounts(
      {{3526, 300}, {3811, 0.4_amt}, {3812, 0.3_amt}, {3813, 0.4_amt}, {3814, 0.3_amt}, {1799, 8}});
  ASSERT_TRUE(TestSup2(ctx, 14));
  ASSERT_TRUE(TestSup2(ctx, 16));
  const Lines lines = StatementLines();
  EXPECT_THAT(Lines(lines.begin() + 7, lines.begin() + 12),
              ElementsAre(EndToEnd("Bus. Use of Home", "300"), "Form 2106 #1 Amount",
                          "Form 2106 #2 Amount", kTotalRule, EndToEnd("", "601")));
  // The second statement is read from the end of the text, because the first one stands before it;
  // its double rule is left off.
  EXPECT_THAT(
      Lines(lines.end() - 6, lines.end() - 1),
      ElementsAre("Form 2106 #1, Handicapped Expenses", "Form 2106 #2, Handicapped Expenses",
                  EndToEnd("Estate Tax Deduction", "8"), kTotalRule, EndToEnd("", "109")));
}

// Depreciation counts whenever there is some, but is listed only when claimed with "Y"; the "1"
// that some screens store for yes does not claim it.
TEST(ScheduleStatements, ListDepreciationOnlyWhenClaimedWithY) {
  // The totals are 5 + 6 + 70 = 81 with "Y" and 5 + 6 = 11 with "1", so depreciation that is not
  // listed stays out of the total as well.
  const struct {
    std::string claimed;
    Lines listed;
  } cases[] = {{"Y", {EndToEnd("Depreciation", "70"), kTotalRule, EndToEnd("", "81")}},
               {"1", {kTotalRule, EndToEnd("", "11")}}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.claimed);
    TestReturn ret;
    ret.Set({{"A594", row.claimed}, {"C1617", "5"}, {"C1618", "6"}});
    ret.SetAmounts({{3401, 70}});
    ASSERT_TRUE(TestSup2(ret.ctx, 15));
    const Lines lines = ret.StatementLines();
    // Seven lines come before the listed ones and the double rule after them. A shorter statement
    // would send the iterators below past its end.
    ASSERT_GE(lines.size(), 7 + row.listed.size() + 1);
    EXPECT_EQ(Lines(lines.begin() + 5, lines.begin() + 7),
              (Lines{EndToEnd("Investment Expense", "5"), EndToEnd("", "6")}));
    EXPECT_EQ(Lines(lines.begin() + 7, lines.end() - 1), row.listed);
  }
}

TEST_F(ScheduleStatementText, MortgagePayeesAndTransferredAmountsHaveNoTotal) {
  Set({{"A534", "Y"},
       {"H87", "Ann"},
       {"D356", "123456789"},
       {"H55", "1 Oak"},
       {"H89", "Acme"},
       {"D358", "987654321"},
       {"A468", "Y"},
       {"H57", "2 Ash"}});
  SetAmounts({{179, 50}, {3470, 60}});
  ASSERT_TRUE(TestSup2(ctx, 12));
  ASSERT_TRUE(TestSup2(ctx, 17));
  const Lines lines = StatementLines();
  // The two payee numbers are entered without hyphens and printed in different patterns,
  // 123-45-6789 and 98-7654321. Statement 17 follows after one blank line and ends with its last
  // amount, without a rule.
  EXPECT_THAT(
      Lines(lines.begin() + 5, lines.end()),
      ElementsAre("Ann; 123-45-6789; 1 Oak", "Acme; 98-7654321; 2 Ash", "", "Schedule A",
                  "Worksheet - Amounts from Office-in-home & Vacation Property", "", kHeading,
                  kRule, EndToEnd("Line 10 Mortgage Interest transferred from Schedule E", "50"),
                  "", EndToEnd("Line  6 Real estate taxes transferred from Office-in-home", "60")));
}

// The scholarships count and come off the W-2 wages, so they are listed and the total is line 8.
TEST_F(ScheduleStatementText, NonresidentWagesListScholarshipsAndHaveNoPageHeader) {
  block.ReturnFormType = kReturn1040NR;
  Set({{"A190", "S"}});
  // The wage line is what the other two entries leave of amount 3: 10,000 - 2,000 - 300 = 7,700.
  // The three lines add up to 10,000 again.
  SetAmounts({{3, 10'000}, {3815, 300}});
  SetPersonAmounts({{28, 2000}});
  ASSERT_TRUE(TestSup2(ctx, 18));
  EXPECT_THAT(ChannelText(),
              ElementsAre("Form 1040NR - Page 1", "Line 8 - Wages, Salaries, Tips, etc.", "",
                          kHeading, kRule, EndToEnd("Wages from W-2(s)", "7,700"),
                          EndToEnd("Scholarship Income - Taxpayer", "2,000"),
                          EndToEnd("Form 2106, Excess Reimbursements - Spouse", "300"), kTotalRule,
                          EndToEnd("", "10,000"), kDoubleRule));
}

TEST_F(ScheduleStatementText, SellerFinancedInterestComesFirstAndTakesThreeLines) {
  // Eleven banks and three lines for the mortgage make 14, which still fit; the payer without an
  // amount takes no line. Amount 191, the K-1 interest, then tips the second call for statement
  // 21.
  for (int n = 0; n < 11; ++n) AddInterest(*this, "Bank", "10");
  AddInterest(*this, "No amount", "");
  AddSellerFinanced(*this, "Buyer", "1000");
  EXPECT_FALSE(TestSup3(ctx, 21));
  SetAmounts({{191, 5}});
  EXPECT_FALSE(TestSup3(ctx, 23));
  ASSERT_TRUE(TestSup3(ctx, 21));
  const Lines lines = StatementLines();
  // Five title lines, 3 for the mortgage, 11 banks, 1 for the K-1 interest and 3 for the total
  // make 23. The total is 1,000 + 110 + 5 = 1,115.
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_THAT(Lines(lines.begin() + 5, lines.begin() + 9),
              ElementsAre(EndToEnd("Buyer (Seller-Financed)", "1,000"), "12 Elm St; 123-45-6789",
                          "", EndToEnd("Bank", "10")));
  EXPECT_THAT(Lines(lines.end() - 4, lines.end()),
              ElementsAre(EndToEnd("Interest From K-1's", "5"), kTotalRule,
                          EndToEnd("Total", "1,115"), kDoubleRule));
}

// Header and title take 11 lines, so the 42nd payer is the one that starts on a page of 52 lines.
TEST(PayerStatement, BreaksWithASubtotalUnlessTheListEndsThere) {
  for (const int payers : {42, 43}) {
    TestReturn ret;
    for (int n = 0; n < payers; ++n) AddDividend(ret, "Fund", "10");
    ret.SetAmounts({{3899, payers}});
    ASSERT_TRUE(TestSup3(ret.ctx, 22));
    const Lines lines = ret.ChannelText();
    // Eleven lines, 42 payers and the rule fill indexes 0 to 53, so index 54 holds 42 x 10 = 420
    // in both cases. A 43rd payer makes it a subtotal, and the total on the next page counts on to
    // 430.
    EXPECT_EQ(lines[54], EndToEnd(payers == 42 ? "Total" : "Subtotal", "420"));
    if (payers == 42) continue;
    EXPECT_THAT(
        Lines(lines.end() - 9, lines.end()),
        ElementsAre("Schedule B", "Line 5 - Dividend Income Continued", "", kHeading, kRule,
                    EndToEnd("Fund", "10"), kTotalRule, EndToEnd("Total", "430"), kDoubleRule));
  }
}

// A list too long to move begins below an earlier statement. The title ends on line 27, so the
// ninth seller-financed mortgage, from line 52, would leave no room for the subtotal after it.
TEST(PayerStatement, ASellerFinancedMortgageThatWouldOverrunThePageBeginsTheNext) {
  TestReturn ret;
  // Sets just the count of lines used, without any text, so the statement begins partway down page
  // 1.
  ret.ctx.block.ChannelLines(kStatementChannel) = 21;
  for (int n = 0; n < 18; ++n) AddSellerFinanced(ret, "Buyer" + IntText(n), "10");
  ASSERT_TRUE(TestSup3(ret.ctx, 21));
  const Lines lines = ret.ChannelText();
  const auto footer = std::ranges::find_if(
      lines, [](const std::string& line) { return Contains(line, "Continued on Page"); });
  ASSERT_NE(footer, lines.end());
  EXPECT_EQ(TrimText(*footer), "Continued on Page 2");
  EXPECT_EQ(std::ranges::count_if(
                lines, [](const std::string& line) { return Contains(line, "Continued on Page"); }),
            1);
  // Page 1: 21 earlier lines, a blank, the title, eight mortgages of three lines, the subtotal.
  const std::vector<std::string> end_of_page1(footer - 9, footer - 5);
  // The first two lines are the end of the eighth mortgage, so the page breaks between mortgages
  // and not inside one. Eight times 10 makes the 80.
  EXPECT_THAT(end_of_page1,
              ElementsAre("12 Elm St; 123-45-6789", "", kTotalRule, EndToEnd("Subtotal", "80")));
  const auto next = std::ranges::find(lines, "Line 1 - Interest Income Continued");
  ASSERT_NE(next, lines.end());
  // Title, blank line, heading and rule come before the first entry. The names count from 0, so
  // Buyer8 is the ninth mortgage.
  EXPECT_EQ(*(next + 4), EndToEnd("Buyer8 (Seller-Financed)", "10"));
  EXPECT_EQ(lines[lines.size() - 2], EndToEnd("Total", "180"));
}

TEST_F(ScheduleStatementText, W2OtherStatesTakeTheirFiguresFromTheRecords) {
  // Ten empty fields come first, so the seven texts become fields 11 to 17, which the layout names
  // C111 to C117.
  std::vector<std::string> record(10);
  for (const char* text : {"9000", "800", "NJ", "700", "60", "50", "4"}) record.push_back(text);
  std::string layout;
  for (int field = 1; field <= 17; ++field) layout += "C" + IntText(100 + field) + " ";
  AddForm(form::kW2, layout, {{}, record});
  Set({{"C2587", "1"},
       {"C2592", "9700"},
       {"A1051", "Y"},
       {"D333", "Acme"},
       {"B229", "NY"},
       {"C2595", "450"},
       {"C2596", "30"}});
  ASSERT_TRUE(TestSup4(ctx, 31));
  const Lines lines = StatementLines();
  ASSERT_EQ(lines.size(), 10u);
  // Acme, NY, 450 and 30 come from the cells and the other figures from the record. The 9700 in
  // C2592 does not appear; the record's 9000 does.
  EXPECT_EQ(lines[6], "Acme          NY    9000   450     800    30 NJ     700    60      50    4");
  EXPECT_EQ(lines[8], "                    9000   450     800    30        700    60      50    4");
  // The record holds 9000 for C111. The block must still be blank there, so making the statement
  // leaves none of that figure behind in the return.
  EXPECT_TRUE(IsBlank(block.C(111)));
}

TEST_F(ScheduleStatementText, GainsFromTheFourthItemOnAndVariousDatesAreShortTerm) {
  // Three sales take up the places of page 1, which makes Fund the fourth item. The one marked "L"
  // stays out of this short-term part.
  for (int n = 0; n < 3; ++n) AddSale(*this, {"On page 1", "10", "5"});
  AddSale(*this, {"Fund", "1500", "1000", "", "VAR", "060195"});
  AddSale(*this, {"Sold often", "100", "300", "", "010190", "VAR"});
  AddSale(*this, {"Long", "9", "1", "L"});
  // Amount 1792 comes off the losses and not the gains: the loss of 200 less 50 gives 150 in the
  // totals, while the gain stays 500.
  SetAmounts({{266, 16}, {1792, 50}});
  ASSERT_TRUE(TestSup5(ctx, 33));
  EXPECT_THAT(
      StatementLines(),
      ElementsAre("Schedule D, Page 2",
                  "Part IV - SHORT-TERM CAPITAL GAINS AND LOSSES ----------------------------",
                  "1a. Property   |b.Date  | c.Date | d.Sales | e.Cost/ | f.LOSS  |  g.GAIN",
                  "    Description|  Acq.  |   Sold |   Price |   Basis |         |", kRule,
                  "Fund             Various 06/01/95      1,500     1,000                 500",
                  "Sold often      01/01/90      VAR        100       300       200",
                  "Less 8582 Limit                                              -50",
                  "                                   --------- --------- --------- ---------",
                  "TOTALS                                 1,600     1,300       150       500",
                  "                                   ========= ========= ========= ========="));
}

// An item of nothing takes no row, and an item that page 1 has no room for is in the statement,
// a description without amounts among them.
TEST_F(ScheduleStatementText, GainsOnPage1AndInTheStatementAreEachItemOnce) {
  // The blank item still counts among the first three of the list. Page 1 therefore shows A and B
  // without a third row, and the statement starts at the fourth item, Note.
  AddSale(*this, {"", "0", ""});
  for (const char* name : {"A", "B"}) AddSale(*this, {name, "10", "5"});
  AddSale(*this, {"Note", "", ""});
  for (const char* name : {"C", "D"}) AddSale(*this, {name, "10", "5"});
  SetAmounts({{266, 16}});
  // Asks for the page 1 side of the split directly; TestSup5 below prints the other side from the
  // same list. A change to the split must keep the two in step, or an item is lost or shown twice.
  const ScheduleDRows rows = ScheduleDRowsOf(block, ReadItemList(ctx, kGainList), Term::kShort);
  std::vector<std::string> page1;
  for (const GainRow& row : rows.page1.items) page1.push_back(TrimRight(row.description));
  EXPECT_THAT(page1, ElementsAre("A", "B"));
  ASSERT_TRUE(TestSup5(ctx, 33));
  const Lines lines = StatementLines();
  const Lines items(lines.begin() + 5, lines.begin() + 8);
  EXPECT_THAT(items, ElementsAre(testing::StartsWith("Note "), testing::StartsWith("C "),
                                 testing::StartsWith("D ")));
}

TEST_F(ScheduleStatementText, GainsDoNotRepeatTheStockSalesOfPage1) {
  for (int row = 0; row < 8; ++row) {
    // The amounts lie five C fields apart, from C648 to C683. Eight sales of 100 make 800, and a
    // total of 500 means that three of them are left to page 1.
    block.B.Set(126 + row, "44");
    block.C.Set(648 + 5 * row, "100");
  }
  SetAmounts({{266, 8}, {3448, 8}});
  ASSERT_TRUE(TestSup5(ctx, 33));
  EXPECT_THAT(StatementLines(), testing::Contains(EndToEnd("TOTALS" + Spaces(35) + "500", "500")));
}

TEST_F(ScheduleStatementText, GainsWithoutAnItemListStillShowStockSalesAndAdjustments) {
  // No item is added, so the totals rest on one stock sale and the adjustment. The sale gives 100
  // as price and as gain; amount 1792 comes off a loss of nothing and leaves -500.
  Set({{"B126", "44"}, {"C648", "100"}});
  SetAmounts({{266, 16}, {3448, 1}, {1792, 500}});
  ASSERT_TRUE(TestSup5(ctx, 33));
  EXPECT_THAT(StatementLines(),
              testing::Contains("TOTALS" + Spaces(35) + "100" + Spaces(16) + "-500       100"));
}

TEST_F(ScheduleStatementText, NonresidentGainsRepeatTheirTitleOnANewPage) {
  for (int n = 0; n < 5; ++n) AddSale(*this, {"Land", "10", "4", "N"});
  AddSale(*this, {"Schedule D", "10", "4"});
  EXPECT_FALSE(TestNonresidentGains(ctx, 63));
  // With these there are 47 items marked "N", too many for one page. At 10, 4 and 6 apiece they
  // make 470, 188 and 282; the unmarked sale would have raised the first to 480.
  for (int n = 0; n < 42; ++n) AddSale(*this, {"Land", "10", "4", "N"});
  ASSERT_TRUE(TestNonresidentGains(ctx, 63));
  const Lines lines = ChannelText();
  EXPECT_EQ(lines.end()[-9], "Form 1040NR, Page 4");
  EXPECT_EQ(lines.end()[-2], EndToEnd("TOTALS" + Spaces(35) + "470       188", "282"));
}

TEST_F(ScheduleStatementText, NontaxableIncomeIsTitledByTheReturnForm) {
  block.ReturnFormType = kReturn1040A;
  // E90 has a description but no amount and is passed over. Amount 673 adds a line of its own, so
  // the total is 900 + 200 = 1,100.
  Set({{"A975", "Y"}, {"E90", "Unused"}, {"E92", "Housing"}, {"C2091", "900"}});
  SetAmounts({{673, 200}});
  ASSERT_TRUE(TestSup5(ctx, 35));
  EXPECT_THAT(
      StatementLines(),
      ElementsAre("Form 1040A - Page 2", "Line 29c - Nontaxable Earned Income", "", kHeading, kRule,
                  EndToEnd("Housing", "900"), EndToEnd("Excludable DCB's from Schedule 2", "200"),
                  kTotalRule, EndToEnd("", "1,100"), kDoubleRule));
}

TEST_F(ScheduleStatementText, CareProvidersTakeTwoLinesEach) {
  // The first two providers have amounts but no names, and still take two lines each. After five
  // title lines that puts the third at index 9. The total is 100 + 200 + 1,300 = 1,600.
  Set({{"C432", "100"},
       {"C433", "200"},
       {"A245", "1"},
       {"C442", "1300"},
       {"E54", "Kids Inc"},
       {"G33", "1 Oak"},
       {"G34", "Dayton"},
       {"D103", "123456789"},
       {"A991", "1"}});
  ASSERT_TRUE(TestSup7(ctx, 46));
  const Lines lines = StatementLines();
  EXPECT_THAT(Lines(lines.begin() + 9, lines.end()),
              ElementsAre(EndToEnd("Kids Inc          1 Oak" + Spaces(26) + "12-3456789", "1,300"),
                          Spaces(18) + "Dayton", kTotalRule, EndToEnd("", "1,600"), kDoubleRule));
}

TEST_F(ScheduleStatementText, FarmExpensesEndWithTheAmortizationOfTheirCopy) {
  // With the offset at 2 the title gains "#2" and the amortization comes from amount 3202. The
  // total is five times 10, 7 for Twine and 100, which makes 157.
  block.CopyOffset = 2;
  Set(With({{"A1024", "1"}, {"A1022", "Y"}, {"C1793", "7"}, {"E23", "Twine"}}, 'C', 2501, 5));
  SetAmounts({{3202, 100}});
  ASSERT_TRUE(TestSup7(ctx, 47));
  EXPECT_THAT(StatementLines(),
              IsSupersetOf(Lines{"Schedule F #2", EndToEnd("Twine", "7"),
                                 EndToEnd("Amortization from 4562", "100"), EndToEnd("", "157")}));
}

}  // namespace
}  // namespace tax95
