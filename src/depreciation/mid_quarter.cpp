/*
 * Decides whether the mid-quarter convention applies and writes the outcome into the asset file.
 * One pass adds up the cost, less section 179, of the personal property placed in service in the
 * twelve months after the prior year end, and clears old mid-quarter flags unless the override
 * says to leave them. The clearing comes first, or it would undo the second pass, which flags
 * undisposed MACRS assets whose convention is blank. A tax year that runs past those twelve months
 * is left alone.
 */
#include "depreciation/mid_quarter.h"

#include "depreciation/progress.h"
#include "depreciation/recovery.h"

namespace tax95 {
namespace {

constexpr std::string_view kProgress = " Checking Mid-Quarter - Asset";
constexpr Amount kMostInLastQuarter = 0.4_amt;

// The preparer's override: an element of A, by return type.
constexpr std::pair<std::string_view, int> kOverrideFields[] = {{"I", 95},  {"F", 208}, {"C", 138},
                                                                {"S", 102}, {"P", 110}, {"N", 265}};
// A blank override counts as a choice of the test.
constexpr std::string_view kByTheTest = " 1";
constexpr char kLeaveFlags = '2';
constexpr char kAlways = '3';
constexpr char kNever = '4';

char OverrideOf(const Block& ret) {
  for (const auto& [return_type, field] : kOverrideFields) {
    if (return_type == ret.SystemPrefix) return First(ret.A(field));
  }
  return First(ret.A(0));
}

// Dates are compared as the number YYMMDD; a blank one is 0.
constexpr int kOneMonth = 100, kOneYear = 10'000;
// The text "093095" becomes 950930.
int DateNumber(std::string_view date) { return ToInt32(RealOf(Mid(date, 5, 2) + Left(date, 4))); }

// The twelve months that follow `prior_end`.
struct FullYear {
  int prior_end;

  int End() const { return ToInt32(static_cast<double>(prior_end) + kOneYear); }

  // It may be no real day: 31 September still lies between 30 September and 1 October.
  int DayBeforeLastQuarter() const {
    const int month = End() % kOneYear / kOneMonth;
    // A year that ends on 951231 gives 950931. From an end in March, three months back would cross
    // New Year, so nine months are added to the start instead: 950331 gives 951231.
    return month > 3 ? End() - 3 * kOneMonth : prior_end + 9 * kOneMonth;
  }

  bool HasNewPersonalProperty(const AssetRecord& record) const {
    const int service = DateNumber(record[asset::kServiceDate]);
    return service > prior_end && service <= End() &&
           record.PropertyType() != asset::kRealProperty &&
           record.PropertyType() != asset::kAmortized;
  }
};

struct NewBasis {
  Amount whole_year, last_quarter;
};

NewBasis SumQuarterBasis(Context& ctx, AssetFile& assets, FullYear year, bool clears_flags) {
  NewBasis sums;
  for (int number = 1, count = assets.count(); number <= count; ++number) {
    ShowAssetNumber(ctx, kProgress, number);
    AssetRecord record = assets.Read(number);
    if (!year.HasNewPersonalProperty(record)) continue;
    const AssetBook book = record.Book(asset::kRegular);
    const int service = DateNumber(record[asset::kServiceDate]);
    // A blank disposal date is 0 and passes. An asset disposed of after its service date adds no
    // basis, yet its old flag is still cleared below.
    if (DateNumber(record[asset::kDisposalDate]) <= service) {
      const Amount basis = book.cost - book.section179;
      sums.whole_year += basis;
      if (service > year.DayBeforeLastQuarter()) sums.last_quarter += basis;
    }
    // Only the mid-quarter code is removed; another convention in the book stays.
    if (clears_flags && book.convention == asset::kMidQuarter) {
      assets.Write(number, record.Set(asset::kRegular.convention, ""));
    }
  }
  return sums;
}

void CheckMidQuarterAssets(Context& ctx, AssetFile& assets, FullYear year) {
  for (int number = 1, count = assets.count(); number <= count; ++number) {
    ShowAssetNumber(ctx, kProgress, number);
    AssetRecord record = assets.Read(number);
    if (year.HasNewPersonalProperty(record) && IsBlank(record[asset::kDisposalDate]) &&
        IsMacrs(record.Book(asset::kRegular).method) &&
        IsBlank(record[asset::kRegular.convention])) {
      assets.Write(number, record.Set(asset::kRegular.convention, std::string{asset::kMidQuarter}));
    }
  }
}

}  // namespace

bool MidQuarterTest(Context& ctx, AssetFile& assets) {
  const FullYear year{DateNumber(ctx.block.PriorYearEnd)};
  if (DateNumber(ctx.block.CurrentYearEnd) > year.End()) return false;

  const char choice = OverrideOf(ctx.block);
  const NewBasis basis = SumQuarterBasis(ctx, assets, year, choice != kLeaveFlags);
  if (choice == kLeaveFlags || choice == kNever) return false;
  const bool is_tested = IsOneOf(choice, kByTheTest);
  const Amount late_share = Amount::FromReal(RatioOrZero(basis.last_quarter, basis.whole_year));
  // A share of exactly 0.4 is not enough, and a year without new basis has a ratio of 0 and fails
  // too.
  if (is_tested && late_share <= kMostInLastQuarter) return false;
  CheckMidQuarterAssets(ctx, assets, year);
  return is_tested || choice == kAlways;
}

}  // namespace tax95
