// The fields of a client record that a filter can test and a report can print.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/context.h"

namespace tax95 {

// The kind of client record whose list is a short one, and which both editors treat apart.
constexpr char kShortListKind = 'A';

struct ClientField {
  FixedText<4> code;
  FixedText<32> name;
  FixedText<2> width;  // in a report
  FixedText<1> type;   // the number of its operator list
  std::string first_heading, second_heading;
};
using FieldList = std::vector<ClientField>;

// Filters cannot test the first two fields of the short list.
enum class FieldUse { kFilter, kReport };

// The list of a kind of client record, with the practice's own labels on its free fields. Nothing
// when the kind has no list.
std::optional<FieldList> LoadFieldList(Context& ctx, char kind, FieldUse use);

// The position, from 1, of the first field with this code; 0 when there is none.
int FindField(const FieldList& fields, std::string_view code);

}  // namespace tax95
