#pragma once

#include <string>

namespace tax95 {

// A local date and time of day. The year has four digits.
struct DateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The calendar clock. Waits never use it: they belong to the console.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;

  std::string DateText() const;       // "04-15-1996"
  std::string ShortDateText() const;  // "04/15/96"
};

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
};

// Stands still, by default on a morning of the filing season.
class FixedClock : public Clock {
 public:
  FixedClock() = default;
  explicit FixedClock(DateTime now) : now_(now) {}

  DateTime Now() const override { return now_; }
  void Set(DateTime now) { now_ = now; }

 private:
  DateTime now_{.year = 1996, .month = 3, .day = 15, .hour = 9, .minute = 30};
};

}  // namespace tax95
