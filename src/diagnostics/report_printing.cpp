#include "diagnostics/report_printing.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "diagnostics/report.h"
#include "platform/console.h"
#include "platform/number_text.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kPortSetting = 4, kPortDigitPosition = 4;
constexpr int kPrinterTypeSetting = 38;
// Reset, then 66 lines to the page.
constexpr std::string_view kLaserSetup = "\033E\033&l14c1e7.64c66F";
constexpr std::string_view kFormFeed = "\f";

constexpr int kCopiesRow = 19, kCopiesPromptColumn = 26, kCopiesColumn = 55;
constexpr int kBoxColumn = 16, kBoxWidth = 48;
constexpr int kChecklistRow = 8, kStopBoxRow = 11;

constexpr int kLineWidth = 80;
constexpr int kHeaderIndent = 5, kHeaderWidth = 70, kHeaderNameWidth = 60;
constexpr int kLinesForHeader = 6;
constexpr int kLinesToBreak = 60;
constexpr int kLongestUnbrokenReport = 58;
constexpr int kLinesToMarker = 63;
constexpr int kMarkerWidth = 78;

// An extended key counts as the character with its scan code.
int ReadKeyNumber(Console& console) { return std::abs(KeyCode(console.ReadFreshKey())); }

// Whether Esc closed the box.
bool EscapesBox(Context& ctx, int top, std::initializer_list<std::string_view> lines) {
  Console& console = ctx.console;
  const int attr = ctx.block.ReverseAttr;
  const Area box{top, kBoxColumn, top + static_cast<int>(lines.size()) + 1,
                 kBoxColumn + kBoxWidth - 1};
  SoundIt(console);
  console.HideCursor();
  const SavedScreen saved(console);
  console.ClearArea(box, attr);
  console.DrawFrame(box, FrameStyle::kDouble, attr);
  for (const std::string_view line : lines) console.PrintAt(line, ++top, kBoxColumn + 1, attr);
  return ReadKeyNumber(console) == KeyCode(Key::kEsc);
}

// Whether the preparer has pressed Esc and then confirms the stop. Other keys stay waiting.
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

class PagePrinter {
 public:
  PagePrinter(const Block& block, File& printer) : block_(block), printer_(printer) {}

  bool IsFull() const { return count_ >= kLinesToBreak; }

  void BeginPage() {
    const std::string indent = Spaces(kHeaderIndent);
    for (const std::string& line : {std::string(), std::string(), indent + HeaderLine(),
                                    indent + Repeat('-', kHeaderWidth), std::string()}) {
      printer_.WriteLine(line);
    }
    count_ = kLinesForHeader;
  }

  void Print(const std::string& line) {
    if (TrimText(line) == kFormFeed) return EndPage("");
    printer_.WriteLine(" " + TrimRight(line));
    ++count_;
  }

  // PrintWordD asks for pages of one length, each closed by a marker.
  void EndPage(std::string_view marker = "EP") {
    if (block_.PrintWordD != 0) {
      for (; count_ < kLinesToMarker; ++count_) printer_.WriteLine("");
      printer_.Write(Spaces(kMarkerWidth - Length(marker)).append(marker));
    }
    printer_.Write(kFormFeed);
    count_ = 0;
  }

 private:
  std::string HeaderLine() const {
    const std::string name = "Diagnostic messages for " + TrimLeft(block_.NameLine);
    const std::string status = Left(block_.StatusText, kHeaderWidth - 1) + " ";
    return FitTo(Left(name, kHeaderNameWidth), kHeaderWidth - Length(status)) + status;
  }

  const Block& block_;
  File& printer_;
  int count_ = 0;
};

std::vector<std::string> PrintableLines(Context& ctx) {
  std::vector<std::string> lines = ReadDiagReport(ctx);
  for (std::string& line : lines) line = Left(line, kLineWidth);
  while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
  return lines;
}

// False when the preparer stopped it.
bool PrintReport(Context& ctx, File& printer) {
  if (TrimRight(ctx.block.SetupFields(kPrinterTypeSetting)) == "LASER") printer.Write(kLaserSetup);
  const std::vector<std::string> lines = PrintableLines(ctx);
  PagePrinter pages(ctx.block, printer);
  pages.BeginPage();
  for (const std::string& line : lines) {
    if (EscKeyBox(ctx)) {
      printer.WriteLine(kFormFeed);
      return false;
    }
    pages.Print(line);
    if (pages.IsFull() && std::ssize(lines) > kLongestUnbrokenReport) {
      pages.EndPage();
      pages.BeginPage();
    }
  }
  pages.EndPage();
  return true;
}

int PrinterPort(const Block& block) {
  const std::string& setting = block.SetupFields(kPortSetting);
  const char digit = setting[kPortDigitPosition - 1];
  if (!IsDigit(digit)) Fail(kDeviceUnavailable, TrimRight(setting));
  return digit - '0';
}

bool PrintDiagCopy(Context& ctx) {
  File printer = ctx.disk.OpenPrinter(PrinterPort(ctx.block));
  FlashMsg(ctx, "Printing Diagnostics");
  ctx.block.PrintTextB = "DIAGS";
  const bool completed = PrintReport(ctx, printer);
  FixLine(ctx);
  return completed;
}

}  // namespace

std::optional<int> AskCopies(Context& ctx) {
  Console& console = ctx.console;
  console.PrintAt("Number of copies (1 - 9)...  _", kCopiesRow, kCopiesPromptColumn,
                  ctx.block.NormalAttr);
  console.PrintAt(" 1 ", kCopiesRow, kCopiesColumn - 1, ctx.block.ReverseAttr);
  console.SetCursor({kCopiesRow, kCopiesColumn, true});
  while (true) {
    const int key = ReadKeyNumber(console);
    if (key == KeyCode(Key::kEsc)) return std::nullopt;
    const int copies = key == KeyCode(Key::kEnter) ? 1 : key - '0';
    if (copies < 1 || copies > 9) continue;
    console.PrintAt(IntText(copies), kCopiesRow, kCopiesColumn, ctx.block.ReverseAttr);
    return copies;
  }
}

bool PrintChecklist(Context& ctx) {
  return !EscapesBox(ctx, kChecklistRow,
                     {
                         "              PRINTING CHECKLIST",
                         "",
                         "  a. Make sure your printer is on and ready",
                         "  b. Check to see if there is enough paper",
                         "  c. Verify the printer's top of form is set",
                         "",
                         "  Check all above items and press ENTER to",
                         "  begin printing.  Press ESC to exit back to",
                         "  the previous menu.",
                         "",
                     });
}

void PrintDiagCopies(Context& ctx, int copies) {
  if (!ctx.disk.FileExists(ctx.block.DiagReportFile)) return;
  while (copies > 0 && PrintDiagCopy(ctx)) --copies;
}

}  // namespace tax95
