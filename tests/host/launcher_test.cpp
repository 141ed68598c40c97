/*
 * Runs the launcher as a user would, with a start block in JSON, and checks the four things a run
 * leaves: its output, its error line, its exit status and out.json. DEMO and small shell scripts
 * take the place of the programs that a chain hands over to, so a test can decide what each
 * neighbour does. Plain tests feed keys from a file, while the terminal tests drive the same
 * commands through tmux and read the screen. Both kinds share a fixture whose destructor checks
 * that the run has emptied its temporary folder. Tests that refuse bad input compare the
 * installation's files before and after.
 */
#include <csignal>
#include <filesystem>
#include <map>

#include "host/host_files.h"
#include "sample_run/sample_run.h"
#include "support/tmux.h"

namespace tax95 {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct DemoRun : SampleRun {
  DemoRun() { InstallTool("DEMO", "hand_over_demo"); }
  // This runs at the end of each test of both fixtures, so a test that checks only output also
  // fails if its folder stays behind. The base class is destroyed after this body, so the path is
  // still valid here.
  ~DemoRun() {
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path())) << "a run left its folder";
  }
};

class Launcher : public testing::Test, public DemoRun {};

// The blocks are laid over one another: ClientId from the start block replaces "first", while the
// bounds of FieldBuf, given in first.json alone, survive. The program name is accepted in lower
// case and with its extension. Reaching a program that is not installed is a normal end, with
// status 0 and its name on the output.
TEST_F(Launcher, FollowsTheChainToTheFirstMissingNeighbour) {
  Write("first.json",
        R"({"ClientId": "first", "FilingStatus": 1, "FieldBuf": {"bounds": [2, 3]}})");
  const RunResult run = Tax95("zorva1.exe --block first.json --out out.json",
                              R"({"ClientId": "\u0001é ", "CalcFlags": {"1": -1, "11": -1},
                                  "PersonAmounts": {"110": "12.5"}})");
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "next: ZORVA\n");
  const Block block = ReadBlock();
  EXPECT_EQ(block.PersonAmounts(184), 12.5_amt) << "pass 11 totals the taxpayer's shares";
  EXPECT_EQ(block.TaxYear, "95");
  // The JSON is UTF-8 but the block holds one byte for each character, so é becomes 0x82 of code
  // page 437. The control character and the blank at the end must survive too.
  EXPECT_EQ(block.ClientId, "\x01\x82 ");
  EXPECT_EQ(block.FieldBuf.bounds(), (Bounds{2, 3}));
}

// In this table status 1 goes with a line that begins with the program's name, and status 2 with a
// line from tax95 itself, which refused the run.
TEST_F(Launcher, FailuresGiveOneLineAndNoResult) {
  Write("bad.keys", "a\nEscape\n");
  // The script's own status 2 is told in words and the launcher ends with 1, which keeps it apart
  // from a refusal.
  InstallScript("BATCH", "exit 2");
  struct Case {
    // The arguments come before the added --out, the block is the text of start.json, and the line
    // is all that may appear on the error output, less its line end.
    std::string arguments, block;
    int status;
    std::string line;
  };
  const Case cases[] = {
      {"DEMO",
       R"({"FormCode": "layout", "FormIdx": 1, "FormTable": {"1": {"LayoutFile": "No.dat"}}})", 1,
       "DEMO: error 53, File not found: No.dat"},
      {"DEMO", R"({"FormCode": "layout", "FormTable": {"0": {"LayoutFile": "..\\..\\x"}}})", 2,
       R"(tax95: start.json: FormTable(0).LayoutFile: must be a path without "*", "?" or a ".." part)"},
      {"DEMO", R"({"FormCode": "overflow", "MenuCode": 32767})", 1,
       "DEMO: error 6, Overflow: MenuCode"},
      {"DEMO", R"({"StateText": "../tax95"})", 1, "DEMO: error 64, Bad file name: ../tax95"},
      {"DEMO",
       R"({"OpenFiles": {"bounds": [1, 1], "1": {"Path": "X", "Mode": "R", "RecordLength": 2000000000}}})",
       1, "DEMO: error 59, Bad record length: X"},
      {"BATCH", "{}", 1, "BATCH: ended with status 2"},
      {"DEMO", R"({"Wages": 1})", 2, "tax95: start.json: Wages: unknown item"},
      {"DEMO --block no.json", "{}", 2, "tax95: no.json: No such file or directory"},
      {"DEMO --keys bad.keys", "{}", 2, "tax95: bad.keys: line 2: unknown key \"Escape\""},
      {"DEMO --drive D=nowhere", "{}", 2, "tax95: nowhere: no such folder"},
      {"DEMO --lpt X=file", "{}", 2,
       "tax95: --lpt X=file: must be N=FILE with a port from 1 to 9 for N"},
      {"DEMO --client 50001230", "{}", 2,
       "tax95: --client 50001230: must end in the letter of its return type"},
      {"ZORVAX", "{}", 2, "tax95: ZORVAX: no such program"},
      {"", "{}", 2, "tax95: PROGRAM is required"},
  };
  for (const Case& failure : cases) {
    const RunResult run = Tax95(failure.arguments + " --out out.json", failure.block);
    EXPECT_EQ(run.err, failure.line + "\n");
    EXPECT_EQ(run.status, failure.status) << failure.line;
    EXPECT_EQ(run.out, "");
    // The folder is shared by all cases, so a result left by one would fail the later ones as
    // well.
    EXPECT_FALSE(Has("out.json"));
  }
}

// Every file below `folder`, by its path within it.
std::map<std::string, std::string> FilesUnder(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    files[std::filesystem::relative(entry.path(), folder)] = ReadHostFile(entry.path());
  }
  // The start block is written anew with each run's JSON, so it would show up as a change every
  // time.
  files.erase("start.json");
  return files;
}

// Names the files that were removed or altered, then those that were added. A renamed file
// therefore appears twice, under its old name and its new one.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : before) {
    if (!after.contains(name) || after.at(name) != bytes) names.push_back(name);
  }
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name)) names.push_back(name);
  }
  return names;
}

// The passes delete the client's files by names built on these items.
TEST_F(Launcher, ADamagedNameInTheBlockIsRefusedBeforeAnyFileIsTouched) {
  const std::string path = R"(must be a path without "*", "?" or a ".." part)";
  const std::pair<std::string, std::string> cases[] = {
      {R"({"ClientBasePath": "C:\\TAX95\\DATA\\5000123I.*"})", "ClientBasePath: " + path},
      {R"({"ClientBasePath": "C:\\TAX95\\DATA\\*.*"})", "ClientBasePath: " + path},
      {R"({"ClientBasePath": "I\\..\\*.*"})", "ClientBasePath: " + path},
      {R"({"ClientBasePath": "DATA\\..\\PREP"})", "ClientBasePath: " + path},
      {R"({"TaxYear": "9?"})", "TaxYear: must be two digits"},
      {R"({"TaxYear": "*"})", "TaxYear: must be two digits"},
      {R"({"TaxYear": "9\\..\\*"})", "TaxYear: must be two digits"},
      {R"({"DeprFileName": "C:\\TAX95\\DATA\\5000123I.*"})", "DeprFileName: " + path},
  };
  // One snapshot serves all 24 runs, three programs with eight blocks each. Damage done by an
  // early run stays visible in every later comparison.
  const std::map<std::string, std::string> before = FilesUnder(root.path());
  for (const std::string program : {"TREVONDS", "BUNDORE", "ZORVA1"}) {
    for (const auto& [json, line] : cases) {
      const RunResult run = Tax95(program + " --client 5000123I --out out.json", json);
      EXPECT_EQ(run.err, "tax95: start.json: " + line + "\n");
      EXPECT_EQ(run.status, 2) << program << " " << json;
      EXPECT_EQ(run.out, "");
      EXPECT_THAT(Changed(before, FilesUnder(root.path())), testing::IsEmpty())
          << program << " " << json;
    }
  }
}

// The first run leaves a good out.json, and the second fails only when it comes to write its own.
// The message names the file that was asked for, not the neighbour that blocks the way, and no
// "next:" line may appear, since a caller would take it for success.
TEST_F(Launcher, AResultThatCannotBeWrittenLeavesTheEarlierOneWhole) {
  ASSERT_EQ(Tax95("DEMO --out out.json", R"({"StateText": "MAIN", "ClientId": "earlier"})").out,
            "next: MAIN\n");
  const std::string earlier = Read("out.json");
  // The new result is written beside the old one, where a folder now stands in its way.
  std::filesystem::create_directory(PathOf(".out.json.new"));

  const RunResult run =
      Tax95("DEMO --out out.json", R"({"StateText": "MAIN", "ClientId": "later"})");
  EXPECT_EQ(run.err, "tax95: out.json: Is a directory\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "") << "the run has failed";
  EXPECT_EQ(Read("out.json"), earlier);
}

// The drive letter is given in lower case and still works. The file for port 2 already has text,
// so "earlier printed" shows that printing adds to the end and does not start the file again.
TEST_F(Launcher, OpenFilesKeepTheirNumbersAndPositions) {
  Write("in.txt", "abcdef");
  Write("port", "earlier ");
  const RunResult run = Tax95("DEMO --drive d=TAX94 --lpt 2=port", R"({"FormCode": "files"})");
  ASSERT_EQ(run.err, "");
  EXPECT_EQ(Read("TAX94/OUT.TXT"), "ab-cd");
  EXPECT_EQ(Read("port"), "earlier printed");
}

TEST_F(Launcher, KeysAndTheScreenGoOnFromProgramToProgram) {
  Write("keys", "a\nb\nc\n");
  ASSERT_EQ(
      Tax95("DEMO --keys keys --screens screens --out out.json", R"({"FormCode": "keys"})").err,
      "");
  // The keys a and b stand in the text in the order of the file, so the hand-over neither lost nor
  // repeated one.
  EXPECT_EQ(ReadBlock().StatusText, "a!b");

  // Builds the expected dump of 25 rows of 80 columns. The first row is 7 columns of text and 73
  // blanks; its box character takes one column but three bytes in UTF-8. Rows 3 to 25 are blank.
  const auto screen = [](std::string_view second_row) {
    std::string text = "╔ First" + Spaces(73) + "\n" + FitTo(second_row, 80) + "\n";
    for (int row = 3; row <= 25; ++row) text += Spaces(80) + "\n";
    return text;
  };
  // The first row is still there in the later dumps, which shows that the next program goes on
  // with the screen it was handed.
  EXPECT_EQ(Read("screens"),
            screen("") + "--\n" + screen("Second") + "--\n" + screen("Second") + "--\n");

  // With neither a key file nor a terminal the program cannot wait, so it fails and shows the
  // screen it had reached below the message.
  const RunResult keyless = Tax95("DEMO", R"({"FormCode": "keys"})");
  EXPECT_EQ(keyless.status, 1);
  EXPECT_EQ(keyless.err, "DEMO: a key is awaited and none can come\n" + screen(""));
}

TEST_F(Launcher, AnInstalledNeighbourWorksOnTheBlockFileAndHandsOver) {
  // The sed pattern needs the block file to write the item as "MenuCode": 0 with one blank. The
  // stat line prints the mode of the folder that holds the block, so the 700 expected below means
  // that only its owner can enter it. The last line replaces the shell with DEMO from the same
  // folder, which turns "Batch.Exe" into the name BATCH.
  InstallScript("ZORVA2", R"(sed -i 's/"MenuCode": 0/"MenuCode": 7/' "$TAX95_BLOCK"
                             stat -c %a "${TAX95_BLOCK%/*}"
                             exec "${0%/*}/DEMO")");
  const RunResult run =
      Tax95("ZORVA1 --out out.json", R"({"CalcFlags": {"2": -1}, "StateText": "Batch.Exe"})");
  EXPECT_EQ(run.out, "700\nnext: BATCH\n");
  EXPECT_EQ(ReadBlock().MenuCode, 7);
}

TEST_F(Launcher, ASignalEndsTheProgramAndRemovesTheFolder) {
  // The script signals the process that started it and then sleeps for far longer than a test
  // should take, so the run ends promptly only if the launcher acts on the signal. With SIGTERM at
  // 15 the status is 143.
  InstallScript("MAIN", "kill -TERM $PPID; exec sleep 1000");
  EXPECT_EQ(Tax95("MAIN --out out.json").status, 128 + SIGTERM);
  EXPECT_FALSE(Has("out.json"));
}

// Bases are destroyed in reverse order, so the check for an empty folder comes before the
// destructor of TmuxTest. Each test must therefore wait until its program has ended.
class LauncherInTerminal : public TmuxTest, public DemoRun {};

TEST_F(LauncherInTerminal, TheScreenStaysAcrossAHandOver) {
  Start(Command("DEMO --screens screens --out out.json", R"({"FormCode": "keys"})"));
  ASSERT_TRUE(Shows("╔ First"));
  Press({"a"});
  ASSERT_TRUE(Shows("Second"));
  EXPECT_THAT(Screen(), StartsWith("╔ First"));
  Press({"b"});
  // The files read below are complete only once the exit status is on the screen.
  ASSERT_TRUE(Shows("exit=0"));
  EXPECT_THAT(Screen(), HasSubstr("next: MAIN"));
  EXPECT_EQ(ReadBlock().StatusText, "a!b");
  EXPECT_THAT(Read("screens"), HasSubstr("Second"));
}

TEST_F(LauncherInTerminal, CtrlCGivesTheTerminalBackAndRemovesTheFolder) {
  // The word printed first lies on the ordinary screen. Seeing it at the top again at the end
  // shows that the program's own screen has been taken away.
  Start("echo before; " + CheckingModes(Command("IYEB --client 5000123I --out out.json")));
  ASSERT_TRUE(Shows("Federal Forms"));
  // While the program runs the folder must be in use; otherwise finding it empty at the end would
  // prove nothing.
  EXPECT_FALSE(std::filesystem::is_empty(temporary.path()));
  Press({"C-c"});
  // Status 130 is 128 plus 2, the number of SIGINT.
  ASSERT_TRUE(Shows("status 130\nrestored"));
  EXPECT_THAT(Screen(), StartsWith("before"));
  EXPECT_FALSE(Has("out.json"));
}

// The first three have an error window, which must not try to show this.
TEST_F(LauncherInTerminal, EveryFullScreenProgramRefusesASmallTerminal) {
  // Semicolons join the five commands, so a refusal, which ends in status 1, does not stop the
  // next one. The whole text is matched at once and thus also fixes the order and rules out stray
  // output between the programs.
  std::string commands, expected;
  for (const std::string program : {"PRIOR", "IYEB", "MORVEL", "HOSKARN2", "HOSKARN3"}) {
    commands += CheckingModes(Command(program + " --client 5000123I")) + "; ";
    expected += program + ": the terminal is 79 x 25; it must be at least 80 x 25\n";
    expected += "status 1\nrestored\n";
  }
  // The terminal is one column too narrow and exactly high enough, the nearest size that must be
  // refused.
  Start(commands + "true", 79, 25);
  EXPECT_TRUE(Shows(expected));
}

}  // namespace
}  // namespace tax95
