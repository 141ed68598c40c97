/*
 * Draws the heading lines of a report centred on an 80-column page and then waits for Esc.
 * LayOutColumns builds four strings side by side, adding one piece per column to each, so that
 * headings, dashes and samples stay aligned. PreviewReport prints them below three centred titles,
 * the sample line three times.
 */
#include "manager/report_preview.h"

#include <algorithm>

#include "manager/program_screen.h"
#include "platform/clock.h"
#include "platform/number_text.h"
#include "platform/window.h"

namespace tax95 {
namespace {

constexpr Area kPage{.top = 5, .bottom = 23};
constexpr Area kKeyLegend{.top = 25, .right = 72};
constexpr int kFirstTitleRow = 8;
constexpr int kFirstColumnRow = 12;

struct ColumnLines {
  std::string first_heading, second_heading, dashes, sample;
};

// A text too long for the width is cut.
std::string CentreText(std::string_view text, int width) {
  // Four characters in a width of 10 get (10 - 4) / 2 = 3 blanks in front, and FitTo fills the
  // rest.
  const std::string trimmed = TrimText(text);
  return FitTo(Spaces((width - Length(trimmed)) / 2) + trimmed, width);
}

// A column without headings takes no room, though it counts toward the margin.
ColumnLines LayOutColumns(const ReportLayoutRecord& layout, const FieldList& fields) {
  const std::string margin = Spaces((kRegularPageWidth - layout.TotalWidth()) / 2);
  ColumnLines lines{margin, margin, margin, margin};
  for (const ReportColumn& column : layout.columns) {
    // FindField counts from 1 and gives 0 for a code it can't find, hence the - 1 below.
    const int position = FindField(fields, column.code);
    if (position == 0) continue;
    const ClientField& field = fields[position - 1];
    if (IsBlank(field.first_heading) && IsBlank(field.second_heading)) continue;
    const int width = std::max(0, IntOf(column.width));
    lines.first_heading += CentreText(field.first_heading, width);
    lines.second_heading += CentreText(field.second_heading, width);
    // The last place of a column stays blank to part it from the next: a width of 8 gives seven
    // dashes and a blank.
    lines.dashes += Repeat('-', width - 1) + ' ';
    lines.sample += Repeat('X', width - 1) + ' ';
  }
  return lines;
}

}  // namespace

void PreviewReport(Context& ctx, const ReportLayoutRecord& layout, const FieldList& fields) {
  Console& console = ctx.console;
  const int bright = BrightAttr(ctx.block);
  const SavedScreen saved(console);
  console.ClearArea(kPage, ctx.block.NormalAttr);
  console.ClearArea(kKeyLegend, ctx.block.NormalAttr);

  int row = kFirstTitleRow;
  for (const std::string& title : {TrimText(ctx.block.SetupFields(setup::kFirm)),
                                   ctx.clock.ShortDateText(), TrimText(layout.title)}) {
    // A title of 20 characters starts in column (80 - 20) / 2 + 1 = 31.
    console.PrintAt(title, row++, ToInt16((kRegularPageWidth - Length(title)) / 2.0 + 1), bright);
  }
  const ColumnLines lines = LayOutColumns(layout, fields);
  row = kFirstColumnRow;
  for (const std::string& line : {lines.first_heading, lines.second_heading, lines.dashes,
                                  lines.sample, lines.sample, lines.sample}) {
    console.PrintAt(line, row++, 1, bright);
  }
  WaitForEsc(console);
}

}  // namespace tax95
