// The rules on deductions and exemptions that several forms and worksheets have in common.
#pragma once

#include "calc/filing_status.h"
#include "shared/block.h"

namespace tax95 {

// The least standard deduction of someone who can be claimed as a dependent.
constexpr Amount kDependentMinimumDeduction = 650;

// High incomes lose 3% of their excess from the itemized deductions, but no more than 80% of them.
constexpr Amount kItemizedReductionRate = 0.03_amt;
constexpr Amount kItemizedReductionCap = 0.8_amt;

constexpr Amount kPhaseOutPerStep = 0.02_amt;

// The lines of Schedule A, in Amounts.
namespace schedule_a {
constexpr int kMedical = 153;
constexpr int kTaxes = 157;
constexpr int kInvestmentInterest = 161;
constexpr int kCasualtyLosses = 169;
constexpr int kTwoPercentDeductions = 176;
constexpr int kTotalAllowed = 178;
constexpr int kTotalBeforeLimit = 182;

constexpr int kTypedGamblingLosses = 1620;  // in C
}  // namespace schedule_a

// The self-employed deduct 30% of their health insurance, up to the profit of the business.
constexpr Amount kHealthInsuranceRate = 0.3_amt;
struct HealthInsuranceCells {
  int premiums, limit;  // in C
};
constexpr HealthInsuranceCells kTaxpayerInsurance{141, 143};
constexpr HealthInsuranceCells kSpouseInsurance{142, 144};
constexpr int kPremiumsAreTheDeduction = 531;  // in A

bool IsItemizing(const Block& ret);

// The deductions that the limit spares: medical, investment interest, casualty and gambling losses.
Amount UnlimitedDeductions(const Block& ret);

// Whether someone else can claim the taxpayer or the spouse.
bool IsClaimedAsDependent(const Block& ret);

// The earned income that limits a dependent's standard deduction.
Amount DependentEarnedIncome(const Block& ret);

// A quotient that is kept to four decimals loses the first few cents of a step.
enum class Quotient { kFourDecimals, kExact };

// The quotient, raised to a whole number.
Amount StartedSteps(Amount excess, Amount step, Quotient quotient = Quotient::kFourDecimals);

// What is left of the deduction for exemptions at an income; the reduction is in whole dollars.
Amount PhaseOutExemptions(Amount exemptions, Amount income, const ExemptionPhaseOut& phase_out,
                          Quotient quotient);

}  // namespace tax95
