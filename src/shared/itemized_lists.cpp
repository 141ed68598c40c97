/*
 * Prints a statement with headings, items and a total for the itemised lines of an input screen.
 * SuppList fetches the screen's items once, picks out those of one line after another, and passes
 * what it finds to WriteList. Whether StateCode is empty decides both which item file is read and
 * which channel is written. The channel is opened when the first statement is due, so a screen
 * without listed items leaves it alone.
 */
#include "shared/itemized_lists.h"

#include <algorithm>
#include <vector>

#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/item_lists.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

constexpr std::string_view kAmountPicture = "#########,.";
constexpr int kDescriptionWidth = 63;
// The rules end in column 61 + 13 = 74, the same as 63 columns of description plus the 11
// characters of kAmountPicture. Change these widths together.
constexpr int kRuleIndent = 61;
constexpr int kRuleWidth = 13;
constexpr int kLinesToStartList = 10;
constexpr int kLinesForItemAndTotal = 4;

Bounds ScreenLines(const Block& block, std::string_view screen) {
  for (int index = 1; index <= block.FormAuxRows.upper(); ++index) {
    const FormAuxRow& row = block.FormAuxRows(index);
    if (TrimText(row.ScreenCode) == screen) return {row.FirstLine, row.LastLine};
  }
  return {0, 0};
}

std::vector<ItemRecord> ScreenItems(Context& ctx, std::string_view screen, int kind) {
  // Kind 0 reads list 150 and kind 2 reads list 148, so kinds count down from the last list.
  const int list = kLastItemList - kind;
  std::vector<ItemRecord> items =
      ctx.block.StateCode.empty() ? ReadItemList(ctx, list) : ReadStateItemList(ctx, list);
  std::erase_if(items, [&](const ItemRecord& item) {
    return TrimText(item[line_item::kScreen]) != screen ||
           (kind > 0 && RealOf(item[line_item::kCopy]) != ctx.block.CopyOffset);
  });
  return items;
}

std::vector<ItemRecord> LineItems(const std::vector<ItemRecord>& items, int line) {
  std::vector<ItemRecord> listed;
  for (const ItemRecord& item : items) {
    // The line is tested before the flag, so an "N" item ends only its own line's list. Items of
    // that line ahead of it are still listed.
    if (RealOf(item[line_item::kLine]) != line) continue;
    if (IsN(item[line_item::kFlag])) break;
    listed.push_back(item);
  }
  return listed;
}

// Returns whether the channel's file was closed until now.
bool OpenListChannel(Context& ctx) {
  // The channel must be chosen first, as the calls below are given no channel of their own. The
  // open test then has to come before OpenSupChan, or it could not tell who opened it.
  ctx.block.CurChannel = ctx.block.StateCode.empty() ? kStatementChannel : kStateListChannel;
  const bool was_open = IsSupChanOpen(ctx);
  OpenSupChan(ctx);
  return !was_open;
}

void WriteHeading(Context& ctx, const ItemRecord& first_item) {
  if (LinesOnPage(ctx.block) <= 0) {
    SupHeader(ctx);
  } else {
    // The blank line and the heading take 7 of these 10 lines, which leaves 3 for the start of the
    // list.
    NeedLines(ctx, kLinesToStartList);
    SupLine(ctx);
  }
  const std::string title = first_item[line_item::kHeading1];
  SupLine(ctx, IsBlank(title) ? "Itemized List" : title);
  SupLine(ctx, first_item[line_item::kHeading2]);
  SupLine(ctx);
  SupLine(ctx, "Description" + Spaces(56) + "Amount");
  SupLine(ctx, Repeat('-', ChannelWidth(ctx.block)));
  SupLine(ctx);
}

void WriteAmountLine(Context& ctx, std::string_view description, Amount amount) {
  SupLine(ctx, PadRight(TrimText(description), kDescriptionWidth) +
                   FormatPicture(kAmountPicture, amount));
}

// Returns whether it opened the channel.
bool WriteList(Context& ctx, const std::vector<ItemRecord>& items) {
  const bool opened = OpenListChannel(ctx);
  WriteHeading(ctx, items.front());
  Amount total;
  for (const ItemRecord& item : items) {
    const Amount amount = AmountOf(item[line_item::kAmount]);
    // Four lines are the item, the rule, the total and the closing rule, so the last item is not
    // parted from its total.
    NeedLines(ctx, kLinesForItemAndTotal);
    WriteAmountLine(ctx, item[line_item::kDescription], amount);
    total += amount;
  }
  SupLine(ctx, Spaces(kRuleIndent) + Repeat('-', kRuleWidth));
  WriteAmountLine(ctx, "TOTAL", total);
  SupLine(ctx, Spaces(kRuleIndent) + Repeat('=', kRuleWidth));
  if (LinesOnPage(ctx.block) < kStatementPageLines) SupLine(ctx);
  return opened;
}

}  // namespace

void SuppList(Context& ctx, std::string_view screen, int from, int to, int kind) {
  const std::string code = TrimText(screen);
  const std::vector<ItemRecord> items = ScreenItems(ctx, code, kind);
  if (items.empty()) return;
  const Bounds lines = ScreenLines(ctx.block, code);
  const int first = from == 0 ? lines.lower : lines.lower + from - 1;
  const int last = to == 0 ? lines.upper : std::min(lines.lower + to - 1, lines.upper);
  bool opened = false;
  for (int line = first; line <= last; ++line) {
    const std::vector<ItemRecord> listed = LineItems(items, line);
    // WriteList must stand on the left of ||. The other way round, once `opened` is true the
    // remaining lists would not be written.
    if (!listed.empty()) opened = WriteList(ctx, listed) || opened;
  }
  // A caller that had the channel open goes on writing to it.
  if (opened) CloseSupChan(ctx);
}

}  // namespace tax95
