/*
 * Sums, tests and clears chosen elements of the amount and field arrays, and divides an amount
 * between taxpayer and spouse. For amounts, the range and list forms of a sum or test share one
 * helper, Total or AnyOtherThanZero. The two splits differ in how they round.
 */
#include "shared/amounts.h"

#include <algorithm>

#include "platform/number_text.h"
#include "shared/block.h"
#include "shared/steps.h"

namespace tax95 {
namespace {

Amount Total(const AmountArray& amounts, const auto& numbers) {
  Amount total;
  for (const int number : numbers) total += amounts(number);
  return total;
}

bool AnyOtherThanZero(const AmountArray& amounts, const auto& numbers) {
  return std::ranges::any_of(numbers, [&](int number) { return amounts(number) != 0; });
}

// Bases of 30000 and 10000 give 75. A base of zero or less counts as none: the other then takes
// everything, and with no positive base the split is even.
Amount TaxpayerPercent(Shares bases) {
  if (bases.taxpayer > 0 && bases.spouse > 0) {
    return Amount::FromReal(Divide(bases.taxpayer, bases.taxpayer + bases.spouse)) * 100;
  }
  if (bases.spouse > 0) return 0;
  return bases.taxpayer > 0 ? 100 : 50;
}

Amount PercentOf(Amount amount, Amount percent) {
  return WholeDollars(Amount::FromReal(amount.ToReal() * percent.ToReal() / 100));
}

}  // namespace

Amount ValOr(std::string_view field, Amount otherwise) {
  // Only the first character decides, so a typed 0 replaces the other figure.
  return IsBlank(field.substr(0, 1)) ? otherwise : Amount(WholeOf(field));
}

Amount SumFields(const FieldArray& fields, int first, int last, int step) {
  Amount total;
  // Each field becomes a whole number before it is added: 10.40 twice makes 20 here and 20.80 in
  // SumFieldAmounts.
  for (const int element : Steps(first, last, step)) total += WholeOf(fields(element));
  return total;
}

Amount AmountOr(std::string_view field, Amount otherwise) {
  return First(field) == ' ' ? otherwise : AmountOf(field);
}

Amount SumFieldAmounts(const FieldArray& fields, int first, int last, int step) {
  Amount total;
  for (const int element : Steps(first, last, step)) total += AmountOf(fields(element));
  return total;
}

Amount SumRange(const AmountArray& amounts, int first, int last, int step) {
  return Total(amounts, Steps(first, last, step));
}

Amount SumOf(const AmountArray& amounts, std::initializer_list<int> numbers) {
  return Total(amounts, numbers);
}

bool AnyNonZeroInRange(const AmountArray& amounts, int first, int last, int step) {
  // Not the same as a sum other than zero: 5 and -5 add up to nothing, yet count here.
  return AnyOtherThanZero(amounts, Steps(first, last, step));
}

bool AnyNonZero(const AmountArray& amounts, std::initializer_list<int> numbers) {
  return AnyOtherThanZero(amounts, numbers);
}

void ClearRange(AmountArray& amounts, int first, int last, int step) {
  for (const int number : Steps(first, last, step)) amounts(number) = 0;
}

void ClearAmounts(AmountArray& amounts, std::initializer_list<int> numbers) {
  for (const int number : numbers) amounts(number) = 0;
}

Shares SplitTS(int filing_status, char owner, Amount amount) {
  if (filing_status != kMarriedJoint || IsOneOf(owner, " T")) return {.taxpayer = amount};
  if (owner == 'S') return {.spouse = amount};
  // The spouse gets the remainder, so the shares add up to the amount: 101 gives 51 and 50.
  const Amount half = WholeDollars(amount.ToReal() / 2);
  return {.taxpayer = half, .spouse = amount - half};
}

Shares SplitByBase(int filing_status, Amount amount, Shares bases) {
  if (filing_status != kMarriedJoint) return {.taxpayer = amount};
  const Amount percent = TaxpayerPercent(bases);
  // Unlike in SplitTS, the shares need not add up to the amount: 101 at 50 percent gives two equal
  // whole shares.
  return {.taxpayer = PercentOf(amount, percent), .spouse = PercentOf(amount, 100 - percent)};
}

}  // namespace tax95
