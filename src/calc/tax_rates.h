// CALCTAX, CALCESTX: the regular income tax on a taxable income.
#pragma once

#include "platform/amount.h"

namespace tax95 {

// The values of TaxMethod.
constexpr int kTaxTable = 1;
constexpr int kScheduleX = 2;
constexpr int kScheduleY1 = 3;
constexpr int kScheduleY2 = 4;
constexpr int kScheduleZ = 5;
constexpr int kCapitalGainMethod = 6;
constexpr int kForm8615Method = 7;

struct ComputedTax {
  Amount tax;
  int method;
};

// The 1995 tax: from the tax table below $100,000, from the rate schedules above.
ComputedTax CalcTax(int filing_status, Amount income);

// The 1995 rate on the last dollar of the income: 0.15 to 0.396.
Amount MarginalRate(int filing_status, Amount income);

// The tax by the 1996 rate schedules, for next year's estimate.
Amount CalcEstTax(int filing_status, Amount income);

// Where the two lowest brackets end. Above the second, capital gains are taxed at 28% at most.
struct BracketTops {
  Amount of15_percent, of28_percent;
};
BracketTops BracketTops1995(int filing_status);
BracketTops BracketTops1996(int filing_status);
constexpr Amount kCapitalGainRate = 0.28_amt;

}  // namespace tax95
