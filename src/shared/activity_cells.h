// The cells of the activities that have one record each: Schedules C, E and F, and Form 4835.
#pragma once

namespace tax95 {

// The fields of a record of form::kScheduleC.
namespace business_field {
constexpr int kName = 222;  // in G

// In A.
constexpr int kOwner = 786, kParticipates = 788, kDisposed = 791, kDisposedFully = 795;
constexpr int kStartedThisYear = 790, kClaimsAmortization = 799;
constexpr int kHasMoreIncome = 797, kHasMoreCosts = 798, kHasOtherExpenses = 801;

// In C.
constexpr int kReceipts = 2041, kReturns = 2042, kOtherIncome = 2043;
constexpr int kOtherCosts = 2048, kClosingInventory = 2049;
constexpr int kMeals = 2080, kUtilities = 2081, kWages = 2082, kEmploymentCredits = 2083;
constexpr int kDepreciation = 1348, kAtRisk = 2035;
}  // namespace business_field

// Elements of Amounts, for the record that was computed last.
namespace business_amount {
constexpr int kNetReceipts = 210, kCostOfGoods = 211, kGrossProfit = 212, kOtherIncome = 213;
constexpr int kGrossIncome = 214, kDepreciation = 215, kAmortization = 216;
constexpr int kMealsDisallowed = 217, kMealsAllowed = 218, kWages = 219, kOtherExpenses = 220;
constexpr int kTotalExpenses = 221, kNetProfit = 222, kTentativeProfit = 223, kHomeOffice = 224;
constexpr int kOtherCosts = 225, kGoodsAvailable = 226, kGoodsSold = 227;
constexpr int kAmortizationByCopy = 2700;  // plus the number of the record
}  // namespace business_amount

// The fields of a record of form::kScheduleE.
namespace rental_field {
constexpr int kName = 52, kSecondName = 234;  // in G
constexpr int kNonpassive = 564;              // in A
constexpr int kParticipates = 998;            // actively
constexpr int kDisposed = 1000, kDisposedFully = 1006;
constexpr int kHasPersonalUse = 1001;
constexpr int kHasOtherExpenses = 1003;
constexpr int kClaimsAmortization = 1004;
constexpr int kDaysRented = 205;  // in B
constexpr int kPersonalDays = 206;
constexpr int kRents = 2373;  // in C, like the rest
constexpr int kRoyalties = 2374;
constexpr int kAtRisk = 2375;
constexpr int kAdvertising = 2376;
constexpr int kTravel = 2377;
constexpr int kCleaning = 2378;
constexpr int kCommissions = 2379;
constexpr int kInsurance = 2380;
constexpr int kLegalFees = 2381;
constexpr int kMortgageInterest = 2382;
constexpr int kOtherMortgageInterest = 2383;
constexpr int kOtherInterest = 2384;
constexpr int kRepairs = 2385;
constexpr int kSupplies = 2386;
constexpr int kTaxes = 2387;
constexpr int kUtilities = 2388;
constexpr int kManagementFees = 2389;
constexpr int kFirstOtherExpense = 2391;
constexpr int kLastOtherExpense = 2403;
constexpr int kAssetDepreciation = 541;
constexpr int kCarriedExpenses = 2531, kCarriedDepreciation = 2532;
}  // namespace rental_field

// The fields of a record of form::kScheduleF.
namespace farm_field {
constexpr int kName = 235;  // in G

// In A.
constexpr int kOwner = 1011, kParticipates = 1013, kDisposed = 1016, kDisposedFully = 1020;
constexpr int kAccountingMethod = 1018, kUnitLivestockPrice = 1019, kDefersCropInsurance = 1021;
constexpr int kClaimsAmortization = 1022, kHasMoreExpenses = 1024;

// In C.
constexpr int kOpeningInventory = 2451, kClosingInventory = 2452;
constexpr int kResales = 2458, kCostOfResales = 2459, kProduceSales = 2460;
// Where a line has a total and a taxable amount, these are the taxable ones.
constexpr int kCooperatives = 2462, kProgramPayments = 2464, kLoansElected = 2465;
constexpr int kLoansForfeited = 2467, kCropInsurance = 2469, kDeferredInsurance = 2470;
constexpr int kCustomHire = 2471, kOtherIncome = 2472;
constexpr int kLabor = 2485, kEmploymentCredits = 2486;
constexpr int kFifthOtherExpense = 2034, kSixthOtherExpense = 1793;
constexpr int kCapitalized = 1578;  // under section 263A
constexpr int kDepreciation = 1320, kAtRisk = 2450;
}  // namespace farm_field

// Elements of Amounts, for the record that was computed last.
namespace farm_amount {
constexpr int kResaleProfit = 345, kGrossIncome = 346, kDepreciation = 347, kLabor = 348;
constexpr int kOtherExpenses = 349, kTotalExpenses = 350, kNetProfit = 351, kAmortization = 352;
constexpr int kAccrualReceipts = 355, kGoodsAvailable = 356, kGoodsSold = 357;
constexpr int kAccrualIncome = 358, kLastLine = 359;
constexpr int kAmortizationByCopy = 3200;  // plus the number of the record
}  // namespace farm_amount

// The fields of a record of form::k4835.
namespace farm_rental_field {
constexpr int kNames = 46;  // in G, plus the number of the record

// In A.
constexpr int kDefersCropInsurance = 364, kClaimsAmortization = 365, kHasMoreExpenses = 367;
constexpr int kParticipates = 371, kDisposed = 374, kDisposedFully = 375;

// In C.
constexpr int kProduceIncome = 957, kCooperatives = 959, kProgramPayments = 961;
constexpr int kLoansElected = 962, kLoansForfeited = 964, kCropInsurance = 966;
constexpr int kDeferredInsurance = 967, kOtherIncome = 968;
constexpr int kLabor = 981, kEmploymentCredits = 982;
constexpr int kCapitalized = 574;  // under section 263A
constexpr int kDepreciation = 1340, kAtRisk = 1019;
}  // namespace farm_rental_field

// Elements of Amounts, for the record that was computed last.
namespace farm_rental_amount {
constexpr int kGrossRents = 1077, kDepreciation = 1078, kLabor = 1079, kOtherExpenses = 1080;
constexpr int kTotalExpenses = 1081, kNetIncome = 1082, kCarriedIncome = 1083;
constexpr int kAmortization = 1084, kLastLine = 1085;
constexpr int kAmortizationByCopy = 3424;  // plus the number of the record
}  // namespace farm_rental_amount

}  // namespace tax95
