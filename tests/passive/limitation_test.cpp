// What the two passes allow, post and carry forward.
#include "passive/passive_return.h"

namespace tax95 {
namespace {

using amount::kWages;

// Checks which items enter amount 1735, the income that the limitation is measured by. A case
// gives activities, cells and starting amounts; ExpectCases runs them as a return of their own and
// compares the listed amounts.
TEST(ModifiedAgi, AddsIncomeAndTakesOffAdjustments) {
  const AmountsByNumber wages{{kWages, 50'000}};
  // For the health insurance, 30% of 1005 rounds to 302 and 30% of 9000 is cut to the 250 in C144,
  // so 50,000 falls by 552. The move is 60 less 10 miles and costs 800 and 300 less 100. Breaking
  // even gives 0.0001 because a plain 0 would leave no trace. The S corporation's 200, 30 and 500
  // less 4 add 726, while its passive 1000 stays out; the estate's 700 counts, with 25 more.
  ExpectCases({
      {"other income",
       {},
       {{"C123", "100"},
        {"C585", "900"},
        {"C586", "200"},
        {"C588", "10"},
        {"C589", "50"},
        {"C130", "400"},
        {"C132", "70"},
        {"C152", "5"}},
       {{kWages, 50'000}, {271, 30}, {443, 1000}, {697, 20}, {470, 999}},
       {{470, 650}, {1735, 51'415}}},
      {"30% of health insurance, the spouse's up to its limit",
       {},
       {{"C141", "1005"}, {"C143", "9000"}, {"C142", "1000"}, {"C144", "250"}},
       wages,
       {{1735, 49'448}},
       {},
       kMarriedJoint},
      {"a move of 50 miles",
       {},
       {{"C549", "60"}, {"C550", "10"}, {"C551", "800"}, {"C552", "300"}, {"C404", "100"}},
       wages,
       {{1735, 49'000}}},
      {"never negative without a passive loss", {}, {{"C145", "70"}}, {}, {{1735, 0}}},
      {"a blank answer is material participation",
       {Business(9000, {{"A788", ""}, {"C2112", "1000"}})},
       {},
       wages,
       {{1735, 58'000}, {1901, 8000}, {949, 0}}},
      {"a property outside the limitation",
       {Rental(-4000, {{"C2374", "30"}})},
       {},
       {{kWages, 50'000}, {1796, 500}},
       {{1735, 46'000}, {2101, 0}, {1797, 4000}, {1798, -3500}}},
      {"a real estate professional's loss is added back",
       {Rental(-4000, {{"A564", "Y"}})},
       {},
       wages,
       {{1735, 50'000}, {344, -4000}, {2101, -4000}, {950, 4000}}},
      {"and breaking even leaves a mark",
       {Rental(0, {{"A564", "Y"}})},
       {},
       {},
       {{344, 0.0001_amt}}},
      {"an S corporation's items, with the capital loss at its limit",
       {K1(1000, {{"A100", "S"},
                  {"C1524", "200"},
                  {"C1529", "30"},
                  {"C1532", "4"},
                  {"C1525", "500"},
                  {"C1527", "60"}})},
       {},
       {{kWages, 50'000}, {9, -3000}},
       {{1735, 50'726}, {1440, 500}, {1441, 60}, {1119, 560}, {1124, 60}, {950, -4}, {951, 1000}}},
      {"an estate's items",
       {K1(700, {{"A100", "E"}, {"A539", "Y"}, {"C1428", "25"}, {"C1409", "500"}})},
       {},
       wages,
       {{1735, 50'725}, {1440, 500}, {2301, 700}}},
  });
}

TEST(RequirementTest, SmallRentalLossesNeedNoForm) {
  // The loss is a positive figure here and becomes a negative result when the rental is built; the
  // income is entered as wages.
  struct Case {
    Amount loss, income;
    int status;
    Cells cells, rental_cells;
    bool required;
  };
  // The form can be left out up to a loss of 25,000 and an income of 100,000, or half of each when
  // filing separately; a cent over either limit requires it. A 0 in C1218 lifts the income limit,
  // a 5 does not. With A998 as N even a loss of 100 requires the form, unless passive income
  // covers it.
  const Case cases[] = {
      {25'000, 100'000, kSingle, {}, {}, false},
      {25'000.01_amt, 100'000, kSingle, {}, {}, true},
      {25'000, 100'000.01_amt, kSingle, {}, {}, true},
      {25'000, 200'000, kSingle, {{"C1218", "0"}}, {}, false},
      {25'000, 200'000, kSingle, {{"C1218", " 5"}}, {}, true},
      {12'500, 50'000, kMarriedSeparate, {}, {}, false},
      {12'501, 50'000, kMarriedSeparate, {}, {}, true},
      {100, 1000, kMarriedSeparate, {{"A158", "Y"}}, {}, true},
      {100, 1000, kSingle, {}, {{"C2409", "1"}}, true},
      {100, 1000, kSingle, {}, {{"A998", "N"}}, true},
      {100, 1000, kSingle, PassiveIncome(100), {{"A998", "N"}}, false},
  };
  for (const Case& c : cases) {
    PassiveReturn ret(
        {"", {Rental(-c.loss, c.rental_cells)}, c.cells, {{kWages, c.income}}, {}, {}, c.status});
    ret.Run();
    EXPECT_EQ(ret.HasFile(".SP3"), c.required) << "case " << &c - cases;
  }
}

TEST(WithoutForm8582, NoLossIsLostOrDoubled) {
  // With A998 as N a rental loss gets no allowance, so the full 5000 can be deducted just because
  // of the sale.
  const Cells sold_rental{{"A998", "N"}, {"A1000", "Y"}, {"A1006", "Y"}};
  // No case lists a carryforward, so each loss must be deducted in full and once. The second
  // business is cut to its limit of 2500, which makes 5500 against the farm's 7000. The business
  // sold at a loss ends at -3000, 1000 plus 2000 from earlier, and 300 more goes to 1791, so wages
  // of 50,000 come down to 46,700. The gain of 9000 on part of a business lets the farm deduct its
  // 5000.
  ExpectCases({
      {"losses meet passive income",
       {Business(-3000), Business(-3000, {{"C2035", "2500"}}), Farm(7000)},
       {},
       {},
       {{1901, -3000}, {1902, -2500}, {2501, 7000}, {948, 5500}, {953, 7000}, {3822, 0}}},
      {"a rental takes the allowance, then the income",
       {Rental(-30'000), K1(40'000)},
       {},
       {},
       {{2101, 30'000}, {1797, 30'000}, {950, 30'000}, {951, 40'000}, {3822, 0}}},
      {"so does a farm rental",
       {K1(40'000), FarmRental(-30'000)},
       {},
       {},
       {{3415, -30'000}, {950, 30'000}, {3822, 0}}},
      {"a nonpassive farm rental needs neither",
       {FarmRental(-5000, {{"A296", "Y"}})},
       {},
       {},
       {{3415, -5000}}},
      {"income stays income when the earlier losses are on Schedule D",
       {K1(1000, {{"C1394", "3000"}, {"C1400", "3000"}}), Farm(5000)},
       {},
       {},
       {{2301, 1000}, {1790, 3000}, {1437, 3000}, {1438, 3000}, {3820, 0}}},
      {"a business sold at a loss",
       {Business(-1000, {{"A791", "Y"},
                         {"A795", "Y"},
                         {"C2038", "500"},
                         {"C2112", "2000"},
                         {"C2114", "300"},
                         {"C2119", "100"}})},
       {},
       {{kWages, 50'000}},
       {{1901, -3000},
        {1791, 300},
        {1459, 200},
        {1735, 46'700},
        {948, 0},
        {3822, 2000},
        {3820, 200}}},
      {"selling a nonpassive business leaves a small rental loss without Form 8582",
       {Business(0, {{"A788", "Y"}, {"A791", "Y"}, {"A795", "Y"}, {"C2038", "20000"}}),
        Rental(-5000)},
       {},
       {{kWages, 60'000}},
       {{2101, -5000}, {1428, 0}, {841, 0}}},
      {"the gain on part of a business is passive income",
       {Business(1000, {{"A791", "Y"}, {"C2038", "9000"}}), Farm(-5000)},
       {},
       {},
       {{1901, 1000}, {2501, -5000}, {952, 5000}}},
      {"a rental sold at a loss", {Rental(-5000, sold_rental)}, {}, {}, {{2101, -5000}, {3822, 0}}},
      {"forced worksheets change nothing, for either tax",
       {Rental(-8000)},
       kForced,
       {},
       {{2101, -8000}, {1434, 8000}, {950, 8000}, {3822, 0}, {842, 0}}},
  });
}

// What the return deducts of its activities' losses, on all forms.
Amount Deducted(const PassiveCase& input, const AmountArray& amounts) {
  Amount deducted = amounts(1790) + amounts(1791) + amounts(1046) + amounts(1047);
  // Numbers the activities of each form from 1 in input order, as PassiveReturn does when it
  // stores their results.
  std::map<int, int> instances;
  for (const TestActivity& activity : input.activities) {
    const Amount after =
        amounts(passive::ScheduleOf(activity.form).allowed + ++instances[activity.form]);
    const Amount income = activity.result > 0 ? activity.result : 0;
    // Schedule E's amount holds the loss by itself: income of 10,000 with an earlier loss of 2000
    // ends as 2000. On the other schedules it is the result after losses, so a K-1 loss allowed up
    // to 1750 ends as -1750, and 0 less -1750 gives 1750.
    deducted += activity.form == form::kScheduleE ? Abs(after) : income - after;
  }
  return deducted;
}

// Adds up the six amounts of each item in the file, which has to exist. A K-1 carried as 3600,
// 1200 and 1200 counts as 6000.
Amount CarriedTotal(PassiveReturn& ret, const std::string& extension) {
  Amount total;
  for (CarryforwardReader reader(ret.disk, ret.block.ClientBasePath + extension);
       !reader.AtEnd();) {
    for (const std::string& amount : reader.Next().amounts) total += AmountOf(amount);
  }
  return total;
}

TEST(WithForm8582, EveryLossIsAllowedOrCarriedForward) {
  // The first number is the sum of current and earlier losses. Three losses of 1000 share income
  // of 1000 as 333, 333 and 334, so rounding loses nothing. At wages of 120,000 the allowance is
  // half the distance to 150,000, or 15,000, and with income of 7000 it allows 22,000 of 35,000.
  // The allowance covers 10,000 and 5000 of the two rentals; the 13,000 not allowed is split over
  // the remaining 10,000, 5000 and 5000. Filing separately, half of 75,000 less 49,000 is 13,000,
  // cut to 12,500.
  const std::pair<Amount, PassiveCase> cases[] = {
      {3000,
       {"the last activity takes the remainder",
        {Business(-1000), Business(-1000), Business(-1000)},
        PassiveIncome(1000),
        {},
        {{1901, -333}, {1902, -333}, {1903, -334}, {948, 1000}, {1428, -2000}, {1436, 1000}},
        {"1/1: 667 0 0 0 0 0", "1/2: 667 0 0 0 0 0", "1/3: 666 0 0 0 0 0"}}},
      {35'000,
       {"a phased-out allowance, shared by two rentals",
        {Rental(-20'000), K1(-5000), FarmRental(-10'000)},
        PassiveIncome(7000),
        {{kWages, 120'000}},
        {{1429, 28'000},
         {1432, 30'000},
         {1434, 15'000},
         {1436, 22'000},
         {806, -43'000},
         {2101, 13'500},
         {2301, -1750},
         {3415, -6750},
         {950, 22'000}},
        {"2/1: 6500 0 0 0 0 0", "3/1: 3250 0 0 0 0 0", "5/1: 3250 0 0 0 0 0"}}},
      {10'000,
       {"one activity on three forms",
        {K1(-6000, {{"C1395", "2000"}, {"C1397", "2000"}, {"C1401", "2000"}, {"C1403", "2000"}}),
         Farm(4000)},
        {},
        {},
        {{2301, -2400}, {1791, 800}, {1047, 800}, {1437, 1600}, {1438, 1600}},
        {"3/1: 3600 0 1200 0 1200 0"}}},
      {22'000,
       {"a rental's income uses up its earlier loss",
        {Business(-20'000), Rental(10'000, {{"C2404", "2000"}, {"C2414", "2000"}})},
        {},
        {},
        {{1901, -8000}, {2101, 2000}, {951, 8000}},
        {"1/1: 12000 0 0 0 0 0"}}},
      {9000,
       {"the allowance covers what the rental's income leaves",
        {Business(-4000), Rental(1000, {{"C2404", "5000"}, {"C2414", "5000"}})},
        {},
        {},
        {{2101, -5000}, {1901, 0}, {1434, 4000}, {950, 4000}},
        {"1/1: 4000 0 0 0 0 0"}}},
      {30'000,
       {"a K-1 rental, filing separately and living apart",
        {K1(-30'000, {{"A560", "Y"}, {"C1455", "-30000"}})},
        {},
        {{kWages, 49'000}},
        {{1430, 75'000}, {1433, 12'500}, {2301, -12'500}},
        {"3/1: 17500 0 0 0 0 0"},
        kMarriedSeparate}},
      {10'000,
       {"the gain on a nonpassive business is no passive income",
        {Business(0, {{"A788", "Y"}, {"A791", "Y"}, {"A795", "Y"}, {"C2038", "50000"}}),
         K1(-10'000)},
        {},
        {},
        {{2301, 0}, {1428, -10'000}},
        {"3/1: 10000 0 0 0 0 0"}}},
  };
  for (const auto& [losses, input] : cases) {
    SCOPED_TRACE(input.name);
    PassiveReturn ret(input);
    ret.Run();
    ret.ExpectAmounts(input.expected);
    EXPECT_EQ(ret.Carried(), input.carried);
    // The K-1 on three forms deducts 2400, 800 and 800 and carries 6000, together its 10,000. A
    // loss dropped or posted twice breaks this sum even where the case does not list the amount.
    EXPECT_EQ(Deducted(input, ret.block.Amounts) + CarriedTotal(ret, ".P95"), losses);
    // None of these returns has a difference for the minimum tax.
    EXPECT_EQ(ret.Carried(".A95"), input.carried);
    ret.ExpectAmounts({{3820, 0}, {3822, 0}});
  }
}

TEST(WithForm8582, PostsToTheOtherForms) {
  // Income of 500 covers half of the losses of 600 and 400, so 1790 gets 300 for the earlier years
  // and 1792 gets 200. The business with 5000 uses up its earlier 1000 and 700, and the 3300 left
  // meets part of the farm's 9000, which carries 5700. The nonpassive business is held to its
  // limit of 5000, and the form is needed for the farm's 100 alone.
  ExpectCases({
      {"Schedule D's allowed loss is split by years",
       {Business(0, {{"A791", "Y"}, {"C2036", "-400"}, {"C2113", "600"}})},
       PassiveIncome(500),
       {},
       {{1790, 300}, {1792, 200}, {1119, 400}, {1735, 400}},
       {"1/1: 500 0 0 0 0 0"}},
      {"an allowance rounded up past a K-1 rental's loss leaves all of it on Schedule E",
       {K1(1000, {{"A560", "Y"}, {"C1394", "3000.60"}})},
       {},
       {},
       {{2301, -2000.60_amt}, {1790, 0}}},
      {"an activity with a gain has its earlier losses allowed",
       {Business(5000, {{"C2112", "1000"}, {"C2113", "700"}}), Farm(-9000)},
       {},
       {},
       {{1901, 4000}, {1790, 700}, {2501, -3300}, {949, 4000}, {952, 3300}},
       {"4/1: 5700 0 0 0 0 0"}},
      {"a rental that the allowance covers in full",
       {Rental(-2000, {{"C2404", "1000"}, {"C2411", "500"}})},
       {},
       {},
       {{1434, 3500}, {2101, -3000}, {1791, 500}, {1437, 500}}},
      {"and a farm rental, whose Schedule D loss is deducted once",
       {FarmRental(-2000, {{"C1001", "500"}, {"C1011", "500"}})},
       {},
       {},
       {{1434, 2500}, {3415, -2000}, {1791, 500}, {3822, 0}}},
      {"also when it has income",
       {FarmRental(1000, {{"C1001", "3000"}, {"C1011", "3000"}})},
       {},
       {},
       {{1434, 2000}, {3415, 1000}, {1791, 3000}, {3822, 0}}},
      {"and a K-1 rental with income",
       {K1(1000, {{"A560", "Y"}, {"C1395", "3000"}, {"C1401", "3000"}})},
       {},
       {},
       {{1434, 2000}, {2301, 1000}, {1791, 3000}, {3822, 0}}},
      {"the loss limit of a nonpassive business",
       {Business(-8000, {{"A788", "Y"}, {"C2035", "5000"}}), Farm(-100)},
       {},
       {},
       {{1901, -5000}},
       {"4/1: 100 0 0 0 0 0"}},
  });
}

TEST(PubliclyTradedPartnership, LossesMeetItsOwnIncomeOnly) {
  // Losses of 6000 and 2000 share the income of 5000 as 3750 and 1250, which leaves 2250 and 750
  // to carry.
  const TestActivity three_forms = Ptp(5000, {{"C1394", "6000"}, {"C1395", "2000"}});
  // Shared by two cases, since forcing the worksheets must not change what is posted.
  const AmountsByNumber posted{{3601, 5000}, {1790, 3750}, {1791, 1250}, {1437, 0}, {3820, 0}};
  // The farm's 9000 does not free the partnership's loss of 3000. Income of 5000 against earlier
  // losses of 9000 leaves 4000 to carry. Once the partnership is sold, its 1000 and 2000 are
  // allowed without income, while the farm's 70 is still carried.
  ExpectCases({
      {"one form",
       {Ptp(-3000), Farm(9000)},
       {},
       {},
       {{2301, 0}, {3601, 0}, {2501, 9000}},
       {"3/1: 3000 0 0 0 0 0"}},
      {"income against earlier losses",
       {Ptp(5000, {{"C1393", "9000"}})},
       {},
       {{kWages, 1000}},
       {{3601, 0}, {1735, 1000}},
       {"3/1: 4000 0 0 0 0 0"}},
      {"three forms", {three_forms}, {}, {}, posted, {"3/1: 0 2250 750 0 0 0"}},
      {"with forced worksheets", {three_forms}, kForced, {}, posted, {"3/1: 0 2250 750 0 0 0"}},
      {"an overall gain, beside other passive income",
       {Ptp(5000, {{"C1393", "1000"}, {"C1394", "600"}}), Farm(100)},
       {},
       {{3701, 50}},
       {{3601, 3950}, {2301, 0}, {1790, 600}, {3822, 1050}}},
      {"a gain only through Form 4797 leaves the K-1's own loss on Schedule E",
       {Ptp(-1000, {{"C1463", "3000"}})},
       {},
       {{kWages, 10'000}},
       {{2301, -1000}, {3601, 0}, {1441, 3000}, {1124, 0}, {1735, 10'000}}},
      {"sold",
       {Ptp(-1000, {{"A566", "Y"}, {"A372", "Y"}, {"C1393", "2000"}, {"C1415", "9000"}}),
        Farm(-70)},
       {},
       {},
       {{3601, -3000}, {2501, 0}},
       {"4/1: 70 0 0 0 0 0"}},
  });
}

TEST(MinimumTax, AdjustmentIsTheDifferenceOfTheAllowedAmounts) {
  // For the regular tax, 132,000 less 2000 gives 130,000 and an allowance of 10,000; for the
  // minimum tax, 132,000 less 500 gives 131,500 and 9250, so 3822 gets the difference of 750. The
  // first case shows that 3822 is added to, not replaced: 10 plus 1500 less 300 is 1210.
  ExpectCases({
      {"a K-1's own adjustments",
       {K1(-5000, {{"C1497", "1500"}, {"C1507", "300"}}), Farm(9000)},
       {},
       {{3822, 10}},
       {{2301, -5000}, {3822, 1210}}},
      {"a rental without a regular loss, after one with",
       {Rental(-4000), Rental(0), Farm(9000)},
       {},
       {},
       {{3822, 0}}},
      {"its own income for the phase-out",
       {Rental(-30'000)},
       {{"C130", "2000"}, {"C1151", "500"}},
       {{kWages, 132'000}},
       {{1431, 130'000},
        {3455, 131'500},
        {838, 131'500},
        {839, -30'000},
        {840, 0},
        {841, -30'000},
        {842, 9250},
        {843, 0},
        {804, 9250},
        {807, -39'250},
        {3822, 750}},
       {"2/1: 20000 0 0 0 0 0"}},
      {"a Form 4797 gain is taken out of the K-1's own result again",
       {K1(-10'000, {{"C1463", "4000"}})},
       {},
       {},
       {{2301, -4000}, {840, -6000}, {843, 4000}, {3822, 0}},
       {"3/1: 6000 0 0 0 0 0"}},
      {"the fifth result of a sale",
       {Farm(900, {{"A1016", "Y"}, {"C2457", "-250"}})},
       {},
       {},
       {{3820, -250}}},
  });
}

// The K-1's loss exceeds the passive income of 7,000, so Form 8582 is required.
TEST(MinimumTax, NoAdjustmentWhereTheTwoTaxesAgree) {
  // The passive income is 10,000 less 1000 and 2000 for the business, 5000 less 2000 plus 4000 for
  // the farm, and 7000 as entered in the last case. Each time the K-1 deducts 7000 of its 20,000
  // and carries 13,000.
  ExpectCases({
      {"a business sold at a gain, with an earlier loss",
       {Business(-1000, {{"A791", "Y"},
                         {"A795", "Y"},
                         {"C2038", "10000"},
                         {"C2112", "2000"},
                         {"C2117", "2000"}}),
        K1(-20'000)},
       {},
       {},
       {{1901, -3000}, {2301, -7000}, {3822, 0}},
       {"3/1: 13000 0 0 0 0 0"}},
      {"a farm with income, sold likewise",
       {Farm(5000, {{"A1016", "Y"},
                    {"A1020", "Y"},
                    {"C2455", "4000"},
                    {"C2508", "2000"},
                    {"C2513", "2000"}}),
        K1(-20'000)},
       {},
       {},
       {{2501, 3000}, {2301, -7000}, {3822, 0}},
       {"3/1: 13000 0 0 0 0 0"}},
      {"an income item, which has no amount before the first Form 4835's",
       {K1(-20'000)},
       PassiveIncome(7000),
       {{3409, 555}},
       {{2301, -7000}, {3822, 0}},
       {"3/1: 13000 0 0 0 0 0"}},
  });
}

TEST(Passes, HandOver) {
  // Unlike Run, this calls the second pass whatever the first returns, so that both names can be
  // checked.
  const auto next = [](const PassiveCase& input) {
    PassiveReturn ret(input);
    ret.block.CalcFlags(11) = -1;
    return PassiveLossMain(ret.ctx) + " " + AmtPassiveLossMain(ret.ctx);
  };
  // A nonpassive activity leaves nothing for the second pass, so the first names ZORVA011 at once.
  // A passive loss, or forced worksheets even without an activity, make it name BUNDORE.
  EXPECT_EQ(next({"", {Business(-1, {{"A788", "Y"}})}}), "ZORVA011 ZORVA011");
  EXPECT_EQ(next({"", {Business(-1)}}), "BUNDORE ZORVA011");
  EXPECT_EQ(next({"", {}, kForced}), "BUNDORE ZORVA011");
}

TEST(Passes, LeaveNothingOfAnEarlierRun) {
  // The return has no activities, so an amount or a file that is still there after the run can
  // only be left over from before it.
  PassiveReturn ret({"", {}, {}, {{1420, 5}, {1436, 5}, {953, 5}, {1795, 5}, {1732, 5}}});
  const Texts extensions{".SP3", ".SP4", ".SP5", ".P95", ".A95"};
  for (const std::string& extension : extensions) {
    ret.disk.WriteFile(ret.block.ClientBasePath + extension, "stale");
  }
  ret.Run();
  for (const std::string& extension : extensions) EXPECT_FALSE(ret.HasFile(extension)) << extension;
  ret.ExpectAmounts({{1420, 0}, {1436, 0}, {953, 0}, {1795, 0}, {1732, 0}});
}

TEST(Passes, RefuseMoreInstancesThanTheReturnHasAmountsFor) {
  // Five Form 4835 records still fit; the sixth is refused with an error that names the form.
  PassiveReturn full({"", std::vector(5, FarmRental(-1))});
  EXPECT_NO_THROW(full.Run());
  PassiveReturn six({"", std::vector(6, FarmRental(-1))});
  EXPECT_THAT([&] { six.Run(); },
              testing::ThrowsMessage<RunTimeError>(testing::HasSubstr("Form 4835")));
  // A hundred Schedule F records end in the subscript error instead, which is told by its number.
  PassiveReturn hundred({"", std::vector(100, Farm(-1))});
  EXPECT_EQ(ErrorOf([&] { hundred.Run(); }), kSubscriptOutOfRange);
}

}  // namespace
}  // namespace tax95
