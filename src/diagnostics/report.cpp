/*
 * Builds the report in memory, one finding at a time, and puts it on disk in a single write.
 * WriteDiagnostic adds the heading before the first finding, fetches the message, starts a new
 * section when the title calls for it, and appends the message as a bulleted paragraph. DiagMsg
 * records the title of the message it found and WriteTitle the one last written; comparing the two
 * decides whether a title is due.
 */
#include "diagnostics/report.h"

#include <utility>

#include "diagnostics/definitions.h"
#include "platform/number_text.h"
#include "shared/formatting.h"
#include "shared/item_records.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr int kPageWidth = 80;
constexpr int kTitleIndent = 5;
constexpr int kMessageIndent = 8;
constexpr int kKeyDigits = 3;

constexpr std::pair<int, std::string_view> kFormTitles[] = {
    {form::kScheduleC, "SCHEDULE C"},
    {form::kScheduleE, "SCHEDULE E"},
    {form::kK1, "K1"},
    {form::kScheduleF, "SCHEDULE F"},
    {form::k4835, "FORM 4835"},
    {form::k6198, "FORM 6198"},
    {form::k6252, "FORM 6252"},
    {form::k4684, "FORM 4684"},
    {kGainList, "SCHEDULE D"},
    {kInterestList, "SCHEDULE B INTEREST"},
    {kDividendList, "SCHEDULE B DIVIDENDS"},
};

std::string Centred(const std::string& text) {
  // A text of 20 characters gets (80 - 20) / 2 = 30 spaces before it.
  return Spaces(ToInt16((kPageWidth - Length(text)) / 2.0)) + text;
}

// "SCHEDULE C - #2". A form without a title of its own goes by that of the message.
std::string PlaceTitle(const FindingPlace& place, std::string title) {
  for (const auto& [kind, form_title] : kFormTitles) {
    if (kind == place.kind) title = form_title;
  }
  return title + (place.kind < kLastInputFormKind ? " - #" : " - Item #") + IntText(place.number);
}

}  // namespace

void DiagReport::WriteDiagnostic(int id, const FindingPlace* place) {
  if (text_.text().empty()) WriteHeading();
  // This comes before the title test because it sets message_title_.
  const std::vector<std::string> lines = DiagMsg(id);
  // A title with a place is remembered with its number, as in "SCHEDULE C - #2", so it differs
  // from the plain message title. What keeps it from being repeated for further findings at the
  // same place is is_first_finding.
  if (message_title_ != written_title_) {
    if (place == nullptr) {
      WriteTitle(message_title_);
    } else if (place->is_first_finding) {
      WriteTitle(PlaceTitle(*place, message_title_));
    }
  }
  // The exchange hands out the bullet once; the lines after the first are indented by two spaces
  // instead.
  for (const char* bullet = "* "; const std::string& line : lines) {
    text_.Line(Spaces(kMessageIndent) + std::exchange(bullet, "  ") + FitTo(line, kHelpLineWidth));
  }
}

void DiagReport::Save() {
  if (!text_.text().empty()) ctx_.disk.WriteFile(ctx_.block.DiagReportFile, text_.text());
}

void DiagReport::WriteHeading() {
  const Block& block = ctx_.block;
  text_.Line();
  text_.Line(Centred("19" + block.TaxYear + " 1040 DIAGNOSTICS"));
  text_.Line(" " + Centred(TrimText(block.D(kTaxpayer.last_name))));
  text_.Line();
  text_.Line();
}

void DiagReport::WriteTitle(const std::string& title) {
  text_.Line(Spaces(kTitleIndent) + title);
  text_.Line(Spaces(kTitleIndent) + Repeat('-', Length(TrimRight(title))));
  written_title_ = title;
}

// The message with a blank line after it. A finding without a message still has to be seen.
std::vector<std::string> DiagReport::DiagMsg(int id) {
  // The number is padded to three digits, so finding 7 is looked up as DIAGS007.
  HelpText message = ReadHelpText(messages_, ctx_.block.SystemPrefix + "DIAG.HLP",
                                  "DIAGS" + PadLeft(IntText(id), kKeyDigits, '0'));
  if (message.status != HelpStatus::kComplete) {
    // message_title_ keeps the title of the last message that was found.
    return {"Diagnostic " + IntText(id) + " applies, but its message is missing."};
  }
  message_title_ = message.title;
  message.body.emplace_back();
  return message.body;
}

std::vector<std::string> ReadDiagReport(Context& ctx) {
  std::vector<std::string> lines;
  if (!ctx.disk.FileExists(ctx.block.DiagReportFile)) return lines;
  TextReader reader(ctx.disk, ctx.block.DiagReportFile);
  while (!reader.AtEnd()) lines.push_back(reader.Line());
  return lines;
}

}  // namespace tax95
