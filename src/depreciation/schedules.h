// DEPRSCH1: an activity's asset listing, the lines of Form 4562 that have more assets than the form
// has room for, and the comparisons with the minimum-tax and state books.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "depreciation/schedule_tables.h"
#include "shared/context.h"

namespace tax95 {

// Reads the asset file and the ACRS table once, for any number of activities.
class DeprSchedules {
 public:
  explicit DeprSchedules(Context& ctx);

  // To the depreciation channel, which is left open.
  void WriteActivity(ActivityKey activity, std::string_view title);

 private:
  std::vector<ScheduledAsset> Depreciate(ActivityKey activity);
  void WriteAssetListing(Report& report, const std::vector<ScheduledAsset>& assets,
                         const std::string& title);
  void WriteSections(Report& report, const std::vector<ScheduledAsset>& assets,
                     const std::string& title);
  std::function<void(int)> Announcer(std::string_view destination);
  bool ShowsProgress() const;

  Context& ctx_;
  AcrsTable table_;
  bool has_file_;
  std::vector<AssetRecord> records_;
};

}  // namespace tax95
