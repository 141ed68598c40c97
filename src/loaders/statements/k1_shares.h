// The shares in partnerships, S corporations, estates and trusts: the records of form::kK1.
#pragma once

#include <optional>
#include <string>

#include "loaders/statements/form_scan.h"
#include "loaders/statements/statement.h"

namespace tax95 {

constexpr char kPartnershipKind = 'P', kSCorporationKind = 'S', kEstateKind = 'E';

// Of the record loaded last.
inline char K1KindOf(const FormRecords& records) { return First(records.Field(1)); }

// The columns of Schedule E, Parts II and III. Losses are positive.
struct K1Columns {
  Amount passive_loss, passive_income, nonpassive_loss, section_179, nonpassive_income;

  void AddNonpassive(Amount result) {
    (result < 0 ? nonpassive_loss : nonpassive_income) += Abs(result);
  }
};

struct K1Share {
  char kind;         // one of the three; an unknown letter reads as an S corporation
  std::string name;  // as stored
  std::string ein;   // with its dash
  bool foreign, all_at_risk;
  K1Columns result;  // the activity's income or loss alone
  K1Columns all;     // with the further nonpassive amount and the section 179 deduction
};

// Record `number`, which is in the field arrays.
K1Share ReadK1Share(const Block& ret, char kind, int number);

struct K1Counts {
  int businesses = 0;  // partnerships and S corporations
  int estates = 0;

  // Schedule E has five rows in Part II and two in Part III.
  bool BusinessesOverflow() const { return businesses > 5; }
  bool EstatesOverflow() const { return estates > 2; }
};
K1Counts CountK1Shares(Context& ctx);

// The low-income housing credit of the record in the field arrays, described by the entity's dashed
// number; nothing when no credit is typed or the kind is unknown.
std::optional<Entry> HousingCreditOf(const Block& ret, char kind);

}  // namespace tax95
