#pragma once

#include <string>
#include <string_view>

#include "platform/number_text.h"
#include "shared/status_line.h"

namespace tax95 {

// Names the asset being worked on in the middle of the status line: " Processing Asset 12 ".
inline void ShowAssetNumber(Context& ctx, std::string_view before, int number,
                            std::string_view after = " ") {
  const std::string text = std::string(before) + " " + IntText(number) + std::string(after);
  const int column = ToInt16((kScreenColumns - Length(text)) / 2.0);
  ctx.console.PrintAt(text, kStatusRow, column, ctx.block.ReverseAttr);
  ctx.console.Refresh();
}

}  // namespace tax95
