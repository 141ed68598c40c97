// JULDATE2, JULDATE, AGE: dates as "MMDDYY" text and as day numbers. Two-digit years are 19yy,
// every fourth year is a leap year, and day 0 stands for no date.
#pragma once

#include <string>
#include <string_view>

#include "platform/amount.h"

namespace tax95 {

struct Mdy {
  int month, day, year;  // the year has four digits
  bool operator==(const Mdy&) const = default;
};

// A date of 1 to 5 characters with the leading zeros that make it 6.
std::string PaddedDate(std::string_view date);

// Takes "MMDDYY" (padded first), "MM/DD/YY" and "MM/DD/YYYY"; any other length gives 0, so an
// element of C must be cut to six characters. Months and days out of range run on.
int DateToDay(std::string_view date);
std::string DayToDate(int day);
Mdy DayToMdy(int day);
bool DateOK(std::string_view date);

// Of the first six characters of each; never negative, and 0 when either date is blank.
int DaysBetween(std::string_view a, std::string_view b);
std::string AddDays(std::string_view date, int days);
std::string SubDays(std::string_view date, int days);

// December 31 of a year of two digits.
inline std::string YearEndOf(std::string_view year) { return std::string("1231").append(year); }

// Whole years; someone without a birth date counts as 33.
int Age(std::string_view as_of, std::string_view birth);

// The parts of an "MMDDYY" text as they stand.
int DateMonthNum(std::string_view date);
int DateDayNum(std::string_view date);
int DateYearNum(std::string_view date);

inline int DayOf(int day) { return DayToMdy(day).day; }
inline int MonthOf(int day) { return DayToMdy(day).month; }
inline int YearOf(int day) { return DayToMdy(day).year; }
int WeekDay(int day);              // 1 is Sunday
std::string WeekDayName(int day);  // 9 characters
std::string MonthName(int day);    // 9 characters
std::string MonDayYear(int day);   // "Jan 05, 1995"

// Month, day and year in that order, as far as the picture names them ("MM/DD/YY" when empty).
std::string FormatDate(int day, std::string_view picture);

// The same on dates held as the number MMDDYY.
Amount NumDateToDay(Amount date);
inline Mdy NumDayToMdy(Amount day) { return DayToMdy(ToInt32(day)); }
inline Amount NumDayOf(Amount day) { return NumDayToMdy(day).day; }
inline Amount NumMonthOf(Amount day) { return NumDayToMdy(day).month; }
inline Amount NumYearOf(Amount day) { return NumDayToMdy(day).year; }

}  // namespace tax95
