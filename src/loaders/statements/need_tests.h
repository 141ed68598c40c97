// The need tests of the supporting statements. Each counts what statement `number` would hold and,
// when that is more than the form has room for, writes the statement and answers true.
#pragma once

#include "shared/context.h"

namespace tax95 {

namespace statement {
constexpr int kDependents = 1;
constexpr int kW2Detail = 2;
constexpr int kRetirementDistributions = 3;
constexpr int kOtherIncome = 4;
constexpr int kAlimonyPaid = 5;
constexpr int kOtherPayments1040A = 6;
constexpr int kDependents1040A = 7;
constexpr int kAdjustments = 8;
constexpr int kOtherTaxes = 9;
}  // namespace statement
bool TestSup1(Context& ctx, int number);

namespace statement {
constexpr int kMedicalExpenses = 10;
constexpr int kOtherTaxesPaid = 11;
constexpr int kMortgageInterest = 12;
constexpr int kCashContributions = 13;
constexpr int kEmployeeExpenses = 14;
constexpr int kLimitedMiscDeductions = 15;
constexpr int kOtherMiscDeductions = 16;
constexpr int kHomeAndVacationAmounts = 17;
constexpr int kWages = 18;
constexpr int kOtherCredits = 19;
}  // namespace statement
bool TestSup2(Context& ctx, int number);

namespace statement {
constexpr int kInterest = 21;
constexpr int kDividends = 22;
constexpr int kInterest1040A = 23;
constexpr int kDividends1040A = 24;
}  // namespace statement
bool TestSup3(Context& ctx, int number);

namespace statement {
constexpr int kBusinessOtherIncome = 25;
constexpr int kBusinessOtherExpenses = 26;
constexpr int kBusinessOtherCosts = 30;
constexpr int kW2OtherStates = 31;
constexpr int kDependents1040X = 32;
}  // namespace statement
bool TestSup4(Context& ctx, int number);

namespace statement {
constexpr int kShortTermGains = 33;
constexpr int kLongTermGains = 34;
constexpr int kNontaxableEarned1040 = 35;  // the three are the same statement
constexpr int kNontaxableEarned1040A = 36;
constexpr int kNontaxableEarned1040EZ = 37;
}  // namespace statement
bool TestSup5(Context& ctx, int number);

namespace statement {
constexpr int kRentalOtherExpenses = 39;
constexpr int kBusinessShareNames = 41;  // partnerships and S corporations
constexpr int kBusinessShareAmounts = 42;
constexpr int kEstateShareNames = 43;
constexpr int kEstateShareAmounts = 44;
}  // namespace statement
bool TestSup6(Context& ctx, int number);
// Writes one of statements 41 to 44, of `count` rows, and leaves StatementFlags alone.
void PrtSup6(Context& ctx, int number, int count);

namespace statement {
constexpr int kCareProviders1040A = 45;
constexpr int kCareProviders2441 = 46;
constexpr int kFarmOtherExpenses = 47;
}  // namespace statement
bool TestSup7(Context& ctx, int number);

namespace statement {
constexpr int kLongTermPropertySales = 50;
constexpr int kOrdinaryPropertySales = 51;
constexpr int kShortTermCasualties = 52;
constexpr int kLongTermCasualties = 53;
}  // namespace statement
bool TestSup8(Context& ctx, int number);

namespace statement {
constexpr int kFarmRentalOtherExpenses = 54;
constexpr int kSignatureAuthorityAccounts = 55;
constexpr int kDomesticEntityAccounts = 56;
constexpr int kBuildingNumbers = 57;
constexpr int kFlowThroughCredits = 58;
constexpr int kWaiver2210 = 59;
constexpr int kForeignOtherDeductions = 60;
constexpr int kWaiver2210F = 61;
constexpr int kNonresidentIncome = 62;
constexpr int kNonresidentGains = 63;
}  // namespace statement
bool TestSup9(Context& ctx, int number);

}  // namespace tax95
