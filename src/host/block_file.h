// The block file: the common block as one JSON object, keyed by the names of its items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/open_files.h"
#include "shared/block.h"

namespace tax95 {

// Sets the items that the text names and leaves the others. A fault throws BadInput, which names
// `file`, the item and what is wrong.
void ReadBlockText(std::string_view json, const std::string& file, Block& block,
                   OpenFiles& open_files);

// Every item, one to a line, and the open files when there are any. An integer that has outgrown
// its item is run-time error 6.
std::string BlockText(const Block& block, const OpenFiles& open_files = {});

// What the reader and the writer agree on.
namespace block_file {

inline constexpr std::string_view kBounds = "bounds";
inline constexpr std::string_view kOpenFiles = "OpenFiles";
inline constexpr int kLongestText = INT16_MAX;
inline constexpr int kAmountDecimals = 4;

inline constexpr Bounds kInt16Range{INT16_MIN, INT16_MAX};
inline constexpr Bounds kInt32Range{INT32_MIN, INT32_MAX};
constexpr bool IsWithin(std::int64_t number, Bounds range) {
  return number >= range.lower && number <= range.upper;
}

template <typename T>
concept Record = requires(T& record) {
  T::Fields(record, [](std::string_view, auto&) {});
};

}  // namespace block_file
}  // namespace tax95
