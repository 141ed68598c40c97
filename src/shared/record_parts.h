// Fixed-layout records that are nothing but texts, one after another.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace tax95 {

// `for_each_part(record, visit)` calls `visit` with each FixedText, in the order of the file.
template <typename Record>
Record RecordFromBytes(std::string_view bytes, auto for_each_part) {
  Record record;
  int offset = 0;
  for_each_part(record, [&](auto& part) {
    part = Mid(bytes, offset + 1, part.kWidth);
    offset += part.kWidth;
  });
  return record;
}

std::string BytesOfRecord(const auto& record, auto for_each_part) {
  std::string bytes;
  for_each_part(record, [&](const auto& part) { bytes += part.str(); });
  return bytes;
}

}  // namespace tax95
