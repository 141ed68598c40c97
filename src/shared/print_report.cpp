/*
 * Sends a text file to the printer in the layout that its kind asks for, and lets the preparer
 * stop it between lines. The kind's name picks a row of a table, and that row decides the margins,
 * headers, form feeds and printer setup. One kind is copied whole; the others are read into
 * memory, stripped of blank lines at the end and fed line by line to a page printer that counts
 * lines. Before each line the keyboard is polled, and a confirmed Esc ends the job with a form
 * feed.
 */
#include "shared/print_report.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

// What sets one kind of report apart from the others.
struct ReportKind {
  std::string_view name;
  bool page_header = false;  // the diagnostics header: whose messages, the status and a rule
  int top_lines = 0;         // empty lines above the header of every page
  bool final_form_feed = false;
  bool marker = false;  // with PrintWordD, pages are padded to one length and closed by "EP"
  int margin = 6;
  int laser_setting = 7;      // the setup field that says "LASER" for a laser printer
  bool copies_bytes = false;  // the file goes out as it is, without pages
};

constexpr ReportKind Plain(std::string_view name) { return {.name = name}; }

// The diagnostics report and notes are pages of their own; worksheets, bills, letters and
// supplements go out as plain text that the caller places among its own pages.
constexpr ReportKind kKinds[] = {
    {.name = "DIAGS",
     .page_header = true,
     .top_lines = 2,
     .final_form_feed = true,
     .marker = true,
     .margin = 1,
     .laser_setting = 38},
    {.name = "NOTES", .top_lines = 2, .final_form_feed = true},
    {.name = "DEPR", .copies_bytes = true},
    Plain("8582 WKS"),
    Plain("AMT PAS"),
    Plain("PTP WKS"),
    Plain("BILLING"),
    Plain("TRANS"),
    Plain("LET"),
    Plain("FEDSUPPL"),
    Plain("SUPPLE"),
};
constexpr ReportKind kOtherKind = Plain("");

// Only blanks at the end of the name are ignored. The result refers to a constant of this file,
// which is why PagePrinter can hold a reference to it.
const ReportKind& KindNamed(std::string_view name) {
  const std::string trimmed = TrimRight(name);
  const auto found = std::ranges::find(kKinds, trimmed, &ReportKind::name);
  return found == std::end(kKinds) ? kOtherKind : *found;
}

// Reset, then 66 lines to the page.
constexpr std::string_view kLaserSetup = "\033E\033&l14c1e7.64c66F";
constexpr std::string_view kFormFeed = "\f";

constexpr int kBoxColumn = 16, kBoxWidth = 48;
constexpr int kStopBoxRow = 11;

constexpr int kLineWidth = 80;
constexpr int kHeaderIndent = 5, kHeaderWidth = 70, kHeaderNameWidth = 60;
constexpr int kLinesForHeader = 4;  // it prints 3
constexpr int kLinesToBreak = 60;
constexpr int kLongestUnbrokenReport = 58;
constexpr int kLinesToMarker = 63;
constexpr int kMarkerWidth = 78;

// Keeps the count of lines on the current page. The caller begins a page, prints, and after each
// line asks whether the page is full; ending a page sets the count back to 0 but does not begin
// the next.
class PagePrinter {
 public:
  PagePrinter(const Block& block, File& printer, const ReportKind& kind)
      : block_(block), printer_(printer), kind_(kind) {}

  bool IsFull() const { return count_ >= kLinesToBreak; }

  void BeginPage() {
    for (int line = 0; line < kind_.top_lines; ++line) printer_.WriteLine("");
    count_ = kind_.top_lines;
    if (!kind_.page_header) return;
    const std::string indent = Spaces(kHeaderIndent);
    printer_.WriteLine(indent + HeaderLine());
    printer_.WriteLine(indent + Repeat('-', kHeaderWidth));
    printer_.WriteLine("");
    count_ += kLinesForHeader;
  }

  // A line with nothing but a form feed ends the page without the "EP" text. No new page is begun
  // for it, so the lines that follow get no top lines or header.
  void Print(const std::string& line) {
    if (TrimText(line) == kFormFeed) return EndPage("");
    printer_.WriteLine(Spaces(kind_.margin) + TrimRight(line));
    ++count_;
  }

  void EndPage(std::string_view marker = "EP") {
    if (kind_.marker && block_.PrintWordD != 0) {
      // A full DIAGS page stands at 60 lines, so three empty ones bring it to 63. The marker then
      // goes on the next line, after 76 blanks for "EP", with no line end before the form feed.
      for (; count_ < kLinesToMarker; ++count_) printer_.WriteLine("");
      printer_.Write(Spaces(kMarkerWidth - Length(marker)).append(marker));
    }
    printer_.Write(kFormFeed);
    count_ = 0;
  }

  void EndReport() {
    if (kind_.final_form_feed) EndPage();
  }

 private:
  // The status keeps its full width and the name takes what is left of the 70 columns. A status of
  // 12 characters takes 13 with its blank, which leaves 57 for the name.
  std::string HeaderLine() const {
    const std::string name = "Diagnostic messages for " + TrimLeft(block_.NameLine);
    const std::string status = Left(block_.StatusText, kHeaderWidth - 1) + " ";
    return FitTo(Left(name, kHeaderNameWidth), kHeaderWidth - Length(status)) + status;
  }

  const Block& block_;
  File& printer_;
  const ReportKind& kind_;
  int count_ = 0;
};

// Up to the last line that is not blank, each cut to the width of the page.
std::vector<std::string> PrintableLines(Disk& disk, std::string_view file) {
  std::vector<std::string> lines;
  TextReader reader(disk, file);
  while (!reader.AtEnd()) lines.push_back(Left(reader.Line(), kLineWidth));
  while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
  return lines;
}

// The first page begins before any line is looked at, so an empty DIAGS file still prints its
// header and a form feed.
int PrintPages(Context& ctx, std::string_view file, File& printer, const ReportKind& kind) {
  const std::vector<std::string> lines = PrintableLines(ctx.disk, file);
  PagePrinter pages(ctx.block, printer, kind);
  pages.BeginPage();
  for (const std::string& line : lines) {
    if (EscKeyBox(ctx)) {
      // Throws out the unfinished page. EndReport is skipped, so a stopped report gets neither
      // padding nor marker.
      printer.WriteLine(kFormFeed);
      return kReportStopped;
    }
    pages.Print(line);
    // The length test keeps a short report on one page even when the count says full: NOTES starts
    // at 2, so its 58th line makes 60, yet no break follows. A DIAGS report of 100 lines starts at
    // 6 and breaks after 54.
    if (pages.IsFull() && std::ssize(lines) > kLongestUnbrokenReport) {
      pages.EndPage();
      pages.BeginPage();
    }
  }
  pages.EndReport();
  return kReportPrinted;
}

}  // namespace

int PrintReport(Context& ctx, std::string_view file, File& printer, std::string_view name) {
  const ReportKind& kind = KindNamed(name);
  // Goes out ahead of everything else, also for the kind that is copied as it is.
  if (TrimRight(ctx.block.SetupFields(kind.laser_setting)) == "LASER") printer.Write(kLaserSetup);
  if (!kind.copies_bytes) return PrintPages(ctx, file, printer, kind);
  printer.Write(ctx.disk.ReadFile(file));
  return kReportPrinted;
}

// Empties the keyboard queue to look for an Esc behind other keys. Without one, the keys are
// pushed back for whoever reads next; with one, they are all dropped, even if the preparer then
// chooses to continue.
bool EscKeyBox(Context& ctx) {
  std::vector<Key> typed;
  while (const std::optional<Key> key = ctx.console.PollKey()) typed.push_back(*key);
  if (std::ranges::count(typed, Key::kEsc) == 0) {
    for (const Key key : typed) ctx.console.PushKey(key);
    return false;
  }
  const std::string_view notice = ctx.block.PrintFlagB == 0
                                      ? "        * YOU HAVE STOPPED PRINTING *"
                                      : "  * YOU HAVE STOPPED THE TRANSFER PROCESS *";
  const std::string_view prompt = "  Press ESCAPE to exit or ENTER to continue.";
  if (!EscapesBox(ctx, kStopBoxRow, {"", notice, "", prompt, ""})) return false;
  ctx.block.EscRow = ctx.block.EscCol = 0;
  return true;
}

bool EscapesBox(Context& ctx, int top, std::initializer_list<std::string_view> lines) {
  Console& console = ctx.console;
  const int attr = ctx.block.ReverseAttr;
  // The frame adds a row above and below the lines: five lines from row 11 give a box down to row
  // 17, with text in rows 12 to 16.
  const Area box{top, kBoxColumn, top + static_cast<int>(lines.size()) + 1,
                 kBoxColumn + kBoxWidth - 1};
  SoundIt(console);
  console.HideCursor();
  const SavedScreen saved(console);
  console.ClearArea(box, attr);
  console.DrawFrame(box, FrameStyle::kDouble, attr);
  for (const std::string_view line : lines) console.PrintAt(line, ++top, kBoxColumn + 1, attr);
  // The absolute value lets the Esc code count with either sign. Any other key means continue, not
  // just Enter.
  return std::abs(KeyCode(console.ReadFreshKey())) == KeyCode(Key::kEsc);
}

}  // namespace tax95
