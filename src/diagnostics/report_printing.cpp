/*
 * Asks for the number of copies, shows the checklist and sends the saved report to the printer.
 * The three functions do not call one another, so the caller decides their order and passes the
 * number of copies on. Each copy opens the printer anew on the port named in the setup fields, and
 * the first copy that is not completed ends the run.
 */
#include "diagnostics/report_printing.h"

#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/number_text.h"
#include "shared/print_report.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kPortSetting = 4, kPortDigitPosition = 4;
constexpr int kCopiesRow = 19, kCopiesPromptColumn = 26, kCopiesColumn = 55;
constexpr int kChecklistRow = 8;

// An extended key counts as the character with its scan code.
int ReadKeyNumber(Console& console) { return std::abs(KeyCode(console.ReadFreshKey())); }

// The port is the fourth character of the setting, so "LPT2" gives 2. The setting must have at
// least four characters, because the position is read without a length test.
int PrinterPort(const Block& block) {
  const std::string& setting = block.SetupFields(kPortSetting);
  const char digit = setting[kPortDigitPosition - 1];
  if (!IsDigit(digit)) Fail(kDeviceUnavailable, TrimRight(setting));
  return digit - '0';
}

bool PrintDiagCopy(Context& ctx) {
  // The printer is opened before the message is shown, so a setting without a port digit fails
  // first.
  File printer = ctx.disk.OpenPrinter(PrinterPort(ctx.block));
  FlashMsg(ctx, "Printing Diagnostics");
  ctx.block.PrintTextB = "DIAGS";
  const bool completed =
      PrintReport(ctx, ctx.block.DiagReportFile, printer, ctx.block.PrintTextB) == kReportPrinted;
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
    // Enter accepts the 1 already on the screen. The character '3' gives 3; a result outside 1 to
    // 9 is ignored and the loop waits for another key.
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

// A copy is counted off only after it has been completed. With a count of zero or less nothing is
// printed.
void PrintDiagCopies(Context& ctx, int copies) {
  if (!ctx.disk.FileExists(ctx.block.DiagReportFile)) return;
  while (copies > 0 && PrintDiagCopy(ctx)) --copies;
}

}  // namespace tax95
