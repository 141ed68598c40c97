#include "loaders/faldrin1/earned_income.h"

#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {

bool ClaimsEarnedIncomeCredit(const Block& ret) {
  return ret.Amounts(amount::kEarnedIncomeCredit) > 0;
}

std::optional<Entry> TypedNontaxableIncome(const Block& ret) {
  std::vector<Entry> entries;
  if (IsY(ret.A(kListsNontaxableIncome))) entries = NontaxableIncomeRows(ret);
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
