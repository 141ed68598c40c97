// The lines of Form 1040X, which the calculation fills and the page compares.
#pragma once

namespace tax95::form1040x {

// Elements of Amounts.
constexpr int kStatus = 91;
constexpr int kRefund = 92;
constexpr int kApplied = 93;
constexpr int kIncome = 94;
constexpr int kDeduction = 95;
constexpr int kIncomeAfterDeduction = 96;
constexpr int kExemptions = 97;
constexpr int kTaxableIncome = 98;
constexpr int kTax = 99;
constexpr int kCredits = 100;
constexpr int kTaxAfterCredits = 101;
constexpr int kOtherTaxes = 102;
constexpr int kTotalTax = 103;
constexpr int kWithheld = 104;
constexpr int kEstimates = 105;
constexpr int kEarnedIncomeCredit = 106;
constexpr int kOtherPayments = 107;
constexpr int kFiledIncome = 108;
constexpr int kFiledIncomeAfterDeduction = 109;
constexpr int kFiledTaxableIncome = 110;
constexpr int kFiledTaxAfterCredits = 111;
constexpr int kFiledTotalTax = 112;
constexpr int kPaidWithExtension = 113;
constexpr int kOwedOnReturn = 114;
constexpr int kTotalPayments = 115;
constexpr int kOverpaidOnReturn = 116;
constexpr int kNetPayments = 117;
constexpr int kOwed = 118;
constexpr int kOverpaid = 119;
constexpr int kSelfAndSpouse = 122;
constexpr int kDependentCounts = 123;  // the first of three
constexpr int kFiledExemptionCount = 126;
constexpr int kExemptionCount = 127;
constexpr int kFiledExemptionAmount = 128;
constexpr int kExemptionAmount = 129;
constexpr int kLastLine = 130;

constexpr int kExemptionsChanged = 173;  // in A

// What the preparer types from the return as first filed.
namespace filed {
constexpr int kStatus = 168;          // in A
constexpr int kSelfAndSpouse = 178;   // in A
constexpr int kDependentCounts = 73;  // in B, the first of three
constexpr int kIncome = 360;          // in D, like the rest
constexpr int kDeduction = 56;
constexpr int kExemptions = 57;
constexpr int kTax = 58;
constexpr int kCredits = 59;
constexpr int kOtherTaxes = 60;
constexpr int kWithheld = 61;
constexpr int kEstimates = 62;
constexpr int kEarnedIncomeCredit = 63;
constexpr int kOtherPayments = 64;
constexpr int kTaxPaid = 66;  // with that return and after it
constexpr int kOverpaid = 67;
}  // namespace filed

}  // namespace tax95::form1040x
