// The order in which a page writes its statements and its itemized lists.
#pragma once

#include <string>
#include <vector>

#include "platform/number_text.h"
#include "support/fixture.h"

namespace tax95 {

struct ItemizedScreen {
  std::string code;
  std::vector<int> lines;
};

// Puts one item behind each of the lines, under a heading such as "SCHA1:7". `form` is the entry of
// a repeatable form, whose first copy gets the items.
inline void ItemizeLines(TestReturn& ret, const std::vector<ItemizedScreen>& screens,
                         int form = 0) {
  ret.block.FormAuxRows.Dimension(0, std::ssize(screens), {.FirstLine = 1, .LastLine = 40});
  for (int row = 1; const ItemizedScreen& screen : screens) {
    ret.block.FormAuxRows(row++).ScreenCode = screen.code;
    for (const int line : screen.lines) {
      ret.AddItem(kLastItemList - form,
                  {{line_item::kScreen, screen.code},
                   {line_item::kLine, IntText(line)},
                   {line_item::kCopy, "1"},
                   {line_item::kHeading1, screen.code + ":" + IntText(line)}});
    }
  }
}

// Those headings and the form line of each statement, as written: "SCHA:6, Line 8, SCHA:7". The
// statement file is removed for the next page.
inline std::string TakeStatementOrder(TestReturn& ret) {
  std::string order;
  for (const std::string& line : ret.ChannelText()) {
    const std::size_t dash = line.find(" - ");
    const bool is_title = line.starts_with("Line ") && dash != std::string::npos;
    const bool is_heading = Contains(line, ":") && !Contains(line, " ");
    if (!is_title && !is_heading && !line.starts_with("W-2 ")) continue;
    order += (order.empty() ? "" : ", ") + line.substr(0, dash);
  }
  ret.disk.DeleteFile(ret.block.OutputChannel(1).FileName);
  return order;
}

}  // namespace tax95
