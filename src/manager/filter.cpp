/*
 * Converts a filter between its record bytes and its parts, and interprets the digits that its
 * conditions store. A condition's list digit selects one of the operator lists read from a file,
 * and its operator digit is a position from 1 in that list. Digits that name no list or no
 * operator come out as 0, which callers treat as nothing chosen.
 */
#include "manager/filter.h"

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "shared/record_parts.h"

namespace tax95 {
namespace {

// A condition stores its operator as one digit.
constexpr int kMostOperators = 9;

// Where the two operators that take no value begin in the lists of dates and of descriptions.
constexpr int kFirstBareDateOperator = 4;
constexpr int kFirstBareDescriptionOperator = 1;

// This order is the layout of the record, for reading and writing alike. Like parts of the three
// conditions lie side by side: 32 + 1 + 1 + 3 x 4 + 3 + 3 + 3 x 32 = 148 bytes, which is kLength.
constexpr auto kForEachPart = [](auto& filter, auto visit) {
  visit(filter.name);
  visit(filter.kind);
  visit(filter.condition_type);
  for (auto& condition : filter.conditions) visit(condition.code);
  for (auto& condition : filter.conditions) visit(condition.list_digit);
  for (auto& condition : filter.conditions) visit(condition.operator_digit);
  for (auto& condition : filter.conditions) visit(condition.value);
};

}  // namespace

int Condition::FieldType() const {
  const int type = IntOf(list_digit);
  return type <= kFieldTypeCount ? type : kNoFieldType;
}

bool Condition::IsEmpty() const {
  return IsBlank(code) && IsBlank(list_digit) && IsBlank(operator_digit) && IsBlank(value);
}

FilterRecord FilterRecord::FromBytes(std::string_view bytes) {
  return RecordFromBytes<FilterRecord>(bytes, kForEachPart);
}

std::string FilterRecord::Bytes() const { return BytesOfRecord(*this, kForEachPart); }

// Operators 4 and 5 of the date list and 1 and 2 of the description list stand without a value.
bool TakesValue(int field_type, int operator_index) {
  const auto outside_pair = [&](int first) {
    return operator_index != first && operator_index != first + 1;
  };
  if (field_type == kDateType) return outside_pair(kFirstBareDateOperator);
  if (field_type == kDescriptionType) return outside_pair(kFirstBareDescriptionOperator);
  return field_type == kAmountType || field_type == kReturnLetterType;
}

OperatorLists::OperatorLists(Context& ctx) {
  TextReader file(ctx.disk, ctx.block.DataDir + "pmoperan.dat");
  for (int type = 1; type <= kFieldTypeCount; ++type) {
    for (int index = 1, count = file.IntItem(); index <= count; ++index) {
      const std::string text = file.Item();
      // Operators past the ninth are still read, because the count of the next list follows them
      // in the file.
      if (index <= kMostOperators) lists_[type].push_back(text);
    }
  }
}

int OperatorLists::IndexOf(const Condition& condition) const {
  const int index = IntOf(condition.operator_digit);
  return index <= std::ssize(Of(condition.FieldType())) ? index : 0;
}

std::string OperatorLists::TextOf(const Condition& condition) const {
  const int index = IndexOf(condition);
  return index == 0 ? "" : TrimLeft(Of(condition.FieldType())[index - 1]);
}

}  // namespace tax95
