// The tax, credit and payment lines that Form 1040 shares with Forms 1040A, 1040EZ and 1040NR.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

// How the tax was figured, in the order of the forms' boxes.
enum class TaxSource { kTable, kRateSchedules, kCapitalGainWorksheet, kForm8615 };
TaxSource TaxSourceOf(const Block& ret);

struct TaxBoxes {
  int first_source;  // the four sources have consecutive boxes
  int form_4970, form_4972;
};
void MarkTaxBoxes(Page& page, const Block& ret, const TaxBoxes& boxes);

// "AMT" stands beside a credit that the alternative minimum tax has limited.
struct CreditFields {
  int care_limited, elderly_limited;
  int form_3800, form_8396, form_8801;
};
void MarkCredits(Page& page, const Block& ret, const CreditFields& fields);
bool AmtLimitsMortgageCredit(const Block& ret);  // Form 8396

// The business credits that need no Form 3800: a box, and the numbers of their forms.
constexpr int kSpecifiedCredits = 57;  // of Amounts
struct SpecifiedCreditFields {
  int box, form_numbers;
};
void NameCreditForms(Page& page, const Block& ret, SpecifiedCreditFields fields);

// The nonconventional fuel and orphan drug credits, or the reference to their statement. Beside
// the filer's own fuel credit, Form 1040 names any from Schedules K-1; Form 1040NR only one that
// comes to a whole dollar.
enum class K1FuelBeside { kAnyAmount, kWholeDollars };
void WriteInOtherCredits(Page& page, const Block& ret, int field,
                         K1FuelBeside k1_fuel_beside = K1FuelBeside::kWholeDollars);

struct RecaptureFields {
  int form_4255, form_8611, form_8828, electric_vehicle;
};
void MarkRecaptureTaxes(Page& page, const Block& ret, const RecaptureFields& fields);

// "NO": the tax on an early distribution is due, but no Form 5329.
bool OwesRetirementTaxWithoutForm(const Block& ret);

// The one tax without a line of its own, or the reference to their statement.
void WriteInOtherTaxes(Page& page, const Block& ret, int field);

bool HasForm1099Withholding(const Block& ret);

struct OtherPaymentFields {
  int form_2439, form_4136, installment_of_1993;
};
void MarkOtherPayments(Page& page, const Block& ret, const OtherPaymentFields& fields);

// A return that comes out even prints its zeros on both lines.
struct BalanceFields {
  int refund, owed;
};
void ShowZeroBalance(Page& page, const Block& ret, BalanceFields fields);

// The filer asks that the estimated tax penalty be waived.
void MarkPenaltyWaiver(Page& page, const Block& ret, int field);

}  // namespace tax95
