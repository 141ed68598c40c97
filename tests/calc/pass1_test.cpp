// Pass 1 as a whole, and its forms for retirement, investment and foreign income, worked by hand.
#include "calc/pass1.h"

#include "calc/annuity.h"
#include "calc/gain_term.h"
#include "calc/pass1_modules.h"
#include "shared/dates.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

// An eligible taxpayer, born in 1935.
void SetLumpSum(TestReturn& ret, const Cells& cells) {
  // The defaults go in first and the caller's cells second, so a case can replace a default: C1 of
  // "010136" makes the taxpayer a year younger, which loses the ten-year option.
  ret.Set({{"C1", "010135"}, {"A385", "Y"}, {"A387", "Y"}, {"A390", "Y"}});
  ret.Set(cells);
}

// Amount 1146 is the tax by five shares, 1169 the tax by ten, and 50 the result. In the capital
// gain case, 25,000 - 1,250 - 500 gives 23,250, taxed at a fifth as 4,650. The rest, 100,000 -
// 25,000 - 3,750 - 1,502, is 69,748, and 50 is 4,650 + 9,470.
TEST(Form4972, AveragingTakesTheCheaperOption) {
  const struct {
    Cells cells;
    AmountsByNumber lines;
  } cases[] = {
      // 22,000 after the allowance: 5 x 660, or 10 x 252.
      {{{"C1050", "30000"}},
       {{1134, 8000}, {1135, 22'000}, {1146, 3300}, {1169, 2520}, {50, 2520}}},
      {{{"C1050", "30000"}, {"C1", "010136"}}, {{1169, 0}, {50, 3300}}},
      {{{"C1050", "30000"}, {"C1066", "4000"}}, {{1170, 4000}, {50, 4000}}},
      {{{"C1050", "200000"}}, {{1131, 0}, {1138, 8165}, {1146, 40'825}, {50, 36'920}}},
      {{{"C1050", "30000"}, {"A391", "Y"}}, {{1127, 0}, {50, 0}}},
      // A quarter is capital gain, and bears a quarter of the estate tax and of the exclusion.
      {{{"C1050", "100000"}, {"C1051", "25000"}, {"C1053", "2002"}, {"A392", "Y"}, {"A393", "Y"}},
       {{1125, 23'250},
        {1126, 4650},
        {1128, 3750},
        {1148, 1502},
        {1136, 69'748},
        {1146, 10'465},
        {1169, 9470},
        {50, 14'120}}},
      // An annuity of 10,000 in 40,000, with an allowance of 6,000.
      {{{"C1050", "30000"}, {"C1052", "10000"}},
       {{1140, 0.25_amt}, {1141, 1500}, {1142, 8500}, {1146, 5100 - 1275}, {1169, 4190 - 940}}},
  };
  for (const auto& test : cases) {
    TestReturn ret;
    SetLumpSum(ret, test.cells);
    // Without this answer the sum is not averaged but goes on to regular tax, as the next test
    // shows.
    ret.Set({{"A394", "Y"}});
    Calc4972(ret.ctx);
    ret.ExpectAmounts(test.lines);
  }
}

using Pensions = ReturnTest;

// A quarter of the 40,000 is capital gain, taxed by Form 4972: (10,000 - 250 of estate tax) x 20%
// is 1,950. The other 30,000 less 750 is the 29,250 in person amount 134. CalcPensions reads these
// results, so Calc4972 has to run first.
TEST_F(Pensions, TakeInWhatForm4972LeavesForRegularTax) {
  block.FilingStatus = kMarriedJoint;
  SetLumpSum(*this, {{"C1050", "40000"}, {"C1051", "10000"}, {"C1053", "1000"}, {"A392", "Y"}});
  Set({{"A398", "Y"}, {"A400", "Y"}, {"A403", "Y"}, {"C1057", "9000"}, {"C1060", "300"}});
  SetAmounts({{1149, 1}, {1213, 2}, {1220, 3}});
  Calc4972(ctx);
  CalcPensions(ctx);
  ExpectAmounts({{50, 1950}, {14, 39'000}, {15, 37'950}, {1149, 1}, {1213, 2}, {1220, 0}});
  ExpectPersonAmounts({{132, 30'000}, {133, 9000}, {134, 29'250}, {135, 8700}});
}

// A joint row is halved, with the odd dollar to the taxpayer: 1,001 becomes 501 and 500. Until the
// fifth row has its worksheet, its 12,000 counts in 14 but not in 15 or 133.
TEST_F(Pensions, RowsAreTotalledByKindAndPerson) {
  block.FilingStatus = kMarriedJoint;
  Set({{"A474", "I"}, {"C1311", "2000"}});
  Set({{"A477", "S"}, {"A478", "*"}, {"C1316", "700"}});
  Set({{"A481", "J"}, {"C1321", "1001"}, {"C1322", "801"}});
  Set({{"C1326", "500"}, {"C1327", "0"}});
  Set({{"A489", "S"}, {"A490", "S"}, {"C1331", "12000"}});
  CalcPensions(ctx);
  ExpectAmounts({{12, 2700}, {13, 2000}, {14, 13'501}, {15, 801}});
  ExpectPersonAmounts({{20, 700}, {128, 2000}, {129, 0}, {130, 2000}, {133, 500}, {135, 400}});
  EXPECT_EQ(block.PensionWordA, 0);
  EXPECT_EQ(block.PensionWordB, -1);

  // Worksheets pair with the rows by position, hence four blank ones before the fifth. Its cost of
  // 19,000 + 5,000 over the 260 payments for age 60 is 92.31 a month, so twelve months recover
  // 1,108 and leave 10,892 of 12,000 taxable.
  AddForm(form::kAnnuityWorksheet,
          {{},
           {},
           {},
           {},
           {{"B109", "60"}, {"C2105", "030190"}, {"C2107", "19000"}, {"C2108", "5000"}}});
  CalcPensions(ctx);
  ExpectAmounts({{15, 801 + 10'892}});
  ExpectPersonAmounts({{132, 1001}, {133, 12'500}, {134, 401}, {135, 11'292}});
}

TEST(SimplifiedRule, SpreadsTheCostAndStopsOnceItIsRecovered) {
  const std::pair<int, int> payments[] = {{0, 120},  {55, 300}, {56, 260},
                                          {65, 240}, {70, 170}, {71, 120}};
  for (const auto& [age, count] : payments) EXPECT_EQ(ExpectedPayments(age), count) << age;

  // 12,000 over 120 payments is 100 a month, or 1,000 for ten months. With a start on January 1,
  // 1987 that is deducted in full, whatever was recovered before; one day later the deduction
  // stops at the 300 still unrecovered. The result does not fall below zero.
  const auto taxable = [](std::string_view start, int gross) {
    return TaxableAnnuity(gross, {.age = 71,
                                  .starting_day = DateToDay(start),
                                  .cost = 12'000,
                                  .months = 10,
                                  .recovered = 11'700});
  };
  EXPECT_EQ(taxable("010187", 5000), 4000);
  EXPECT_EQ(taxable("010287", 5000), 4700);
  EXPECT_EQ(taxable("010187", 600), 0);
}

using Form8814 = ReturnTest;

// One day of birth decides: the child born on January 1, 1982 is left out, the one born a day
// later is taken. That child's 800 + 300 is 100 above the base of 1,000, and the tax on the 600
// above 500 stops at 75. The third child's 400 above 500 bears 15%, or 60.
TEST_F(Form8814, ChildrenOnTheReturnAndOnTheInputForm) {
  Set({{"C1253", "010282"}, {"C1254", "800"}, {"C1257", "50"}, {"C1259", "350"}, {"C1260", "50"}});
  Set({{"C1262", "010182"}, {"C1263", "2000"}});  // 14 years old
  Set({{"C1271", "010190"}, {"C1272", "900"}});
  Set({{"C1280", "010190"}});  // no income
  Set({{"A18", "Y"}, {"C4", "010190"}, {"C5", "010190"}, {"A20", "Y"}, {"C6", "010190"}});
  // The first form has 3,000 above the base of 1,000. A quarter of its 4,000 is capital gain, so
  // 750 goes to 745 and 2,250 to 443. The second form's 3,000 is in none of the totals below, A19
  // being the answer left blank.
  AddForm(form::k8814,
          {{{"C1605", "4000"}, {"C1607", "1000"}}, {{"C1600", "3000"}}, {{"C1602", "5000"}}});
  Calc8814Children(ctx);
  Calc8814Forms(ctx);
  ExpectAmounts({{1520, 800}, {1521, 50}, {1522, 300}, {1524, 100}, {1525, 600}, {1526, 75}});
  ExpectAmounts({{1531, 0}, {1540, 0}, {1541, 400}, {1542, 60}});
  ExpectAmounts({{745, 750}, {443, 2250}, {449, 75}, {612, 9000}, {438, 5000}, {441, 0}});
  EXPECT_EQ(block.Form8814Count, 4);
  EXPECT_EQ(block.CopyOffset, 3);
}

// A year to the day is still short, one day more is long. Without a code, an unknown date gives
// short, unlike the rows of Form 4797, where a missing date gives long.
TEST(GainTerm, TheCodeDecidesBeforeTheDates) {
  const struct {
    std::string code, acquired, sold;
    Term term;
  } cases[] = {{"", "010194", "010195", Term::kShort}, {"", "010194", "010295", Term::kLong},
               {"", "VAR", "010295", Term::kShort},    {"", "010190", "VAR", Term::kShort},
               {"", "", "010295", Term::kShort},       {"L", "VAR", "010295", Term::kLong},
               {"S", "010190", "010295", Term::kShort}};
  for (const auto& test : cases) {
    ItemRecord item;
    item.Set(gain_item::kTerm, test.code).Set(gain_item::kAcquired, test.acquired);
    EXPECT_EQ(GainItemTerm(item.Set(gain_item::kSold, test.sold)), test.term)
        << test.code << test.acquired << "-" << test.sold;
  }
}

class ScheduleD : public ReturnTest {
 protected:
  void AddSale(const char* term, const char* owner, const char* price, const char* cost) {
    using namespace gain_item;
    AddItem(kGainList, {{kTerm, term}, {kOwner, owner}, {kSalesPrice, price}, {kCost, cost}});
  }
};

// The blank item takes no place, so 232 is 899 + 500 + 100 = 1,499 and the sale at 2,000 is the
// fourth. The joint loss of 101 splits into 51 and 50. The "N" gain of 800 goes to 2626 and stays
// out of the net, 699 - 6,000 = -5,301.
TEST_F(ScheduleD, TheFourthItemOfATermGoesOnPage2) {
  block.FilingStatus = kMarriedJoint;
  AddSale("S", "J", "899", "1000");
  AddSale("S", "", "", "");
  AddSale("S", "S", "500", "200");
  AddSale("S", "T", "100", "100");
  AddSale("S", "", "2000", "1500");
  AddSale("L", "S", "1000", "7000");
  AddSale("N", "", "900", "100");
  CalcSchD(ctx);
  ExpectAmounts({{231, 4499}, {232, 1499}, {233, 101}, {234, 300}, {235, 2000}, {237, 500}});
  ExpectAmounts({{238, 3499}, {247, 699}, {249, 6000}, {265, -6000}, {266, 4}, {267, 1}});
  ExpectAmounts({{270, -5301}, {271, 3000}, {2626, 800}, {3881, 449}, {3882, -6000}, {3883, 250}});
  ExpectPersonAmounts({{39, 6050}, {40, 300}, {41, 51}, {42, 500}, {124, 449}, {125, -5750}});
  block.FilingStatus = kMarriedSeparate;
  CalcSchD(ctx);
  ExpectAmounts({{271, 1500}});
}

// The inputs all differ in size, so a sum shows its parts: 239 is 10 + 1 + 20 + 30, and 245 adds
// 50 carried over and 7 + 8. A carryover counts as a loss whichever sign it is typed with, -50 or
// 61.
TEST_F(ScheduleD, TakesInTheOtherForms) {
  block.FilingStatus = kMarriedJoint;
  Set({{"A589", "Y"}, {"C2364", "1"}, {"C2363", "2"}, {"C2369", "3"}, {"C2365", "4"}});
  Set({{"D322", "-50"}, {"D323", "61"}, {"C2098", "5"}});
  SetAmounts({{239, 10}, {739, 20}, {1768, -30}, {740, 100}, {241, 200}, {1371, 400}});
  SetAmounts({{735, 7}, {944, 8}, {736, 9}, {737, 70}, {945, 80}, {738, 90}, {741, 40}});
  SetAmounts({{742, 1000}, {257, 2000}, {1372, 4000}, {1769, 8000}, {262, 500}});
  SetAmounts({{745, 33}, {199, 11}});
  CalcSchD(ctx);
  ExpectAmounts({{239, 61}, {240, 702}, {242, 400}, {245, 126}, {246, 711}, {247, 585}});
  ExpectAmounts({{255, 43}, {256, 15'509}, {261, 44}, {263, 254}, {264, 15'643}});
  ExpectAmounts({{270, 15'974}, {271, 0}});
  ExpectPersonAmounts(
      {{124, 351 + 7755 + 17 - 31 - 22 - 25 - 31}, {125, 351 + 7754 + 16 - 30 - 21 - 25 - 30}});
}

// The base income is 56,000 + 5,000 - 1,000 = 60,000, under the limit of 70,000. Ratios are
// rounded to two places before use: 20,000 / 60,000 is .33, and .33 x 7,554 is 2,493; 200 / 365 is
// .55, which cuts the limit to 38,500.
TEST(Form2555, ExclusionsDeductionAndShortForm) {
  const struct {
    Cells cells;
    AmountsByNumber lines;
  } cases[] = {
      {{}, {{677, 5000}, {679, 60'000}, {688, 1}, {693, 60'000}, {697, 60'000}, {2668, 1}}},
      {{{"C489", "66001"}}, {{693, 70'000}, {2668, 0}}},
      {{{"C506", "400"}, {"C507", "30"}}, {{697, 59'630}, {2668, 0}}},
      {{{"C504", "9000"}, {"B106", "365"}}, {{681, 9059}, {682, -59}, {704, 0}}},
      {{{"C504", "9000"}, {"B106", "366"}}, {{681, 9060}}},
      {{{"C504", "15000"},
        {"B106", "300"},
        {"C505", "20000"},
        {"B107", "200"},
        {"C508", "20000"},
        {"C509", "1000"}},
       {{682, 7554},
        {684, 0.33_amt},
        {685, 2493},
        {688, 0.55_amt},
        {693, 38'500},
        {696, 40'993},
        {700, 5061},
        {701, 19'007},
        {703, 13'946},
        {704, 19'007}}},
      {{{"A265", "Y"}, {"C510", "1"}, {"C511", "2"}, {"C513", "3"}},
       {{679, 0}, {696, 1}, {697, 2}, {704, 3}, {2668, 0}}},
  };
  for (const auto& test : cases) {
    TestReturn ret;
    ret.Set(
        {{"C489", "56000"}, {"C496", "5000"}, {"C503", "1000"}, {"A259", "Y"}, {"B107", "365"}});
    ret.Set(test.cells);
    Calc2555(ret.ctx);
    ret.ExpectAmounts(test.lines);
    ret.Tick("C");
    Calc2555(ret.ctx);
    ret.ExpectAmounts({{2668, 0}});
  }
}

// Each module's switch, and an amount that no other module clears.
struct Switch {
  Grid<3>::Index cell;
  // It must be one that the module resets to 0 when it has no input, since the test tells by that
  // which module ran.
  int own_amount;
};
constexpr Switch kSwitches[] = {{{8, 9, 1}, 1069},  {{8, 10, 1}, 960},  {{8, 13, 1}, 561},
                                {{8, 11, 1}, 1326}, {{8, 12, 1}, 1560}, {{7, 1, 1}, 1045},
                                {{8, 14, 1}, 50},   {{3, 6, 1}, 12},    {{8, 15, 1}, 1520},
                                {{8, 16, 1}, 612},  {{7, 2, 1}, 270},   {{5, 3, 1}, 696}};

TEST(Pass1, EachSwitchRunsItsOwnModuleAlone) {
  for (const Switch& on : kSwitches) {
    TestReturn ret;
    for (const Switch& module : kSwitches) ret.block.Amounts(module.own_amount) = 77;
    ret.block.FormFlags(on.cell) = -1;
    Pass1Main(ret.ctx);
    for (const Switch& module : kSwitches) {
      ret.ExpectAmounts({{module.own_amount, &module == &on ? 0 : 77}});
    }
  }
}

// Form 4797 gains 8,000 - 4,500 = 3,500: 500 is recaptured into 1045, and 3,000 goes to Form 4684,
// whose net of 2,000 comes back in 1020. With 300 from Form 8824, 262 is 2,300. The home adds 25%
// of 40,000 and the child's form 40, so 270 is 12,340.
TEST(Pass1, ResultsFlowFromFormToFormAndASecondRunRepeatsThem) {
  TestReturn ret;
  for (const Switch& module : kSwitches) ret.block.FormFlags(module.cell) = -1;
  // A casualty gain of 3,000 in Part III of Form 4797 offsets a loss of 1,000 on Form 4684.
  ret.Set({{"A303", "C"}, {"B126", "45"}, {"C648", "8000"}, {"C649", "500"}, {"C650", "5000"}});
  // One blank record is enough, but without the detail file Part III is not worked and the gain
  // would stay in Part I.
  ret.AddForm(form::k4797Detail, "C2109", {{""}});
  ret.AddForm(form::k4684, {{{"A1154", "B"},
                             {"F25", "Barn"},
                             {"C2778", "060195"},
                             {"C2779", "010190"},
                             {"C2780", "1000"}}});
  // A home sold in installments: a profit of 75,000 after the exclusion, on a price of 300,000.
  ret.Set({{"A236", "I"}, {"A237", "Y"}, {"A239", "Y"}, {"A583", "X"}, {"C405", "300000"}});
  ret.Set({{"C407", "100000"}, {"C2564", "010180"}, {"C403", "060195"}, {"C2566", "40000"}});
  ret.AddForm(form::k8824, {{{"C1304", "300"}, {"A488", "3"}}});
  ret.AddForm(form::k8814, {{{"A18", "Y"}, {"C4", "010190"}, {"C1605", "2000"}, {"C1607", "80"}}});
  SetLumpSum(ret, {{"C1050", "9000"}});
  for (int run = 0; run < 2; ++run) {
    Pass1Main(ret.ctx);
    ret.ExpectAmounts({{1020, 2000}, {262, 2300}, {1045, 500}, {258, 10'000}, {261, 40}});
    ret.ExpectAmounts({{270, 12'340}, {15, 9000}});
  }
}

TEST(Pass1, HandsOverToThePassiveLossPassBeforeAnyOther) {
  TestReturn ret;
  EXPECT_EQ(Pass1Main(ret.ctx), "ZORVA");
  ret.block.CalcFlags(11) = -1;
  EXPECT_EQ(Pass1Main(ret.ctx), "ZORVA011");
  // Flag 11 is still set here, so this shows that flag 12 comes before it.
  ret.block.CalcFlags(12) = -1;
  EXPECT_EQ(Pass1Main(ret.ctx), "TREVONDS");
}

}  // namespace
}  // namespace tax95
