// The amount numbers and the cells of the return that many modules share. A module's own numbers
// stand at the top of its file.
#pragma once

namespace tax95 {

// Elements of Amounts.
namespace amount {
constexpr int kExemptionCount = 2;
constexpr int kWages = 3;
constexpr int kTaxableInterest = 4;
constexpr int kDividends = 6;
constexpr int kBusinessIncome = 8;
constexpr int kCapitalGain = 9;
constexpr int kOtherGains = 11;
constexpr int kGrossIra = 12;
constexpr int kTaxableIra = 13;
constexpr int kGrossPensions = 14;
constexpr int kTaxablePensions = 15;
constexpr int kScheduleEIncome = 16;
constexpr int kFarmIncome = 17;
constexpr int kUnemployment = 18;
constexpr int kSocialSecurityBenefits = 19;
constexpr int kTaxableSocialSecurity = 20;
constexpr int kTotalIncome = 22;
constexpr int kTaxpayerIraDeduction = 23, kSpouseIraDeduction = 24;
constexpr int kHalfSelfEmploymentTax = 25;
constexpr int kTotalAdjustments = 30;
constexpr int kAdjustedGrossIncome = 31;
constexpr int kAgiOnPage2 = 36;  // line 32
constexpr int kAgeOrBlindBoxes = 37;
constexpr int kStandardDeduction = 38;
constexpr int kItemizedDeductions = 39;
constexpr int kDeduction = 40;
constexpr int kIncomeAfterDeduction = 41;
constexpr int kExemptions = 42;
constexpr int kTaxableIncome = 43;
constexpr int kIncomeTax = 48;  // line 38
constexpr int kForm4972Tax = 50;
constexpr int kAdditionalTaxes = 51;
constexpr int kTaxBeforeCredits = 52;
constexpr int kCareCredit = 53;
constexpr int kElderlyCredit = 54;
constexpr int kTotalCredits = 60;
constexpr int kTaxAfterCredits = 61;
constexpr int kSelfEmploymentTax = 62;
constexpr int kMinimumTax = 63;
constexpr int kRecaptureTaxes = 64;
constexpr int kNontaxableEarnedIncome = 65;
constexpr int kTotalTax = 70;
constexpr int kTaxWithheld = 73;
constexpr int kEstimatedPayments = 74;
constexpr int kEarnedIncomeCredit = 75;
constexpr int kPaidWithExtension = 76;
constexpr int kExcessSocialSecurity = 77;
constexpr int kFuelCredit = 78;
constexpr int kOtherPayments = 79;
constexpr int kTotalPayments = 80;
constexpr int kOverpaid = 81;
constexpr int kRefund = 82;
constexpr int kAppliedToEstimate = 83;
constexpr int kAmountOwed = 84;
constexpr int kEstimatePenalty = 85;
constexpr int kReturnForm = 815;

// Parts of the wages that are named beside line 7.
constexpr int kTaxableCareBenefits = 674;
constexpr int kExcessMovingReimbursements = 820;
constexpr int kTaxpayerUnreportedTips = 844, kSpouseUnreportedTips = 852;
constexpr int kFirstExcessReimbursement = 3815, kSecondExcessReimbursement = 3816;  // Form 2106
constexpr int kStatutoryEmployeeWages = 469;

// The dependent care benefits that are left out of the wages.
constexpr int kExcludedCareBenefits = 673;

// The items that come through Schedules K-1 and share one column of Schedule E, page 1.
constexpr int kK1RentalCount = 1773, kK1RentalIncome = 1774;

constexpr int kNonresidentStatus = 1149;  // the filing status of Form 1040NR, 1 to 6

constexpr int kK1OtherIncome = 1777;
constexpr int kGainDistributions = 261;
constexpr int kFarmRentalIncome = 340;

// Credits as their own forms figure them.
constexpr int kScheduleRCredit = 371;
constexpr int kCareCreditBeforeLimit = 661, kCareCreditAllowed = 663;
constexpr int kForm4136Credit = 836;
constexpr int kForm8396Credit = 921;
constexpr int kResearchCredit = 1398;

// From Form 5329.
constexpr int kTaxpayerEarlyDistributionTax = 1231, kSpouseEarlyDistributionTax = 1256;
}  // namespace amount

constexpr int kTaxpayerScholarship = 28, kSpouseScholarship = 29;  // of PersonAmounts

// In B.
constexpr int kTaxpayerIraContribution = 189, kSpouseIraContribution = 190;

// In C.
constexpr int kTypedOperatingLoss = 130;  // the net operating loss deduction
constexpr int kTypedSavingsPenalty = 145, kFurtherSavingsPenalty = 107;  // on early withdrawal
constexpr int kTypedAlimony = 146;  // the first of the amounts paid
constexpr int kTypedForm8396Credit = 155;
constexpr int kTypedForm2439Credit = 2448;

constexpr int kSpouseOccupation = 2;  // in E
constexpr int kEntityName = 1;        // in H, on a return that is not an individual's

// The dependents screen. Add the slot, from 0, to the cells of a dependent.
namespace dependents {
constexpr int kSlots = 15;
constexpr int kCounts = 4;         // in B: children at home, children elsewhere, others
constexpr int kMonths = 7;         // in B: in the home
constexpr int kFirstNames = 4;     // in E
constexpr int kBirthDates = 4;     // in C
constexpr int kCreditCodes = 929;  // in A: "N" or blank is not a qualifying child
}  // namespace dependents

// Taxes that the preparer types, in C.
namespace typed_tax {
constexpr int kForm8611 = 157;
constexpr int kAdvanceEicPayments = 159;
constexpr int kForm8828 = 2441;
}  // namespace typed_tax

// Where the field arrays keep the particulars of one person.
struct PersonCells {
  int first_name, last_name, ssn;  // in D
  int initial, deceased;           // in A
  int suffix;                      // in B
  int birth_date, death_date;      // in C
};
constexpr PersonCells kTaxpayer{.first_name = 1,
                                .last_name = 2,
                                .ssn = 3,
                                .initial = 1,
                                .deceased = 7,
                                .suffix = 30,
                                .birth_date = 1,
                                .death_date = 164};
constexpr PersonCells kSpouse{.first_name = 4,
                              .last_name = 5,
                              .ssn = 6,
                              .initial = 2,
                              .deceased = 12,
                              .suffix = 31,
                              .birth_date = 2,
                              .death_date = 532};

// Answers in A.
namespace answer {
constexpr int kTaxpayerIsBlind = 3, kSpouseIsBlind = 8;
constexpr int kTaxpayerIsClaimed = 5, kSpouseIsClaimed = 10;  // as another person's dependent
constexpr int kFilingStatus = 13;
constexpr int kPre1985Agreement = 14;  // under which a child who lives elsewhere is claimed
constexpr int kHasCareBenefits = 246;  // from an employer
constexpr int kIsForeignMove = 273;    // Form 3903-F in place of Form 3903
constexpr int kIsChildUnder14 = 455;   // whose tax is figured on Form 8615
constexpr int kIraColumnCode = 521;
constexpr int kDeductionChoice = 596;  // "I" elects to itemize
constexpr int kHasForeignAccount = 724, kHasForeignTrust = 785;
constexpr int kEstimateMethod = 1008;  // by which next year's vouchers are figured
constexpr int kFilesElectronically = 1014;

// Asked of a separate filer.
constexpr int kSpouseItemizes = 156;
constexpr int kLivedWithSpouse = 158;
constexpr int kClaimsSpouse = 159;

// The two Forms 2106.
constexpr int kFirstForm2106Owner = 190;
constexpr int kTaxpayerEmployeeKind = 192, kSpouseEmployeeKind = 213;  // "A": a performing artist
}  // namespace answer

// The address and the telephone numbers of the return.
namespace contact {
constexpr int kStreet = 1;  // in H
constexpr int kCity = 1;    // in G
constexpr int kState = 1;   // in B
constexpr int kZip = 8;     // in D, like the rest
constexpr int kPhone = 9, kSpousePhone = 10, kOtherPhone = 255;
}  // namespace contact

// Elements of HeaderText.
namespace header {
constexpr int kNames = 1;  // both names on a joint return
constexpr int kTaxpayerName = 2;
constexpr int kSpouseName = 3;
constexpr int kCityStateZip = 4;
constexpr int kTaxpayerSsn = 6;
constexpr int kSpouseSsn = 7;
}  // namespace header

// Entries of FormTable.
namespace form {
constexpr int kScheduleC = 1;
constexpr int kScheduleE = 2;
constexpr int kK1 = 3;
constexpr int kScheduleF = 4;
constexpr int k4835 = 5;
constexpr int k6198 = 6;
constexpr int k6252 = 7;
constexpr int kW2Entry = 8;
constexpr int kW2 = 10;
constexpr int k4797Detail = 11;
constexpr int k6252For4797 = 12;
constexpr int k8814 = 13;
constexpr int k1099R = 14;
constexpr int kPension = 16;
constexpr int kAnnuityWorksheet = 17;
constexpr int k8824 = 18;
constexpr int k5329 = 19;
constexpr int kRetirementWithholding = 20;
constexpr int k4684 = 21;
constexpr int kForeignAccounts = 22;
}  // namespace form

}  // namespace tax95
