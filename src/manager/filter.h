// A client filter as the filter file holds it, and the operators its conditions choose from.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/context.h"

namespace tax95 {

constexpr int kConditionCount = 3;

// A field's type is the number of its operator list. Types 4 to 6 are tested without a value.
constexpr int kNoFieldType = 0;
constexpr int kAmountType = 1;
constexpr int kDateType = 2;
constexpr int kDescriptionType = 3;
constexpr int kReturnLetterType = 7;
constexpr int kFieldTypeCount = 7;

struct Condition {
  FixedText<4> code;  // blank for an unused condition
  FixedText<1> list_digit;
  FixedText<1> operator_digit;  // a position in that list
  FixedText<32> value;

  // kNoFieldType unless the digit names a list.
  int FieldType() const;
  bool IsEmpty() const;
};

struct FilterRecord {
  static constexpr int kLength = 148;

  FixedText<32> name;
  FixedText<1> kind;
  FixedText<1> condition_type;  // "A" and, "O" or; blank until the editor has asked
  std::array<Condition, kConditionCount> conditions;

  static FilterRecord FromBytes(std::string_view bytes);
  std::string Bytes() const;
};

// Whether an operator compares with a value. "Is blank" and its like do not.
bool TakesValue(int field_type, int operator_index);

class OperatorLists {
 public:
  explicit OperatorLists(Context& ctx);

  // Empty for kNoFieldType.
  const std::vector<std::string>& Of(int field_type) const { return lists_.at(field_type); }
  // The position of the condition's operator; 0 when its digit names none.
  int IndexOf(const Condition& condition) const;
  std::string TextOf(const Condition& condition) const;

 private:
  std::array<std::vector<std::string>, kFieldTypeCount + 1> lists_;
};

}  // namespace tax95
