// Printing a text report in the layout of its kind.

#include "shared/print_report.h"

#include "support/fixture.h"

namespace tax95 {
namespace {

// The name under which each test stores its report on the test disk before printing it.
const std::string kReport = "REPORT.TXT";
// The escape sequence expected ahead of the report's own text when the setting for its kind says
// LASER.
const std::string kLaserSetup = "\033E\033&l14c1e7.64c66F";

class PrintReportTest : public ReturnTest {
 protected:
  // The diagnostics heading quotes this name, so it must be set before a report is printed.
  PrintReportTest() { block.NameLine = "Ann Smith"; }

  // What the printer received, and the status.
  std::pair<std::string, int> Print(std::string_view kind) {
    int status = 0;
    {
      // The inner block destroys the File before the output is read back. Deleting the output
      // afterwards lets the next call start without the previous text.
      File printer = disk.OpenPrinter(1);
      status = PrintReport(ctx, kReport, printer, kind);
    }
    std::string printed = disk.ReadFile("C:\\LPT1.PRN");
    disk.DeleteFile("C:\\LPT1.PRN");
    return {printed, status};
  }
};

std::string EmptyLines(int count) {
  std::string lines;
  for (int line = 0; line < count; ++line) lines += "\r\n";
  return lines;
}

TEST_F(PrintReportTest, EachKindHasItsOwnLayout) {
  // DEPR must return this text byte for byte. The notes and plain layouts lose the blank before
  // the form feed, the blanks after "Two" and the empty last line.
  const std::string report = "One\r\n \f\r\nTwo  \r\n\r\n";
  disk.WriteFile(kReport, report);
  block.PrintWordD = -1;
  // Two top lines and the 3 header lines count 6 and "One" 7. The form-feed line is count 8, and
  // the page is padded from 8 to 63; "Two" is line 1 of the next, padded from 2 to 63.
  const std::string diagnostics = "\r\n\r\n     " + FitTo("Diagnostic messages for Ann Smith", 70) +
                                  "\r\n     " + Repeat('-', 70) + "\r\n\r\n" + " One\r\n" +
                                  EmptyLines(56) + Spaces(78) + "\f" + " Two\r\n" + EmptyLines(62) +
                                  Spaces(76) + "EP\f";
  // Notes get two empty top lines and a closing form feed, plain reports neither.
  const std::string notes = "\r\n\r\n      One\r\n\f      Two\r\n\f";
  const std::string plain = "      One\r\n\f      Two\r\n";
  const std::pair<const char*, std::string> kCases[] = {
      {"DIAGS", diagnostics}, {"NOTES", notes},    {"DEPR", report},    {"8582 WKS", plain},
      {"AMT PAS", plain},     {"PTP WKS", plain},  {"BILLING", plain},  {"TRANS", plain},
      {"LET", plain},         {"FEDSUPPL", plain}, {"SUPPLE  ", plain}, {"LEDGER", plain}};
  for (const auto& [kind, expected] : kCases) {
    EXPECT_EQ(Print(kind), std::pair(expected, kReportPrinted)) << kind;
  }
}

TEST_F(PrintReportTest, TheKindNamesTheSettingThatAsksForALaserPrinter) {
  disk.WriteFile(kReport, "One\r\n");
  const std::tuple<const char*, int, std::string> kCases[] = {
      {"DIAGS", 38, kLaserSetup + "\r\n\r\n"}, {"DIAGS", 7, "\r\n\r\n"},
      {"NOTES", 7, kLaserSetup + "\r\n\r\n"},  {"NOTES", 38, "\r\n\r\n"},
      {"DEPR", 7, kLaserSetup + "One\r\n"},    {"LET", 38, "      One\r\n"}};
  for (const auto& [kind, setting, start] : kCases) {
    // All cases share one block, so a LASER left over from the previous case would hide a kind
    // that looks at the wrong setting.
    block.SetupFields.Set(7, "");
    block.SetupFields.Set(38, "");
    block.SetupFields.Set(setting, "LASER");
    EXPECT_EQ(Print(kind).first.substr(0, start.size()), start) << kind << " " << setting;
  }
}

TEST_F(PrintReportTest, APageWithoutTopLinesBreaksAtSixtyLinesAndAStopEjectsIt) {
  std::string report, page;
  for (int line = 1; line <= 61; ++line) report += "x\r\n";
  for (int line = 1; line <= 60; ++line) page += "      x\r\n";
  disk.WriteFile(kReport, report);
  // 61 lines go in: 60 fill the first page and the last follows the form feed.
  EXPECT_EQ(Print("TRANS"), std::pair(page + "\f      x\r\n", kReportPrinted));

  console.SetKeys({"+Esc", "Esc"});
  EXPECT_EQ(Print("TRANS"), std::pair(std::string("\f\r\n"), kReportStopped));
  EXPECT_EQ(console.keys_left(), 0u);
}

}  // namespace
}  // namespace tax95
