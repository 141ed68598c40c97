/*
 * Prints the list of transferred clients line by line on the printer port from the setup record.
 * Print drives the rest: a header for each page, one line a client, then the total and, if needed,
 * a note on the check marks. A Report counts its own pages, so each call of PrintTransferReport
 * starts again at page 1.
 */
#include "prior/transfer_report.h"

#include <algorithm>

#include "platform/number_text.h"
#include "prior/client_list.h"
#include "shared/form_selection.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

constexpr int kPrinterSetting = 4;  // of SetupFields: "LPT1"
constexpr int kPortOffset = 3;

constexpr int kMargin = 5;
constexpr int kReportWidth = 68;
constexpr int kNameWidth = 43;
constexpr int kNameGap = 17;
constexpr int kDateGap = 31;
constexpr int kPageNumberWidth = 3;
constexpr int kClientsPerPage = 44;  // the first page has one fewer
constexpr std::string_view kFormFeed = "\f";

class Report {
 public:
  Report(Context& ctx, const TransferFolders& folders)
      : date_(ctx.block.StatusText),
        folders_(folders),
        printer_(ctx.disk.OpenPrinter(ctx.block.SetupFields(kPrinterSetting)[kPortOffset] - '0')) {}

  void Print(const std::vector<ClientTransfer>& clients) {
    Header();
    int count = 0;
    for (const ClientTransfer& client : clients) {
      // The count goes up before the test, so client 44 is the first to open a new page: page 1
      // holds clients 1 to 43, page 2 clients 44 to 87.
      if (++count % kClientsPerPage == 0) NextPage();
      ClientLine(client);
    }
    Rule();
    Indented("Total transferred...: " + IntText(count));
    Skip();
    if (std::ranges::any_of(clients, &ClientTransfer::deceased)) DeceasedNote();
    printer_.WriteLine(kFormFeed);
  }

 private:
  void Indented(const std::string& text) { printer_.WriteLine(Spaces(kMargin) + text); }
  void Rule() { Indented(Repeat('-', kReportWidth)); }
  void Skip() { printer_.WriteLine(""); }

  void Header() {
    Skip();
    Skip();
    Indented("                       Prior Year Data Transfer                     ");
    Rule();
    Skip();
    // With a date of eight characters the line is 22 + 8 + 31 + 4 + 3 = 68 wide, as wide as the
    // rule.
    Indented("Date of transfer....: " + date_ + Spaces(kDateGap) + "Page" +
             PadLeft(IntText(++page_), kPageNumberWidth));
    Skip();
    Indented("Drive/directory transferred from..: " + folders_.source);
    Indented("Drive/directory transferred to....: " + folders_.destination);
    Skip();
    Indented("Client(s) Name                                                ID#   ");
    Rule();
  }

  void NextPage() {
    Skip();
    printer_.WriteLine("    *********************** Continued on Next Page *********************");
    printer_.WriteLine(kFormFeed);
    Header();
  }

  void ClientLine(const ClientTransfer& client) {
    // Three blanks, the mark and one blank make up the margin of five, so names line up with the
    // headings whether or not a client is marked.
    printer_.WriteLine(Spaces(kMargin - 2) + (client.deceased ? kCheckMark : ' ') + ' ' +
                       PadRight(client.display_name, kNameWidth) + Spaces(kNameGap) +
                       PadLeft(ClientNumber(client.new_stem), kClientNumberWidth));
  }

  void DeceasedNote() {
    Skip();
    Indented(std::string{'[', kCheckMark} +
             "] = Files with this check mark denote a deceased taxpayer or");
    Indented("      spouse who died in a previous year.  Please review the");
    Indented("      transferred files and delete from the Taxpayer Selection");
    Indented("      screen if necessary.");
  }

  // This and folders_ refer to the caller's data, so a Report must not outlive the call that makes
  // it.
  const std::string& date_;
  const TransferFolders& folders_;
  File printer_;
  int page_ = 0;
};

}  // namespace

void PrintTransferReport(Context& ctx, const TransferFolders& folders,
                         const std::vector<ClientTransfer>& clients) {
  Report(ctx, folders).Print(clients);
}

}  // namespace tax95
