/*
 * Holds the arithmetic and entry readers that the parts of the penalty calculation share. Typed
 * installments sit in four consecutive elements of C and travel as arrays of four, while
 * BalanceColumn works directly on a column in Amounts.
 */
#include "calc/form2210.h"

#include "calc/settlement.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/dates.h"

namespace tax95::form2210 {

Installments Quarters(Amount total) {
  const Amount quarter = WholeDollars(total * 0.25_amt);
  // The last installment absorbs the rounding: 1,001 splits into 250, 250, 250 and 251.
  return {quarter, quarter, quarter, total - 3 * quarter};
}

bool AnyTyped(const Block& ret, int first_of_four) {
  return CountFilled(ret.C, first_of_four, first_of_four + kInstallments - 1) > 0;
}

Installments TypedInstallments(const Block& ret, int first_of_four) {
  Installments typed;
  for (int row = 0; row < kInstallments; ++row) typed[row] = AmountOf(ret.C(first_of_four + row));
  return typed;
}

bool HasDatedEstimates(const Block& ret) {
  // Entries that add up to zero do not count as dated payments.
  return IsY(ret.A(kListsEstimates)) && AnyTyped(ret, kTypedEstimates) &&
         SumFieldAmounts(ret.C, kTypedEstimates, kTypedEstimates + kInstallments - 1) != 0;
}

Installments DatedEstimates(const Block& ret) {
  Installments payments = TypedInstallments(ret, kTypedEstimates);
  payments.front() += AmountOf(ret.C(kAppliedFromLastYear));
  return payments;
}

int TypedDayOr(const Block& ret, int field, int otherwise) {
  return Present(ret.C(field)) ? DateToDay(TrimText(ret.C(field))) : otherwise;
}

bool UsesActualWithholdingDates(const Block& ret) { return IsY(ret.A(kActualWithholdingDates)); }

std::string ReturnDueDate(const Block& ret) {
  return FilesForm1040NR(ret) && ret.A(kNonresidentDueDate) == "2" ? "0615" : "0415";
}

Amount Interest(Amount principal, int days, Amount rate, int days_in_year) {
  // For example, 1,000 for 73 days at 0.09 in a 365-day year is 18.
  return WholeDollars(Divide(principal * days * rate, Amount(days_in_year)));
}

void BalanceColumn(AmountArray& amounts, int column) {
  const Amount unpaid = amounts(column + kRequired) - amounts(column + kNetPaid);
  // An exact match records an underpayment of 0. The other line of the pair is not reset, so the
  // column must start out cleared.
  amounts(column + (unpaid >= 0 ? kUnderpayment : kOverpayment)) = Abs(unpaid);
}

}  // namespace tax95::form2210
