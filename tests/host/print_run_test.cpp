// The print selection and the proof printer, through the launcher.
#include <sstream>

#include "sample_run/sample_run.h"
#include "support/tmux.h"

namespace tax95 {
namespace {

using testing::HasSubstr;

// A client with two businesses and two casualties, and a master list of just a few forms.
struct PrintingClient : SampleRun {
  // The short master list keeps a full proof small enough to check to its end. Both forms with
  // copies read the same layout and data, so businesses and casualties share their two records.
  PrintingClient() {
    disk.WriteFile("I00prtS.dat",
                   "0\n5\n"
                   "1,1040,1,Form 1040,Return,0,1,0,1040,0,0,1,\n"
                   "2,C,1,Schedule C,Business,0,1,0,CEZ,1,1,1,Business\n"
                   "3,4684B,1,Form 4684,Casualties,0,1,0,ECHO,21,17,1,Event\n"
                   "4,BILLING,1,Bill,Invoice,0,4,0,BILL,0,0,1,\n"
                   "5,8582 WKS,1,Worksheets,Passive,0,3,0,8582 WKS,0,0,1,\n");
    // A record has 25 characters: ten fields of one character and D100 with the 15 that remain.
    disk.WriteFile("two.dat", "25,11\nX,1\nX,1\nX,1\nX,1\nX,1\nX,1\nX,1\nX,1\nX,1\nX,1\nD,100\n");
    // The 50 characters make two records. The 25 given to Bakery are the 15 of D100 in the first
    // record and the ten blank fields that open the second, where Studio follows.
    disk.WriteFile("two.rec", Spaces(10) + FitTo("Bakery", 25) + FitTo("Studio", 15));
  }

  // With "A" the whole list is printed without picking a form; with "S" the tests pick forms by
  // key. A1154 and A1155 make the first casualty personal and the second a business one.
  static std::string ClientBlock(const std::string& federal_choice) {
    return R"({"ClientBasePath": "C:\\TAX95\\DATA\\5000123I", "FilingStatus": 1,
        "ReturnFormType": 1, "D": {"1": "Sam", "2": "Sample"}, "A": {"1154": "P", "1155": "B"},
        "AuxTableA": {"1": "F"},
        "FormTable": {"1": {"LayoutFile": "two.dat", "DataFile": "two.rec"},
                      "21": {"LayoutFile": "two.dat", "DataFile": "two.rec"}},
        "PrintControl": {"1": {"FedChoice": ")" +
           federal_choice + R"("}}})";
  }
};

class Proof : public testing::Test, public PrintingClient {};

TEST_F(Proof, ListsEveryPageAndEndsAtTheBatchPrinter) {
  disk.WriteFile("proof.dat", "heading\n1040,FALDRIN1,2\nECHO,ECHO,1\n");
  // The script keeps a copy of the block it was handed, then becomes FALDRIN1, found beside the
  // real file that the tax95 link leads to. It fills no field for this code but hands the block
  // back, so the proof can go on.
  InstallScript("ECHO", R"(cp "$TAX95_BLOCK" seen.json
                           launcher=$(readlink -f "${0%/*}/tax95")
                           exec "${launcher%/*}/FALDRIN1")");
  // Three worksheet files lie ready, but only the second belongs in the proof. The first is stale
  // and the third was not chosen, and the match on the proof's ending would show either one there.
  disk.WriteFile("DATA\\5000123I.sp1", "left by an earlier run\r\n");
  disk.WriteFile("DATA\\5000123I.sp3", "Worksheet 1   \r\n\f  Worksheet 2\r\n");
  disk.WriteFile("DATA\\5000123I.SP4", "not chosen\r\n");
  Write("keys", "2\n");
  const RunResult run = Tax95("IYEB --keys keys --proof proof.txt", ClientBlock("A"));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "next: BATCH\n");

  const std::string proof = Read("proof.txt");
  // The dots beside the form code stand for brackets, which would need escaping in a regular
  // expression. At least one numbered field must be filled on page 1.
  EXPECT_THAT(proof,
              testing::ContainsRegex("^== Form 1040 .1040., copy 1, page 1\n( +[0-9]+: .*\n)+"
                                     "\n== Form 1040 .1040., copy 1, page 2\n"));
  // Blanks at the end of a worksheet line are dropped, those at its start are kept, and the form
  // feed gets a line of its own.
  EXPECT_THAT(proof,
              testing::EndsWith("== Schedule C (CEZ), copy 1, page 1: no field filled\n\n"
                                "== Schedule C (CEZ), copy 2, page 1: no field filled\n\n"
                                "== Form 4684 (ECHO), copy 1, page 1: no field filled\n\n"
                                "== Bill (BILL), copy 1, page 1: no field filled\n\n"
                                "== Worksheets (8582 WKS), copy 1, page 1: no field filled\n\n"
                                "== Form 8582 worksheets\nWorksheet 1\n\f\n  Worksheet 2\n\n"));
  const Block seen = ReadBlock("seen.json");
  EXPECT_EQ(seen.CopyOffset, 2) << "the first business casualty is the second event";
  EXPECT_EQ(TrimRight(seen.D(100)), "Studio");
  EXPECT_EQ(seen.OutputChannel(1).PageNo, 1);
}

TEST_F(Proof, EachBusinessGetsScheduleCOrScheduleCEZ) {
  // The sample's full list replaces the five rows of the constructor, because this test needs
  // Schedule C and Schedule C-EZ as separate forms.
  disk.WriteFile("I00prtS.dat", disk.ReadFile("I00prt.dat"));
  Write("short.json", R"({"AuxTableA": {"1": "", "157": "F"}, "PrintWordD": -1})");
  Write("keys", "c\nSpace\nSpace\nEsc\nSpace\nDown\nSpace\nF10\n");
  const RunResult run =
      Tax95("IYEB --keys keys --proof proof.txt --block short.json", ClientBlock("S"));
  EXPECT_EQ(run.out, "next: BATCH\n");

  std::vector<std::string> pages;
  std::istringstream proof(Read("proof.txt"));
  for (std::string line; std::getline(proof, line);) {
    // Only the page headings are compared, so the test fixes which pages come and in what order,
    // not what is on them.
    if (line.starts_with("== ")) pages.push_back(line);
  }
  EXPECT_THAT(pages, testing::ElementsAre("== Schedule C (SCHC), copy 1, page 1",
                                          "== Schedule C (SCHC), copy 1, page 2: nothing to print",
                                          "== Schedule C-EZ (CEZ), copy 2, page 1"));
}

class PrintInTerminal : public TmuxTest, public PrintingClient {};

TEST_F(PrintInTerminal, APreparerChoosesFormsPrinterAndFonts) {
  // Port 2 is tied to a file here and LPT2 is chosen on the screen below, so the fonts that are
  // sent end up in fonts.prn.
  Start(Command("IYEB --lpt 2=fonts.prn --out out.json", ClientBlock("S")));
  ASSERT_TRUE(Shows("Federal Forms"));
  Press({"c", "Space"});
  ASSERT_TRUE(Shows("Business # 2 - Studio"));
  // Down passes over the first business, so Space marks only the second, as the selection read
  // back at the end confirms.
  Press({"Down", "Space", "F10"});
  ASSERT_TRUE(Shows("1. Printer"));
  Press({"Enter", "M-c", "Tab", "2", "M-h"});
  ASSERT_TRUE(Shows("Printers and Soft Fonts"));
  Press({"Escape", "F10", "M-d"});
  ASSERT_TRUE(Shows("LPT2"));
  Press({"F10"});
  ASSERT_TRUE(Shows("Press any key to begin printing."));
  Press({"Enter"});
  ASSERT_TRUE(Shows("next: TIBROLAN\nexit=0"));

  EXPECT_THAT(Read("fonts.prn"), HasSubstr("stands in for a soft font"));
  const Block block = ReadBlock();
  EXPECT_EQ(TrimRight(block.PrintList(1).Code), "C");
  EXPECT_EQ(block.PrintMenuText(1), "\x20") << "the second copy alone";
}

}  // namespace
}  // namespace tax95
