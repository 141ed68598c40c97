/*
 * Checks the credit, payment and settlement modules against returns worked by hand. CheckReturns
 * takes the modules to run, a base return of typed cells and amounts, and a list of cases. A case
 * gives its name, the cells and amounts that change the base, the amounts expected afterwards and,
 * in places, a filing status. The modules are linked by numbered amounts: 3488 leaves the credit
 * and enters the payments, whose total, 80, enters the settlement.
 */
#include "calc/earned_income_credit.h"
#include "calc/pass11_modules.h"
#include "worked_return.h"

namespace tax95 {
namespace {

// clang-format off

TEST(EarnedIncomeCredit, TableGivesTheCreditOnTheMiddleOfEachRow) {
  // Incomes a dollar apart test the edges of the rows. For 1,000 the row runs to 1,050, and 7.65%
  // of its middle, 1,025, is 78.41, so 78. The last row stops where the credit ends: for one child
  // 24,395 still gives 4 and 24,396 gives 0. Five children get the credit for two.
  const struct { int children; Amount income, credit; } rows[] = {
      {0, 1'000, 78},     {0, 4'100, 314},    {0, 5'149, 314},   {0, 5'150, 310},
      {0, 9'229, 1},      {0, 9'230, 0},      {1, 6'149, 2'083}, {1, 6'150, 2'094},
      {1, 11'299, 2'094}, {1, 11'300, 2'089}, {1, 20'000, 699},  {1, 24'395, 4},
      {1, 24'396, 0},     {2, 8'599, 3'087},  {2, 8'600, 3'110}, {5, 20'000, 1'344},
      {2, 26'650, 2},     {2, 26'673, 0}};
  for (const auto& row : rows) {
    EXPECT_EQ(EicTableCredit(row.children, row.income), row.credit) << row.income.ToInteger();
  }
}

TEST(EarnedIncomeCredit, CountsQualifyingChildren) {
  // At an income of 10,000 each count has its own credit, so 3488 alone shows how many children
  // were counted. Without children the credit has already ended, at 9,230.
  const AmountsByNumber none{{3488, 0}}, one{{3488, 2'094}}, two{{3488, 3'110}};
  // Birth dates are month, day and year, and the age is that of the end of 1995. Ann, born on 1
  // January 1977, is 18 and counts; born one day earlier she is 19 and does not. The student cases
  // test the same edge at 24. Six months at home are too few, and seven are enough.
  CheckReturns({CalcEarnedIncomeCredit},
      {.cells = {{"E4", "Ann"}, {"A929", "Y"}, {"C4", "010177"}},
       .amounts = {{3, 10'000}, {31, 10'000}}}, {
      {"aged 18, months not typed", {}, {}, one},
      {"aged 19", {{"C4", "123176"}}, {}, none},
      {"marked as not qualifying", {{"A929", "N"}}, {}, none},
      {"no birth date", {{"C4", ""}, {"A929", "D"}}, {}, none},
      {"student of 23", {{"C4", "010172"}, {"A929", "S"}}, {}, one},
      {"student of 24", {{"C4", "123171"}, {"A929", "S"}}, {}, none},
      {"disabled at 45", {{"C4", "010150"}, {"A929", "B"}}, {}, one},
      {"six months at home", {{"B7", "6"}}, {}, none},
      {"born this year", {{"C4", "122095"}, {"B7", "0"}}, {}, one},
      {"foster child all year", {{"D13", "Foster son"}}, {}, one},
      {"foster child for 11 months", {{"D13", "Foster son"}, {"B7", "11"}}, {}, none},
      {"the last slot", {{"E18", "Bo"}, {"A943", "Y"}, {"C18", "010190"}, {"B21", "7"}}, {}, two},
      {"a student who is no dependent",
       {{"E42", "Cy"}, {"C1339", "010174"}, {"A516", "Y"}, {"B25", "12"}}, {}, two},
      {"no months for one who is no dependent", {{"E41", "Cy"}, {"C1338", "010190"}}, {}, one},
      {"one who is no dependent, born this year", {{"E41", "Cy"}, {"C1338", "010595"}}, {}, two}});
}

TEST(EarnedIncomeCredit, WithoutChildren) {
  // The credit is the smaller of the one on earnings and the one on gross income: with 8,000
  // typed, 314 and 92 give 92. It is also added to amount 624, so 10 becomes 324. On a joint
  // return it is enough that one spouse is within the ages, 25 to 64. A typed credit stands even
  // where none would be computed, and is added too.
  CheckReturns({CalcEarnedIncomeCredit}, {.amounts = {{3, 4'500}, {31, 4'999}, {624, 10}}}, {
      {"low gross income", {}, {}, {{3486, 4'999}, {3487, 0}, {3488, 314}, {624, 324}}},
      {"typed gross income", {{"C2541", "8000"}}, {}, {{3485, 314}, {3487, 92}, {3488, 92}}},
      {"aged 24", {{"C1", "010171"}}, {}, {{3485, 0}, {3488, 0}}},
      {"aged 65 with a spouse of 25", {{"C1", "123130"}, {"C2", "123170"}}, {}, {{3488, 314}}, 2},
      {"both outside the ages", {{"C1", "123130"}, {"C2", "010171"}}, {}, {{3488, 0}}, 2},
      {"a dependent", {{"A5", "Y"}}, {}, {{3488, 0}}},
      {"gross income at the end", {}, {{31, 9'230}}, {{3485, 0}}},
      {"foreign income excluded", {}, {{704, 1}}, {{3485, 314}, {3488, 0}}},
      {"separate, but typed", {{"C2543", "77"}}, {}, {{3484, 0}, {3488, 77}, {624, 87}}, 3}});
}

TEST(EarnedIncomeCredit, WorksheetAddsEveryKindOfEarnings) {
  // The first case traces as 3,300 + 100 + 225 + 600 = 4,225 for self-employment, and 2,500 +
  // 450.50 + 4,225 = 7,175.50 in all. Those earnings give 2,094, but the income of 20,000 gives
  // 699, and amount 63 takes 99 off, which leaves 600.
  CheckReturns({CalcEarnedIncomeCredit},
      {.cells = {{"E4", "Ann"}, {"A929", "Y"}, {"C4", "010190"},
                 {"A975", "Y"}, {"C2089", "300"}, {"C2553", "50.50"}},
       .amounts = {{3, 3'000}, {450, 200}, {451, 100}, {673, 100}, {379, 1}, {377, 1'000},
                   {382, 2'000}, {384, 500}, {378, 3'000}, {62, 400}, {25, 200}, {408, 300},
                   {405, 100}, {406, 225}, {228, 700}, {469, 100}, {31, 20'000}, {63, 99}},
       .person_amounts = {{28, 100}, {29, 100}}}, {
      {"all kinds", {}, {},
       {{2638, 300}, {3480, 2'700}, {3490, 2'500}, {3481, 450.5_amt}, {3493, 3'500}, {3495, 3'300},
        {3496, 100}, {3497, 225}, {3499, 600}, {3482, 4'225}, {3483, 7'175.5_amt}, {3485, 2'094},
        {3487, 699}, {3488, 600}}},
      {"typed exclusion, no self-employment tax", {{"C535", "50"}, {"A975", "N"}}, {{62, 0}},
       {{3480, 2'950}, {3481, 100}, {3491, 3'000}, {3495, 0}, {3483, 3'775}}}});
}

TEST(ExcessSocialSecurity, IsFiguredForEachPerson) {
  // Two employers withheld 2,000 + 2,500, which is 705.60 above the maximum of 3,794.40 and rounds
  // to 706. Wages of exactly 61,200 give nothing but the typed 12, whatever was withheld. On a
  // joint return the second job marked "S" belongs to the spouse, so each person has one employer
  // and no credit.
  CheckReturns({CalcExcessSocialSecurity},
      {.cells = {{"B222", "30000"}, {"B223", "2000"}, {"B314", "40000"}, {"B315", "2500"}}}, {
      {"two employers", {}, {}, {{77, 706}}},
      {"wages at the base", {{"B314", "31200"}, {"C2099", "12"}}, {}, {{77, 12}}},
      {"one employer's excess is not credited", {{"B223", "0"}, {"B315", "4000"}}, {}, {{77, 0}}},
      {"one employer each", {{"A1137", "S"}}, {}, {{77, 0}}, 2},
      {"the owner matters only on a joint return", {{"A1137", "S"}}, {}, {{77, 706}}}});

  TestReturn ret;
  ret.block.FilingStatus = kMarriedJoint;
  // Half of the 3,720 withheld on the job marked "J" counts for the spouse. The 201 belongs to the
  // other person, who stays below the maximum.
  ret.Set({{"A1045", "J"}, {"B222", "60000"}, {"B223", "3720"},
           {"A1049", "S"}, {"B226", "31000"}, {"B227", "1922"}, {"C112", "100"}});
  ret.SetPersonAmounts({{73, 201}, {74, 13}});
  CalcExcessSocialSecurity(ret.ctx);
  ret.ExpectAmounts({{77, 101}});  // 1,860 + 1,922 + 100 + 13 - 3,794.40
  ret.ExpectPersonAmounts({{30, 101}});
}

TEST(Payments, AddUpForTheReturnAndTheExtension) {
  // The total of 3,777 is 1,000 + 2,000 + 300 + 400 + 50 + 27. The extension leaves out the 400:
  // 5,000 - 3,377 = 1,623, and 15.25 more makes 1,638.25. A typed 900.99 loses its cents. The
  // nonresident total drops the credit of 300 and adds its own 31, which gives 3,508.
  CheckReturns({CalcPayments, CalcExtensionAmounts},
      {.cells = {{"C2447", "400"}, {"C2448", "20"}, {"C1030", "10.25"}, {"C1031", "5"}},
       .amounts = {{70, 5'000}, {73, 1'000}, {74, 2'000}, {77, 50}, {836, 7}, {3488, 300},
                   {3481, 90}}}, {
      {"computed", {}, {},
       {{65, 90}, {75, 300}, {76, 400}, {78, 7}, {79, 27}, {80, 3'777}, {1087, 5'000},
        {1094, 3'377}, {1095, 1'623}, {2643, 1'638.25_amt}, {2645, 1'638.25_amt}}},
      {"typed", {{"C1026", "900.99"}, {"C1027", "1000"}, {"C1369", "8.50"}}, {},
       {{1086, 5'000}, {1087, 900}, {1088, 3'377}, {1095, 0}, {2644, 15.25_amt}, {2645, 8.5_amt}}},
      {"nonresident", {{"C1674", "1"}, {"C1675", "2"}, {"C1676", "4"}, {"C1677", "8"}},
       {{2612, 16}}, {{1165, 1}, {1197, 16}, {1198, 2}, {1199, 4}, {1200, 8}, {1201, 3'508}}}});
}

TEST(Settlement, GivesARefundOrAnAmountOwed) {
  // Amount 85, here 40, comes off an overpayment and is added to a shortfall: 1,000 over leaves
  // 960, and 1,000 short makes 1,040. Payments of 3,040 therefore settle exactly. For the
  // nonresident, 900 - 700 + 10 gives the 210 owed, whatever amount 82 says.
  CheckReturns({CalcRefundOrOwed, CalcDeclarationAmounts},
      {.amounts = {{22, 30'000}, {70, 3'000}, {73, 2'000}, {85, 40}, {83, 5}, {1410, 9}}}, {
      {"overpaid", {}, {{80, 4'000}},
       {{81, 1'000}, {82, 960}, {83, 5}, {84, 0}, {1410, 0}, {1414, 30'000}, {1415, 3'000},
        {1416, 2'000}, {1417, 960}, {1418, 0}}},
      {"even", {}, {{80, 3'040}}, {{81, 40}, {82, 0}, {83, 0}, {84, 0}}},
      {"underpaid", {}, {{80, 2'000}}, {{81, 0}, {84, 1'040}, {2663, 1'040}, {1418, 1'040}}},
      {"nonresident", {{"A609", "Y"}}, {{80, 4'000}, {1164, 900}, {1201, 700}, {1411, 10}},
       {{82, 960}, {83, 0}, {1408, 0}, {1409, 0}, {1410, 210}, {2663, 210}}}});
}

// clang-format on

}  // namespace
}  // namespace tax95
