// The lines of Form 6252 for one sale on the installment method.
#pragma once

#include "shared/context.h"

namespace tax95 {

class FormRecords;
struct SaleRow;

// In the order of Amounts 1350 to 1370.
struct InstallmentLines {
  // Part I.
  Amount price_less_mortgages, adjusted_basis, recapture, total_basis, gain;
  Amount home_gain_excluded, gross_profit, mortgages_over_basis, contract_price;
  // Part II. The ratio is a fraction.
  Amount profit_ratio, year_of_sale_payment, payments, income, ordinary_income, income_left;
  // Part III, a related party's resale.
  Amount resale_price, payments_received, resale_excess;
  Amount resale_income, resale_ordinary_income, resale_income_left;

  // For the total of its kind of sale: `resale_income`, and `income` unless the buyer is related.
  Amount counted_income;
};

constexpr int kFirstInstallmentLine = 1350;
void PutInstallmentLines(AmountArray& amounts, const InstallmentLines& lines);

// The record of form::k6252 that is in the field arrays.
InstallmentLines Calc6252A(const Block& block);

// The main home.
InstallmentLines Calc6252B(const Block& block);

// Whether a row of Form 4797 is flagged as an installment sale and names or dates one.
bool GoesOnForm6252(const SaleRow& row);

// Row 1 to 60 of Form 4797. Loads the row's record from `sales` (form::k6252For4797), and its
// property details when `row` is at most `detail_rows`; the recapture is worked in Amounts 1048 to
// 1068.
InstallmentLines Calc6252C(Context& ctx, FormRecords& sales, int row, int detail_rows);

// The totals that `counted_income` goes to.
constexpr int kGeneralInstallmentIncome = 4298;
constexpr int kBusinessInstallmentIncome = 4299;

}  // namespace tax95
