// A record of a file, kept as its bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace tax95 {

// Read and written by field: item[gain_item::kSalesPrice]. `Record` is the class derived from it.
template <typename Record, int RecordLength>
class FixedRecord {
 public:
  FixedRecord() = default;  // all blanks
  explicit FixedRecord(std::string_view bytes) : bytes_(FitTo(bytes, RecordLength)) {}

  std::string operator[](RecordField field) const { return Slice(bytes_, field); }
  Record& Set(RecordField field, std::string_view text) {
    Store(bytes_, field, text);
    return static_cast<Record&>(*this);
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_ = Spaces(RecordLength);
};

}  // namespace tax95
