/*
 * Picks the automobiles of one activity out of the asset file and prints them as a statement when
 * there are more than the form has columns for. The records are copied out first, so the file is
 * read through before a line is printed. Paging rests on the line count kept in the block, which
 * the writer holds by reference while SupLine prints. That count decides where the statement
 * starts and when its heading is repeated.
 */
#include "depreciation/vehicles.h"

#include <vector>

#include "platform/number_text.h"
#include "shared/asset_file.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

constexpr int kLastLineToStartOn = 50;
constexpr int kRuleWidth = 79;
constexpr int kMilesWidth = 6;

std::vector<AssetRecord> SelectVehicles(Context& ctx, ActivityKey activity) {
  AssetFile assets(ctx.disk, ctx.block.DeprFileName);
  std::vector<AssetRecord> vehicles;
  // Records are numbered from 1, so the last number equals the count, and an empty file skips the
  // loop.
  for (int number = 1, count = assets.count(); number <= count; ++number) {
    const AssetRecord record = assets.Read(number);
    if (record.Key() == activity && record.PropertyType() == asset::kAutomobile) {
      vehicles.push_back(record);
    }
  }
  return vehicles;
}

// Unlike PadLeft, this keeps the first characters of a text that is too long.
std::string RightJustified(std::string_view text, int width) {
  // Cutting before padding keeps the number of blanks from falling below zero: at width 6,
  // "1234567" becomes "123456" with no blanks.
  const std::string shown = Left(TrimRight(text), width);
  return Spaces(width - Length(shown)) + shown;
}

std::string VehicleLine(int number, const AssetRecord& vehicle) {
  const std::string total = vehicle[asset::kTotalMiles], business = vehicle[asset::kBusinessMiles],
                    commuting = vehicle[asset::kCommutingMiles];
  // The miles left over are derived, not read: 12,000 in total less 7,000 business and 1,500
  // commuting gives 3,500. Parts that exceed the total give a negative number, which is printed as
  // it is.
  const int other = ToInt32(RealOf(total) - (RealOf(business) + RealOf(commuting)));
  std::string line = Spaces(2) + RightJustified(IntText(number), 3);
  line += Spaces(4) + RightJustified(business, kMilesWidth);
  line += Spaces(4) + RightJustified(commuting, kMilesWidth);
  line += Spaces(3) + RightJustified(IntText(other), kMilesWidth);
  line += Spaces(2) + RightJustified(total, kMilesWidth);
  line += Spaces(6) + vehicle[asset::kOffDutyUse];
  line += Spaces(8) + vehicle[asset::kOwnerUse];
  return line + Spaces(11) + vehicle[asset::kOtherVehicle];
}

void WriteHeading(Context& ctx, std::string_view title) {
  SupLine(ctx);
  SupLine(ctx, "Information on Use of Vehicles");
  SupLine(ctx, "Form 4562 - " + std::string(title));
  SupLine(ctx);
  SupLine(ctx, "Vehicle   Busn.   Commuting  Other   Total  Off-Duty    5%   Avaliable For");
  SupLine(ctx, "          Miles     Miles    Miles   Miles    Use     Owner   Personal Use");
  SupLine(ctx, Repeat('-', kRuleWidth));
  SupLine(ctx);
}

void WriteVehicleStatement(Context& ctx, const std::vector<AssetRecord>& vehicles,
                           std::string_view title) {
  // OpenSupChan and LinesOnPage take no channel argument, so the current channel is set before
  // both.
  ctx.block.CurChannel = kStatementChannel;
  OpenSupChan(ctx);
  int& lines = LinesOnPage(ctx.block);
  // At 50 lines the statement still starts on this page, at 51 it moves to the next. A count
  // within the header lines means a fresh page that needs its header.
  if (lines > kLastLineToStartOn) {
    lines = kStatementPageLines + 1;  // so that one more line ends the page, without filling it
    SupLine(ctx);                     // the new page has its header already
  } else if (lines <= kStatementHeaderLines) {
    SupHeader(ctx);
  }
  for (int number = 1; const AssetRecord& vehicle : vehicles) {
    // The first vehicle needs a heading even in the middle of a page. After that, a count back
    // within the header lines shows that the page has changed.
    if (number == 1 || lines <= kStatementHeaderLines) WriteHeading(ctx, title);
    SupLine(ctx, VehicleLine(number++, vehicle));
  }
  CloseSupChan(ctx);
}

}  // namespace

void ProcessVehicles(Context& ctx, ActivityKey activity, std::string_view title) {
  if (!ctx.disk.FileExists(ctx.block.DeprFileName)) return;
  const std::vector<AssetRecord> vehicles = SelectVehicles(ctx, activity);
  // Six vehicles give no statement; with seven, all seven are listed, not just the seventh.
  if (std::ssize(vehicles) > kVehiclesOnForm) WriteVehicleStatement(ctx, vehicles, title);
}

}  // namespace tax95
