// The activities that assets and Form 4562 entries belong to: a business, a rental, a farm, an
// employee's expenses, the business use of a home.
#pragma once

#include <string>
#include <string_view>

#include "shared/context.h"

namespace tax95 {

// Both depreciation files begin each record with the key. Its number is binary, so a key may hold
// blanks and NUL characters that must never be trimmed.
struct ActivityKey {
  static constexpr RecordField kField{0, 3};

  char kind = ' ';
  int instance = 0;  // the record of the kind's input form

  static ActivityKey Of(std::string_view record);
  std::string Bytes() const;
  bool operator==(const ActivityKey&) const = default;
};

// The kind letters that code refers to by name.
namespace activity {
constexpr char kScheduleC = 'C';
constexpr char kScheduleCHome = 'D';
constexpr char kScheduleE = 'E';
constexpr char kScheduleF = 'F';
constexpr char kScheduleFHome = 'G';
constexpr char kFarmRental = 'L';
}  // namespace activity

// A kind keeps its depreciation in `amount` or in `field`; with neither it never gets a Form 4562.
struct ActivityKind {
  char letter = ' ';
  int amount = 0;              // in Amounts
  int form = 0;                // the input form with one record for each instance
  int field = 0;               // in C, as that record fills it
  int business_use_field = 0;  // in C: the typed percentage of the home

  // With an input form the activity's name follows the titles, and its number the label.
  std::string_view form_title{};      // on Form 4562
  std::string_view schedule_title{};  // on the depreciation schedules
  std::string_view copy_label{};      // in the list of copies to print
};

// An unknown letter gives a kind with no depreciation and no titles.
const ActivityKind& KindOf(char letter);

// Whether the activity has depreciation this year. A kind with an input form is asked through its
// own record, which is left in the field arrays.
bool HasDepreciation(Context& ctx, ActivityKey key);

}  // namespace tax95
