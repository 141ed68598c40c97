/*
 * Converts between date texts and day numbers and builds most other date work on that pair.
 * DateToDay cuts a text into parts that DayNumber counts; DayToMdy goes back, and DayToDate makes
 * text of the result. Adding days, checking a date and naming a month pass through a day number,
 * while Age and the functions for the parts of a date cut the text directly. Both directions leave
 * out the century rule for leap years, so they agree with each other but not with the usual
 * Gregorian day count.
 */
#include "shared/dates.h"

#include <cmath>
#include <cstdlib>

#include "platform/number_text.h"
#include "platform/text.h"

namespace tax95 {
namespace {

constexpr int kDateLength = 6;
constexpr int kCentury = 1900;
constexpr int kAgeWithoutBirthDate = 33;
constexpr int kDaysInWeek = 7;
constexpr int kNameWidth = 9;

// The calendar formulas count years from March, so that the leap day comes last.
constexpr double kMarchShift = 2.85F;
constexpr double kMeanMonth = 30.6F;
constexpr double kYearShift = 0.2F;
constexpr double kMeanYear = 365.25;
// The two zeros differ because the two formulas round differently. They fit only as a pair:
// changing one alone would shift every date that DayToMdy gives back.
constexpr int kDayZeroForward = 1721115;
constexpr int kDayZeroBackward = 1721117;

constexpr std::string_view kWeekDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};

// January and February fall at the end of the year before, because their month less 2.85 is
// negative. For January 1, 1995, `years` is about 1994.85 and whole_years is 1994; `days` becomes
// 728619.5 and the result 2449732.
int DayNumber(Mdy date) {
  const double years = date.year + (date.month - kMarchShift) / 12;
  const double whole_years = std::floor(years);
  const double days = std::floor(367 * years) - whole_years - 0.75 * whole_years + date.day;
  return ToInt32(std::floor(std::floor(days) - 1.5) + kDayZeroForward);
}

std::string TwoDigits(int number) {
  const std::string text = IntText(number);
  return text.size() == 1 ? "0" + text : text;
}

// The longest form is tested first, because a picture with "YYYY" also contains "YY" and "Y".
std::string YearText(int year, std::string_view picture) {
  if (Contains(picture, "YYYY")) return IntText(year);
  if (Contains(picture, "YY")) return TwoDigits(year - kCentury);
  return Contains(picture, "Y") ? TwoDigits(year % 10) : "";
}

}  // namespace

// An empty text is not padded, since DateToDay would count six zeros as a date instead of
// answering 0.
std::string PaddedDate(std::string_view date) {
  return date.empty() ? "" : Repeat('0', kDateLength - Length(date)).append(date);
}

// Positions count from 1. What stands between the parts of the longer forms is not checked, so
// "01-05-95" reads like "01/05/95".
int DateToDay(std::string_view date) {
  const std::string text = PaddedDate(date);
  const auto part = [&](int position, int length) { return IntOf(Mid(text, position, length)); };
  switch (text.size()) {
    case 6:
      return DayNumber({part(1, 2), part(3, 2), kCentury + part(5, 2)});
    case 8:
      return DayNumber({part(1, 2), part(4, 2), kCentury + part(7, 2)});
    case 10:
      return DayNumber({part(1, 2), part(4, 2), part(7, 4)});
    default:
      return 0;
  }
}

// Undoes DayNumber. Day 2449732 leaves 728615 days, hence year 1994 and day 307 of a year that
// begins in March; from_march is 10 and the day of the month 1. The values 10 and 11 are January
// and February of the next calendar year, so this is January 1, 1995.
Mdy DayToMdy(int day) {
  const double days = static_cast<double>(day) - kDayZeroBackward;
  const int year = ToInt32(std::floor((days - kYearShift) / kMeanYear));
  const double in_year = days - std::floor(year * kMeanYear);
  const int from_march = ToInt32(std::floor((in_year - 0.5) / kMeanMonth));
  const int day_of_month = ToInt32(std::floor(in_year - from_march * kMeanMonth + 0.5));
  if (from_march > 9) return {from_march - 9, day_of_month, year + 1};
  return {from_march + 3, day_of_month, year};
}

std::string DayToDate(int day) {
  if (day == 0) return "";
  const Mdy date = DayToMdy(day);
  return TwoDigits(date.month) + TwoDigits(date.day) + TwoDigits(date.year - kCentury);
}

// A day or month out of range runs on and comes back as another date: "023095" returns as "030295"
// and fails. A date with slashes fails too, as DayToDate writes none, while an empty one passes.
bool DateOK(std::string_view date) { return DayToDate(DateToDay(date)) == PaddedDate(date); }

int DaysBetween(std::string_view a, std::string_view b) {
  // An empty date would otherwise count as day 0, some 2.4 million days from any date in the
  // 1900s.
  if (IsBlank(a) || IsBlank(b)) return 0;
  return std::abs(DateToDay(Left(a, kDateLength)) - DateToDay(Left(b, kDateLength)));
}

std::string AddDays(std::string_view date, int days) { return DayToDate(DateToDay(date) + days); }
std::string SubDays(std::string_view date, int days) { return AddDays(date, -days); }

// Parts are cut by position, so both dates need their leading zeros. From "061550" to "060195" the
// years give 45, but 615 is more than 601, so the birthday is still to come and the age is 44. On
// the birthday itself the new year of age counts.
int Age(std::string_view as_of, std::string_view birth) {
  if (IsBlank(birth)) return kAgeWithoutBirthDate;
  int years = IntOf(Mid(as_of, 5, 2)) - IntOf(Mid(birth, 5, 2));
  if (years < 0) years += 100;  // born in the 1800s
  const bool birthday_to_come = RealOf(Left(birth, 4)) > RealOf(Left(as_of, 4));
  return birthday_to_come ? years - 1 : years;
}

int DateMonthNum(std::string_view date) { return WholeOf(Mid(date, 1, 2)); }
int DateDayNum(std::string_view date) { return WholeOf(Mid(date, 3, 2)); }
int DateYearNum(std::string_view date) { return WholeOf(Mid(date, 5, 2)); }

// Adding kDaysInWeek keeps a negative remainder from giving a negative result, and the 2 fits the
// week to this day count. Day 2449732 leaves 5, and 14 % 7 is 0, which makes it 1, a Sunday.
int WeekDay(int day) { return (day % kDaysInWeek + kDaysInWeek + 2) % kDaysInWeek + 1; }

std::string WeekDayName(int day) { return FitTo(kWeekDays[WeekDay(day) - 1], kNameWidth); }
std::string MonthName(int day) { return FitTo(kMonths[MonthOf(day) - 1], kNameWidth); }

std::string MonDayYear(int day) {
  return Left(MonthName(day), 3) + " " + TwoDigits(DayOf(day)) + ", " +
         Right(IntText(YearOf(day)), 4);
}

// The first separator in the picture is used throughout, and month and day get no leading zeros.
// For January 5, 1995, an empty picture gives "1/5/95" and "yyyy-mm" gives "1-1995".
std::string FormatDate(int day, std::string_view picture) {
  const std::string wanted = picture.empty() ? "MM/DD/YY" : Upper(picture);
  const std::size_t at = wanted.find_first_of("\\/-., ");
  const std::string separator = at == std::string::npos ? "" : wanted.substr(at, 1);
  const Mdy date = DayToMdy(day);
  std::string text;
  for (const std::string& part :
       {Contains(wanted, "MM") ? IntText(date.month) : "",
        Contains(wanted, "DD") ? IntText(date.day) : "", YearText(date.year, wanted)}) {
    // Only present parts are joined, so a picture without a month does not begin with a separator.
    if (!part.empty()) text += (text.empty() ? "" : separator) + part;
  }
  return text;
}

// Takes the number apart by hundreds, so the missing leading zero does not matter: 10595 is month
// 1, day 5, year 95.
Amount NumDateToDay(Amount date) {
  const int number = ToInt32(date);
  return DayNumber({number / 10'000, number / 100 % 100, kCentury + number % 100});
}

}  // namespace tax95
