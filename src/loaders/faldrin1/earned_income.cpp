#include "loaders/faldrin1/earned_income.h"

#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {

bool ClaimsEarnedIncomeCredit(const Block& ret) {
  return ret.Amounts(amount::kEarnedIncomeCredit) > 0;
}

// The single entry beside the list is nontaxable income only while the list is in use, as the
// earned income credit takes it; otherwise it would stand where the care benefits belong.
std::optional<Entry> TypedNontaxableIncome(const Block& ret) {
  if (!IsY(ret.A(kListsNontaxableIncome))) return std::nullopt;
  std::vector<Entry> entries = NontaxableIncomeRows(ret);
  if (entries.empty()) entries = NontaxableIncomeExtra(ret);
  if (entries.empty()) return std::nullopt;
  const Entry& first = entries.front();
  return Entry{TrimText(first.description), first.amount, first.typed};
}

std::optional<Entry> NontaxableIncome(const Block& ret) {
  if (const auto typed = TypedNontaxableIncome(ret)) return typed;
  const Amount benefits = ret.Amounts(amount::kExcludedCareBenefits);
  if (benefits == 0) return std::nullopt;
  return Entry{"Excludable DCB's", benefits, AmountText(benefits)};
}

}  // namespace tax95
