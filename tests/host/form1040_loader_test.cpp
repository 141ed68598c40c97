// FALDRIN1 as the form printers start it: one page of each of its forms, then the hand-back.
#include "platform/number_text.h"
#include "sample_run/sample_run.h"

namespace tax95 {
namespace {

struct LoadedPage {
  std::string code;
  int page;
  bool state_form;
  int field;  // one field that the page fills from the small return below
  std::string text;
};

// A single filer of 70 who is nobody's dependent, with a few entries for the later forms.
constexpr std::string_view kReturn = R"(
  "FilingStatus": 1, "ReturnFormType": 1, "TaxMethod": 7, "ReturnOptions": {"1": 70},
  "A": {"5": "N", "10": "N", "179": "Y", "246": "Y"}, "C": {"579": "500"},
  "SetupFields": {"62": "Pat Preparer"},
  "Amounts": {"187": "30", "664": "1200"})";

std::string PageBlock(const LoadedPage& page) {
  return "{" + std::string(kReturn) + R"(, "FormCode": ")" + page.code + R"(", "PageNumber": )" +
         IntText(page.page) +
         R"(, "CopyOffset": 1, "StmtRefText": "See Stmt",
  "FormMasterIdx": 1, "FormMaster": {"bounds": [0, 1], "1": {"StateFlag": )" +
         (page.state_form ? "-1" : "0") + R"(}},
  "FieldText": {"bounds": [0, 120]}, "FieldAttr": {"bounds": [0, 120]},
  "FieldWidth": {"bounds": [0, 120], "5": 20},
  "OutputChannel": {"1": {"FileName": "STMT.TXT", "LineWidth": 74, "PageNo": 1},
                    "9": {"FileName": "STATE.TXT", "LineWidth": 74, "PageNo": 1}}})";
}

class Form1040Loader : public testing::Test, public SampleRun {};

TEST_F(Form1040Loader, FillsAPageOfEachFormAndHandsBackToItsPrinter) {
  const LoadedPage pages[] = {
      {"1040", 1, false, 15, "X"},  // single
      {"1040", 2, true, 4, "X"},    // 65 or older
      {"A", 1, false, 12, "X"},
      {"A", 2, true, 16, "X"},  // tax from Form 8615
      {"BCVR", 1, false, 5, "Pat Preparer"},
      {"CVR", 1, true, 5, "    Pat Preparer"},
      {"X", 1, false, 1, "95"},
      {"X", 2, true, 49, "X"},
      {"EZ", 1, false, 20, "6400"},
      {"A1", 1, true, 31, "Less: Nominee Distributions"},
      {"A2", 1, false, 22, "PYE       1,200"},
      {"A2", 2, true, 6, "500    "},
      {"A3", 1, false, 3, "X"},  // 65 or older, not married
  };
  for (const LoadedPage& page : pages) {
    SCOPED_TRACE(page.code + ", page " + IntText(page.page));
    const RunResult run = Tax95("FALDRIN1 --out out.json", PageBlock(page));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, page.state_form ? "next: KURDELO\n" : "next: TIBROLAN\n");
    EXPECT_EQ(ReadBlock().FieldText(page.field), page.text);
  }
}

}  // namespace
}  // namespace tax95
