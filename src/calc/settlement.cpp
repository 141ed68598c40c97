// ZORVA90: settles the return as a refund or an amount owed. ZORVA93: repeats the result on
// Form 8453, the declaration for electronic filing.
#include "calc/settlement.h"

#include "calc/pass11_modules.h"
#include "shared/amounts.h"

namespace tax95 {
namespace {

constexpr int kOwedOnFiledForm = 2663;

// A refund comes only when the payments exceed tax and penalty together. With tax 1,000, penalty
// 50 and payments 1,020, the overpaid line shows 20, yet 30 is owed; with payments of 1,200 it
// shows 200 and the refund is 150.
void Settle(AmountArray& amounts, const SettlementLines& line) {
  const Amount due = amounts(line.total_tax) + amounts(line.penalty) - amounts(line.payments);
  amounts(line.overpaid) = NonNeg(amounts(line.payments), amounts(line.total_tax));
  if (due < 0) {
    amounts(line.refund) = amounts(line.overpaid) - amounts(line.penalty);
    amounts(line.owed) = 0;
  } else {
    ClearAmounts(amounts, {line.refund, amount::kAppliedToEstimate});
    amounts(line.owed) = due;
  }
  amounts(kOwedOnFiledForm) = amounts(line.owed);
}

}  // namespace

void CalcRefundOrOwed(Context& ctx) {
  AmountArray& amounts = ctx.block.Amounts;
  // The range stops short of the penalty cell, 1411, which Settle still has to read.
  ClearRange(amounts, kForm1040NRSettlement.overpaid, kForm1040NRSettlement.owed);
  Settle(amounts, kForm1040Settlement);
  // This comes second so that its amount owed replaces the one that the first call left in
  // kOwedOnFiledForm.
  if (FilesForm1040NR(ctx.block)) Settle(amounts, kForm1040NRSettlement);
}

void CalcDeclarationAmounts(Context& ctx) {
  AmountArray& amounts = ctx.block.Amounts;
  int line = kFirstDeclarationLine;
  // The order fixes the cells: the refund must stay fourth to land on kDeclaredRefund.
  for (const int source : {amount::kTotalIncome, amount::kTotalTax, amount::kTaxWithheld,
                           amount::kRefund, amount::kAmountOwed}) {
    amounts(line++) = amounts(source);
  }
}

}  // namespace tax95
