// The distribution rows of the return, and the simplified general rule for annuities.
#pragma once

#include "shared/block.h"

namespace tax95 {

constexpr int kDistributionRows = 12;

// The kinds of distribution; any other letter is an ordinary pension or annuity.
constexpr char kIraKind = 'I';
constexpr char kForm8606IraKind = '*';
constexpr char kSimplifiedRuleKind = 'S';

// Where the field arrays keep one IRA or pension distribution.
struct DistributionCells {
  int payer;           // in E
  int owner, kind;     // in A
  int gross, taxable;  // in C
};

// Rows count from 1, like the records of the worksheet and withholding forms that go with them.
constexpr DistributionCells DistributionRow(int row) {
  return {.payer = 75 + row,
          .owner = 469 + 4 * row,
          .kind = 470 + 4 * row,
          .gross = 1306 + 5 * row,
          .taxable = 1307 + 5 * row};
}

// The fields of a record of form::kAnnuityWorksheet.
namespace annuity_field {
constexpr int kAge = 109;         // in B
constexpr int kMonths = 110;      // in B
constexpr int kRecovered = 1571;  // in C, like the rest
constexpr int kStartingDate = 2105;
constexpr int kCostInPlan = 2107;
constexpr int kDeathBenefitExclusion = 2108;
}  // namespace annuity_field

// From this day on, no more than the cost can be recovered tax free.
inline constexpr std::string_view kCostLimitDate = "010187";

struct Annuity {
  double age;        // at the starting date
  int starting_day;  // a day number
  Amount cost;       // in the plan, with the death benefit exclusion
  Amount months;     // paid this year; 12 when the field is blank
  Amount recovered;  // tax free in earlier years after 1986
};

// The worksheet record that is in the field arrays.
Annuity ReadAnnuity(const FormArrays& fields);

// The number of monthly payments over which the cost is spread.
int ExpectedPayments(double age);

// The whole dollars of this year's payments that are taxable.
Amount TaxableAnnuity(Amount gross, const Annuity& annuity);

}  // namespace tax95
