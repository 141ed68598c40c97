/*
 * Drives the whole transfer program with scripted keys and judges it by the files in this year's
 * directory, the screens shown and the printed report. Two clients are set up in last year's
 * directory, and files already in this year's directory cause the conflicts to be answered. Hooks
 * on the disk and the console make chosen writes fail or observe the progress file while the
 * program waits. Two tests call the report and the work file routines directly.
 */
#include "platform/number_text.h"
#include "prior/transfer_report.h"
#include "prior/work_files.h"
#include "transfer_run.h"

namespace tax95 {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kPrinted[] = "C:\\LPT1.PRN";
constexpr char kErrorTitle[] = "ERROR has been detected";
constexpr char kReportQuestion[] = "Would you like a printout";

// ADAMS (11) has a California return, and BAKER (22) has died.
class TwoClients : public TransferRun {
 public:
  TwoClients() {
    // BAKER is added first, so that ADAMS coming first in the report shows sorting by name.
    // AddClient leaves the client number at 000011, which is why the California return then goes
    // to ADAMS.
    AddClient("000022", "BAKER", {{"A7", "Y"}, {"A9", "Y"}});
    AddClient("000011", "ADAMS");
    AddCaliforniaReturn();
  }

  // The content "old" is what Destination looks for, so an untouched file can be told from a
  // transferred one.
  void PutThisYears(std::initializer_list<std::string> names) {
    for (const std::string& name : names) disk.WriteFile(kDestination + name, "old");
  }

  // "5000011I=ADAMS 5000011I.C=old 5000011I.CA~"
  std::string Destination(const std::string& pattern = "*.*") {
    std::string text;
    for (const auto& [name, bytes] : FilesOf(kDestination + pattern)) {
      text += " " + name;
      if (bytes == "old") text += "=old";
      // A transferred federal file is shown with its fourth line, the last name. Files with an
      // extension are shown by name alone.
      if (bytes != "old" && !Contains(name, ".")) text += "=" + LinesOf(kDestination + name).at(3);
    }
    return TrimText(text);
  }

  std::string Printed() { return disk.TryReadFile(kPrinted).value_or(""); }
};

class TransferProgram : public testing::Test, public TwoClients {};

// Alt-A marks both clients. The x is no answer to the report question and is ignored, so the y
// still prints.
TEST_F(TransferProgram, TransfersTheMarkedClientsAndPrintsTheReport) {
  PutThisYears({"CLIST.95"});
  EXPECT_EQ(Drive("OPEN Alt-A GO F10 x y Esc Esc"), "MAIN");
  // CLIST.95 is gone as well, since it no longer matches the directory once clients have been
  // added.
  EXPECT_EQ(Destination(), "5000011I=ADAMS 5000011I.CA~ 5000022I=BAKER");
  EXPECT_FALSE(disk.FileExists("client.id"));
  EXPECT_EQ(TimesShown("║  Source.....: C:\\TAX94\\DATA\\                   ║"), 1);

  // The printer gets the check mark as byte FB. The explanation below the total appears only when
  // a client carries that mark.
  const std::string rule = Spaces(5) + Repeat('-', 68);
  EXPECT_THAT(LinesOf(kPrinted),
              ElementsAre("", "", Spaces(28) + "Prior Year Data Transfer", rule, "",
                          "     Date of transfer....: 03/15/96" + Spaces(31) + "Page  1", "",
                          "     Drive/directory transferred from..: C:\\TAX94\\DATA\\",
                          "     Drive/directory transferred to....: C:\\TAX95\\DATA\\", "",
                          "     Client(s) Name" + Spaces(48) + "ID#", rule,
                          "     ADAMS" + Spaces(59) + "11", "   \xFB BAKER" + Spaces(59) + "22",
                          rule, "     Total transferred...: 2", "", "",
                          "     [\xFB] = Files with this check mark denote a deceased taxpayer or",
                          "           spouse who died in a previous year.  Please review the",
                          "           transferred files and delete from the Taxpayer Selection",
                          "           screen if necessary.", "\f"));

  // The program must hand the block on with its arrays released and its settings in place, because
  // the next program works from the same block.
  EXPECT_EQ(block.ProgramName, "PRIOR");
  EXPECT_EQ(block.MenuCode, 60);
  EXPECT_EQ(block.ClientBasePath, "");
  EXPECT_EQ(block.ColourArg(1), 23);
  EXPECT_FALSE(block.A.Has(0) || block.Amounts.Has(0) || block.FormTable.Has(0) ||
               block.FormAuxRows.Has(0));
  // On the last screen the clients are no longer marked.
  EXPECT_THAT(console.screens().back(), Not(HasSubstr("√")));
}

// Each answer is tried on files that ADAMS would replace, with BAKER free of conflicts. A takes
// everything, F leaves the other state's file, T leaves the federal files, and S leaves all of
// them. After R the new number is checked in turn: 44 is taken too, so T then replaces only the
// state file of 44.
TEST(Conflicts, EachAnswerReplacesOnlyWhatItSays) {
  const std::string adams_kept = "5000011I=old 5000011I.C=old 5000011I.NY=old";
  const std::string others = " 5000033C=old 5000044I=old 5000044I.NY=old";
  const std::string baker = " 5000022I=BAKER";
  const struct {
    std::string keys, letters, files;
  } cases[] = {
      {"x A", "AA", "5000011I=ADAMS 5000011I.CA~" + baker + others},
      {"f", "FA", "5000011I=ADAMS 5000011I.NY=old" + baker + others},
      {"T", "TA", "5000011I=old 5000011I.C=old 5000011I.CA~" + baker + others},
      {"Del", "SA", adams_kept + baker + others},
      // A free number brings the state data too. Wildcards cannot be typed.
      {"R * ? 7 b Enter", "RA", adams_kept + baker + others + " 500007BI=ADAMS 500007BI.CA~"},
      {"Ins F3 Enter 7 Space 7 Enter 7 7 Esc", "RA",
       adams_kept + baker + others + " 5000077I=ADAMS 5000077I.CA~"},
      // An unchanged or dropped number, and one of another return type, bring the box back.
      {"R Enter R 9 9 9 9 9 9 Esc R 3 3 Enter S", "SA", adams_kept + baker + others},
      {"R 4 4 Enter T", "TA", adams_kept + baker + " 5000033C=old 5000044I=old 5000044I.CA~"},
      // ADAMS takes BAKER's number, and BAKER cannot then replace him.
      {"R 2 2 Enter A F T R 5 5 Enter", "RR",
       adams_kept + " 5000022I=ADAMS 5000022I.CA~" + others + " 5000055I=BAKER"},
  };
  for (const auto& [keys, letters, files] : cases) {
    SCOPED_TRACE(keys);
    // Every case needs a new run, because the transferred files would be conflicts for the next
    // one.
    TwoClients run;
    run.PutThisYears(
        {"5000011I", "5000011I.C", "5000011I.NY", "5000033C", "5000044I", "5000044I.NY"});
    std::string progress;
    // The progress file has one letter for each client, in order, with the last answer given. It
    // is read at each wait for a key, and the last text found is kept for when the file is gone.
    run.console.set_wait_hook(
        [&] { progress = run.disk.TryReadFile("DATA\\Prior.$$$").value_or(progress); });
    EXPECT_EQ(run.Drive("OPEN Alt-A GO " + keys + " D n Esc Esc"), "MAIN");
    EXPECT_EQ(progress, letters);
    EXPECT_EQ(run.Destination(), files);
  }
}

// A single leftover file with another extension is enough for a conflict, even without 5000022I
// itself. ADAMS has no conflict, yet nothing of his is written either: copying waits until all the
// answers are in and confirmed.
TEST_F(TransferProgram, EndingOrNotConfirmingTransfersNobody) {
  PutThisYears({"5000022I.OVF", "CLIST.95"});
  const std::string box = Drive("OPEN Alt-A GO");
  EXPECT_EQ(TextAt(box, 14, 19, 44), "BAKER" + Spaces(33) + "22    ");
  EXPECT_THAT(Drive("OPEN Alt-A GO R F3 Enter"), Not(HasSubstr("You MUST")));
  // The message has already left the final screen, so it is counted among all screens shown.
  EXPECT_EQ(TimesShown(" You MUST enter an ID for this taxpayer "), 1);

  for (const std::string keys : {"E", "A Enter"}) {
    EXPECT_THAT(Drive("OPEN Alt-A GO " + keys), Not(HasSubstr("√")));
    EXPECT_EQ(Destination(), "5000022I.OVF=old CLIST.95=old");
  }
  EXPECT_EQ(TimesShown(kReportQuestion), 0);
}

// The clients come from CLIST.94 and not from the directory: CLARK has files but is not listed,
// and GONE is listed but has none. After the stop, S passes over ADAMS and goes on with BAKER.
// GONE was to be replaced, but with nothing to copy the old file stays, and the total is 1.
TEST_F(TransferProgram, ReportsOnlyTheClientsThatArrived) {
  AddClient("000033", "CLARK");
  disk.WriteFile(std::string(kSource) + "CLIST.94",
                 "3\r\n4000011I*ADAMS*\r\n4000022I*BAKER*\r\n4000099I*GONE*\r\n");
  PutThisYears({"5000099I"});
  EXPECT_THAT(Drive("OPEN Alt-A GO A F10 +Esc"), HasSubstr("YOU HAVE STOPPED"));
  EXPECT_THAT(LinesOf("client.id"), ElementsAre("ADAMS", "BAKER", "GONE"));

  EXPECT_EQ(Drive("OPEN Alt-A GO A F10 +Esc S x Y Esc Esc"), "MAIN");
  EXPECT_EQ(TimesShown("4000099I was not found"), 1);
  EXPECT_EQ(Destination(), "5000022I=BAKER 5000099I=old");
  EXPECT_THAT(Printed(), HasSubstr("BAKER"));
  EXPECT_THAT(Printed(), HasSubstr("Total transferred...: 1\r\n"));
}

// Replaces ADAMS and adds BAKER, with the change of this number failing. Each of them is as it was
// or wholly transferred. Gives how many changes were tried.
int TransferFailingAt(int failing, const std::string& answer) {
  TwoClients run;
  run.PutThisYears({"5000011I", "5000011I.C", "5000011C", "5000110I", "5000110I.CA", "CLIST.95"});
  // These must never change: last year's files, the same number with another return type, and a
  // number with similar digits.
  const auto others = [&] {
    return std::array{run.FilesOf(std::string(run.kSource) + "4*.*"),
                      run.FilesOf(std::string(run.kDestination) + "5000011C.*"),
                      run.FilesOf(std::string(run.kDestination) + "5000110I.*")};
  };
  const auto before = others();
  const auto transferred = [&] {
    return std::array{run.FilesOf(std::string(run.kDestination) + "5000011I*"),
                      run.FilesOf(std::string(run.kDestination) + "5000022I*")};
  };
  const auto not_yet_transferred = transferred();
  int changes = 0;
  run.disk.set_change_hook([&](const std::string& path) {
    if (++changes != failing) return;
    // The answer replaces the rest of the script, so the remaining keys cannot reach the error
    // window or the screens after it.
    run.console.SetKeys({answer});
    Fail(kDiskFull, path);
  });
  const std::string ending = run.Drive("OPEN Alt-A GO A F10 N Esc Esc");
  EXPECT_EQ(others(), before);
  // Either all old files or all new ones may be there, never a mixture such as the new 5000011I
  // beside the old 5000011I.C.
  EXPECT_THAT(run.Destination("5000011I.*"),
              AnyOf("5000011I=old 5000011I.C=old", "5000011I=ADAMS 5000011I.CA~"));
  EXPECT_THAT(run.Destination("5000022I.*"), AnyOf("", "5000022I=BAKER"));
  EXPECT_EQ(run.Destination("$*.*"), "");
  EXPECT_LE(run.FilesOf(std::string(run.kDestination) + "~*.*").size(), 1u)
      << "only an old file that could not be removed";
  // The failure was never reached, so no error window is expected and the checks below do not
  // apply.
  if (changes < failing) return changes;

  EXPECT_EQ(run.TimesShown(kErrorTitle), 1);
  EXPECT_EQ(run.TimesShown(kReportQuestion), 0);
  EXPECT_THAT(ending, HasSubstr(answer == "Esc" ? "MAIN" : "C:\\TAX94\\DATA"));
  EXPECT_THAT(ending, Not(HasSubstr("ADAMS")));
  // Whatever was transferred before the failure makes the stored list outdated, so it must be gone
  // even though the run broke off.
  if (transferred() != not_yet_transferred) {
    EXPECT_FALSE(run.disk.FileExists(std::string(run.kDestination) + "CLIST.95"))
        << "a list that no longer shows the directory";
  }
  return changes;
}

TEST(FailedWrites, HarmNoOtherClientAndAreNeverReportedAsTransfers) {
  // With 1000 beyond the number of changes, nothing fails and the run just counts them. The lower
  // bound of 12 keeps the loop from passing without testing much.
  const int changes = TransferFailingAt(1000, "Esc");
  EXPECT_GE(changes, 12);
  for (int failing = 1; failing <= changes; ++failing) {
    SCOPED_TRACE(failing);
    TransferFailingAt(failing, "Esc");
    TransferFailingAt(failing, "Enter");
  }
}

// Enter continues differently by error. Out of paper goes on in the same report, with one heading
// and one total. A timeout or device fault prints the report again from its heading, so there are
// two headings. The other cases return to the start, and no total is printed.
TEST(ErrorWindow, EnterResumesWhereTheErrorAllows) {
  const struct {
    std::string path;
    int change, error, headings, totals;
    bool starts_over;
  } cases[] = {
      {"LPT1:", 8, kOutOfPaper, 1, 1, false},     {"LPT1:", 8, kDeviceTimeout, 2, 1, false},
      {"LPT1:", 8, kDeviceFault, 2, 1, false},    {"LPT1:", 8, kDeviceIoError, 1, 0, true},
      {"client.id", 1, kDeviceFault, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    TwoClients run;
    int changes = 0;
    run.disk.set_change_hook([&](const std::string& path) {
      // Only changes to the named path are counted, so 8 is the eighth write to the printer, after
      // the heading is out.
      if (!path.ends_with(c.path) || ++changes != c.change) return;
      run.console.SetKeys({"Enter"});
      Fail(c.error);
    });
    EXPECT_EQ(Contains(run.Drive("OPEN GO F10 Y"), "ADAMS"), !c.starts_over);
    const auto printed = [&](std::string_view text) {
      return std::ranges::count_if(run.LinesOf(kPrinted),
                                   [&](const std::string& line) { return Contains(line, text); });
    };
    EXPECT_EQ(printed("Page  1"), c.headings);
    EXPECT_EQ(printed("Total"), c.totals);
  }
}

// The state return is found too short only during the transfer, and by then no federal file may be
// left behind. The answer c passes the error on to the caller.
TEST_F(TransferProgram, ADamagedClientEndsInTheErrorWindow) {
  PriorFile("CA", "too short");
  EXPECT_EQ(Drive("OPEN GO F10 R"), "MAIN");
  EXPECT_EQ(TimesShown("Program: PRIOR"), 1);
  EXPECT_EQ(NewFiles(), "PRIOR.$$$") << "nothing of a client whose state return is damaged";
  EXPECT_EQ(ErrorOf([&] { Drive("OPEN GO F10 c"); }), kInputPastEnd);
}

TEST_F(TransferProgram, TheReportHas43ClientsOnItsFirstPageAnd44OnTheOthers) {
  std::vector<ClientTransfer> clients;
  for (int n = 1; n <= 88; ++n) clients.push_back({"", Repeat('N', 50), IntText(5'000'000 + n)});
  block.SetupFields.Set(4, "LPT2");
  PrintTransferReport(ctx, {kSource, kDestination}, clients);
  const std::vector<std::string> lines = LinesOf("C:\\LPT2.PRN");
  ASSERT_EQ(lines.size(), 134u);
  EXPECT_EQ(lines[54], Spaces(5) + Repeat('N', 43) + Spaces(21) + "43");
  EXPECT_EQ(lines[56], "    *********************** Continued on Next Page *********************");
  EXPECT_EQ(lines[57], "\f");
  EXPECT_THAT(lines[63], EndsWith("Page  2"));
  EXPECT_THAT(lines[113], EndsWith(" 87"));
  EXPECT_THAT(lines[129], EndsWith(" 88"));
  EXPECT_THAT(std::vector(lines.end() - 3, lines.end()),
              ElementsAre("     Total transferred...: 88", "", "\f"));
}

// A missing file is no error, and C.TMP stays until WorkFileC names it. The first round also
// removes 5000011I.BL2 but leaves 5000011I, which goes only when WorkFileA names it.
TEST_F(TransferProgram, DeletesWorkFilesWhetherOrNotTheOthersExist) {
  PutThisYears({"5000011I", "5000011I.BL2", "B.TMP", "C.TMP"});
  block.ClientBasePath = "DATA\\5000011I";
  block.WorkFileA = "DATA\\NONE.TMP";
  block.WorkFileB = "DATA\\B.TMP";
  DeleteWorkFileA(ctx);
  DeleteWorkFileB(ctx);
  DeleteWorkFileC(ctx);
  EXPECT_EQ(NewFiles(), "5000011I C.TMP");
  block.WorkFileA = "DATA\\5000011I";
  block.WorkFileC = "DATA\\C.TMP";
  DeleteWorkFileA(ctx);
  DeleteWorkFileC(ctx);
  EXPECT_THAT(NewFiles(), IsEmpty());
}

}  // namespace
}  // namespace tax95
