/*
 * Works out the part of an asset's basis that one book depreciates in recovery year n. Recovery
 * first turns the date texts into the asset's place in time: its recovery year, the length of the
 * tax year and the factor for a short first year. Rate then follows one of four paths by method,
 * MACRS, older than ACRS, ACRS or ACRS straight line, and adjusts the rate for the first year and
 * the year of disposal where the path calls for it. DepreciationRate chooses the path and gives 0
 * for assets that are not depreciated or are already gone.
 */
#include "depreciation/recovery.h"

#include <algorithm>
#include <optional>
#include <span>

#include "platform/number_text.h"

namespace tax95 {
namespace {

constexpr int kMonthsInYear = 12;
constexpr int kOneYear = 10'000;  // in a DateKey
constexpr int kFirstYearOf1900s = 21;
constexpr int kSecondHalfOfMonth = 16;
constexpr float kHalf = 0.5F;

// Under ACRS a period of 15 years or more marks a building.
constexpr float kShortestBuildingPeriod = 15;
constexpr int kLastDayBeforeMidMonth = 1984'06'22;

// The middle of each quarter, as a part of the year.
constexpr float kMidQuarters[] = {0.125F, 0.375F, 0.625F, 0.875F};

// Each of the three tables adds up to 1, so its years together recover the whole basis.
constexpr float kAcrs3Year[] = {0.25F, 0.38F, 0.37F};
constexpr float kAcrs5Year[] = {0.15F, 0.22F, 0.21F, 0.21F, 0.21F};
constexpr float kAcrs10Year[] = {0.08F, 0.14F, 0.12F, 0.10F, 0.10F,
                                 0.10F, 0.09F, 0.09F, 0.09F, 0.09F};

// The years of a building for which the straight-line election has a rounded rate.
struct RoundedRate {
  float period;
  Bounds years;
  float rate;
};
// Year 1 is in none of these ranges, so it starts from 1 / period before it is cut down to the
// part of the year.
constexpr RoundedRate kAcrsStraightLineRates[] = {
    {18, {2, 10}, 0.06F}, {18, {11, 18}, 0.05F}, {19, {2, 13}, 0.053F}, {19, {14, 19}, 0.052F}};

// A blank date gets the year 20, which matches no tax year.
Mdy ReadDate(std::string_view text) {
  const std::string date = FitTo(text, 6);
  const std::string year = Mid(date, 5, 2);
  const std::string century = RealOf(year) < kFirstYearOf1900s ? "20" : "19";
  return {IntOf(Mid(date, 1, 2)), IntOf(Mid(date, 3, 2)), ToInt16(RealOf(century + year))};
}

// The month of the tax year, from 1, that a calendar month is.
int MonthOfTaxYear(int month, Mdy year_end) {
  // With a year that ends in June, July comes out as 13 and wraps to 1, while June is 12.
  const int months = kMonthsInYear - year_end.month + month;
  return months > kMonthsInYear ? months - kMonthsInYear : months;
}

// The tax years from the one that holds `date` to the one that ends on `year_end`, both counted.
int TaxYearsSince(Mdy date, Mdy year_end) {
  // The day plays no part. For a year that ends in June 1995, October 1994 gives 1 and May 1994
  // gives 2.
  return year_end.year - date.year + (date.month <= year_end.month ? 1 : 0);
}

float Quotient(float dividend, float divisor) {
  return static_cast<float>(Divide(dividend, divisor));
}

float Twelfths(float months) { return months / kMonthsInYear; }

float FirstYearFactor(const Recovery& recovery, std::string_view short_year_start) {
  if (IsBlank(short_year_start)) return 1;
  const Mdy start = ReadDate(short_year_start);
  const int service = DateKey(recovery.service), prior_end = DateKey(recovery.prior_end);
  const bool in_short_year = service >= DateKey(start) && service < DateKey(start) + kOneYear &&
                             service <= prior_end + kOneYear && prior_end < DateKey(start);
  // With a prior year that ended in December and a short year that starts in July, six months are
  // missing and the factor is 0.5.
  return in_short_year ? 1 - Twelfths(MonthOfTaxYear(start.month, recovery.prior_end) - 1) : 1;
}

// A short tax year counts as the full one that it would have been.
int RecoveryYear(const Recovery& recovery) {
  Mdy full_end = recovery.prior_end;
  ++full_end.year;
  // After a year ended in December 1994, a short one to June 1995 is counted as if it ran to
  // December: an asset of September 1994 is in year 2, where June would give 1.
  if (DateKey(full_end) > DateKey(recovery.end)) return TaxYearsSince(recovery.service, full_end);
  const bool gains_a_year =
      recovery.year_length != 1 && recovery.service.month > recovery.end.month;
  return TaxYearsSince(recovery.service, recovery.end) + (gains_a_year ? 1 : 0);
}

// The middle of the quarter that holds the month which follows `months` whole ones.
std::optional<float> MidQuarterAfter(int months) {
  if (months >= kMonthsInYear) return std::nullopt;
  // Seven whole months lead into the third quarter and give 0.625. Twelve or more give no value,
  // and the callers supply their own fallback.
  return kMidQuarters[std::max(months, 0) / 3];
}

float ToThreeDecimals(float rate) {
  return static_cast<float>(WholeDollars(Amount::FromReal(rate * 1000.0)).ToReal() / 1000);
}

// The rate of one book in one recovery year.
class Rate {
 public:
  Rate(const Asset& asset, const AssetBook& book, const Recovery& recovery, int n)
      : asset_(asset), book_(book), recovery_(recovery), n_(n) {}

  float Macrs() const {
    float rate = FullYearRate();
    if (n_ == 1) rate = MacrsFirstYear(rate);
    return IsDisposalYear() ? rate * std::min(MacrsDisposalShare(), 1.0F) : rate;
  }

  float PreAcrs() const {
    float rate = FullYearRate();
    if (n_ == 1) rate = PreAcrsFirstYear(rate);
    return IsDisposalYear() ? rate * std::min(PreAcrsDisposalShare(), 1.0F) : rate;
  }

  float Acrs(const AcrsTable& table) const {
    if (book_.period >= kShortestBuildingPeriod) {
      // The rounding comes before the disposal share, so the rate in a year of disposal can have
      // more than three decimals.
      return ToThreeDecimals(AcrsBuildingRate(table)) * AcrsDisposalShare();
    }
    if (AcrsDisposalShare() < 1) return 0;
    return AcrsPersonalRate() * (n_ == 1 ? recovery_.first_year_factor : 1);
  }

  float AcrsStraightLine() const {
    float rate = 1 / book_.period;
    for (const RoundedRate& rounded : kAcrsStraightLineRates) {
      if (rounded.period == book_.period && rounded.years.Has(n_)) rate = rounded.rate;
    }
    if (asset_.IsRealOrAmortized()) {
      // An 18-year building placed in service in March of a calendar year has 10 months, so year 1
      // gets 1/18 * 10/12, about 0.0463. Year 2 takes the rounded 0.06.
      return (n_ == 1 ? Twelfths(rate * AcrsMonths()) : rate) * AcrsDisposalShare();
    }
    if (!asset_.IsPersonalProperty()) return rate;
    if (AcrsDisposalShare() < 1) return 0;
    return n_ == 1 ? HalfYear(rate) : rate;
  }

 private:
  bool IsAutomobile() const { return asset_.type == asset::kAutomobile; }
  bool IsMidQuarter() const { return book_.convention == asset::kMidQuarter; }
  bool IsDisposalYear() const { return recovery_.IsDisposedBy(n_); }
  float YearsLeft() const { return book_.period - static_cast<float>(n_ - 1); }
  float HalfYear(float rate) const { return rate / 2 * recovery_.first_year_factor; }

  // In the first year: the months after the one placed in service, and the months held.
  int WholeMonths() const {
    return kMonthsInYear - MonthOfTaxYear(recovery_.service.month, recovery_.end);
  }
  int MonthsHeld() const {
    return WholeMonths() + (recovery_.service.day < kSecondHalfOfMonth ? 1 : 0);
  }
  int DisposalMonth() const { return MonthOfTaxYear(recovery_.disposal.month, recovery_.end); }

  float FullYearRate() const {
    const bool sums_digits = book_.method == DeprMethod::kSumOfYearsDigits;
    const float rate =
        sums_digits ? SumOfDigitsRate() : 1 / book_.period * Acceleration(book_.method);
    if (!sums_digits && !IsDecliningBalance(book_.method)) return rate;
    // What its ceilings have held back, an automobile recovers after the end of its period.
    if (YearsLeft() < 0 && !IsAutomobile()) return 0;
    // Once the period is used up, a rate of 1 takes whatever is left of a declining balance.
    if (YearsLeft() <= 0) return 1;
    if (sums_digits || book_.convention == asset::kNoSwitch) return rate;
    // Taking the larger rate makes the switch to straight line. Over 5 years at twice the
    // straight-line rate, with the half-year convention, the rate is 0.4. In year 5 one year and
    // the unused half are left, so 1 / 1.5, about 0.667, takes over.
    return std::max(rate, Quotient(1, YearsLeft() + UnusedPartOfFirstYear()));
  }

  float SumOfDigitsRate() const {
    const int years = ToInt16(book_.period);
    if (years <= 0) return 0;
    // Over 5 years the digits add up to 15, so year 1 has 5/15 and year 2 has 4/15.
    return Quotient(YearsLeft(), static_cast<float>(years * (years + 1) / 2));
  }

  // By this much the recovery runs on past its last whole year.
  float UnusedPartOfFirstYear() const {
    if (IsMacrs(book_.method)) {
      return IsMidQuarter() ? 1 - MidQuarterAfter(WholeMonths()).value_or(kHalf) : kHalf;
    }
    if (recovery_.convention == PreAcrsConvention::kMonths) {
      return Twelfths(kMonthsInYear - MonthsHeld());
    }
    return recovery_.convention == PreAcrsConvention::kHalfYear ? kHalf : 0;
  }

  float MacrsFirstYear(float rate) const {
    if (asset_.IsRealOrAmortized()) return Twelfths(rate) * (WholeMonths() + kHalf);
    return IsMidQuarter() ? rate * MidQuarterAfter(WholeMonths()).value_or(1) : HalfYear(rate);
  }

  float MacrsDisposalShare() const {
    if (asset_.IsRealOrAmortized()) return Twelfths(DisposalMonth() - kHalf);
    // The months before the one of disposal are passed on, so November of a calendar year passes
    // 10 and gives 0.875.
    return IsMidQuarter() ? MidQuarterAfter(DisposalMonth() - 1).value_or(1) : kHalf;
  }

  float PreAcrsFirstYear(float rate) const {
    if (recovery_.convention == PreAcrsConvention::kMonths) return Twelfths(rate * MonthsHeld());
    if (recovery_.convention == PreAcrsConvention::kHalfYear) return rate / 2;
    // This convention gives a whole year or nothing. In a calendar year, July 1 makes six months
    // and the full rate, while July 20 makes five and none.
    return MonthsHeld() < kMonthsInYear / 2 ? 0 : rate;
  }

  float PreAcrsDisposalShare() const {
    if (recovery_.convention == PreAcrsConvention::kMonths) {
      return Twelfths(DisposalMonth() - (recovery_.disposal.day < kSecondHalfOfMonth ? 1 : 0));
    }
    if (recovery_.convention == PreAcrsConvention::kHalfYear) return kHalf;
    return DisposalMonth() > kMonthsInYear / 2 ? 1 : 0;
  }

  // A building counts the month in which it was placed in service.
  int AcrsMonths() const {
    // When the tax year is not a full one, the months are counted in a year that ends in the same
    // month as the prior one.
    const Mdy year_end = recovery_.year_length == 1 ? recovery_.end : recovery_.prior_end;
    const int months = kMonthsInYear - MonthOfTaxYear(recovery_.service.month, year_end) +
                       (book_.period >= kShortestBuildingPeriod ? 1 : 0);
    // Property other than a building that is placed in service in the last month would count 0
    // months; it gets 1.
    return months == 0 ? 1 : months;
  }

  // Personal property has no deduction in a year for which this is below 1.
  float AcrsDisposalShare() const {
    if (!IsDisposalYear()) return 1;
    const int month = DisposalMonth();
    if (book_.period > kShortestBuildingPeriod) {
      return Twelfths(month - (DateKey(recovery_.service) > kLastDayBeforeMidMonth ? kHalf : 0));
    }
    // A disposal in month 12 would otherwise give a share of 1, which callers take for an asset
    // still held, and personal property would keep its deduction for that year.
    const bool drops_month = book_.period == kShortestBuildingPeriod || month == kMonthsInYear;
    return Twelfths(month - (drops_month ? 1 : 0));
  }

  float AcrsPersonalRate() const {
    std::span<const float> rates;
    if (book_.period == 3) rates = kAcrs3Year;
    if (book_.period == 5) rates = kAcrs5Year;
    if (book_.period == 10) rates = kAcrs10Year;
    // The years count from 1. A period without a table leaves the span empty and so gets a rate of
    // 0.
    if (n_ <= std::ssize(rates)) return rates[n_ - 1];
    return IsAutomobile() && !rates.empty() ? rates.back() : 0;
  }

  float AcrsBuildingRate(const AcrsTable& table) const {
    const auto from_table = [&](AcrsClass property) {
      return table.Percent(property, n_, AcrsMonths()) / 100;
    };
    if (book_.period == 15) return from_table(AcrsClass::k15Year);
    if (book_.period == 19) return from_table(AcrsClass::k19Year);
    if (book_.period != 18) return 0;
    if (IsEarly18YearProperty()) return from_table(AcrsClass::kEarly18Year);
    // December's half month is the one place where this table is not in whole percents.
    const float rate = from_table(AcrsClass::k18Year);
    if (AcrsMonths() == 1 && n_ == 1) return 0.004F;
    return AcrsMonths() == 1 && n_ == 19 ? 0.036F : rate;
  }

  bool IsEarly18YearProperty() const {
    constexpr Bounds kMarch16ToJune22{3'16, 6'22};
    const Mdy service = recovery_.service;
    return service.year <= 1984 && kMarch16ToJune22.Has(service.month * 100 + service.day);
  }

  const Asset& asset_;
  const AssetBook& book_;
  const Recovery& recovery_;
  int n_;
};

}  // namespace

// Members are initialized in the order of their declarations, and later ones read earlier ones
// through *this: first_year_factor needs the dates, and the year also needs year_length. The
// disposal date is tested as text, since a blank one would still give ReadDate a year to count
// from.
Recovery::Recovery(const Asset& asset, const DeprYear& tax_year)
    : service(ReadDate(asset.service_date)),
      disposal(ReadDate(asset.disposal_date)),
      prior_end(ReadDate(tax_year.prior_end)),
      end(ReadDate(tax_year.end)),
      convention(tax_year.convention),
      year_length(Twelfths(MonthOfTaxYear(end.month, prior_end))),
      first_year_factor(FirstYearFactor(*this, tax_year.short_year_start)),
      year(RecoveryYear(*this)),
      years_since_disposal(RealOf(asset.disposal_date) == 0 ? 0 : TaxYearsSince(disposal, end)) {}

float DepreciationRate(const Asset& asset, const AssetBook& book, const Recovery& recovery, int n,
                       const AcrsTable& table) {
  if (book.convention == asset::kNoDepreciation) return 0;
  const Rate rule(asset, book, recovery, n);
  const float rate = IsMacrs(book.method)               ? rule.Macrs()
                     : IsPreAcrs(book.method)           ? rule.PreAcrs()
                     : book.method == DeprMethod::kAcrs ? rule.Acrs(table)
                                                        : rule.AcrsStraightLine();
  // In the tax year of the disposal itself years_since_disposal is 1 and the reduced rate stands.
  // Above 1, the asset left in an earlier year and gets 0.
  const bool gone_earlier = recovery.IsDisposedBy(n) && recovery.years_since_disposal > 1;
  return gone_earlier || IsGoneInFirstYear(asset, book, recovery, n) ? 0 : rate;
}

}  // namespace tax95
