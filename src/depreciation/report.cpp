/*
 * Lays text out on the current channel and breaks it into pages by a running line count. Writing a
 * page header sets that count to a fixed value, so a listing or the schedules must be started
 * before the first row. A section's title is only stored when the section starts; the next row
 * writes it, and a page break makes it due again.
 */
#include "depreciation/report.h"

#include <utility>

#include "platform/number_text.h"
#include "shared/formatting.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

constexpr int kFullPage = 55;
constexpr int kLongestTitleLine = 79;

// What a page header and a title block are counted as, whatever their length.
constexpr int kHeaderCount = 5;
constexpr int kFirstListingHeaderCount = 1;
constexpr int kTitleCount = 5;

}  // namespace

TabbedLine& TabbedLine::At(int tab, std::string_view text) {
  // For tab 20, a text of 18 characters gets one blank and a text of 19 gets none. From 20 on it
  // gets one, and the columns after it may shift.
  const int gap = tab - 1 - Length(text_);
  text_.append(Spaces(gap < 0 ? 1 : gap)).append(text);
  return *this;
}

TabbedLine& TabbedLine::At(FigureColumn column, Amount figure) {
  return At(column.tab, FormatPicture(column.picture, figure));
}

Report::Report(Context& ctx)
    : block_(ctx.block),
      file_(ctx.disk.Kept(ctx.block.OutputChannel(ctx.block.CurChannel).FileNumber)) {}

std::string Report::Fitted(std::string_view text) const {
  return PadRight(text, ChannelWidth(block_));
}

void Report::Line(std::string_view text) {
  file_.WriteLine(text);
  ++lines_;
}

void Report::StartListing() {
  WritePageHeader();
  lines_ = kFirstListingHeaderCount;
}

void Report::StartSchedules() { WritePageHeader(); }

void Report::NewPageUnlessFresh() {
  if (lines_ != kHeaderCount) NewPage();
}

void Report::EndPage() { file_.Write("\f"); }

void Report::StartSection(std::vector<std::string> title) {
  title_ = std::move(title);
  title_is_due_ = true;
  section_has_rows_ = false;
}

// The first check catches a page that an earlier section's totals overfilled; the second breaks as
// soon as a row fills this one. With 5 counted for the header and 5 for the title, the 46th row
// brings the count to 56 and starts a new page.
void Report::Row(std::string_view text) {
  NewPageIfFull();
  if (title_is_due_) WriteTitle();
  Line(text);
  section_has_rows_ = true;
  NewPageIfFull();
}

void Report::Totals(std::initializer_list<std::string_view> lines) {
  // title_is_due_ would not do as the test, since it is also set when the last row has just filled
  // a page.
  if (!section_has_rows_) WriteTitle();
  for (const std::string_view line : lines) Line(line);
  Line(Fitted(""));
  Line(Fitted(""));
}

void Report::WritePageHeader() {
  Line(Fitted(""));
  Line(Fitted(""));
  Line(Fitted(Spaces(24) + "Supporting Schedules" + Spaces(26) + "19" + block_.TaxYear));
  Line(Fitted(HeaderNameLine(block_, block_.SystemPrefix != "I")));
  Line(Repeat('*', ChannelWidth(block_)));
  Line(Fitted(""));
  lines_ = kHeaderCount;
}

void Report::WriteTitle() {
  for (const std::string& line : title_) file_.WriteLine(Fitted(Left(line, kLongestTitleLine)));
  file_.WriteLine(Repeat('-', ChannelWidth(block_)));
  lines_ += kTitleCount;
  title_is_due_ = false;
}

void Report::NewPage() {
  EndPage();
  WritePageHeader();
  title_is_due_ = true;
}

void Report::NewPageIfFull() {
  if (lines_ > kFullPage) NewPage();
}

}  // namespace tax95
