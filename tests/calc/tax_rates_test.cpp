/*
 * Checks the 1995 tax, the estimated tax and the choice of the next pass. The first test compares
 * tax and method with amounts worked out by hand, the second climbs the schedules a dollar at a
 * time in search of steps, and the last gives NxtChain several sets of flagged passes.
 */
#include "calc/tax_rates.h"

#include "calc/chain.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

TEST(TaxRatesTest, TheTaxOf1995) {
  // Tax is in whole dollars with halves rounded up: 30,000 gives 5,371.50, hence 5,372. The income
  // 99,999.60 is taxed on 100,025 less 56,550, the middle of a table row, although its method is
  // the schedule. Status 7 gets the same result as head of household.
  const struct {
    int status;
    Amount income, tax;
    int method;
  } cases[] = {
      {kSingle, -10, 0, kTaxTable},
      {kSingle, 5, 2, kTaxTable},
      {kSingle, 24.99_amt, 3, kTaxTable},
      {kSingle, 2'999, 448, kTaxTable},                  // 2,987.50 x 15%
      {kSingle, 30'000, 5'372, kTaxTable},               // 3,502.50 + 6,675 x 28%
      {kMarriedJoint, 99'999, 23'095, kTaxTable},        // 21,320 + 5,725 x 31%
      {kMarriedSeparate, 50'000, 11'559, kTaxTable},     // 10,660 + 2,900 x 31%
      {kMarriedSeparate, 19'000, 2'854, kTaxTable},      // 19,025 x 15%, below 19,500
      {kSingle, 100'000, 26'268, kScheduleX},            // 12,798.50 + 43,450 x 31%
      {kSingle, 99'999.60_amt, 26'276, kScheduleX},      // 12,798.50 + 43,475 x 31%
      {kSingle, 300'000, 98'937, kScheduleX},            // 81,710.50 + 43,500 x 39.6%
      {kQualifyingWidow, 150'000, 38'923, kScheduleY1},  // 36,618.50 + 6,400 x 36%
      {kMarriedSeparate, 100'000, 28'461, kScheduleY2},  // 18,309.25 + 28,200 x 36%
      {kHeadOfHousehold, 130'800, 34'063, kScheduleZ},
      {7, 130'800, 34'063, kScheduleZ},
  };
  for (const auto& c : cases) {
    const ComputedTax computed = CalcTax(c.status, c.income);
    EXPECT_EQ(computed.tax, c.tax) << c.status << " " << c.income.ToReal();
    EXPECT_EQ(computed.method, c.method) << c.status << " " << c.income.ToReal();
  }
}

// A mistyped base or floor shows as a step in the schedule.
TEST(TaxRatesTest, TheSchedulesRiseWithoutSteps) {
  for (int status = kSingle; status <= kHeadOfHousehold; ++status) {
    // A wrong floor shows between that floor and the next dollar, so the step of 25 has to land on
    // the floors.
    for (int income = 25; income < 270'000; income += 25) {
      const Amount rise = CalcEstTax(status, income + 1) - CalcEstTax(status, income);
      ASSERT_TRUE(rise == 0 || rise == 1) << status << " " << income;
      // Below 100,000 the 1995 tax comes from table rows, where one more dollar can add far more
      // than 1: a 50-dollar row at 28% adds 14.
      if (income < 100'000) continue;
      const Amount rise_1995 = CalcTax(status, income + 1).tax - CalcTax(status, income).tax;
      ASSERT_TRUE(rise_1995 == 0 || rise_1995 == 1) << status << " " << income;
    }
  }
  // 24,000 x 15% + 6,000 x 28%.
  EXPECT_EQ(CalcEstTax(kSingle, 30'000), 5'280);
}

TEST(ChainTest, TheNextFlaggedPass) {
  // When pass 12 is the next one flagged the name is plain ZORVA, just as when no flagged pass is
  // left. An `after` of -1 lets the search begin at pass 0.
  const struct {
    std::vector<int> flags;
    int after;
    const char* next;
  } cases[] = {{{1}, 1, "ZORVA"},         {{1, 5, 11}, 1, "ZORVA5"},    {{1, 11}, 1, "ZORVA011"},
               {{1, 12, 13}, 1, "ZORVA"}, {{1, 10, 12}, 1, "ZORVA010"}, {{0}, -1, "ZORVA0"},
               {{11, 13}, 11, "ZORVA13"}};
  for (const auto& c : cases) {
    Array<int> flags(0, 13);
    for (const int pass : c.flags) flags(pass) = kSet;
    EXPECT_EQ(NxtChain(flags, c.after), c.next);
  }
}

}  // namespace
}  // namespace tax95
