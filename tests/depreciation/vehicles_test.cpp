/*
 * Checks which vehicles ProcessVehicles counts for an activity and how it lays out the statement
 * when they outgrow the form. The tests store assets, one of them also sets the line the page has
 * reached, and then they read the statement channel. Its file must be absent as long as the form
 * has room.
 */
#include "depreciation/vehicles.h"

#include <algorithm>

#include "depreciation/assets.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

using Lines = std::vector<std::string>;

constexpr ActivityKey kScheduleA{'A', 0};

class VehiclesTest : public testing::Test, public DeprReturn {
 protected:
  void AddVehicle(std::string_view type, std::string_view total = "",
                  std::string_view business = "", std::string_view commuting = "") {
    AssetRecord record = MakeAsset(type, "030595", {"15000", "1", "5"});
    record.Set(asset::kTotalMiles, total).Set(asset::kBusinessMiles, business);
    AddAsset(record.Set(asset::kCommutingMiles, commuting));
  }
};

long CountStarting(const Lines& lines, std::string_view start) {
  return std::ranges::count_if(
      lines, [&](const std::string& line) { return TrimText(line).starts_with(start); });
}

TEST_F(VehiclesTest, MoreAutomobilesThanTheFormHoldsAreListedInAStatement) {
  // Types a and O do not count, so the form is exactly full before the asset with miles is added.
  AddVehicle("a");
  AddVehicle("O");
  for (int count = 0; count < kVehiclesOnForm; ++count) AddVehicle("A");
  ProcessVehicles(ctx, kScheduleA, "Schedule A");
  EXPECT_FALSE(disk.FileExists(block.OutputChannel(kStatementChannel).FileName));

  AddAsset(MakeAsset("A", "030595", {"15000", "1", "5"})
               .Set(asset::kTotalMiles, "15000")
               .Set(asset::kBusinessMiles, "12000")
               .Set(asset::kCommutingMiles, "2000")
               .Set(asset::kOffDutyUse, "Y")
               .Set(asset::kOwnerUse, "N")
               .Set(asset::kOtherVehicle, "Y"));
  ProcessVehicles(ctx, kScheduleA, "Schedule A");
  const Lines lines = StatementLines();
  ASSERT_EQ(lines.size(), 15U);
  EXPECT_EQ(lines[2], "Form 4562 - Schedule A");
  // Other miles are the total less business and commuting miles, so blank miles give 0 and row 7
  // gives 15,000 - 12,000 - 2,000 = 1,000.
  EXPECT_EQ(lines[8], "    1" + Spaces(28) + "0");
  EXPECT_EQ(lines[14], "    7     12000      2000     1000   15000      Y        N           Y");
}

// A page that a statement begins has one header, whether the statement began it itself or the
// last line of the page before did.
TEST_F(VehiclesTest, ATableStartsAPageOfItsOwnNearTheEndOfOne) {
  for (int count = 0; count < kVehiclesOnForm + 1; ++count) AddVehicle("A");
  // The table alone is 8 + 7 = 15 lines, which is what a page with 30 lines receives. On a fresh
  // page six header lines make it 21.
  const struct {
    int lines_before, headers, headings, lines;
  } cases[] = {{0, 1, 1, 21}, {30, 0, 1, 15}, {50, 1, 1, 24}, {51, 1, 1, 25}};
  for (const auto& c : cases) {
    disk.DeleteFile(block.OutputChannel(kStatementChannel).FileName);
    // This sets how far down the page printing stands without writing those lines. It is set for
    // each case because a call adds lines of its own.
    LinesOnPage(block) = c.lines_before;
    ProcessVehicles(ctx, kScheduleA, "Schedule A");
    const Lines lines = ChannelText();
    EXPECT_EQ(CountStarting(lines, "Supporting Schedules"), c.headers) << c.lines_before;
    EXPECT_EQ(CountStarting(lines, "Information on Use of Vehicles"), c.headings) << c.lines_before;
    EXPECT_EQ(std::ssize(lines), c.lines) << c.lines_before;
  }
}

}  // namespace
}  // namespace tax95
