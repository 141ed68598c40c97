// ZORVA011: calculation pass 11, from the credits and payments to the bottom line.
#include "calc/pass11.h"

#include "calc/chain.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Pairs of PersonAmounts, by their first element.
constexpr int kPersonTotals = 184;
constexpr int kAddedPairs[] = {110, 112, 116, 118, 120, 122, 124, 126, 130, 134, 136,
                               138, 140, 144, 146, 168, 170, 172, 174, 176, 178};
constexpr int kSubtractedPairs[] = {148, 150, 152, 154, 156, 158, 160, 162, 182};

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
  block.Amounts(amount::kReturnForm) = 0;
  block.Amounts(amount::kReturnForm) = block.ReturnFormType;
  TotalByPerson(block.PersonAmounts);
  return NxtChain(block.CalcFlags, 11);
}

}  // namespace tax95
