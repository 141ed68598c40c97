/*
 * Works out the regular income tax from bracket tables for 1995 and 1996. A filing status is
 * turned into a method number, which picks one of a year's four schedules; a search of that
 * schedule finds the bracket, and the tax follows from its base and rate in whole dollars. The
 * 1995 tax first moves an income below $100,000 to the middle of its table row, while the 1996
 * estimate and the marginal rate use the income as given.
 */
#include "calc/tax_rates.h"

#include <array>

#include "shared/block.h"

namespace tax95 {
namespace {

// "Over `floor`: `base` plus `rate` of the amount over `floor`."
struct Bracket {
  Amount floor, base, rate;
};
using RateSchedule = std::array<Bracket, 5>;

struct YearSchedules {
  RateSchedule x, y1, y2, z;
};

// clang-format off
constexpr YearSchedules k1995{
    .x = {{{      0,             0, 0.15_amt},
           { 23'350,  3'502.50_amt, 0.28_amt},
           { 56'550, 12'798.50_amt, 0.31_amt},
           {117'950, 31'832.50_amt, 0.36_amt},
           {256'500, 81'710.50_amt, 0.396_amt}}},
    .y1 = {{{      0,             0, 0.15_amt},
            { 39'000,  5'850.00_amt, 0.28_amt},
            { 94'250, 21'320.00_amt, 0.31_amt},
            {143'600, 36'618.50_amt, 0.36_amt},
            {256'500, 77'262.50_amt, 0.396_amt}}},
    .y2 = {{{      0,             0, 0.15_amt},
            { 19'500,  2'925.00_amt, 0.28_amt},
            { 47'125, 10'660.00_amt, 0.31_amt},
            { 71'800, 18'309.25_amt, 0.36_amt},
            {128'250, 38'631.25_amt, 0.396_amt}}},
    .z = {{{      0,             0, 0.15_amt},
           { 31'250,  4'687.50_amt, 0.28_amt},
           { 80'750, 18'547.50_amt, 0.31_amt},
           {130'800, 34'063.00_amt, 0.36_amt},
           {256'500, 79'315.00_amt, 0.396_amt}}},
};

constexpr YearSchedules k1996{
    .x = {{{      0,             0, 0.15_amt},
           { 24'000,  3'600.00_amt, 0.28_amt},
           { 58'150, 13'162.00_amt, 0.31_amt},
           {121'300, 32'738.50_amt, 0.36_amt},
           {263'750, 84'020.50_amt, 0.396_amt}}},
    .y1 = {{{      0,             0, 0.15_amt},
            { 40'100,  6'015.00_amt, 0.28_amt},
            { 96'900, 21'919.00_amt, 0.31_amt},
            {147'700, 37'667.00_amt, 0.36_amt},
            {263'750, 79'445.00_amt, 0.396_amt}}},
    .y2 = {{{      0,             0, 0.15_amt},
            { 20'050,  3'007.50_amt, 0.28_amt},
            { 48'450, 10'959.50_amt, 0.31_amt},
            { 73'850, 18'833.50_amt, 0.36_amt},
            {131'875, 39'722.50_amt, 0.396_amt}}},
    .z = {{{      0,             0, 0.15_amt},
           { 32'150,  4'822.50_amt, 0.28_amt},
           { 83'050, 19'074.50_amt, 0.31_amt},
           {134'500, 35'024.00_amt, 0.36_amt},
           {263'750, 81'554.00_amt, 0.396_amt}}},
};
// clang-format on

constexpr Amount kTableEnd = 100'000;
constexpr Amount kWideRowsStart = 3'000;
constexpr Amount kRegularRowsStart = 25;

// A status not named in a case, even an unknown one, gets Schedule Z.
int ScheduleMethod(int filing_status) {
  switch (filing_status) {
    case kSingle:
      return kScheduleX;
    case kMarriedJoint:
    case kQualifyingWidow:
      return kScheduleY1;
    case kMarriedSeparate:
      return kScheduleY2;
    default:
      return kScheduleZ;
  }
}

// The method numbers run from 2 to 5 in the order of this list, so subtracting kScheduleX gives an
// index from 0 to 3.
const RateSchedule& ScheduleFor(const YearSchedules& year, int filing_status) {
  const RateSchedule* const schedules[] = {&year.x, &year.y1, &year.y2, &year.z};
  return *schedules[ScheduleMethod(filing_status) - kScheduleX];
}

// A bracket ends where the next one starts: for Schedule X of 1995, at 23,350 and 56,550.
BracketTops TopsOf(const RateSchedule& schedule) { return {schedule[1].floor, schedule[2].floor}; }

Bracket BracketOf(const YearSchedules& year, int filing_status, Amount income) {
  const RateSchedule& schedule = ScheduleFor(year, filing_status);
  Bracket bracket = schedule.front();
  for (const Bracket& higher : schedule) {
    // The floors must ascend, since the last match wins. An income right on a floor stays in the
    // lower bracket: 23,350 on Schedule X of 1995 still has the 15% rate.
    if (income > higher.floor) bracket = higher;
  }
  return bracket;
}

Amount ScheduleTax(const YearSchedules& year, int filing_status, Amount income) {
  const Bracket bracket = BracketOf(year, filing_status, income);
  return WholeDollars(bracket.base + (income - bracket.floor) * bracket.rate);
}

// The table taxes the middle of each row: rows are $25 wide below $3,000 and $50 wide above.
Amount MiddleOfRow(Amount income) {
  const int row_width = income >= kWideRowsStart ? 50 : 25;
  // Integer division drops to the start of the row: 40,010 becomes 40,000, then 40,025 with half
  // the width added. On a joint return for 1995 the tax is then 5,850 plus 28% of 1,025, or 6,137.
  return income.ToInteger() / row_width * row_width + 0.5_amt * row_width;
}

}  // namespace

ComputedTax CalcTax(int filing_status, Amount income) {
  // The rows below $25 are narrower than the rest, so their tax is given outright: 15% of the
  // middle of 5 to 15 is 1.50, entered as 2, and of 15 to 25 it is 3.
  if (income < kRegularRowsStart) return {income >= 15 ? 3 : income >= 5 ? 2 : 0, kTaxTable};
  const Amount taxed = income < kTableEnd ? MiddleOfRow(income) : income;
  // The last table row has its middle at 99,975, so an income of 99,999 still counts as taken from
  // the table.
  return {ScheduleTax(k1995, filing_status, taxed),
          taxed < kTableEnd ? kTaxTable : ScheduleMethod(filing_status)};
}

Amount MarginalRate(int filing_status, Amount income) {
  return BracketOf(k1995, filing_status, income).rate;
}

Amount CalcEstTax(int filing_status, Amount income) {
  return ScheduleTax(k1996, filing_status, income);
}

BracketTops BracketTops1995(int filing_status) { return TopsOf(ScheduleFor(k1995, filing_status)); }
BracketTops BracketTops1996(int filing_status) { return TopsOf(ScheduleFor(k1996, filing_status)); }

}  // namespace tax95
