// The dependents of the return, as the forms' rows and the dependents statements show them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/context.h"

namespace tax95 {

constexpr int kAddsDependents = 174;  // in A: the amended return claims further dependents

// One of the fifteen slots of the dependents screen. The texts are as stored.
struct Dependent {
  std::string first_name, initial, last_name;
  std::string birth_date, ssn, relationship;
  std::string months;  // in the home; 13 and 14 stand for residents of Mexico and Canada
  bool added;          // not claimed on the return that Form 1040X amends
  char credit_code;  // earned income credit: "S" student, "D" disabled, "B" both, "N" or blank none
};

// Slots count from 0.
Dependent DependentIn(const Block& ret, int slot);

// The slots that hold a first name.
std::vector<Dependent> DependentsOf(const Block& ret);

// "John Q. Smith"; `family_name` stands in for a last name that was not typed.
std::string FullName(const Dependent& dependent, std::string_view family_name = {});

// A child born after October 31 needs no number yet, and "   11/95" takes its place. For anyone
// else the answer is `number`.
std::string NumberOrBirthMonth(const Block& ret, const Dependent& dependent,
                               std::string_view number);

// "MX" or "CN" for a resident of Mexico or Canada; for anyone else the months as stored.
std::string MonthsOrCountry(const Dependent& dependent);
// Form 1040X knows only "F", for foreign.
std::string MonthsOrForeign(const Dependent& dependent);

// The need tests of a return's dependents, of which `room` fit on the page that `form` names, and
// of those that Form 1040X adds.
bool TestDependents(Context& ctx, int number, const std::string& form, int room);
bool TestAddedDependents(Context& ctx, int number);

}  // namespace tax95
