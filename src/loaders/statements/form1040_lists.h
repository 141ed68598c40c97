// The lists behind the write-in lines of Form 1040 and its relatives. The pages show them when they
// fit, and statements 4 to 9 when they do not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "loaders/statements/statement.h"
#include "shared/amounts.h"
#include "shared/return_lines.h"

namespace tax95 {

namespace amount {
// Credits that are written in on line 45.
constexpr int kOrphanDrugCredit = 1376;
constexpr int kK1FuelCredit = 1448;
}  // namespace amount

constexpr int kFuelCreditCell = 156;  // "FNS": fuel from a nonconventional source

// Line 21.
struct OtherIncome {
  std::string typed_loss;  // the net operating loss that was entered
  Amount total_loss;       // with the losses from Schedules K-1
  Amount k1_loss;
  std::vector<Entry> described;  // those that are present
  Shares gambling;
  Amount foreign_exclusion;
  bool uses_form_2555ez;
  Amount childrens_income;  // Form 8814
  Amount k1_income;
};
OtherIncome OtherIncomeOf(const Block& ret);
// The losses from Schedules K-1 have a line when the total loss is a dollar or more and is not
// the loss entered.
bool HasK1Loss(const OtherIncome& income);
// Gambling winnings have a line when either spouse's are a dollar or more, either way.
bool HasGamblingWinnings(const OtherIncome& income);

// Line 29: those whose amount is present.
struct AlimonyRecipient {
  std::string name, ssn, amount;
};
std::vector<AlimonyRecipient> AlimonyRecipients(const Block& ret);

// Line 30.
inline constexpr std::string_view kPerformingArtist = "QPA";
inline constexpr std::string_view kPensionPlan501c18 = "501(c)(18)";
struct Adjustments {
  Amount foreign_housing;  // Form 2555
  Shares artist_expenses;  // Form 2106
  bool taxpayer_is_artist, spouse_is_artist;
  std::vector<Entry> coded;  // those with a known code, with or without an amount
  int typed_count;           // the amounts that are present, whatever their code
};
Adjustments AdjustmentsOf(const Block& ret);

// The payments that Form 1040A adds to its total without a line of their own.
std::vector<Entry> OtherPayments(const Block& ret);

// Line 54: the taxes that have no line of their own.
struct OtherTax {
  std::string_view on_statement, on_form;
  Amount amount;
  bool is_typed;     // even as a zero
  bool is_non_zero;  // by the first character typed
  bool takes_room;
};
std::vector<OtherTax> OtherTaxes(const Block& ret);

}  // namespace tax95
