// DEPRSCH1: the rows and totals of each table of the depreciation schedules.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "depreciation/engine.h"
#include "depreciation/report.h"

namespace tax95 {

struct ScheduledAsset {
  int number;  // in the asset file
  AssetRecord record;
  Asset asset;
  Depreciation result;
  bool is_recent;  // placed in service on or after the first day of the tax year
  bool is_new;     // and by its last day
  bool is_gone;    // disposed of before the tax year

  bool IsInFirstYear() const { return result.recovery_year == 1; }
};

using AssetGroup = std::vector<const ScheduledAsset*>;

// A table being written, under the title that its report was given.
struct AssetTable {
  Report& report;
  const AssetGroup& assets;
  std::function<void(int number)> announce;

  void Row(const ScheduledAsset& item, std::string_view text) const {
    announce(item.number);
    report.Row(text);
  }
};

void WriteListing(const AssetTable& table);
void WriteSection179(const AssetTable& table);
void WriteBuildings(const AssetTable& table);
void WriteListedProperty(const AssetTable& table);
void WriteAmortization(const AssetTable& table);

// These two compare another set of books with the regular one, and begin on a page of their own.
void WriteMinimumTax(const AssetTable& table);
void WriteState(const AssetTable& table);

}  // namespace tax95
