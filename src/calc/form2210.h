// Form 2210, the penalty for underpaying estimated tax: its lines, and what its three parts share.
#pragma once

#include <array>
#include <string>

#include "shared/block.h"

namespace tax95::form2210 {

// Elements of Amounts.
constexpr int kTax = 571;
constexpr int kOtherTaxes = 572;
constexpr int kAllTaxes = 573;
constexpr int kEarnedIncomeCredit = 574;
constexpr int kFuelCredit = 575;
constexpr int kCredits = 576;
constexpr int kCurrentYearTax = 577;
constexpr int kShareOfCurrentTax = 578;
constexpr int kWithheld = 579;
constexpr int kTaxLessWithheld = 580;
constexpr int kRequiredPayment = 581;
constexpr int kShortWithheld = 582;
constexpr int kShortEstimates = 583;
constexpr int kPaidInAll = 584;
constexpr int kYearUnderpayment = 585;
constexpr int kFullPenalty = 586;
constexpr int kEarlyPaymentRelief = 587;
constexpr int kPenalty = 588;  // before the preparer's override
constexpr int kDays = 589;
constexpr int kPriorYearTax = 590;

// Part IV, Section A: the first amount of each installment's column, and the lines from there.
constexpr int kInstallments = 4;
constexpr std::array<int, kInstallments> kColumns{4001, 4035, 4069, 4095};
enum ColumnLine {
  kRequired,
  kPaid,
  kCarriedOverpayment,
  kAvailable,
  kCarriedUnderpayment,
  kNetPaid,
  kShortfall,
  kUnderpayment,
  kOverpayment,
};

// The preparer's entries in C. The first five have one element for each installment.
constexpr int kTypedPeriodWages = 100;
constexpr int kTypedWithholding = 414;
constexpr int kTypedEstimates = 418;
constexpr int kTypedPeriodGains = 422;
constexpr int kTypedPaymentDates = 426;
constexpr int kBalancePaidDate = 430;
constexpr int kTypedPenalty = 431;
constexpr int kWaivedPenalty = 524;
constexpr int kEstimatesInAll = 2445;
constexpr int kAppliedFromLastYear = 2446;

// Last year's tax and adjusted gross income, in D.
constexpr int kLastYearsTax = 97;
constexpr int kLastYearsIncome = 256;

// The preparer's answers in A.
constexpr int kFilesForm2210F = 242;  // farmers and fishermen
constexpr int kPenaltyChoice = 243;   // "S" suppresses the penalty, "F" forces the form
constexpr int kListsEstimates = 414;
constexpr int kElectsRegularMethod = 484;
constexpr int kActualWithholdingDates = 577;
constexpr int kNonresidentDueDate = 611;  // "2" for June 15

using Installments = std::array<Amount, kInstallments>;

// Three quarters in whole dollars, and the rest.
Installments Quarters(Amount total);

bool AnyTyped(const Block& ret, int first_of_four);
Installments TypedInstallments(const Block& ret, int first_of_four);

// Whether the estimated payments are typed one by one, and those payments. What was applied from
// last year's return goes with the first.
bool HasDatedEstimates(const Block& ret);
Installments DatedEstimates(const Block& ret);

// The day number of a date in C, or `otherwise` when none is typed.
int TypedDayOr(const Block& ret, int field, int otherwise);

bool UsesActualWithholdingDates(const Block& ret);

// The month and day on which the return is due: "0415", or "0615" for some nonresidents.
std::string ReturnDueDate(const Block& ret);

// Simple interest in whole dollars.
Amount Interest(Amount principal, int days, Amount rate, int days_in_year);

// Sets a column's underpayment or its overpayment from what was required and paid.
void BalanceColumn(AmountArray& amounts, int column);

// Schedule AI, which gives the required installments.
bool HasAnnualizedIncome(const Block& ret);
void CalcAnnualizedInstallments(Block& ret);

// Part IV, Section B, which gives the penalty.
void CalcPenaltyByDates(Block& ret);

}  // namespace tax95::form2210
