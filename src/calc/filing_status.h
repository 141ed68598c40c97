// The figures that depend on the filing status, for the calculation and the printed worksheets.
#pragma once

#include "platform/amount.h"
#include "shared/block.h"

namespace tax95 {

// Exemptions lose 2% for each started `step` of income above `threshold`, and are gone once the
// excess passes `limit`.
struct ExemptionPhaseOut {
  Amount threshold, step = 2'500, limit = 122'500;
};

struct YearFigures {
  Amount standard_deduction{};
  Amount per_box{};  // added for each box of 65 or older and blind
  ExemptionPhaseOut phase_out{};
};

struct MinimumTaxFigures {
  Amount exemption{};
  Amount threshold{};             // where the exemption begins to shrink
  Amount upper_limit{};           // where it is gone
  Amount low_rate_top = 175'000;  // where the 26% rate ends
};

struct StatusFigures {
  YearFigures this_year{}, next_year{};
  MinimumTaxFigures minimum_tax{};
  Amount itemized_threshold = 114'700;
  Amount high_income = 150'000;  // above it, estimates must cover 110% of the last year's tax
};

// clang-format off
inline constexpr StatusFigures kSingleFigures{
    .this_year   = {3'900,   950, {114'700}},
    .next_year   = {4'000, 1'000, {117'950}},
    .minimum_tax = {33'750, 112'500, 247'500}};
inline constexpr StatusFigures kJointFigures{
    .this_year   = {6'550,   750, {172'050}},
    .next_year   = {6'700,   800, {176'950}},
    .minimum_tax = {45'000, 150'000, 330'000}};
inline constexpr StatusFigures kSeparateFigures{
    .this_year   = {3'275,   750, { 86'025, 1'250, 61'250}},
    .next_year   = {3'350,   800, { 88'475, 1'250, 61'250}},
    .minimum_tax = {22'500,  75'000, 165'000, 87'500},
    .itemized_threshold = 57'350,
    .high_income = 75'000};
inline constexpr StatusFigures kHouseholdFigures{
    .this_year   = {5'750,   950, {143'350}},
    .next_year   = {5'900, 1'000, {147'450}},
    .minimum_tax = {33'750, 112'500, 247'500}};
// clang-format on
inline constexpr StatusFigures kNoStatusFigures;

// The forms differ in what they make of a status outside 1 to 5, so the caller may name it.
constexpr StatusFigures FiguresFor(int filing_status,
                                   const StatusFigures& otherwise = kNoStatusFigures) {
  switch (filing_status) {
    case kSingle:
      return kSingleFigures;
    case kMarriedJoint:
    case kQualifyingWidow:
      return kJointFigures;
    case kMarriedSeparate:
      return kSeparateFigures;
    case kHeadOfHousehold:
      return kHouseholdFigures;
    default:
      return otherwise;
  }
}

}  // namespace tax95
