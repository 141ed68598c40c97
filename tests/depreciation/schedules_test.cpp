/*
 * Checks the supporting schedules written for a return's assets: the asset listing, the sections
 * for lines that outgrow the form, the comparison reports and the vehicle statement. A test stores
 * activities and assets, prints, and compares lines of the channel's file; Print deletes that file
 * first, so the text comes from one run. Assets without a key of their own belong to activity A0,
 * which the fixture adds. Comparison reports follow the listing unless OmitComparisons is called
 * before printing.
 */
#include "depreciation/schedules.h"

#include <algorithm>

#include "depreciation/assets.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Lines = std::vector<std::string>;

class SchedulesTest : public testing::Test, public DeprReturn {
 protected:
  SchedulesTest() { AddActivity({'A', 0}); }

  // The leading blank and the small letter must still count as a yes.
  void OmitComparisons() { block.SetupFields.Set(83, " y"); }
  void AddCopies(int count, const AssetRecord& record) {
    while (count-- > 0) AddAsset(record);
  }
  Lines Print() {
    disk.DeleteFile(block.OutputChannel(kDepreciationChannel).FileName);
    LoadPage(Loader5Main, "DEPRE", 1);
    return ChannelText(kDepreciationChannel);
  }
};

Lines Starting(Lines lines, std::string_view start) {
  std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
  return lines;
}

TEST_F(SchedulesTest, ListingFoots) {
  OmitComparisons();
  block.HeaderText(header::kNames) = "Pat Sample";
  block.HeaderText(header::kTaxpayerSsn) = "000112222";
  // The values are cost, method, life, prior depreciation, Section 179 and convention. This asset
  // gives (10,000 - 2,000) x 20% = 1,600, and its small n prints as N.
  AddAsset(MakeAsset("n", "030595", {"10000", "1", "5", "", "2000"}, "Twelve chars"));
  // This type M asset and the next one, filed under key A32, must be missing from the listing and
  // its totals.
  AddAsset(MakeAsset("M", "030595", {"600", "3", "5"}));
  AddAsset(
      MakeAsset("N", "030595", {"9", "1", "5"}).Set(asset::kKey, ActivityKey{'A', 32}.Bytes()));
  AddAsset(MakeAsset("R", "010190", {"55000", "3", "27", "9916.5"}, "House"));
  // The second year at the mid-quarter rate is 2,000 x 38% = 760. Totals add the printed figures,
  // so 9,917 + 101 = 10,018 although the exact sum is 10,017. The 1,000 of Section 179 belongs to
  // 1994 and stands on the prior year line.
  AddAsset(MakeAsset("U", "110194", {"3000", "1", "5", "100.5", "1000", "M"}, "Saw"));
  const Lines expected = {
      "",
      "",
      "                        Supporting Schedules                          1995",
      "Name: Pat Sample                                          SSN: 000-11-2222",
      Repeat('*', 74),
      "",
      "Form 4562 Asset Listing, Schedule A Miscellaneous Deductions",
      Repeat('-', 74),
      "------ Asset -----  Acq.  Pct. I    Cost  D  C  Est   Prior    Sec    1995",
      "  # Description  T  Date  Used C   Basis  M    Life   Depr.    179    Depr",
      Repeat('-', 74),
      "  1 Twelve chars N 030595 100% N   10000  1 HY    5       0   2000    1600",
      "  2 House        R 010190 100% N   55000  3 MM 27.5    9917      0    2000",
      "  3 Saw          U 110194 100% N    3000  1 MQ    5     101   1000     760",
      "                              --------------------------------------------",
      "Prior Year Totals                                     10018   1000",
      "Current Year Totals                68000                      2000    4360",
      "                              ============================================",
      "\f"};
  EXPECT_EQ(Print(), expected);
  EXPECT_TRUE(TouchedFields().empty());
  EXPECT_EQ(block.OutputChannel(kDepreciationChannel).OpenFlag, 0);
  EXPECT_THAT(console.RowText(24), HasSubstr(" Generating Schedules "));
}

// Some figures worked out: 66,000 / 27.5 = 2,400 a year, times 11.5 / 12 for January, is 2,300.
// Amortization from July is 6,000 / 5 x 6 / 12 = 600. The automobile's 2,060 and its 1,000 of
// Section 179 stop at the 1995 limit of 3,060.
TEST_F(SchedulesTest, ALineGetsItsSectionWhenTheFormIsFull) {
  // room is the number of such assets that the form itself holds. The section appears for room +
  // 1, and its total covers them all: 2 + 1 assets of 4,000 make 12,000.
  const struct {
    AssetRecord record;
    int room;
    std::string heading, row, total;
  } cases[] = {
      {MakeAsset("N", "030595", {"5000", "1", "5", "", "1500"}).Set(asset::kBusinessUse, "80"), 2,
       "Part I - Election to expense under Section 179",
       "Asset                               3/05/95             4,000        1,500",
       "Total                                                  12,000        4,500"},
      {MakeAsset("R", "011095", {"66000", "3", "27"}), 2,
       "Part II, Line 15g - Residential Rental Property",
       "Asset                       1/10/95      66,000  27.5 yr   SL        2,300",
       "      Total                             198,000                      6,900"},
      {MakeAsset("R", "121095", {"93600", "3", "39"}), 2,
       "Part II, Line 15h - Nonresidential Real Property",
       "Asset                      12/10/95      93,600  39 yr     SL          100",
       "      Total                             280,800                        300"},
      {MakeAsset("R", "121095", {"96000", "4", "40"}), 1,
       "Part II, line 16c - ADS 40 Year Property",
       "Asset                      12/10/95      96,000  40 yr     SL          100",
       "      Total                             192,000                        200"},
      {MakeAsset("A", "030595", {"20000", "1", "5", "", "1000"}), 3,
       "Part V, Line 24   - Depreciation of Listed Property Used MORE than 50%",
       "Asset        3/05/95 100%    20,000    19,000 DDB-5yr       2,060    1,000",
       "     Total                   80,000    76,000               8,240    4,000"},
      {MakeAsset("O", "030594", {"4000", "4", "5", "", "500"}).Set(asset::kBusinessUse, "50"), 3,
       "Part V, Line 25   - Depreciation of Listed Property Used 50% OR less",
       "Asset        3/05/94  50%     4,000     1,500 SL-5yr          300        0",
       "     Total                   16,000     6,000               1,200        0"},
      {MakeAsset("M", "070195", {"6000", "A", "5"}), 2,
       "Part VI, Line 40 - Amortization For Current Year Property",
       "Asset                      7/01/95       6,000           5 yr          600",
       "      Total                             18,000                       1,800"},
      {MakeAsset("M", "070193", {"6000", "A", "5"}), 1,
       "Part VI, Line 41 - Amortization For Prior Year Property",
       "Asset                      7/01/93       6,000           5 yr        1,200",
       "      Total                             12,000                       2,400"},
  };
  OmitComparisons();
  for (const auto& c : cases) {
    // Assets left from the case before would take up room on the form.
    disk.DeleteFile(block.DeprFileName);
    AddCopies(c.room, c.record);
    // Set changes the record it is called on, so the disposal date goes on a copy. An asset
    // disposed of before 1995 must not use up a line.
    AddAsset(AssetRecord(c.record).Set(asset::kDisposalDate, "123194"));
    EXPECT_THAT(Starting(Print(), "Part"), ElementsAre()) << c.heading;
    AddAsset(c.record);
    const Lines lines = Print();
    EXPECT_THAT(Starting(lines, "Part"), ElementsAre(c.heading));
    EXPECT_THAT(lines, IsSupersetOf({c.row, c.total}));
  }
}

TEST_F(SchedulesTest, ComparisonsEachBeginAPage) {
  disk.WriteFile("DEPR.TBL", SampleFile("TAX95/DEPR.TBL"));
  AssetRecord lathe = MakeAsset("N", "030595", {"10000", "1", "5", "", "2000"}, "Lathe");
  lathe = WithBook(lathe, asset::kMinimumTax, {"10000", "2", "5", "", "2000"});
  // The state book has no Section 179 deduction, so its report compares 1,600 + 2,000 = 3,600 with
  // 10,000 x 35% = 3,500. The minimum tax report leaves the deduction out on both sides: 1,600
  // against 8,000 x 15% = 1,200.
  AddAsset(WithBook(lathe, asset::kState, {"10000", "1", "5", "", "", "M"}));
  // The store has no state book, so the state report shows it without cost and its whole 4,200
  // becomes the difference.
  AddAsset(WithBook(MakeAsset("R", "011086", {"100000", "5", "19"}, "Store"), asset::kMinimumTax,
                    {"100000", "6", "40", "22500"}));
  const Lines lines = Print();
  EXPECT_THAT(
      lines,
      IsSupersetOf({"  1 Lathe        030595    10000  5  150DBhy       0    1600    1200   400",
                    "  1 Store        011086   100000 40     SL     22500    4200    2500  1700",
                    "  1 Lathe        030595    10000  5    DDBmq       0    3600    3500   100",
                    "  2 Store        011086        0  0    PRE         0    4200       0  4200",
                    "  Prior Year Totals                            22500",
                    "  Current Year Totals      10000                        7800    3500  4300"}));
  // Lathe and Store are each number 1 in a minimum tax report of their own; with the listing and
  // the state report that makes four pages.
  EXPECT_EQ(Starting(lines, "\f").size(), 4);
  EXPECT_EQ(Starting(lines, "Name:").size(), 4);

  disk.DeleteFile("DEPR.TBL");
  EXPECT_EQ(ErrorOf([&] { Print(); }), kFileNotFound);
}

TEST_F(SchedulesTest, AGroupMayHoldMoreThanAThousandAssets) {
  // Eleven lines precede the first asset, so the 50th stands at index 60. 21 pages hold 50 + 20 x
  // 46 = 970 assets, so 1,001 need a 22nd, and their depreciation is 1,001 x 200 = 200,200.
  AddCopies(1001, MakeAsset("N", "030595", {"1000", "1", "5"}));
  const Lines lines = Print();
  // The first page of the listing holds 50 assets, and every other page 46.
  EXPECT_THAT(lines[60], testing::StartsWith(" 50 Asset"));
  EXPECT_THAT(lines[61], testing::StartsWith("\f"));
  EXPECT_EQ(Starting(lines, "Form 4562 Asset Listing").size(), 22);
  EXPECT_EQ(Starting(lines, "State Depreciation").size(), 22);
  EXPECT_THAT(
      lines,
      Contains("Current Year Totals              1001000                         0  200200"));
}

// What the status line shows each time the screen is brought up to date.
class StatusRecorder : public ScriptedConsole {
 public:
  // Row 24 is overwritten by the next message, so its text has to be saved at the moment of the
  // refresh.
  void Refresh() override { shown.push_back(RowText(24)); }
  Lines shown;
};

TEST_F(SchedulesTest, AFileOfMoreThan100AssetsShowsTheProgress) {
  const auto progress = [&] {
    StatusRecorder status;
    Context recorded{block, disk, status, clock};
    DeprSchedules(recorded).WriteActivity({'A', 0}, "Schedule A");
    return status.shown;
  };
  AddCopies(99, MakeAsset("N", "030595", {"1000", "1", "5"}));
  // The asset of A1 counts towards the size of the file, 99 + 1 = 100, but is not printed for A0,
  // which is why the printing messages below stop at asset 99.
  AddAsset(
      MakeAsset("N", "030595", {"1000", "1", "5"}).Set(asset::kKey, ActivityKey{'A', 1}.Bytes()));
  EXPECT_THAT(progress(), ElementsAre(HasSubstr(" Generating Schedules ")));
  AddAsset(
      MakeAsset("N", "030595", {"1000", "1", "5"}).Set(asset::kKey, ActivityKey{'A', 1}.Bytes()));
  const Lines shown = progress();
  EXPECT_THAT(
      shown, IsSupersetOf({HasSubstr(" Processing Asset  1 "), HasSubstr(" Processing Asset  101 "),
                           HasSubstr(" Producing Report "),
                           HasSubstr(" Printing asset 99 to Asset Listing "),
                           HasSubstr(" Printing asset 99 to State Depr. Report ")}));
  EXPECT_THAT(shown.back(), HasSubstr(" Generating Schedules "));
}

TEST_F(SchedulesTest, EveryActivityWithDepreciationIsRun) {
  // An activity without assets prints nothing, not even a heading.
  EXPECT_THAT(Print(), ElementsAre());
  AddNamedForm(form::kScheduleC, "C1348", {{"Idle", "0"}, {"Bakery", "5"}});
  AddNamedForm(form::k4835, "C1340", {{"", "5"}});
  Set({{"G47", "  North field"}});
  // Each key gets an asset, yet only Bakery and North field are listed, so an asset alone does not
  // bring a listing. Idle differs from Bakery by the 0 in C1348.
  for (const ActivityKey key : {ActivityKey{'C', 1}, {'C', 2}, {'M', 0}, {'E', 1}, {'L', 1}}) {
    AddActivity(key);
    AddAsset(MakeAsset("N", "030595", {"1000", "1", "5"}).Set(asset::kKey, key.Bytes()));
  }
  EXPECT_THAT(Starting(Print(), "Form 4562 Asset"),
              ElementsAre("Form 4562 Asset Listing, Schedule C - Bakery",
                          "Form 4562 Asset Listing, 4835 - North field"));
}

TEST_F(SchedulesTest, SevenAutomobilesGetOneStatement) {
  AddActivity({'A', 1}, {{183, "AUTO"}});
  AssetRecord car = MakeAsset("A", "030595", {"1000", "1", "5"});
  car.Set(asset::kKey, ActivityKey{'A', 1}.Bytes());
  AddCopies(6, car);
  // Assets of type a do not count as automobiles here, so even 500 of them leave the six of type A
  // within the form.
  AddCopies(500, AssetRecord(car).Set(asset::kPropertyType, "a"));
  LoadPage(Loader5Main, "4562", 1, 2);
  EXPECT_THAT(ChannelText(), ElementsAre());

  car.Set(asset::kTotalMiles, "15000").Set(asset::kBusinessMiles, "12000");
  car.Set(asset::kCommutingMiles, "2000").Set(asset::kOffDutyUse, "Y");
  AddAsset(car.Set(asset::kOwnerUse, "N").Set(asset::kOtherVehicle, "Y"));
  LoadPage(Loader5Main, "4562", 1, 2);
  // Page 2 only refers to the statement; 8 + 7 lines after both loads show that it was written
  // once.
  LoadPage(Loader5Main, "4562", 2, 2);
  ExpectFields({{60, "See"}, {66, "Attchd"}});
  const Lines lines = StatementLines();
  ASSERT_EQ(lines.size(), 8 + 7);
  EXPECT_EQ(lines[2], "Form 4562 - Schedule A Misc. Ded.");
  EXPECT_EQ(lines[8], "    1                            0");
  EXPECT_EQ(lines[14], "    7     12000      2000     1000   15000      Y        N           Y");

  // With 51 lines already counted on the page, the statement has to go on to the next one.
  block.ChannelLines(kStatementChannel) = 51;
  LoadPage(Loader5Main, "4562", 1, 2);
  EXPECT_THAT(ChannelText(), Contains(HasSubstr("Continued on Page 2")));
}

}  // namespace
}  // namespace tax95
