// CALCMSC1: the small sums, limits and splits that the forms' instructions ask for.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/amount.h"
#include "platform/arrays.h"

namespace tax95 {

// "Subtract b from a. If zero or less, enter -0-."
constexpr Amount NonNeg(Amount a, Amount b = 0) { return a > b ? a - b : 0; }
constexpr Amount MaxAmt(Amount a, Amount b) { return a > b ? a : b; }
constexpr Amount MinAmt(Amount a, Amount b) { return a < b ? a : b; }
// "Enter the smaller of a or b, but not less than zero."
constexpr Amount MinNonNeg(Amount a, Amount b) { return NonNeg(MinAmt(a, b)); }

// The whole-number value of a typed override, or `otherwise` when the field begins with a blank.
Amount ValOr(std::string_view field, Amount otherwise);

// The whole-number values of the elements first, first + step, ... last.
Amount SumFields(const FieldArray& fields, int first, int last, int step = 1);

// The two above with the cents kept.
Amount AmountOr(std::string_view field, Amount otherwise);
Amount SumFieldAmounts(const FieldArray& fields, int first, int last, int step = 1);

Amount SumRange(const AmountArray& amounts, int first, int last, int step = 1);
Amount SumOf(const AmountArray& amounts, std::initializer_list<int> numbers);
bool AnyNonZeroInRange(const AmountArray& amounts, int first, int last, int step = 1);
bool AnyNonZero(const AmountArray& amounts, std::initializer_list<int> numbers);
void ClearRange(AmountArray& amounts, int first, int last, int step = 1);
void ClearAmounts(AmountArray& amounts, std::initializer_list<int> numbers);

struct Shares {
  Amount taxpayer;
  Amount spouse;
  bool operator==(const Shares&) const = default;
};

// Splits by owner code: "T" or blank, "S", or joint, where the odd dollar is the taxpayer's. Only a
// joint return has a spouse's share.
Shares SplitTS(int filing_status, char owner, Amount amount);

// Splits in proportion to the positive bases; each share is rounded by itself.
Shares SplitByBase(int filing_status, Amount amount, Shares bases);

}  // namespace tax95
