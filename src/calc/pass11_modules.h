// The modules of calculation pass 11, in the order they run.
#pragma once

#include "shared/context.h"

namespace tax95 {

void CalcEarnedIncomeCredit(Context& ctx);    // ZORVA85
void CalcExcessSocialSecurity(Context& ctx);  // ZORVA86
void CalcPayments(Context& ctx);              // ZORVA87
void CalcExtensionAmounts(Context& ctx);      // ZORVA88
void CalcUnderpaymentPenalty(Context& ctx);   // ZORVA89
void CalcRefundOrOwed(Context& ctx);          // ZORVA90
void CalcNextYearEstimate(Context& ctx);      // ZORVA91
void CalcSection179Summary(Context& ctx);     // ZORVA92
void CalcDeclarationAmounts(Context& ctx);    // ZORVA93
void CalcAmendedReturn(Context& ctx);         // ZORVA94
void ChooseReturnForm(Context& ctx);          // ZORVA52

}  // namespace tax95
