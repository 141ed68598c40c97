// The properties of one casualty or theft on Form 4684, and the lines of a property's column.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "calc/gain_term.h"
#include "shared/block.h"

namespace tax95 {

constexpr int kCasualtyColumns = 4;  // properties on a page

enum class CasualtySection { kPersonal, kBusiness };

// Where a record keeps the properties of its section. Slots count from 0.
struct CasualtyCells {
  int first_description;  // in F
  int casualty_date;      // in C, followed by the slots

  // The first of a slot's five: date acquired, basis, insurance, value before, value after.
  constexpr int Acquired(int slot) const { return casualty_date + 1 + 5 * slot; }
};
constexpr CasualtyCells kPersonalCasualty{.first_description = 13, .casualty_date = 2717};
constexpr CasualtyCells kBusinessCasualty{.first_description = 25, .casualty_date = 2778};
constexpr int kCasualtySlots = 12;
constexpr int kCasualtyNames = 101;              // in G, plus the number of the copy
constexpr int kFirstCasualtyPropertyUse = 1164;  // in A; Section B only

// "P" for Section A, "B" for Section B.
inline char CasualtySectionLetter(const FormArrays& fields, int copy) {
  return First(fields.A(1153 + copy));
}

struct CasualtyLines {
  bool is_gain = false;  // then only `gain` is figured
  Amount gain, decrease_in_value, smaller_of_basis_and_decrease, loss;
};

// Texts have their fields' full width.
struct CasualtyProperty {
  std::string description, acquired, casualty_date;
  std::string basis, insurance, value_before, value_after;
  bool income_producing;  // Section B only
  Term term;  // long when held more than the days of the tax year; short without both dates
  CasualtyLines lines;
};

// All twelve slots of the record that is in the field arrays, empty ones too.
std::vector<CasualtyProperty> ReadCasualtySlots(const Block& block, CasualtySection section);
// A slot the form passes over: in Section A one with neither description nor amounts, in
// Section B one without a description.
bool IsPassedOver(const CasualtyProperty& slot, CasualtySection section);
// The slots the form shows, in order; the calculation counts the same ones.
std::vector<CasualtyProperty> CasualtiesOnForm(const Block& block, CasualtySection section);

// The properties of page 1, 2 or 3.
std::span<const CasualtyProperty> CasualtyPage(std::span<const CasualtyProperty> properties,
                                               int page);

struct PersonalLossTotals {
  Amount loss, floor, loss_over_floor;
};

// Each page of Section A bears the first $100 of its loss.
constexpr int kCasualtyFloor = 100;

// Puts one page of Section A, columns and totals, into Amounts 960 to 978.
PersonalLossTotals PutPersonalCasualtyPage(AmountArray& amounts,
                                           std::span<const CasualtyProperty> page);

// One casualty's row in Part II of Section B.
struct BusinessCasualtyRow {
  bool has_property = false;
  Amount business_loss, income_property_loss, gain;
};
BusinessCasualtyRow SumBusinessCasualty(std::span<const CasualtyProperty> properties, Term term);

}  // namespace tax95
