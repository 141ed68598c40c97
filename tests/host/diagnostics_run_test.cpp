// MORVEL with the sample installation's rules, messages and screen.
#include "diagnostics/definitions.h"
#include "platform/number_text.h"
#include "sample_run/sample_run.h"
#include "shared/field_store.h"
#include "shared/formatting.h"
#include "shared/help_reader.h"
#include "support/tmux.h"

namespace tax95 {
namespace {

using testing::HasSubstr;

// A couple with a child and one W-2. The business and the rental are in files of their own.
const std::string kCorrectReturn = R"({
    "FilingStatus": 2, "ClientBasePath": "C:\\TAX95\\SMITH", "Amounts": {"22": "40000"},
    "FormTable": {"1": {"DataFile": "SMITH.C"}, "2": {"DataFile": "SMITH.E"}},
    "B": {"1": "IL", "4": "1", "222": "40000", "223": "2480", "224": "580"},
    "C": {"1": "031560", "2": "070462", "4": "050590", "2587": "40000", "2588": "40000",
          "2589": "4200"},
    "D": {"1": "Ann", "2": "Smith", "3": "000000001", "4": "Bob", "6": "000000002", "8": "60000",
          "12": "000000003", "13": "Son", "332": "Acme"},
    "E": {"4": "Cy"}, "G": {"1": "Anytown"}})";

// The "1" opens the diagnostics view, the first Esc leaves it and the second leaves the menu,
// which hands over to INPUT. DIAGS.RPT exists only when there is a finding, so its absence is the
// proof here. When the check fails, the report's own text becomes the failure message.
TEST(SampleDiagnostics, ACorrectReturnHasNoFindings) {
  SampleRun run;
  // Each inner list of cells is one copy of the form. The file names must match the DataFile
  // entries of FormTable in kCorrectReturn, and the names and figures given here keep the two
  // forms free of findings.
  run.WriteForm(form::kScheduleC, "SMITH.C", {{{"E142", "Piano lessons"}, {"C2041", "900"}}});
  run.WriteForm(form::kScheduleE, "SMITH.E",
                {{{"G52", "Duplex"}, {"C2373", "6000"}, {"C541", "2000"}}});
  ItemListWriter lists;
  lists.Append(kInterestList, {})
      .Set(interest_item::kPayer, "Bank")
      .Set(interest_item::kAmount, "9");
  lists.Write(run.disk, FederalListFiles("SMITH"));
  run.Write("keys", "1\nEsc\nEsc\n");

  const RunResult result = run.Tax95("MORVEL --keys keys --screens screens", kCorrectReturn);
  EXPECT_EQ(result.out, "next: INPUT\n");
  EXPECT_THAT(run.Read("screens"), HasSubstr("Alt-P:Print"));
  EXPECT_FALSE(run.disk.FileExists("DIAGS.RPT")) << run.disk.ReadFile("DIAGS.RPT");
}

// The rows of a block run once for each copy of its form, under the copy's own title.
TEST(SampleDiagnostics, ABusinessCasualtyNamesTheUseOfEachProperty) {
  // Two copies of one form differ in a single answer. Copy 1 has A1164 and copy 2 lacks it, so the
  // report must hold a block for #2 and none for #1.
  SampleRun run;
  const Cells truck{{"F25", "Truck"},
                    {"C2778", "060195"},
                    {"C2779", "010190"},
                    {"C2780", "9000"},
                    {"C2782", "4000"}};
  Cells used = truck;
  used["A1164"] = "T";
  run.WriteForm(form::k4684, "SMITH.46", {used, truck});
  std::string casualties = kCorrectReturn;
  // The text searched for is 14 characters long, so entry 21 lands just inside the brace of
  // FormTable. The comma at its end keeps the JSON valid before entry "1".
  casualties.insert(casualties.find("\"FormTable\": {") + 14,
                    R"("21": {"DataFile": "SMITH.46"}, )");
  // Position 1 is just after the opening brace of the whole object. kCorrectReturn has no "A"
  // item, so this adds one without repeating a key.
  casualties.insert(1, R"("A": {"1154": "B", "1155": "B"}, )");
  run.Write("keys", "1\nEsc\nEsc\n");

  EXPECT_EQ(run.Tax95("MORVEL --keys keys", casualties).out, "next: INPUT\n");
  const std::string report = run.disk.ReadFile("DIAGS.RPT");
  EXPECT_THAT(report, testing::Not(HasSubstr("FORM 4684 - #1")));
  EXPECT_THAT(report, HasSubstr("FORM 4684 - #2"));
  EXPECT_THAT(report, HasSubstr("* A business property does not say whether it was used in a"));
}

TEST(SampleDiagnostics, EveryRowHasAMessage) {
  SampleRun run;
  HelpReader reader(run.disk);
  for (const DiagnosticDefinition& row : LoadDiagDefinitions(run.disk, "95")) {
    // The number is padded to three digits, so row 7 looks up DIAGS007. An empty body counts as a
    // missing message, and the key is printed to show which row lacks it.
    const std::string key = "DIAGS" + PadLeft(IntText(row.id), 3, '0');
    EXPECT_FALSE(ReadHelpText(reader, "IDIAG.HLP", key).body.empty()) << key;
  }
}

using DiagnosticsTerminalTest = TmuxTest;

TEST_F(DiagnosticsTerminalTest, ChecksScrollsAndPrints) {
  SampleRun run;
  // The two empty copies put the business with the loss third, which is why the printed heading
  // must say #3.
  run.WriteForm(form::kScheduleC, "SMITH.C", {{}, {}, {{"E142", "Kennel"}, {"C2062", "900"}}});
  Start(run.Command("MORVEL", kCorrectReturn));
  // Each key is sent only after the text of the screen that takes it has appeared. A key sent
  // sooner could reach the screen before it.
  ASSERT_TRUE(Shows("1. View the diagnostics"));
  Press({"Enter"});
  ASSERT_TRUE(Shows("1995 1040 DIAGNOSTICS"));
  Press({"NPage"});
  ASSERT_TRUE(Shows("* This business has a loss"));
  Press({"M-p"});
  ASSERT_TRUE(Shows("PRINTING CHECKLIST"));
  Press({"Enter"});
  ASSERT_TRUE(Shows("1995 1040 DIAGNOSTICS"));
  Press({"Escape"});
  ASSERT_TRUE(Shows("2. Print the diagnostics"));
  Press({"Escape"});
  ASSERT_TRUE(Shows("next: INPUT"));
  // The printout is read only after "next: INPUT" has shown that the program is done.
  EXPECT_THAT(run.Read("LPT1.PRN"), HasSubstr("Diagnostic messages for Ann & Bob Smith"));
  EXPECT_THAT(run.Read("LPT1.PRN"), HasSubstr("SCHEDULE C - #3"));
}

}  // namespace
}  // namespace tax95
