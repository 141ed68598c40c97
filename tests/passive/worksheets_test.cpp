// The print images of the passive-loss worksheets.
#include <algorithm>

#include "passive/apportionment.h"
#include "passive/passive_return.h"

namespace tax95 {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

using amount::kWages;

// "<header>" stands for a page's first five lines and "<page>" for a form feed.
Texts Image(const std::string& text) {
  Texts lines;
  // The raw strings in the tests open with a line break, which substr(1) drops; kept, it would put
  // a blank line at the top of the image. The text must have at least one character, since substr
  // throws when it starts past the end.
  for (TextReader reader(text.substr(1), ""); !reader.AtEnd();) {
    const std::string line = reader.Line();
    if (line != "<header>") {
      lines.push_back(line == "<page>" ? "\f" : line);
      continue;
    }
    lines.insert(lines.end(),
                 {"", "", Spaces(70) + "1995", FitTo("Name: Ann Example", 58) + "SSN: 000-12-3456",
                  Repeat('-', 74)});
  }
  return lines;
}

// Builds a new return for each call, so the cases share no state. The file is fetched after Run,
// which is what works out the worksheets.
Texts Printed(const PassiveCase& input, const std::string& extension) {
  PassiveReturn ret(input);
  ret.Run();
  return ret.File(extension);
}

const PassiveCase kRentalAndK1{"",
                               {Rental(-30'000), K1(-4000, {{"C1395", "2000"}})},
                               PassiveIncome(2600),
                               {{kWages, 130'000}}};

// Line 3 is -33,400 and line 9 is 10,000, which leaves 23,400 of the remaining 26,000 unallowed.
TEST(Worksheets, AllSixOfARentalAndAPartnership) {
  // The figures pass from sheet to sheet. Worksheet 3 takes the allowance off the rental, 30,000 -
  // 10,000 = 20,000, and Worksheet 4 splits 23,400 over 20,000 and 6,000 as 18,000 and 5,400. The
  // rental has one schedule and ends on Worksheet 5 with 30,000 - 18,000 = 12,000 allowed.
  // Worksheet 6 divides the partnership's 5,400 by 4,000 to 2,000 into 3,600 and 1,800. The
  // allowed 12,000 and 600 together equal the allowance of 10,000 plus the income of 2,600.
  EXPECT_EQ(Printed(kRentalAndK1, ".SP3"), Image(R"(
<header>

8582 - Worksheet 1
--------------------------------------------------------------------------
                    |    Current Year     |Prior Yr.| Overall Gain or Loss
Name of Activity    | (a)Income| (b) Loss |   (c)   | (d) Gain | (e) Loss
-------------------- ---------- ---------- --------- ---------- ----------
Elm Street duplex   |          |    30,000|         |          |    30,000
-------------------- ---------- ---------- --------- ---------- ----------
Totals, Lns 1a, b, c|          |    30,000|         |//////////|//////////
                     ========== ========== =========
<page>
<header>

8582 - Worksheet 2
--------------------------------------------------------------------------
                    |    Current Year     |Prior Yr.| Overall Gain or Loss
Name of Activity    | (a)Income| (b) Loss |   (c)   | (d) Gain | (e) Loss
-------------------- ---------- ---------- --------- ---------- ----------
Oak Partners        |          |     4,000|    2,000|          |     6,000
Royalty             |     2,600|          |         |     2,600|
-------------------- ---------- ---------- --------- ---------- ----------
Totals, Lns 2a, b, c|     2,600|     4,000|    2,000|//////////|//////////
                     ========== ========== =========
<page>
<header>

8582 - Worksheet 3.  Use this worksheet if an amount is shown on Ln 9.
--------------------------------------------------------------------------
Name of Activity    | Report On| (a) Loss |(b) Ratio|(c) SpcAll| (a) - (c)
-------------------- ---------- ---------- --------- ---------- ----------
Elm Street duplex   |Sch E P1  |    30,000|       1.|    10,000|    20,000
                                ---------- --------- ---------- ----------
Total . . . . . . . . . . . . >     30,000         1     10,000     20,000
                                ========== ========= ========== ==========
<page>
<header>

8582 - Worksheet 4.  Allocation of Unallowed Losses.

A. Enter line 3 of Form 8582...........................      33,400
B. Enter line 9 of Form 8582...........................      10,000
C. Subtract line B from line A.........................      23,400

                                                       Unallowed
Name of Activity    | Report On| (a) Loss |(b) Ratio | (c) Loss
-------------------- ---------- ---------- ---------- ----------
Elm Street duplex   |Sch E P1  |    20,000|    .76923|    18,000
Oak Partners        |Sch E P2  |     6,000|    .23077|     5,400
                                ---------- ---------- ----------
Total . . . . . . . . . . . . >     26,000          1     23,400
                                ========== ========== ==========
<page>
<header>

8582 - Worksheet 5.  Allowed Losses.
                                           Unallowed  Allowed
Name of Activity    | Report On| (a) Loss |(b)  Loss|(c) Loss
-------------------- ---------- ---------- --------- ----------
Elm Street duplex   |Sch E P1  |    30,000|   18,000|    12,000
                     ---------- ---------- --------- ----------
Total . . . . . . . . . . . . >     30,000    18,000     12,000
                                ========== ========= ==========
<page>
<header>

8582 - Worksheet 6.
 Allowed Losses for Activities Reported on 2 or more forms.
------------------------------------------------------------------------
Name of Activity      |         |         |  Ratio  |Unallowed| Allowed
Oak Partners          |   (a)   |   (b)   |   (c)   |   (d)   |   (e)
------------------------------------------------------------------------
Form or Schedule to be|/////////|/////////|/////////|/////////|/////////
reported on:Sch E P2  |/////////|/////////|/////////|/////////|/////////
1a. Loss              |    4,000|/////////|/////////|/////////|/////////
1b. Income            |         |/////////|/////////|/////////|/////////
1c. Sub Ln 1b from 1a |. . . . >|    4,000|   .66667|    3,600|      400
------------------------------------------------------------------------
Form or Schedule to be|/////////|/////////|/////////|/////////|/////////
reported on:Sch D LT  |/////////|/////////|/////////|/////////|/////////
1a. Loss              |    2,000|/////////|/////////|/////////|/////////
1b. Income            |         |/////////|/////////|/////////|/////////
1c. Sub Ln 1b from 1a |. . . . >|    2,000|   .33333|    1,800|      200
------------------------------------------------------------------------
                                 --------- --------- --------- ---------
Total. . . . . . . . . . . . . >     6,000         1     5,400       600
                                 ========= ========= ========= =========
<page>
)"));
}

// Runs the same input as the regular worksheets, so differences in the figures come from the
// minimum-tax rules alone.
TEST(Worksheets, MinimumTaxHasItsOwnTitlesAndPrintsTheForm) {
  const Texts lines = Printed(kRentalAndK1, ".SP4");
  EXPECT_THAT(lines,
              IsSupersetOf({
                  "AMT Passive Loss - Worksheet 1",
                  "AMT Passive Loss",
                  "Worksheet 3.  Use this worksheet if an amount is shown on Ln 9.",
                  "AMT Passive Loss - Worksheet 5.  Allowed Losses.",
                  "   b Activities with net loss.................1b (     30,000)",
                  "  2a Activities with net income...............2a        2,600",
                  "   d Combine lines 2a, 2b and 2c.............................2d     -1,400",
                  "     line 4. Otherwise, enter -0- on line 9 & go to line 10...3    -31,400",
                  "     but not less than zero....................6      130,000",
                  "     Add lines 9 & 10........................................11     12,600",
              }));
  // A form feed has to close the last page too, or whatever prints next would start on the same
  // sheet.
  EXPECT_EQ(lines.back(), "\f");
}

// The farm starts from 0 and gets its loss of 250 from C2457. No passive income stands against the
// losses, so the whole 250 is unallowed.
TEST(Worksheets, ALossThatOnlyTheMinimumTaxKnowsIsListedUnderItsOwnSchedule) {
  const PassiveCase input{"", {Business(-1000), Farm(0, {{"A1016", "Y"}, {"C2457", "-250"}})}};
  // An allowed loss of zero prints as blanks and trailing blanks are not kept, so the line ends at
  // its last bar.
  EXPECT_THAT(Printed(input, ".SP4"),
              Contains("Corn                |Sch F     |       250|      250|"));
}

// The sum of a column, counted in bars, over the activity lines of a worksheet.
double ColumnSum(const Texts& lines, const std::string& title, std::string_view name, int column) {
  // The search stops at the first line with this title. A title that is not found gives a sum of 0
  // and no error, so a misspelt one shows up as a wrong sum.
  auto line =
      std::ranges::find_if(lines, [&](const auto& text) { return text.starts_with(title); });
  double sum = 0;
  // Stopping at the total keeps that row out of the sum and keeps the loop from running on into
  // the next worksheet. Headings repeated after a page break do no harm, since they do not start
  // with the row's name.
  for (; line != lines.end() && !line->starts_with("Total"); ++line) {
    if (!line->starts_with(name)) continue;
    std::string cell = *line;
    // Each pass cuts the text through its next bar, so column 3 leaves the cell after the third
    // bar in front. With too few bars, find gives npos, adding 1 wraps to 0 and nothing is cut, so
    // the caller must pass a column that the row has.
    for (int bar = 0; bar < column; ++bar) cell.erase(0, cell.find('|') + 1);
    // A comma would end the number early and turn 1,001 into 1. The bar after the cell ends it
    // where it should.
    std::erase(cell, ',');
    sum += RealOf(cell);
  }
  return sum;
}

// 7,007 on Worksheet 5 and 3,003 on Worksheet 6 meet an income of 2,000.
TEST(Worksheets, ColumnsAddUpWhenTheRatiosDoNotComeOutEven) {
  // The losses come to 10,010, and the income of 2,000 leaves 8,010 unallowed. Each of the seven
  // plain businesses has a tenth of the loss and so 801 of that.
  PassiveCase input{"", std::vector(7, Business(-1001)), PassiveIncome(2000)};
  // The two extra amounts of 1,001 spread this business over three schedules. It has three tenths
  // of the loss, so 2,403 is unallowed.
  input.activities.push_back(Business(-1001, {{"C2113", "1001"}, {"C2116", "1001"}}));
  const Texts lines = Printed(input, ".SP3");
  // Printed ratios are decimal fractions without an exact binary form, so their sum gets a
  // tolerance. The dollar columns are whole numbers and are compared exactly.
  EXPECT_NEAR(ColumnSum(lines, "8582 - Worksheet 4", "Car wash", 3), 1, 1e-9);
  EXPECT_EQ(ColumnSum(lines, "8582 - Worksheet 4", "Car wash", 4), 8010);
  // Seven times 801 is 5,607, and 7,007 - 5,607 leaves 1,400 allowed.
  EXPECT_EQ(ColumnSum(lines, "8582 - Worksheet 5", "Car wash", 3), 5607);
  EXPECT_EQ(ColumnSum(lines, "8582 - Worksheet 5", "Car wash", 4), 1400);
  EXPECT_NEAR(ColumnSum(lines, "8582 - Worksheet 6", "1c.", 3), 1, 1e-9);
  EXPECT_EQ(ColumnSum(lines, "8582 - Worksheet 6", "1c.", 4), 2403);
  EXPECT_EQ(ColumnSum(lines, "8582 - Worksheet 6", "1c.", 5), 600);
  // Two thirds printed as .33333 leave .33334 for the last row, which takes the remainder so that
  // the column ends at exactly 1.
  EXPECT_THAT(lines,
              Contains("1c. Sub Ln 1b from 1a |. . . . >|    1,001|   .33334|      801|      200"));
}

// The heading takes 11 lines, so 45 of the 46 activities fill the page up to its 56th line. The
// last activity, the rule and the totals go to the second page.
TEST(Worksheets, The56thLineEndsThePageAndTheHeadingIsRepeated) {
  PassiveReturn ret({"", std::vector(46, Business(-10))});
  ret.Run();
  const Texts lines = ret.File(".SP3");
  ASSERT_GT(lines.size(), 70U);
  EXPECT_EQ(lines[56], "\f");
  // Twelve lines are compared, the 11 of the heading and one activity. They match in full because
  // the activities are all alike.
  EXPECT_EQ(Texts(&lines[57], &lines[69]), Texts(&lines[0], &lines[12]));
  EXPECT_THAT(lines[70], testing::StartsWith("Totals, Lns 2a, b, c|          |       460|"));
  // The second line of this file holds the number of activities.
  EXPECT_EQ(ret.File(".P95").at(1), " 46");
}

// The allowance covers the whole loss of 8,000, so nothing is left for the later worksheets to
// divide.
TEST(Worksheets, ForcedOnesEndAfterWorksheet3) {
  for (const std::string extension : {".SP3", ".SP4"}) {
    const Texts lines = Printed({"", {Rental(-8000)}, kForced}, extension);
    EXPECT_EQ(std::ranges::count(lines, "\f"), 3);
    // The total line has no figure in its last column because 8,000 - 8,000 is zero. The wildcard
    // stands for the double rule under it.
    EXPECT_THAT(
        Texts(lines.end() - 3, lines.end()),
        testing::ElementsAre("Total . . . . . . . . . . . . >      8,000         1      8,000",
                             testing::_, "\f"));
  }
}

TEST(PtpWorksheet, ALossOnOneSchedule) {
  EXPECT_EQ(Printed({"", {Ptp(5000, {{"C1393", "9000"}})}}, ".SP5"), Image(R"(
<header>

Oak Partners
                 Publicly Traded Partnerships (PTP) Worksheet
==========================================================================

1a Activities with net income..............1a        5,000

 b Activities with net loss................1b (           )

 c Prior year unallowed losses.............1c (      9,000)

2  Combine lines 1a, 1b and 1c. If the result is an
   overall gain, stop here and see instructions.............2       -4,000

3  Total loss allowed from this PTP for 1995. Enter line 1a.3        5,000

4  Disallowed losses from this PTP. Sum of 1b + 1c minus 3..4        4,000
==========================================================================



Allocation of Unallowed PTP Losses

A. Enter sum of lines 1b + 1c of PTP Worksheet.......       9,000
B. Enter line 3 of PTP Worksheet.....................       5,000
C. Subtract line B from line A.......................       4,000


                                                            (c) Unallowed
     Name of Activity          (a) Loss        (b) Ratio         Loss
 -------------------------    --------------     ---------    ------------
 Oak Partners                         4,000            1             4,000
                              --------------     ---------    ------------
                                      4,000            1             4,000
<page>
<header>



Allowed PTP Losses for Activity Reported on One Schedule
                                                Unallowed        Allowed
    Name of Activity            (a) Loss        (b) Loss        (c) Loss
 -------------------------     -------------  -------------   ------------
 Oak Partners                          9,000          4,000           5,000
                               -------------  -------------   ------------
                                       9,000          4,000           5,000
<page>
)"));
}

// The first partnership has a gain and no losses, so it needs one page. The second has 5,000 -
// 8,000 = -3,000 and takes two, which makes three form feeds.
TEST(PtpWorksheet, EachPartnershipStartsAPage) {
  const Texts lines = Printed({"", {Ptp(100), Ptp(5000, {{"C1394", "8000"}})}}, ".SP5");
  EXPECT_EQ(std::ranges::count(lines, "\f"), 3);
  // C1394 lies on another schedule than the income, so Worksheet 6 takes the place of the
  // one-schedule page. The schedule without a loss shows 0., and the other bears all 3,000 of the
  // unallowed loss.
  EXPECT_THAT(
      lines,
      IsSupersetOf({"PTP - Worksheet 6",
                    "1c. Sub Ln 1b from 1a |. . . . >|       0.|         |       0.|",
                    "1c. Sub Ln 1b from 1a |. . . . >|    8,000|       1.|    3,000|    5,000"}));
}

// A divisor of 0 gives the ratio 0, or the one that the minimum-tax Worksheet 4 carries over, and
// the last share still takes the rest.
TEST(Apportionment, ADivisorOfZeroIsNoError) {
  for (const float carried : {0.0F, 0.25F}) {
    // The object counts the calls of Next, and the call numbered last_share gets what is left. A
    // caller must therefore ask for exactly that many shares, in order, or the parts will not add
    // up to the amount.
    passive::Apportionment shares(
        {.amount = 1000, .total_weight = 0, .last_share = 2, .ratio_without_weight = carried});
    const passive::Share first = shares.Next(0);
    const passive::Share last = shares.Next(0);
    // Both carried ratios have an exact binary form, so this comparison needs no tolerance. With
    // 0.25 the shares are 250 and 750; with 0 they are 0 and 1,000.
    EXPECT_EQ(first.ratio, carried);
    EXPECT_EQ(first.amount, carried == 0 ? 0 : 250);
    EXPECT_FLOAT_EQ(last.ratio, 1 - carried);
    EXPECT_EQ(first.amount + last.amount, 1000);
  }
}

}  // namespace
}  // namespace tax95
