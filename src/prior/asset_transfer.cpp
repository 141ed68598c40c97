/*
 * Builds the new asset and depreciation data files from last year's records, and afterwards takes
 * dropped activities out of them. Each file is put together in memory as a string of fixed-length
 * records and left in job.files under its extension. RemoveActivities works on those results, so
 * it has to run after both transfers. An asset's place in its file is its number and is preserved
 * by padding, whereas the depreciation data file closes up.
 */
#include "prior/asset_transfer.h"

#include <algorithm>
#include <optional>

#include "shared/asset_file.h"
#include "shared/dates.h"
#include "shared/depreciation_data.h"

namespace tax95 {
namespace {

constexpr RecordField kKeyAndCode{0, 4};
constexpr RecordField kCode{3, 1};
constexpr RecordField kPriorFigure{134, 10};
constexpr RecordField kNewFigure{114, 10};
constexpr int kCorporationFigure = 807;  // the amount that stands in for a figure of zero

// The first year of five-year property, by the half-year rule and for the last quarter.
constexpr Amount kFirstYearRate = 0.2_amt;
constexpr Amount kLastQuarterRate = 0.05_amt;
constexpr int kOctober = 10;

Amount ValueOf(const AssetRecord& record, RecordField field) { return AmountOf(record[field]); }

// In whole dollars; nothing for zero.
void SetWhole(AssetRecord& record, RecordField field, Amount amount) {
  // Rounding comes before the test, so 0.40 also leaves the field empty.
  const Amount dollars = WholeDollars(amount);
  record.Set(field, dollars != 0 ? IntText(dollars.ToInteger()) : "");
}

Amount FirstYearDepreciation(const AssetRecord& record) {
  const int month = DateMonthNum(record[asset::kServiceDate]);
  // Service from January to September gets 0.2, from October on 0.05.
  const Amount rate = month < kOctober ? kFirstYearRate : kLastQuarterRate;
  const Amount expensed = ValueOf(record, asset::kRegular.section179);
  const Amount business_cost =
      ValueOf(record, asset::kRegular.cost) * ValueOf(record, asset::kBusinessUse) * 0.01_amt;
  // The expensed part is depreciated like the rest, as if there had been no election. With a cost
  // of 10,000, business use of 80, 3,000 expensed and service in June, this is 600 + 1,000 =
  // 1,600.
  return WholeDollars(expensed * rate + (business_cost - expensed) * rate);
}

// Sums are read from the old record and written to the copy, so blanking a field cannot disturb a
// later sum.
AssetRecord RolledForward(const AssetRecord& old, const ClientJob& job) {
  AssetRecord record = old;
  for (const asset::BookFields& book : {asset::kRegular, asset::kState, asset::kMinimumTax}) {
    // A prior amount of 1,200 and a current one of 300 become a prior amount of 1,500, in each of
    // the three books.
    SetWhole(record, book.prior, ValueOf(old, book.prior) + ValueOf(old, book.current));
    record.Set(book.current, "");
    if (First(old[book.convention]) == asset::kEnteredAmount) record.Set(book.convention, "");
  }
  SetWhole(record, asset::kPriorCredit,
           ValueOf(old, asset::kPriorCredit) + ValueOf(old, asset::kCredit));
  record.Set(asset::kTotalMiles, "").Set(asset::kBusinessMiles, "").Set(asset::kCommutingMiles, "");

  // The activities after "L" do not keep a Section 179 election.
  if (static_cast<unsigned char>(old.Key().kind) > activity::kFarmRental &&
      ValueOf(old, asset::kRegular.section179) > 0) {
    // For an asset placed in service last year, the recomputed figure replaces the sum stored by
    // the loop above. Older assets keep that sum and lose only the election.
    if (job.IsInLastYear(old[asset::kServiceDate])) {
      SetWhole(record, asset::kRegular.prior, FirstYearDepreciation(old));
    }
    record.Set(asset::kRegular.section179, "");
  }
  return record;
}

void KeepUnlessEmpty(ClientJob& job, std::string_view extension, const std::string& bytes) {
  // The old entry must go first, since emplace does not replace an existing one. An empty result
  // leaves no entry at all.
  job.files.erase(std::string(extension));
  if (!bytes.empty()) job.files.emplace(extension, bytes);
}

using NumbersByKind = std::map<char, std::vector<int>>;  // each in ascending order

// Nothing when the record belongs to one of the removed activities.
std::optional<std::string> Renumbered(std::string record, const NumbersByKind& removed) {
  ActivityKey key = ActivityKey::Of(record);
  const auto kind = removed.find(key.kind);
  if (kind == removed.end()) return record;
  const std::vector<int>& numbers = kind->second;
  // The position of the first removed number that is not below this one is also the count of
  // removed numbers below it. This needs the ascending order.
  const auto next = std::ranges::lower_bound(numbers, key.instance);
  if (next != numbers.end() && *next == key.instance) return std::nullopt;
  // With 2 and 5 removed, activity 3 becomes 2 and activity 7 becomes 5.
  key.instance -= static_cast<int>(next - numbers.begin());
  Store(record, ActivityKey::kField, key.Bytes());
  return record;
}

void RemoveFromFile(ClientJob& job, std::string_view extension, int record_length,
                    const NumbersByKind& removed, const std::string& left_in_place) {
  std::string bytes;
  // Indexing creates an entry when the file is missing; KeepUnlessEmpty then erases it again.
  for (const std::string& record : SplitRecords(job.files[std::string(extension)], record_length)) {
    bytes += Renumbered(record, removed).value_or(left_in_place);
  }
  KeepUnlessEmpty(job, extension, bytes);
}

}  // namespace

void TransferAssets(ClientJob& job) {
  // When copies are unchanged, each record goes over as it stands, disposed assets included.
  const bool unchanged = job.CopiesUnchanged(job.type());
  std::string bytes;
  std::size_t offset = 0;
  for (const std::string& old : job.PriorRecords(kAssetExtension, kAssetRecordLength)) {
    const AssetRecord record(old);
    if (unchanged || !IsOneOf(First(record[asset::kDisposition]), "ST")) {
      // Blanks fill the places of assets left out since the last one kept. If only records 1 and 3
      // stay, record 3 is still written at twice the record length.
      bytes.resize(offset, ' ');
      bytes += unchanged ? old : RolledForward(record, job).bytes();
    }
    // The offset also moves past assets left out; otherwise the later ones would slip forward.
    offset += kAssetRecordLength;
  }
  KeepUnlessEmpty(job, kAssetExtension, bytes);
}

void TransferDeprData(ClientJob& job) {
  const Amount stand_in = job.type() == return_type::kCorporation
                              ? AmountOrZero(job.prior.amounts, kCorporationFigure)
                              : 0;
  std::string bytes;
  for (const std::string& old : job.PriorRecords(kDeprDataExtension, kDeprDataRecordLength)) {
    std::string figure = Slice(old, kPriorFigure);
    if (stand_in > 0 && RealOf(figure) == 0) figure = AmountText(WholeDollars(stand_in));
    if (IsBlank(figure) && IsBlank(Slice(old, kCode))) continue;
    std::string record = FitTo(Slice(old, kKeyAndCode), kDeprDataRecordLength);
    Store(record, kNewFigure, figure);
    bytes += record;
  }
  KeepUnlessEmpty(job, kDeprDataExtension, bytes);
}

// Each activity must be listed once, because Renumbered counts the entries below a number.
void RemoveActivities(ClientJob& job, const std::vector<ActivityKey>& activities) {
  NumbersByKind removed;
  for (const ActivityKey& key : activities) removed[key.kind].push_back(key.instance);
  for (auto& [kind, numbers] : removed) std::ranges::sort(numbers);
  RemoveFromFile(job, kDeprDataExtension, kDeprDataRecordLength, removed, "");
  // A fresh record takes the place of each removed asset, so that the later assets keep their
  // numbers. The data file above needs no such filler.
  RemoveFromFile(job, kAssetExtension, kAssetRecordLength, removed, AssetRecord().bytes());
}

}  // namespace tax95
