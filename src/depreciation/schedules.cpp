/*
 * Prints the depreciation schedules of one activity at a time, from asset records that are read
 * once when the object is made. The activity's records are picked by key and depreciated into a
 * list, which feeds both the asset listing and the sections of the form. A section is a table
 * entry that pairs a test for selecting assets with the room on the form and the function that
 * writes the rows. The selected groups hold pointers into the list, so it must stay unchanged
 * until printing ends.
 */
#include "depreciation/schedules.h"

#include "depreciation/progress.h"
#include "depreciation/recovery.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

// Measured against the records of the whole file, not of one activity, so progress shows from 101
// records on.
constexpr int kMostAssetsWithoutProgress = 100;
constexpr int kOmitComparisons = 83;  // of SetupFields
constexpr int kLastAcrsYear = 86;
constexpr int kHalfUse = 50;

// Which assets belong on which line of the form.

bool IsAmortized(const ScheduledAsset& item) { return item.asset.type == asset::kAmortized; }
bool IsListed(const ScheduledAsset& item) {
  return item.asset.type == asset::kAutomobile || item.asset.type == asset::kOtherListed;
}
bool IsUnlistedProperty(const ScheduledAsset& item) {
  return !IsAmortized(item) && !IsListed(item);
}

// Listed property is left out even when it is expensed, since its own table has a column for
// section 179.
bool IsExpensed(const ScheduledAsset& item) {
  return IsUnlistedProperty(item) && item.asset.type != asset::kRealProperty &&
         item.IsInFirstYear() && item.result.regular.section179 > 0;
}

// The periods asked for, 27.5, 31.5, 39 and 40, are exact in binary, so comparing floats with ==
// works for them. An asset without a current deduction is passed over whatever its dates.
bool IsNewMacrs(const ScheduledAsset& item, float period) {
  return IsUnlistedProperty(item) && item.is_recent && item.result.regular.current != 0 &&
         IsMacrs(item.asset.regular.method) && item.asset.regular.period == period;
}
bool IsAds(const ScheduledAsset& item) {
  return item.asset.regular.method == DeprMethod::kMacrsAlternative;
}
// ADS property is kept off the residential and nonresidential lines. IsAds40Year takes it if its
// period is 40; with any other period it is on no building line.
bool IsResidential(const ScheduledAsset& item) { return IsNewMacrs(item, 27.5F) && !IsAds(item); }
bool IsNonresidential(const ScheduledAsset& item) {
  return (IsNewMacrs(item, 31.5F) || IsNewMacrs(item, 39)) && !IsAds(item);
}
bool IsAds40Year(const ScheduledAsset& item) { return IsNewMacrs(item, 40) && IsAds(item); }

bool IsListedOverHalf(const ScheduledAsset& item) {
  return IsListed(item) && item.asset.business_use > kHalfUse;
}
// Exactly 50 falls here, so the two tests divide the listed property without overlap.
bool IsListedUpToHalf(const ScheduledAsset& item) {
  return IsListed(item) && item.asset.business_use <= kHalfUse;
}

bool IsNewlyAmortized(const ScheduledAsset& item) {
  return IsAmortized(item) && item.IsInFirstYear();
}
// Also takes assets whose recovery year is below 1. WriteAmortization gives them no row, but they
// do count toward the section's room.
bool IsStillAmortized(const ScheduledAsset& item) {
  return IsAmortized(item) && !item.IsInFirstYear();
}

bool CountsForMinimumTax(const ScheduledAsset& item) {
  const Amount regular = item.result.regular.current, minimum = item.result.minimum_tax.current;
  // The last pair of tests drops assets that would show only zeros: 0.30 regular and 0.20 minimum
  // are both above zero, yet neither comes to a whole dollar. One book with a dollar is enough to
  // stay.
  return IsOneOf(item.asset.type, "NUAOR ") && (regular > 0 || minimum > 0) &&
         (WholeDollars(regular) != 0 || WholeDollars(minimum) != 0);
}
bool IsAfter1986(const ScheduledAsset& item) {
  // The year is the last two digits of MMDDYY: "010187" gives 87 and passes, "123186" gives 86 and
  // does not.
  return RealOf(Mid(item.asset.service_date, 5, 2)) > kLastAcrsYear;
}
bool IsAdjustment(const ScheduledAsset& item) {
  return CountsForMinimumTax(item) && IsAfter1986(item);
}
bool IsPreference(const ScheduledAsset& item) {
  // Of the older assets only real property is compared; the rest are in neither minimum tax
  // section.
  return CountsForMinimumTax(item) && !IsAfter1986(item) && item.asset.type == asset::kRealProperty;
}
bool IsDepreciated(const ScheduledAsset& item) { return !IsAmortized(item); }

struct Section {
  bool (*takes)(const ScheduledAsset&);
  int room;  // on the form; the section is printed when it has more assets
  void (*write)(const AssetTable&);
  std::string_view progress;
  std::string_view heading, columns;  // each of one or two lines
  int rule_width = kTitleWidth;
};

constexpr std::string_view kBuildingColumns =
    "      Description          Acq. Date     Basis     Life  Method  Deduction";
constexpr std::string_view kListedColumns =
    "Description  Acq Date Use%    Cost     Basis  Mth/Life   Deduction   Exp  ";
constexpr std::string_view kAmortizationColumns =
    "      Description          Acq. Date    Basis    Code  Period Amortization";
constexpr std::string_view kMinimumTaxColumns =
    "                  Acq.    Cost  AMT   Meth/    AMT      Reg.    AMT    AMT\n"
    "  # Description   Date    Basis Life  Conv.   Prior     Depr    Depr   Adj";

// The sections are printed in the order of this table, and the comparisons come after them.
constexpr Section kFormLines[] = {
    {IsExpensed, 2, WriteSection179, " to Sec 179 Report ",
     "Part I - Election to expense under Section 179",
     "         Description           Date in Service      Cost         Deduction"},
    {IsResidential, 2, WriteBuildings, " to Rental Property Report ",
     "Part II, Line 15g - Residential Rental Property", kBuildingColumns},
    {IsNonresidential, 2, WriteBuildings, " to Real Property Report ",
     "Part II, Line 15h - Nonresidential Real Property", kBuildingColumns},
    {IsAds40Year, 1, WriteBuildings, " to ADS Report ", "Part II, line 16c - ADS 40 Year Property",
     "      Description            Date       Basis     Life   Method  Deduction"},
    {IsListedOverHalf, 3, WriteListedProperty, " to Listed Prop. Report ",
     "Part V, Line 24   - Depreciation of Listed Property Used MORE than 50%", kListedColumns},
    {IsListedUpToHalf, 3, WriteListedProperty, " to Listed Prop. Report ",
     "Part V, Line 25   - Depreciation of Listed Property Used 50% OR less", kListedColumns},
    {IsNewlyAmortized, 2, WriteAmortization, " to Amortization Report ",
     "Part VI, Line 40 - Amortization For Current Year Property", kAmortizationColumns},
    {IsStillAmortized, 1, WriteAmortization, " to Amortization Report ",
     "Part VI, Line 41 - Amortization For Prior Year Property", kAmortizationColumns},
};

constexpr Section kComparisons[] = {
    {IsAdjustment, 0, WriteMinimumTax, " to AMT Report ",
     "Alternative Minimum Tax/Tax Preferences\nDepr. of property placed in service after 1986",
     kMinimumTaxColumns, kTitleWidth + 1},
    {IsPreference, 0, WriteMinimumTax, " to ATM Report ",
     "Alternative Minimum Tax/Tax Preferences\n"
     "Accelerated depr. of real property in service before 1987",
     kMinimumTaxColumns, kTitleWidth + 1},
    {IsDepreciated, 0, WriteState, " to State Depr. Report ", "State Depreciation",
     "        Asset     Acq.    Cost   ST   Meth/    ST       Reg.    ST     ST \n"
     "  #  Description  Date    Basis Life  Conv.   Prior     Depr    Depr   Adj"},
};

std::vector<Section> SectionsWanted(const Block& ret) {
  std::vector<Section> sections(std::begin(kFormLines), std::end(kFormLines));
  // Only a Y, in either case and with or without blanks around it, leaves the comparisons out; a
  // blank field prints them.
  if (Upper(TrimText(ret.SetupFields(kOmitComparisons))) != "Y") {
    sections.insert(sections.end(), std::begin(kComparisons), std::end(kComparisons));
  }
  return sections;
}

std::vector<std::string> TitleBlock(const Section& section, const std::string& activity) {
  std::vector<std::string> lines{"Form 4562 Schedules, " + activity};
  const auto add = [&](std::string_view text) {
    // Splits at the first line break only, so a text may hold one at most. The title for property
    // after 1986 comes to six lines: the form's, two of heading, the rule and two of columns.
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end != std::string_view::npos) lines.emplace_back(text.substr(end + 1));
  };
  add(section.heading);
  add(Repeat('-', section.rule_width));
  add(section.columns);
  return lines;
}

// The pointers keep the order of the file and point into the caller's vector, which must not grow
// or go away while the group is in use.
AssetGroup Select(const std::vector<ScheduledAsset>& assets, bool (*takes)(const ScheduledAsset&)) {
  AssetGroup group;
  for (const ScheduledAsset& item : assets) {
    if (takes(item)) group.push_back(&item);
  }
  return group;
}

}  // namespace

DeprSchedules::DeprSchedules(Context& ctx)
    : ctx_(ctx), table_(ctx.disk), has_file_(ctx.disk.FileExists(ctx.block.DeprFileName)) {
  if (!has_file_) return;
  AssetFile file(ctx.disk, ctx.block.DeprFileName);
  // The file numbers its assets from 1, so asset n lands at index n - 1, where Depreciate looks
  // for it.
  for (int number = 1, count = file.count(); number <= count; ++number) {
    records_.push_back(file.Read(number));
  }
}

void DeprSchedules::WriteActivity(ActivityKey activity, std::string_view title) {
  // The channel must be chosen before it is opened, and open before the Report is built, because
  // the report takes its file from the current channel. It is opened even when there is no asset
  // file.
  ctx_.block.CurChannel = kDepreciationChannel;
  OpenSupChan(ctx_);
  if (!has_file_) return;
  const std::vector<ScheduledAsset> assets = Depreciate(activity);
  if (ShowsProgress()) {
    FixLine(ctx_);
    FlashMsg(ctx_, " Producing Report ");
  }
  Report report(ctx_);
  WriteAssetListing(report, assets, TrimText(title));
  WriteSections(report, assets, TrimText(title));
  FixLine(ctx_);
  FlashMsg(ctx_, " Generating Schedules ");
}

std::vector<ScheduledAsset> DeprSchedules::Depreciate(ActivityKey activity) {
  const Block& ret = ctx_.block;
  const DeprYear year{.prior_end = ret.PriorYearEnd.str(), .end = ret.CurrentYearEnd.str()};
  // Dates are compared as day numbers because MMDDYY text does not sort by date: "123194" is
  // greater than "010195".
  const int first_day = DateToDay(ret.YearDateA), last_day = DateToDay(ret.CurrentYearEnd);
  std::vector<ScheduledAsset> assets;
  const std::string key = activity.Bytes();
  // The progress counts every asset of the file, whichever activity it belongs to.
  for (int number = 1; number <= std::ssize(records_); ++number) {
    if (ShowsProgress()) {
      FixLine(ctx_);
      ShowAssetNumber(ctx_, " Processing Asset ", number);
    }
    const AssetRecord& record = records_[number - 1];
    if (record[asset::kKey] != key) continue;
    const Asset asset = Asset::Of(record);
    const int service = DateToDay(asset.service_date);
    // Service on the first day makes an asset both recent and new; service after the last day
    // leaves it recent only. An asset disposed of on the first day is not yet gone, and the blank
    // test comes first so that an empty date is not converted.
    assets.push_back(
        {.number = number,
         .record = record,
         .asset = asset,
         .result = CalcAssetDepreciation(asset, year, table_),
         .is_recent = service >= first_day,
         .is_new = service >= first_day && service <= last_day,
         .is_gone = !IsBlank(asset.disposal_date) && DateToDay(asset.disposal_date) < first_day});
  }
  return assets;
}

void DeprSchedules::WriteAssetListing(Report& report, const std::vector<ScheduledAsset>& assets,
                                      const std::string& title) {
  // Assets disposed of before the tax year stay in this listing; only WriteSections removes them.
  // If the activity has nothing but amortized assets, no page is begun.
  const AssetGroup listed = Select(assets, IsDepreciated);
  if (listed.empty()) return;
  report.StartListing();
  report.StartSection(
      {"Form 4562 Asset Listing, " + title, Repeat('-', kTitleWidth),
       "------ Asset -----  Acq.  Pct. I    Cost  D  C  Est   Prior    Sec    19" +
           ctx_.block.TaxYear,
       "  # Description  T  Date  Used C   Basis  M    Life   Depr.    179    Depr"});
  WriteListing({report, listed, Announcer(" to Asset Listing ")});
  report.EndPage();
}

void DeprSchedules::WriteSections(Report& report, const std::vector<ScheduledAsset>& assets,
                                  const std::string& title) {
  bool started = false;
  for (const Section& section : SectionsWanted(ctx_.block)) {
    AssetGroup group = Select(assets, section.takes);
    // Comes before the count, so that assets already gone take up no room on the form.
    std::erase_if(group, [](const ScheduledAsset* item) { return item->is_gone; });
    // With room for 2, two assets print nothing here, while three are all printed, not just the
    // third. A room of 0 still skips an empty group.
    if (std::ssize(group) <= section.room) continue;
    // The header waits for the first section that prints, so an activity with none gets no empty
    // page and no form feed at the end.
    if (!started) report.StartSchedules();
    started = true;
    report.StartSection(TitleBlock(section, title));
    section.write({report, group, Announcer(section.progress)});
  }
  if (started) report.EndPage();
}

std::function<void(int)> DeprSchedules::Announcer(std::string_view destination) {
  // Holds this object and a view of the destination, so both must outlive the function. The
  // destinations passed in are literals, which last as long as the program.
  return [this, destination](int number) {
    if (ShowsProgress()) ShowAssetNumber(ctx_, " Printing asset", number, destination);
  };
}

bool DeprSchedules::ShowsProgress() const {
  return std::ssize(records_) > kMostAssetsWithoutProgress;
}

}  // namespace tax95
