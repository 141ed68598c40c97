// FALDRIN7 as the form printers start it, on the worksheets of the short forms and Form 1040NR,
// which a print run of the sample client, a Form 1040, does not reach.
#include "platform/number_text.h"
#include "sample_run/sample_run.h"

namespace tax95 {
namespace {

struct WorksheetPage {
  std::string code;
  std::string entries;  // the return's own cells, as the block file gives them
  int field;            // one field that the page fills from them
  std::string text;
};

std::string PageBlock(const WorksheetPage& page) {
  return "{" + page.entries + R"(, "FormCode": ")" + page.code +
         R"(", "PageNumber": 1, "CopyOffset": 1, "StmtRefText": "See Stmt",
  "ReturnOptions": {"1": 40},
  "FieldText": {"bounds": [0, 120]}, "FieldAttr": {"bounds": [0, 120]},
  "FieldWidth": {"bounds": [0, 120]},
  "OutputChannel": {"1": {"FileName": "STMT.TXT", "LineWidth": 74, "PageNo": 1}}})";
}

class WorksheetLoader : public testing::Test, public SampleRun {};

TEST_F(WorksheetLoader, FillsTheShortFormsWorksheetsAndHandsBackToTheFormPrinter) {
  const WorksheetPage pages[] = {
      // 30% of 1,000 is 300, but 700 less 500 leaves 200, which is the deduction.
      {"WSA3B",
       R"("FilingStatus": 1, "C": {"141": "1000", "143": "700"}, "Amounts": {"396": "500"})", 6,
       "200"},
      // Each employer's withholding counts up to 3,794.40: 3,794.40 + 100 is 100 too much.
      {"WSA4B",
       R"("FilingStatus": 1, "D": {"332": "Mill", "333": "Shop"}, "B": {"223": "4000", "227": "100"})",
       6, "100"},
      // A dependent's standard deduction is at least 650.
      {"WSB1B",
       R"("FilingStatus": 1, "A": {"5": "Y", "3": "Y"}, "Amounts": {"8": "-300", "37": "1"})", 4,
       "650"},
      // On Form 1040EZ: the joint standard deduction of 6,550, below earned income of 7,000, and
      // one exemption of 2,500.
      {"WSB1C", R"("FilingStatus": 2, "A": {"10": "Y"}, "Amounts": {"3": "7000"})", 8, "9050"},
      {"WSB2B", R"("FilingStatus": 3, "Amounts": {"36": "80000", "48": "15000"})", 3, "80000"},
      // (40,000 - 33,750) x 26% = 1,625.
      {"WSA6B", R"("FilingStatus": 1, "Amounts": {"36": "40000", "48": "5000", "661": "480"})", 4,
       "1625"},
  };
  for (const WorksheetPage& page : pages) {
    SCOPED_TRACE(page.code);
    const RunResult run = Tax95("FALDRIN7 --out out.json", PageBlock(page));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "next: TIBROLAN\n");
    EXPECT_EQ(ReadBlock().FieldText(page.field), page.text);
  }
}

// On a return without their entries these fill nothing; the first two print as the form printer
// filled them.
TEST_F(WorksheetLoader, HandsBackTheOtherWorksheetsOfTheShortForms) {
  for (const char* code : {"WSA2B", "WSA7B", "WSA5A", "WSA5B", "WSB4B"}) {
    SCOPED_TRACE(code);
    const RunResult run = Tax95("FALDRIN7 --out out.json",
                                PageBlock({.code = code, .entries = R"("FilingStatus": 1)"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "next: TIBROLAN\n");
  }
}

}  // namespace
}  // namespace tax95
