// SUPPINFO, PRTMISC0: the pages of supporting statements. All go to the file of channel CurChannel,
// except that those of a state form always go to the state channel. Line count and page number
// live in the block, so one program goes on where the last one stopped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/context.h"

namespace tax95 {

constexpr int kStatementChannel = 1;
constexpr int kDepreciationChannel = 2;
constexpr int kStateListChannel = 8;
constexpr int kStateStatementChannel = 9;

constexpr int kStatementPageLines = 57;
constexpr int kStatementHeaderLines = 6;
constexpr int kTitleWidth = 74;

inline int& LinesOnPage(Block& block) { return block.ChannelLines(block.CurChannel); }
inline int ChannelWidth(const Block& block) {
  return block.OutputChannel(block.CurChannel).LineWidth;
}

void OpenSupChan(Context& ctx);
void CloseSupChan(Context& ctx);
bool IsSupChanOpen(Context& ctx);

// One counted line, padded or cut to the channel's width. A full page is continued on the next.
void SupLine(Context& ctx, std::string_view text = {});

// The filer's name and identifying number, as a page header shows them.
std::string HeaderNameLine(const Block& block, bool is_company);

void NewSupPage(Context& ctx);    // a form feed
void SupHeader(Context& ctx);     // the six lines that head a page
void SupContinued(Context& ctx);  // fills the page and writes "Continued on Page n"

// SupContinued, NewSupPage and SupHeader.
void ContinueOnNextPage(Context& ctx);
// Continues on the next page unless `lines` more fit on this one.
void NeedLines(Context& ctx, int lines);

// A title block and the rule below it. Blank lines at its end are dropped; "." stands for a blank
// line that stays.
void SupTextBlock(Context& ctx, const std::vector<std::string>& lines);

// The total between a single and a double rule.
void SupTotal(Context& ctx, Amount total);

}  // namespace tax95
