// ZORVA011: calculation pass 11, from the credits and payments to the bottom line.
#include "calc/pass11.h"

#include "calc/chain.h"
#include "calc/pass11_modules.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Each module builds on those before it.
constexpr CalcModule kModules[] = {
    {{2, 17, 1}, CalcEarnedIncomeCredit},
    {{2, 20, 1}, CalcExcessSocialSecurity},
    {{1, 10, 1}, CalcPayments},
    {{1, 11, 1}, CalcExtensionAmounts},
    {{1, 12, 1}, CalcUnderpaymentPenalty},
    {{1, 13, 1}, CalcRefundOrOwed},
    {{1, 14, 1}, CalcNextYearEstimate},
    {{1, 15, 1}, CalcSection179Summary},
    {{1, 16, 1}, CalcDeclarationAmounts},
    {{1, 17, 1}, CalcAmendedReturn},
    {{1, 19, 1}, ChooseReturnForm},
};

// Pairs of PersonAmounts, by their first element.
constexpr int kPersonTotals = 184;
// Of the eight elements that SummarizeByPerson in pensions.cpp fills from 128 on, only the taxable
// pairs 130 and 134 are listed; the gross pairs 128 and 132 stay out of the totals.
constexpr int kAddedPairs[] = {110, 112, 116, 118, 120, 122, 124, 126, 130, 134, 136,
                               138, 140, 144, 146, 168, 170, 172, 174, 176, 178};
constexpr int kSubtractedPairs[] = {148, 150, 152, 154, 156, 158, 160, 162, 182};

// Each total is built from zero and then overwritten, so a rerun does not accumulate. For person
// 0, pair 110 reads element 110 and the total goes to 184; for person 1 these are 111 and 185.
void TotalByPerson(AmountArray& shares) {
  for (const int person : {0, 1}) {
    Amount total;
    for (const int pair : kAddedPairs) total += shares(pair + person);
    for (const int pair : kSubtractedPairs) total -= shares(pair + person);
    shares(kPersonTotals + person) = total;
  }
}

}  // namespace

std::string Pass11Main(Context& ctx) {
  Block& block = ctx.block;
  // The modules find 0 here; ReturnFormType is copied in only after they have had their turn.
  block.Amounts(amount::kReturnForm) = 0;
  RunFlaggedModules(ctx, kModules);
  block.Amounts(amount::kReturnForm) = block.ReturnFormType;
  TotalByPerson(block.PersonAmounts);
  return NxtChain(block.CalcFlags, 11);
}

}  // namespace tax95
