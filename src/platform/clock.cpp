/*
 * Reads the system's local time and turns a clock's current moment into date texts, the short form
 * being cut from the long one.
 */
#include "platform/clock.h"

#include <ctime>

namespace tax95 {
namespace {

constexpr int kFirstYearOfTm = 1900;

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string Clock::DateText() const {
  const DateTime now = Now();
  return TwoDigits(now.month) + '-' + TwoDigits(now.day) + '-' + std::to_string(now.year);
}

std::string Clock::ShortDateText() const {
  const std::string date = DateText();
  // Fixed positions work because month and day are padded to two digits: 03-07-1996 becomes
  // 03/07/96.
  return date.substr(0, 2) + '/' + date.substr(3, 2) + '/' + date.substr(date.size() - 2);
}

DateTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + kFirstYearOfTm,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec};
}

}  // namespace tax95
