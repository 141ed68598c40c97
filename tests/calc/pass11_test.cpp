/*
 * Checks the modules that Pass11Main runs, first one at a time and then together. The early tests
 * give a module a small return and compare its numbered amounts; Section179Files adds activity
 * records on the test disk, and SimpleReturn starts from a return that fits the shortest form. The
 * last tests set switches in FormFlags and run the whole pass, to show that a switch starts its
 * own module alone and that results pass from one module to the next.
 */
#include "calc/pass11.h"

#include "calc/deductions.h"
#include "calc/pass11_modules.h"
#include "shared/depreciation_data.h"
#include "support/sample.h"
#include "worked_return.h"

namespace tax95 {
namespace {

// clang-format off

TEST(Section179, LinesOfPartOne) {
  // A cost of 210,000 is 10,000 above the threshold, which cuts the limit of 17,500 to 7,500. In
  // the second case 10,000 + 2,000 meets an income of 8,000, so 8,000 is deducted and 4,000
  // carried over. With a loss, the whole 100 is carried over. Among the vehicles, 12,000 is 60% of
  // 20,000, while the 9,000 that goes with a share of 50 adds nothing.
  CheckReturns({CalcSection179Summary}, {.amounts = {{3, 25'000}}}, {
      {"cost above the threshold", {{"C606", "210000"}, {"C1419", "9000"}, {"C608", "30000"}}, {},
       {{890, 17'500}, {892, 10'000}, {893, 7'500}, {897, 7'500}, {899, 7'500}, {900, 7'500}}},
      {"limited by income", {{"C1419", "6000"}, {"C1420", "4000"}, {"C1442", "1500"},
                             {"C607", "500"}}, {{3, 8'000}},
       {{896, 10'000}, {898, 2'000}, {899, 8'000}, {900, 8'000}, {901, 4'000}}},
      {"a business loss", {}, {{8, -30'000}, {1771, 100}}, {{909, 0}, {894, 100}, {901, 100}}},
      {"income without activities", {},
       {{3, 9'000}, {16, 1}, {17, 2}, {911, 4}, {913, 8}, {1734, 16}, {1774, 32}, {1455, 64},
        {1456, 100}}, {{902, 100}, {909, 8'787}, {911, 4}}},
      {"vehicles", {{"C343", "010195"}, {"C353", "031595"}, {"C352", "100"}, {"C402", "20"}},
       {{491, 60}, {499, 20'000}, {500, 300}, {508, 50}, {516, 9'000}, {517, 700}},
       {{891, 12'000}, {895, 1'000}, {898, 120}, {909, 17'500}, {900, 1'120}}}});
}

// clang-format on

class Section179Files : public ReturnTest {
 protected:
  Section179Files() {
    block.DeprFileName = "A.DP1";
    block.DeprDataFile = "A.DP3";
    // The dictionary must be on the test disk before it is loaded.
    disk.WriteFile("IDINP95.DAT", SampleFile("TAX95\\IDINP95.DAT"));
    dictionary_ = LoadDeprDictionary(ctx);
  }

  // Adds one record and writes the whole file again. Each field is fitted to its width in the
  // dictionary, so fields that a test leaves out still take their room and the later ones keep
  // their places.
  void AddActivity(char kind, TextsByField fields) {
    fields[0] = ActivityKey{kind, 1}.Bytes();
    for (int field = 0; field <= dictionary_.fields.upper(); ++field) {
      records_ += FitTo(fields[field], dictionary_.fields(field).width);
    }
    disk.WriteFile(block.DeprDataFile, records_);
  }

 private:
  // Held in memory, so that records can still be built after a test has deleted the dictionary
  // file.
  DeprDictionary dictionary_;
  std::string records_;
};

TEST_F(Section179Files, SumsTheActivitiesThatHaveDepreciation) {
  // Fields 2 of "H" and "E" make the cost of 12,000, and their elected parts, 1,000 and 2,000,
  // make 3,000. The large figures of "C" would stand out if that activity were counted.
  AddActivity('H', {{2, "3000"}, {5, "1000"}, {9, "50"}, {11, "30"}});
  AddActivity('C', {{2, "77777"}, {5, "7777"}});
  AddActivity('E', {{2, "9000"}, {8, "2000"}, {81, "100"}, {91, "200"}, {101, "400"}});
  AddForm(form::kScheduleE, {Cells{{"A998", "Y"}}, Cells{{"C541", "900"}}});
  SetAmounts({{3, 5'000}, {3403, 1}, {2001, 999}, {2002, 600}, {2102, -100}, {1456, 10}});
  // One byte is enough for the asset file to survive the run.
  disk.WriteFile("A.DP1", "x");
  CalcSection179Summary(ctx);

  // 5,000 + 2,700 + 700 - 500 - 10, then + 50 + 700 + 3,000 - 2,700 - 40 - 1,000.
  ExpectAmounts({{909, 7'900}, {902, 40}, {910, 2'700}, {912, 1'000}, {914, 500}});
  // What is not deducted is carried over: 3,000 + 700 + 50 is 3,750, of which 3,740 is used and 10
  // is left.
  ExpectAmounts({{891, 12'000}, {894, 3'000}, {895, 700}, {898, 50}, {900, 3'740}, {901, 10}});
  EXPECT_TRUE(disk.FileExists("A.DP1"));
}

// The dictionary is read only once an activity holds data, so its absence does no harm at first.
// The asset file goes because its length is zero.
TEST_F(Section179Files, BlankActivitiesNeedNoDictionaryAndAnEmptyAssetFileGoes) {
  AddActivity('A', {});
  disk.DeleteFile("IDINP95.DAT");
  disk.WriteFile("A.DP1", "");
  SetAmounts({{3, 5'000}});
  CalcSection179Summary(ctx);
  ExpectAmounts({{899, 5'000}});
  EXPECT_FALSE(disk.FileExists("A.DP1"));

  // The same run with one filled field needs the dictionary, and fails.
  AddActivity('A', {{2, "1"}});
  EXPECT_EQ(ErrorOf([&] { CalcSection179Summary(ctx); }), kFileNotFound);
}

// clang-format off

TEST(ExemptionPhaseOut, TakesTwoPercentForEachStartedStep) {
  // A step is 2,500, or 1,250 for status 3, and a started step counts in full. At 114,701 a single
  // filer is 1 over and loses 2% of 5,000, which leaves 4,900. At 237,200 the excess is exactly 49
  // steps and 100 is left; one dollar more starts the fiftieth and leaves nothing.
  const struct { int status; Amount income, left; } rows[] = {
      {1, 114'700, 5'000}, {1, 114'701, 4'900}, {1, 237'200, 100},   {1, 237'201, 0},
      {3, 87'275, 4'900},  {3, 87'276, 4'800},  {3, 147'276, 0},     {4, 145'850, 4'900},
      {5, 172'050, 5'000}, {2, 174'551, 4'800}};
  for (const auto& row : rows) {
    const ExemptionPhaseOut phase_out = FiguresFor(row.status).this_year.phase_out;
    // Both ways of dividing must agree for whole dollars: the smallest excess, 1 / 2,500, is
    // 0.0004 and survives four decimals.
    for (const Quotient quotient : {Quotient::kFourDecimals, Quotient::kExact}) {
      EXPECT_EQ(PhaseOutExemptions(5'000, row.income, phase_out, quotient), row.left)
          << row.income.ToInteger();
    }
  }
}

TEST(AmendedReturn, SettlesAgainstTheReturnFirstFiled) {
  // Payments of 5,000 less the tax of 4,200 leave 800, of which 100 is applied and 700 refunded. A
  // typed 1,000 is cut to the 800 there is. An earlier refund of 5,500 turns the payments into
  // -500, so 4,700 is owed. The income first filed is 125,000 - 4,000 - 5,000 = 116,000, which
  // costs a single filer one step. Ten cents above the threshold is 0.00004 of a step and vanishes
  // at four decimals.
  CheckReturns({CalcAmendedReturn},
      {.cells = {{"C2447", "200"}, {"D66", "300"}, {"D360", "125000"}, {"D56", "4000"},
                 {"D57", "5000"}, {"D58", "900"}, {"D59", "100"}, {"D60", "7"}, {"A178", "1"},
                 {"B75", "1"}},
       .amounts = {{31, 40'000}, {40, 3'900}, {41, 36'100}, {42, 2'500}, {52, 4'100}, {60, 100},
                   {61, 4'000}, {70, 4'200}, {73, 3'000}, {77, 100}, {74, 1'000}, {75, 350},
                   {79, 50}, {83, 100}}}, {
      {"overpaid", {}, {},
       {{91, 1}, {96, 36'100}, {98, 33'600}, {101, 4'000}, {102, 200}, {104, 3'100}, {115, 5'000},
        {119, 800}, {93, 100}, {92, 700}, {110, 116'000}, {112, 807}, {126, 0}}},
      {"typed amount to apply", {{"A1010", "5"}, {"C2443", "1000"}}, {}, {{93, 800}, {92, 0}}},
      {"even", {{"D67", "800"}}, {}, {{118, 0}, {119, 0}, {93, 0}}},
      {"refunded too much", {{"D67", "5500"}}, {}, {{117, -500}, {118, 4'700}, {119, 0}}},
      {"exemptions", {{"A173", "Y"}, {"B4", "2"}, {"B6", "1"}}, {{1, 2}},
       {{127, 5}, {126, 2}, {128, 5'000}, {129, 2'500}}, 2},
      {"ten cents start no step", {{"A173", "Y"}, {"D360", "123700.10"}}, {}, {{128, 5'000}}},
      {"first filed as single", {{"A173", "Y"}, {"A168", "0"}}, {}, {{128, 4'900}}, 2}});
}

// A return that fits Form 1040EZ.
class SimpleReturn : public TestReturn {
 public:
  SimpleReturn() {
    // Without this setting the long form is chosen, as the last test of the form shows.
    block.SetupFields.Set(80, "Y");
    SetAmounts({{3, 20'000}, {22, 20'000}, {38, 3'900}, {40, 3'900}, {61, 2'000}, {70, 2'000}});
  }
  // The choice is left in the block, so a test can change the return and ask again.
  int Form() {
    ChooseReturnForm(ctx);
    return block.ReturnFormType;
  }
};

TEST(ReturnForm, IsTheShortestThatFits) {
  const Cells two_employers{{"C2587", "1"}, {"C2702", "1"}};
  // The forms are 1 for 1040, 2 for 1040A, 3 for 1040EZ and 4 for a nonresident, which wins even
  // when the long form is wanted. Cases that add income raise amount 22 by the same sum. Half a
  // dollar rounds to the even 0 and so does not count. Interest of exactly 400 still fits the
  // shortest form and one cent more does not, whereas taxable income must stay below 50,000.
  const struct { const char* what; int form; Cells cells; AmountsByNumber amounts{}; int status = 1; } rows[] = {
      {"wages only", 3, {}},
      {"nonresident", 4, {{"A609", "Y"}, {"A1044", "Y"}}},
      {"long form wanted", 1, {{"A1044", "Y"}}},
      {"a sale on Form 4797", 1, {{"C945", "5"}}},
      {"50 cents round to nothing", 3, {}, {{239, 0.5_amt}}},
      {"a dollar does not", 1, {}, {{239, 1}}},
      {"itemizing", 1, {}, {{39, 3'900}}},
      {"separate, with no deduction", 2, {}, {{40, 0}}, 3},
      {"an answer that matters only with a refund", 3, {{"A232", "1"}}},
      {"the same with a refund", 1, {{"A232", "1"}}, {{82, 1}}},
      {"the spouse's employee expenses", 1, {{"A192", "A"}}, {{490, 9}}},
      {"interest at the limit", 3, {}, {{4, 400}, {18, 50}, {22, 20'450}}},
      {"interest above it", 2, {}, {{4, 400.01_amt}, {22, 20'400.01_amt}}},
      {"a pension and an IRA deduction", 2, {}, {{15, 9}, {22, 20'009}, {23, 5}, {30, 5}}},
      {"another adjustment", 1, {}, {{30, 5}}},
      {"other income", 1, {}, {{21, 9}, {22, 20'009}}},
      {"taxable income at the limit", 1, {}, {{43, 50'000}}},
      {"a dependent", 2, {{"B5", "1"}}},
      {"estimates", 2, {{"C421", "0"}}},
      {"advance credit payments", 2, {{"C159", "30"}}, {{70, 2'030}}},
      {"another tax", 1, {}, {{70, 2'030}}},
      {"a blind spouse", 2, {{"A8", "Y"}}, {}, 2},
      {"two employers at the wage base", 3, two_employers, {{3, 61'200}, {22, 61'200}}, 2},
      {"two employers above it", 2, two_employers, {{3, 61'201}, {22, 61'201}}, 2},
      {"a question rules out Form 1040A", 1, {{"A32", "Y"}}, {}, 4}};
  for (const auto& row : rows) {
    // A new return for each row, so that no cell or amount is left from the row before.
    SimpleReturn ret;
    ret.Set(row.cells);
    ret.SetAmounts(row.amounts);
    ret.block.FilingStatus = row.status;
    EXPECT_EQ(ret.Form(), row.form) << row.what;
  }
}

// clang-format on

TEST(ReturnForm, LooksAtFilesListsAndSettings) {
  using namespace interest_item;
  // The steps build on one return and each calls for a longer form, so their order matters. An
  // interest item of 0 changes nothing, and one of 5 rules out the shortest form. The negative
  // amount 41 stays on Form 1040EZ but becomes 0 on Form 1040A.
  SimpleReturn ret;
  ret.SetAmounts({{41, -250}});
  ret.AddItem(kInterestList, {{kKind, "N"}, {kAmount, "0"}});
  EXPECT_EQ(ret.Form(), kReturn1040EZ);
  ret.ExpectAmounts({{41, -250}});
  ret.AddItem(kInterestList, {{kKind, "N"}, {kAmount, "5"}});
  EXPECT_EQ(ret.Form(), kReturn1040A);
  ret.ExpectAmounts({{41, 0}});
  ret.Tick("2119");
  EXPECT_EQ(ret.Form(), kReturn1040);

  // Each of these starts from its own return, so a single change explains the form chosen.
  SimpleReturn aged, partner, investor, office;
  aged.block.ReturnOptions(kTaxpayerAge) = 65;
  EXPECT_EQ(aged.Form(), kReturn1040A);
  partner.AddForm(form::kK1, {Cells{{"A1", "T"}}});
  investor.Tick("D");
  office.block.SetupFields.Clear(80);
  for (SimpleReturn* other : {&partner, &investor, &office}) EXPECT_EQ(other->Form(), kReturn1040);
}

// Each switch, and an amount that only its module writes.
constexpr std::pair<Grid<3>::Index, int> kSwitches[] = {
    {{2, 17, 1}, 3480}, {{2, 20, 1}, 77},   {{1, 10, 1}, 1165}, {{1, 11, 1}, 1086},
    {{1, 12, 1}, 571},  {{1, 13, 1}, 2663}, {{1, 14, 1}, 149},  {{1, 15, 1}, 890},
    {{1, 16, 1}, 1414}, {{1, 17, 1}, 91},   {{1, 19, 1}, 815}};

TEST(Pass11, EachSwitchRunsItsOwnModule) {
  // A value that none of the modules computes here, so an amount that still holds it was not
  // written.
  constexpr int kStale = -7;
  for (const auto& [cell, written] : kSwitches) {
    TestReturn ret;
    ret.block.ReturnFormType = kStale;
    for (const auto& other : kSwitches) ret.block.Amounts(other.second) = kStale;
    ret.block.FormFlags(cell) = kSet;
    Pass11Main(ret.ctx);
    // Checks both directions: the module of this switch must have written its amount, and no other
    // module may have run.
    for (const auto& other : kSwitches) {
      EXPECT_EQ(ret.block.Amounts(other.second) != kStale, other.second == written) << written;
    }
  }
}

TEST(Pass11, CarriesAReturnFromTheCreditToTheChoiceOfForm) {
  SimpleReturn ret;
  ret.block.FilingStatus = kHeadOfHousehold;
  for (const auto& each : kSwitches) ret.block.FormFlags(each.first) = kSet;
  // One child and an income of 20,000 give a credit of 699. With 1,800 withheld and the typed 1,
  // payments are 2,500 against a tax of 2,000. Of the 500 overpaid, 20 and 80 come off, which
  // leaves 400. This works only if the credit runs before the payments and these before the
  // settlement.
  ret.Set({{"E4", "Ann"}, {"A929", "Y"}, {"C4", "010190"}, {"B4", "1"}, {"C2099", "1"}});
  ret.Set({{"C431", "20"}, {"C2443", "80"}});
  ret.SetAmounts({{31, 20'000}, {73, 1'800}});
  EXPECT_EQ(Pass11Main(ret.ctx), "ZORVA");
  ret.ExpectAmounts({{75, 699}, {80, 2'500}, {1088, 2'500}, {574, 699}, {81, 500}, {82, 400}});
  ret.ExpectAmounts({{1417, 400}, {93, 80}, {815, kReturn1040A}});
}

TEST(Pass11, TotalsEachPersonsShares) {
  TestReturn ret;
  // Even shares hold 1 and odd ones 2, so a share taken from the wrong person would show in the
  // total. The totals, 184 and 185, start filled as well.
  for (int share = 108; share <= 185; ++share) ret.block.PersonAmounts(share) = 1 + share % 2;
  Pass11Main(ret.ctx);
  // For each person 21 shares are added and 9 taken off, which gives 12 and 24.
  ret.ExpectPersonAmounts({{184, 21 - 9}, {185, 2 * (21 - 9)}});
}

}  // namespace
}  // namespace tax95
