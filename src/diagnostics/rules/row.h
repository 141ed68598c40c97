// The words in which the rules are written.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "diagnostics/rules.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/field_store.h"
#include "shared/form_selection.h"
#include "shared/return_lines.h"

namespace tax95::rule {

// Whether `holds` is true of some number from 0 to `count` - 1.
bool Some(int count, auto holds) {
  for (int i = 0; i < count; ++i) {
    if (holds(i)) return true;
  }
  return false;
}

int HowMany(int count, auto holds) {
  int found = 0;
  for (int i = 0; i < count; ++i) found += holds(i);
  return found;
}

inline bool IsAmong(int number, std::initializer_list<int> numbers) {
  return std::ranges::count(numbers, number) != 0;
}

// Nothing but blanks; unlike IsBlank, a NUL character is something.
inline bool IsEmpty(std::string_view text) { return TrimText(text).empty(); }
inline int DayNumber(std::string_view date) { return DateToDay(TrimText(date)); }
inline std::string YearText(std::string_view date) { return Mid(date, 5, 2); }

// An element of a field array. It is read, and its bounds checked, only when a rule looks at it.
class Field {
 public:
  Field(const Block& ret, FieldCell cell) : ret_(ret), cell_(cell) {}

  int number() const { return cell_.number; }
  Field At(int number) const { return {ret_, {cell_.letter, number}}; }  // in the same array
  Field operator+(int offset) const { return {ret_, cell_ + offset}; }
  std::string Text() const { return GetFld(ret_, {&cell_.letter, 1}, cell_.number); }

  // These go by the first character.
  char Code() const { return First(Text()); }
  bool Is(char code) const { return Code() == code; }
  bool IsAnyOf(std::string_view codes) const { return IsOneOf(Code(), codes); }
  bool Y() const { return Is('Y'); }
  bool Blank() const { return Is(' '); }
  bool Filled() const { return !Blank(); }

  bool Empty() const { return IsEmpty(Text()); }
  double Value() const { return RealOf(Text()); }
  double Rounded() const { return std::nearbyint(Value()); }
  Amount AsAmount() const { return AmountOf(Text()); }

  int Year() const { return DateYearNum(Text()); }
  int Month() const { return DateMonthNum(Text()); }
  int Day() const { return DateDayNum(Text()); }

  // Of `count` elements, this one the first.
  bool AnyBlank(int count) const {
    return Some(count, [&](int i) { return (*this + i).Blank(); });
  }
  bool AnyFilled(int count) const {
    return Some(count, [&](int i) { return (*this + i).Filled(); });
  }
  bool AllBlank(int count) const { return !AnyFilled(count); }
  Amount Sum(int count, int step = 1) const {
    Amount sum;
    for (int i = 0; i < count; ++i) sum += (*this + step * i).AsAmount();
    return sum;
  }

 private:
  const Block& ret_;
  FieldCell cell_;
};

// A row of the rule file, and the return that it is held against.
struct Row {
  const Block& ret;
  const CurrentItems& items;
  int& copy;  // CopyOffset
  int id;
  Field f1, f2, f3, f4;
  int count;
  int n1, n2;

  Field A(int number) const { return {ret, cell::A(number)}; }
  Field B(int number) const { return {ret, cell::B(number)}; }
  Field C(int number) const { return {ret, cell::C(number)}; }
  Field D(int number) const { return {ret, cell::D(number)}; }
  Field E(int number) const { return {ret, cell::E(number)}; }
  Field F(int number) const { return {ret, cell::F(number)}; }
  Field G(int number) const { return {ret, cell::G(number)}; }

  Amount Amt(int number) const { return ret.Amounts(number); }
  Amount Amount1() const { return Amt(n1); }
  Amount Amount2() const { return Amt(n2); }

  bool Files(int status) const { return ret.FilingStatus == status; }
  bool Joint() const { return IsJoint(ret); }

  double Year() const { return RealOf(ret.TaxYear); }
  std::string YearEnd() const { return YearEndOf(ret.TaxYear); }
  // By the years alone, so someone without a birth date was born in 1900.
  double AgeFrom(const Field& birth_date) const { return Year() - birth_date.Year(); }

  bool Ticked(std::string_view form) const { return IsFormTicked(ret, form); }
  // The form is on the selection list without its tick. One that is not listed is neither.
  bool Unticked(std::string_view form) const {
    return Some(ret.FormSelect.upper(), [&](int i) {
      const FormSelectRow& listed = ret.FormSelect(i + 1);
      return !IsTicked(listed) && FormCodeOf(listed) == form;
    });
  }
};

// `entry` is filled in and the `detail` that goes with it is not.
inline bool Lacks(const Field& entry, const Field& detail) {
  return entry.Filled() && detail.Blank();
}

// The same for any of `count` entries, which lie `step` and their details `detail_step` apart.
inline bool AnyLacks(int count, const Field& entry, int step, const Field& detail,
                     int detail_step) {
  return Some(count, [&](int i) { return Lacks(entry + step * i, detail + detail_step * i); });
}

}  // namespace tax95::rule
