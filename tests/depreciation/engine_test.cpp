/*
 * Checks the depreciation, section 179 deduction and investment credit of single assets against
 * fixed amounts, and then the mid-quarter test over a whole asset file. In most tests a typed
 * record, perhaps changed by Sold or Used, goes through Figure, which turns it into an asset and
 * computes it for one tax year; Check does this for a list of named cases. The costs are round, so
 * that an expected amount can be worked out in the head. Only the mid-quarter test needs a return
 * with files, because it rewrites the records.
 */
#include "depreciation/engine.h"

#include "depreciation/assets.h"
#include "depreciation/mid_quarter.h"

namespace tax95 {
namespace {

DeprYear Year1995() { return {.prior_end = "123194", .end = "123195"}; }

AcrsTable SampleTable() {
  TestReturn test;
  test.disk.WriteFile("DEPR.TBL", SampleFile("TAX95/DEPR.TBL"));
  return AcrsTable(test.disk);
}

// The default table is empty, which is enough for most books. Unflagged buildings of 15, 18 or 19
// years under method 5 need a real one and otherwise end in kFileNotFound.
Depreciation Figure(const AssetRecord& record, const DeprYear& year = Year1995(),
                    const AcrsTable& table = {}) {
  return CalcAssetDepreciation(Asset::Of(record), year, table);
}

// Works on a copy, so a record shared by several cases stays as it was.
AssetRecord Sold(AssetRecord record, std::string_view date) {
  return record.Set(asset::kDisposalDate, date);
}
AssetRecord Used(AssetRecord record, std::string_view percent) {
  return record.Set(asset::kBusinessUse, percent);
}

// `current` is this year's depreciation on the regular books, apart from any section 179
// deduction.
struct Case {
  std::string name;
  AssetRecord record;
  Amount current;
};

void Check(const std::vector<Case>& cases, const DeprYear& year = Year1995(),
           const AcrsTable& table = {}) {
  for (const Case& c : cases) {
    EXPECT_EQ(Figure(c.record, year, table).regular.current, c.current) << c.name;
  }
}

// The tables of IRS Publication 946, which round to a hundredth of a percent.
TEST(Macrs, FollowsThePublishedPercentages) {
  // Each row lists the percentages of successive years from the first. Periods 27 and 31 are
  // figured as 27.5 and 31.5 years: 1 / 27.5 is 3.636%, and service from 10 January earns 11.5 of
  // 12 months of it, 3.485%.
  const struct {
    std::string type, month_and_day, method, period, convention;
    std::vector<double> percents;
  } tables[] = {
      {"N", "0601", "1", "3", "", {33.33, 44.45, 14.81, 7.41, 0}},
      {"N", "0601", "1", "5", "", {20, 32, 19.2, 11.52, 11.52, 5.76, 0}},
      {"N", "0601", "1", "7", "", {14.29, 24.49, 17.49, 12.49, 8.93, 8.92, 8.93, 4.46}},
      {"N", "0601", "1", "10", "", {10, 18, 14.4, 11.52, 9.22, 7.37, 6.55, 6.55, 6.56, 6.55, 3.28}},
      {"N",
       "0601",
       "2",
       "15",
       "",
       {5, 9.5, 8.55, 7.7, 6.93, 6.23, 5.9, 5.9, 5.91, 5.9, 5.91, 5.9, 5.91, 5.9, 5.91, 2.95}},
      {"N", "0601", "2", "20", "", {3.75, 7.219, 6.677, 6.177, 5.713, 5.285, 4.888, 4.522, 4.462}},
      {"N", "0601", "2", "5", "", {15, 25.5, 17.85, 16.66, 16.66, 8.33}},
      {"N", "0601", "4", "5", "", {10, 20, 20, 20, 20, 10, 0}},
      {"N", "0331", "1", "5", "M", {35, 26, 15.6, 11.01, 11.01, 1.38}},
      {"N", "0401", "1", "5", "M", {25, 30, 18, 11.37, 11.37, 4.26}},
      {"N", "0930", "1", "5", "M", {15, 34, 20.4, 12.24, 11.3, 7.06}},
      {"N", "1001", "1", "5", "M", {5, 38, 22.8, 13.68, 10.94, 9.58}},
      {"R", "0110", "3", "27", "", {3.485, 3.636}},
      {"r", "1220", "3", "31", "", {0.132, 3.175}},
      {"R", "0701", "3", "39", "", {1.177, 2.564}},
  };
  for (const auto& t : tables) {
    DeprYear year = Year1995();
    for (const double percent : t.percents) {
      // The tax year stays 1995 while the service date moves back: 060195 with one year to compute
      // gives 20%, 060194 with two gives 32%. Prior depreciation is left blank, so the engine has
      // to work out the earlier years itself; 32% is 40% of the 80% that the first year left.
      const std::string date = t.month_and_day + IntText(96 - year.years_to_compute);
      const AssetRecord record =
          MakeAsset(t.type, date, {"10000", t.method, t.period, "", "", t.convention});
      // At a cost of 10,000 an amount divided by 100 is the percentage, and the tolerance of 0.01
      // comes to one dollar.
      EXPECT_NEAR(Figure(record, year).regular.current.ToReal() / 100, percent, 0.01)
          << t.period << "-year property of " << date;
      ++year.years_to_compute;
    }
  }
}

TEST(Macrs, BasisFlagsAndDisposals) {
  const AssetRecord second_year = MakeAsset("N", "060194", {"10000", "1", "5", "2000"});
  // Business use comes before section 179: 60% of 10,000 less 1,000 leaves 5,000, and 20% of that
  // is 1,000. Flag C holds the declining rate, 40% of the 1,728 left, where the table above would
  // switch and give 1,152. An amount entered under F may exceed the cost, but counts for nothing
  // without a period. Year 20 is read as 2020 and 21 as 1921. The mid-quarter sale in May earns
  // 4.5 of 12 months of 3,800, which is 1,425; the building sold in March earns 2.5 months at 100.
  Check({
      {"share, less section 179",
       Used(MakeAsset("N", "060195", {"10000", "1", "5", "", "1000"}), "60"), 1000},
      {"blank use", Used(second_year, ""), 0},
      {"no switch", MakeAsset("N", "060191", {"10000", "1", "5", "8272", "", "C"}), 691.2_amt},
      {"none this year", MakeAsset("N", "060195", {"10000", "1", "5", "", "", "R"}), 0},
      {"entered", MakeAsset("N", "060195", {"100", "1", "5", "", "", "F", "777.77"}), 777.77_amt},
      {"no period", MakeAsset("N", "060195", {"100", "1", "", "", "", "F", "5"}), 0},
      {"no method", MakeAsset("N", "060195", {"100", "X", "5"}), 0},
      {"not yet in service", MakeAsset("N", "010196", {"100", "1", "5"}), 0},
      {"the year 2020", MakeAsset("N", "010120", {"100", "3", "5"}), 0},
      {"the year 1921", MakeAsset("N", "010121", {"100", "3", "5"}), 20},
      {"half a year", Sold(second_year, "020195"), 1600},
      {"sold last year", Sold(second_year, "120194"), 0},
      {"sold next year", Sold(second_year, "010196"), 3200},
      {"mid-quarter in May",
       Sold(MakeAsset("N", "110194", {"10000", "1", "5", "500", "", "M"}), "051595"), 1425},
      {"building in March", Sold(MakeAsset("R", "010190", {"33000", "3", "27"}), "030195"), 250},
  });
  const AssetRecord new_machine = MakeAsset("N", "020195", {"10000", "1", "5", "", "4000"});
  // Sold in the year it was bought, the machine loses both its depreciation and its 4,000 of
  // section 179.
  const BookDepreciation same_year = Figure(Sold(new_machine, "110195")).regular;
  EXPECT_EQ(std::pair(same_year.current, same_year.section179), std::pair(Amount(), Amount()));
}

TEST(TaxYears, FiscalAndShort) {
  const AssetRecord entered = MakeAsset("N", "020195", {"900", "1", "5", "", "", "F", "300"});
  // This year has six months, so 20% of 10,000 is halved to 1,000, while an amount entered under F
  // is taken whole.
  Check({{"halved", MakeAsset("N", "020195", {"10000", "1", "5"}), 1000}, {"whole", entered, 300}},
        {.prior_end = "123194", .end = "063095"});
  // August is the second month of this year, which leaves the building 10.5 of them.
  Check({{"first year", MakeAsset("R", "081094", {"33000", "3", "27"}), 1050},
         {"second year", MakeAsset("N", "061094", {"10000", "1", "5", "2000"}), 3200}},
        {.prior_end = "063094", .end = "063095"});
  // The short year runs from April to December: 9 / 12 of 2,000 is 1,500.
  Check({{"nine months", MakeAsset("N", "060195", {"10000", "1", "5"}), 1500}},
        {.prior_end = "123194", .end = "123195", .short_year_start = "040195"});
}

TEST(Acrs, PersonalPropertyAndBuildings) {
  const auto building = [](std::string date, std::string period, std::string method = "5") {
    return MakeAsset("R", date, {"10000", method, period});
  };
  // Prior depreciation caps the result: the tenth year would give 900, but 9,500 taken leaves 500.
  // An entered amount is capped too, 250 to 100, unlike the one in the MACRS test. A car past its
  // 3 years goes on at 37% while cost is left. Personal property earns nothing in the year of
  // sale, buildings a part: at 15 years the month of sale is left out, 3 / 12 of 1,000 = 250, and
  // at 19 years it counts half, 3.5 / 12 of 840 = 245.
  Check(
      {
          {"3 years, second", MakeAsset("N", "060194", {"10000", "5", "3"}), 3800},
          {"10 years, tenth", MakeAsset("N", "060186", {"10000", "5", "10"}), 900},
          {"5 years, sixth", MakeAsset("N", "060190", {"10000", "5", "5"}), 0},
          {"a car goes on", MakeAsset("A", "060186", {"10000", "5", "3"}), 3700},
          {"what is left", MakeAsset("N", "060186", {"10000", "5", "10", "9500"}), 500},
          {"entered", MakeAsset("N", "060194", {"1000", "5", "3", "900", "", "F", "250"}), 100},
          {"sold in December", Sold(MakeAsset("N", "060194", {"10000", "5", "3"}), "123195"), 0},
          {"15 years, January", building("011095", "15"), 1200},
          {"15 years, December, sixteenth", building("121080", "15"), 500},
          {"15 years, seventeenth", building("011079", "15"), 0},
          {"18 years, December", building("121095", "18"), 40},
          {"18 years, twentieth", building("071076", "18"), 0},
          {"19 years, February", building("021095", "19"), 810},
          {"19 years, twenty-first", building("021075", "19"), 0},
          {"15 years, sold in April", Sold(building("011094", "15"), "041095"), 250},
          {"19 years, sold in April", Sold(building("011094", "19"), "041095"), 245},
          {"straight line, first", MakeAsset("N", "060195", {"10000", "6", "5"}), 1000},
          {"straight line from April", building("041095", "15", "6"), 500},
          {"straight line, 19 years", building("041086", "19", "6"), 530},
          {"straight line, 18 years", building("041085", "18", "6"), 500},
      },
      Year1995(), SampleTable());
  // One day in the service date changes the first-year rate of an 18-year building from 6% to 5%.
  Check({{"22 June", building("062284", "18"), 600}, {"23 June", building("062384", "18"), 500}},
        {.prior_end = "123183", .end = "123184"}, SampleTable());
}

TEST(Acrs, OnlyABookThatNeedsTheTableMissesIt) {
  const auto error = [](std::string period, std::string flag) {
    return ErrorOf([&] { Figure(MakeAsset("R", "011086", {"100", "5", period, "", "", flag})); });
  };
  for (const char* period : {"15", "18", "19"}) EXPECT_EQ(error(period, ""), kFileNotFound);
  // An amount entered under F, no depreciation under R and a 10-year period all do without the
  // table; the sum is 0 when none of them raises an error.
  EXPECT_EQ(error("19", "F") + error("19", "R") + error("10", ""), 0);
}

TEST(PreAcrs, MethodsAndConventions) {
  // Less salvage, 12,000 is spread over 10 years, so the straight line gives 1,200 a year or 100 a
  // month.
  const auto machine = [](std::string date, std::string method, std::string prior = "") {
    return MakeAsset("N", date, {"13000", method, "10", prior}).Set(asset::kSalvage, "1000");
  };
  // Service by the 15th counts the whole month, service from the 16th none of it. The declining
  // methods also start from the cost less salvage: 20% of 12,000 - 2,400 is 1,920. With 2,000 and
  // two years left, 1,000 a year beats 20%, hence the switch. A life of .4 has no whole years to
  // sum and gives 0.
  Check({
      {"nine months", machine("041595", "A"), 900},
      {"eight months", machine("041695", "A"), 800},
      {"sold on 15 July", Sold(machine("010190", "A"), "071595"), 600},
      {"200%", machine("010194", "7", "2400"), 1920},
      {"150%", machine("010194", "8", "2000"), 1500},
      {"125%", machine("010194", "9", "2000"), 1250},
      {"switches with two years left", machine("010187", "7", "10000"), 1000},
      {"9 of 55", machine("010194", "B"), 1963.64_amt},
      {"down to salvage", machine("010186", "A", "11500"), 500},
      {"sum of no whole years", MakeAsset("N", "010194", {"13000", "B", ".4"}), 0},
  });
  // Half of 1,200 in both the first and the last year, whatever the month.
  DeprYear year = Year1995();
  year.convention = PreAcrsConvention::kHalfYear;
  Check({{"first", machine("120195", "A"), 600},
         {"last", Sold(machine("010190", "A"), "120195"), 600}},
        year);
  // Here a year counts whole or not at all: service in the first half or a sale in the second
  // earns 1,200, the other way round nothing.
  year.convention = PreAcrsConvention::kModifiedHalfYear;
  Check({{"first half", machine("060195", "A"), 1200},
         {"second half", machine("080195", "A"), 0},
         {"sold in June", Sold(machine("010190", "A"), "063095"), 0},
         {"sold in July", Sold(machine("010190", "A"), "070195"), 1200}},
        year);
}

TEST(Automobiles, CeilingsGoByTheDateInService) {
  // The cost is high enough for the ceiling to decide: straight line alone would give 9,000 in the
  // first year and 18,000 in a later one.
  const auto car = [](std::string date, std::string expensed = "", std::string method = "3") {
    return MakeAsset("A", date, {"90000", method, "5", "", expensed});
  };
  // Business use scales the ceiling, 60% of 3,060 being 1,836, and section 179 uses part of it up,
  // leaving 2,060. The 1984 and 1985 pairs lie a day apart, on either side of a change. The last
  // car before 19 June 1984, the older method and the other listed property get their full 18,000
  // or 9,000.
  Check({
      {"1995", car("010195"), 3060},
      {"at 60%", Used(car("010195"), "60"), 1836},
      {"after section 179", car("010195", "1000"), 2060},
      {"second year", car("123194"), 4700},
      {"third year", car("010193"), 2750},
      {"1992", car("010192"), 1575},
      {"1987", car("010187"), 1475},
      {"3 April 1985", car("040385"), 4800},
      {"2 April 1985", car("040285"), 6200},
      {"19 June 1984", car("061984"), 6000},
      {"18 June 1984", car("061884"), 18'000},
      {"an older method", car("010194", "", "A"), 18'000},
      {"other listed property", car("010195").Set(asset::kPropertyType, "O"), 9000},
  });
  // Section 179 alone is more than the ceiling, so it is cut from 5,000 to 3,060 and nothing
  // remains for depreciation.
  const BookDepreciation expensed = Figure(car("010195", "5000")).regular;
  EXPECT_EQ(expensed.section179, 3060);
  EXPECT_EQ(expensed.current, 0);
}

TEST(InvestmentCredit, IsFiguredInTheFirstYearAndHalfComesOffTheBasis) {
  const AssetRecord machine =
      MakeAsset("U", "060195", {"10000", "5", "5"}).Set(asset::kCreditElection, "H");
  EXPECT_EQ(Figure(machine).credit, 1000);
  EXPECT_EQ(Figure(machine).regular.current, 1425);  // 15% of 9,500

  AssetRecord older = machine;
  // In a later year the basis falls by half of the credit entered as taken before: 10,000 - 400 =
  // 9,600.
  older.Set(asset::kServiceDate, "060194").Set(asset::kPriorCredit, "800");
  EXPECT_EQ(Figure(older).regular.current, 2112);  // 22% of 9,600

  const AssetRecord car =
      MakeAsset("A", "060195", {"12000", "5", "3"}).Set(asset::kCreditElection, "E");
  EXPECT_EQ(Figure(car).credit, 450);
  // The credit follows business use, half of 450 at 50%, and is lost altogether below that.
  EXPECT_EQ(Figure(Used(car, "50")).credit, 225);
  EXPECT_EQ(Figure(Used(car, "49")).credit, 0);
}

TEST(MidQuarter, FlagsThisYearsPersonalProperty) {
  // The other costs that count come to 60,000, so 40,001 late is .4000 of the total and not
  // enough, while 40,020 is .4001 and applies. Choice 3 applies even at a cost of 1, and choice 4
  // does not at 90,000. Choice 2, or a year ending 013196, leaves the flags as typed. Result and
  // flags are checked apart, since under X the flags are set though the result is false.
  const struct {
    std::string choice, late_cost, year_end;
    bool applies;
    std::string flags;
  } cases[] = {
      {"", "40001", "123195", false, "  F   M"},  // .4000 to four places
      {"1", "40020", "123195", true, "MMF   M"}, {"2", "90000", "123195", false, "M F   M"},
      {"3", "1", "123195", true, "MMF   M"},     {"4", "90000", "123195", false, "  F   M"},
      {"X", "1", "123195", false, "MMF   M"},    {"3", "90000", "013196", false, "M F   M"},
  };
  for (const auto& c : cases) {
    // A fresh return for each case, because the test rewrites flags in the asset file.
    DeprReturn test;
    test.Set({{"A95", c.choice}});
    test.block.CurrentYearEnd = c.year_end;
    test.AddAsset(MakeAsset("N", "093095", {"50000", "1", "5", "", "10000", "M"}));
    // 1 October opens the last quarter of the calendar year; the asset above, a day older, still
    // falls outside it.
    test.AddAsset(MakeAsset("A", "100195", {c.late_cost, "4", "5"}));
    test.AddAsset(MakeAsset("N", "010195", {"10000", "1", "5", "", "", "F"}));
    test.AddAsset(MakeAsset("N", "010195", {"10000", "A", "5"}));
    test.AddAsset(MakeAsset("R", "120195", {"99000", "3", "39"}));
    test.AddAsset(Sold(MakeAsset("N", "110195", {"99000", "1", "5"}), "120195"));
    // Put in service last year, so its M stays whatever is decided for this year.
    test.AddAsset(MakeAsset("N", "123194", {"99000", "1", "5", "", "", "M"}));

    AssetFile assets(test.disk, test.block.DeprFileName);
    EXPECT_EQ(MidQuarterTest(test.ctx, assets), c.applies) << c.choice << c.late_cost;
    std::string flags;
    // Each flag adds one character, a blank one a space, so position n in the string belongs to
    // asset n.
    for (int n = 1; n <= assets.count(); ++n) flags += assets.Read(n)[asset::kRegular.convention];
    EXPECT_EQ(flags, c.flags) << c.choice << c.late_cost;
  }
}

}  // namespace
}  // namespace tax95
