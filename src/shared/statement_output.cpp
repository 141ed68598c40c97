/*
 * Writes statement pages line by line to the file of the current output channel, opening it when
 * it is first needed. SupLine is the normal way in: it counts each line and, past the page limit,
 * has ContinueOnNextPage write the footer, the form feed and the next header. The line count, page
 * number and open flag live in the shared block, while the disk keeps the file itself.
 */
#include "shared/statement_output.h"

#include <span>

#include "platform/number_text.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr int kTotalLines = 3;
constexpr int kTotalRuleWidth = 11;

OutputChannelRecord& Channel(Block& block) { return block.OutputChannel(block.CurChannel); }

// The change to CurChannel lasts: nothing here puts the earlier channel back.
void SwitchForStateForm(Block& block) {
  if (IsStateForm(block)) block.CurChannel = kStateStatementChannel;
}

// The flag alone is not enough. The disk must also still keep this very file under the number, or
// ChannelFile opens it again.
bool IsOpen(const Disk& disk, const OutputChannelRecord& channel) {
  return channel.OpenFlag == kSet && disk.IsKept(channel.FileNumber, channel.FileName);
}

File& ChannelFile(Context& ctx) {
  OutputChannelRecord& channel = Channel(ctx.block);
  if (!IsOpen(ctx.disk, channel)) {
    // Append mode keeps the pages that were written before the file was closed.
    channel.FileNumber = ctx.disk.Keep(ctx.disk.Open(channel.FileName, FileMode::kAppend));
    channel.OpenFlag = kSet;
  }
  return ctx.disk.Kept(channel.FileNumber);
}

void TotalRule(Context& ctx, char rule) {
  SupLine(ctx, Spaces(ChannelWidth(ctx.block) - kTotalRuleWidth) + Repeat(rule, kTotalRuleWidth));
}

}  // namespace

void OpenSupChan(Context& ctx) {
  SwitchForStateForm(ctx.block);
  ChannelFile(ctx);
}

void CloseSupChan(Context& ctx) {
  SwitchForStateForm(ctx.block);
  OutputChannelRecord& channel = Channel(ctx.block);
  if (IsOpen(ctx.disk, channel)) ctx.disk.Close(channel.FileNumber);
  channel.OpenFlag = 0;
}

bool IsSupChanOpen(Context& ctx) {
  SwitchForStateForm(ctx.block);
  return IsOpen(ctx.disk, Channel(ctx.block));
}

void SupLine(Context& ctx, std::string_view text) {
  SwitchForStateForm(ctx.block);
  ChannelFile(ctx).WriteLine(PadRight(text, ChannelWidth(ctx.block)));
  // The line that brings the count to 58 is still written, and then the page changes. NewSupPage
  // sets the count to 0 before SupHeader calls back into here, so the header cannot start another
  // page change.
  if (++LinesOnPage(ctx.block) > kStatementPageLines) ContinueOnNextPage(ctx);
}

void NewSupPage(Context& ctx) {
  OpenSupChan(ctx);
  // Reset only after OpenSupChan, which may switch the channel and with it the counter.
  LinesOnPage(ctx.block) = 0;
  ChannelFile(ctx).WriteLine("\f");
}

// The number is an SSN for prefix "I" and an EIN for all others, even where the name is not shown
// as a company's.
std::string HeaderNameLine(const Block& block, bool is_company) {
  const std::string& name = block.HeaderText(header::kNames);
  const std::string& number = block.HeaderText(header::kTaxpayerSsn);
  const std::string owner =
      is_company ? PadRight("Company: " + name, 54) : PadRight("Name: " + name, 57);
  if (block.SystemPrefix == "I") return owner + " SSN: " + InDash(number, 'S');
  return owner + " EIN: " + InDash(number, 'E');
}

void SupHeader(Context& ctx) {
  const int width = ChannelWidth(ctx.block);
  SupLine(ctx);
  SupLine(ctx);
  SupLine(ctx, Spaces(21) + "Supporting Schedules - 19" + ctx.block.TaxYear + Spaces(18) +
                   "Page:" + PadLeft(IntText(Channel(ctx.block).PageNo), 3));
  SupLine(ctx, HeaderNameLine(ctx.block, !IsOneOf(ctx.block.SystemPrefix, {"I", "F"})));
  SupLine(ctx, Repeat('*', width));
  SupLine(ctx);
}

// Writes straight to the file, because counted lines would start the page change again. With 50
// lines used, 7 empty ones follow before the footer. The page number goes up first, so the footer
// and the next header show the same number.
void SupContinued(Context& ctx) {
  File& file = ChannelFile(ctx);
  for (int line = LinesOnPage(ctx.block); line < kStatementPageLines; ++line) file.WriteLine("");
  const int width = ChannelWidth(ctx.block);
  const std::string footer = "Continued on Page " + IntText(++Channel(ctx.block).PageNo);
  file.WriteLine(Spaces(width));
  file.WriteLine(PadRight(Spaces((width - Length(footer)) / 2) + footer, width));
}

void ContinueOnNextPage(Context& ctx) {
  SupContinued(ctx);
  NewSupPage(ctx);
  SupHeader(ctx);
}

void NeedLines(Context& ctx, int lines) {
  if (LinesOnPage(ctx.block) + lines > kStatementPageLines) ContinueOnNextPage(ctx);
}

void SupTextBlock(Context& ctx, const std::vector<std::string>& lines) {
  std::span<const std::string> shown = lines;
  while (!shown.empty() && IsBlank(shown.back())) shown = shown.first(shown.size() - 1);
  // A blank line sets the block off from earlier text, but not directly below a page header.
  if (LinesOnPage(ctx.block) > kStatementHeaderLines) SupLine(ctx);
  for (const std::string& line : shown) {
    SupLine(ctx, TrimRight(line) == "." ? "" : Left(line, kTitleWidth));
  }
  SupLine(ctx, Repeat('-', ChannelWidth(ctx.block)));
}

void SupTotal(Context& ctx, Amount total) {
  // A total that is pushed to a page of its own keeps the page number of its list.
  if (LinesOnPage(ctx.block) + kTotalLines > kStatementPageLines) {
    // With 54 lines used the three lines of the total still fit; with 55 they move.
    // ContinueOnNextPage is not used, as it would write a footer and raise the page number.
    NewSupPage(ctx);
    SupHeader(ctx);
  }
  TotalRule(ctx, '-');
  SupLine(ctx, AmtLine("", total, ChannelWidth(ctx.block)));
  TotalRule(ctx, '=');
}

}  // namespace tax95
