#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tax95 {

// Reads little-endian numbers from bytes that may be damaged. Reading past the end gives zeros or
// an empty text and marks the reader as failed, so one check can follow several reads.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes, std::int64_t offset = 0) : rest_(bytes) {
    Bytes(static_cast<std::size_t>(offset));
  }

  bool failed() const { return failed_; }
  std::string_view rest() const { return rest_; }

  std::string_view Bytes(std::size_t count) {
    if (count > rest_.size()) {
      failed_ = true;
      rest_ = {};
      return {};
    }
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::uint32_t Number(std::size_t size) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const char byte : Bytes(size)) {
      value |= std::uint32_t{static_cast<unsigned char>(byte)} << shift;
      shift += 8;
    }
    return value;
  }

  int Byte() { return static_cast<int>(Number(1)); }
  int Word() { return static_cast<int>(Number(2)); }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace tax95
