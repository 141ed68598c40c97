// The forms that the preparer has ticked for a client.
#pragma once

#include <string>
#include <string_view>

#include "shared/block.h"

namespace tax95 {

constexpr char kCheckMark = '\xFB';

inline bool IsTicked(const FormSelectRow& row) { return First(row.SelectFlag) == kCheckMark; }
inline std::string FormCodeOf(const FormSelectRow& row) {
  return TrimText(Mid(row.SelectTitle, 5, 7));
}

inline bool IsFormTicked(const Block& block, std::string_view code) {
  for (int row = 1; row <= block.FormSelect.upper(); ++row) {
    if (IsTicked(block.FormSelect(row)) && FormCodeOf(block.FormSelect(row)) == code) return true;
  }
  return false;
}

}  // namespace tax95
