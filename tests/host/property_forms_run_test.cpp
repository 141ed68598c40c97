// FALDRIN5 started on its own, as the form printer starts it once for each page.
#include "sample_run/sample_run.h"
#include "shared/field_store.h"

namespace tax95 {
namespace {

using testing::HasSubstr;

// A truck sold at a loss goes to Part I of Form 4797. A barn sold at a gain is Section 1250
// property, whose recapture is figured on page 2 from its record in the detail file.
constexpr std::string_view kSales = R"({
    "StmtRefText": "See Stmt", "FormTable": {"11": {"DataFile": "C:\\TAX95\\SALES.47D"}},
    "B": {"126": "31", "127": "50"}, "D": {"119": "Old truck", "120": "Barn"},
    "C": {"646": "010190", "647": "060195", "648": "900", "649": "500", "650": "2000",
          "651": "010180", "652": "060195", "653": "9000", "654": "5000", "655": "8000"},
    "Amounts": {"445": "1"},
    "OutputChannel": {"1": {"FileName": "STMT.TXT", "LineWidth": 74, "PageNo": 1},
                      "2": {"FileName": "DEPR.TXT", "LineWidth": 74, "PageNo": 1}}})";

std::string PageBlock(std::string_view code, int copy) {
  return R"({"FormCode": ")" + std::string(code) + R"(", "PageNumber": 1, "CopyOffset": )" +
         std::to_string(copy) + "}";
}

TEST(PropertyForms, EachPageIsFilledThroughTheLauncher) {
  SampleRun run;
  run.Write("sales.json", kSales);
  Block detail = run.ReadBlock("TAX95/block.json");
  const FormLayout layout =
      ReadFormLayout(run.disk, detail.FormTable(form::k4797Detail).LayoutFile);
  const std::string blank = layout.ToRecord(detail);
  detail.C.Set(2570, "1000");  // depreciation beyond straight line
  run.disk.WriteFile("SALES.47D", blank + layout.ToRecord(detail));

  // By hand: the truck loses 900 + 500 - 2000 = 600. The barn gains 9000 - 8000 + 5000 = 6000, of
  // which the 1000 beyond straight line is recaptured in full.
  const struct {
    std::string_view code;
    int copy;
    std::vector<std::pair<int, std::string>> fields;
  } pages[] = {
      {"4797A", 1, {{4, "Old truck      "}, {7, "900    "}, {8, "500"}, {10, "600"}, {12, ""}}},
      {"4797B",
       1,
       {{3, "Barn           "},
        {15, "9000"},
        {27, "3000"},
        {31, "6000"},
        {43, "1000"},
        {51, "5000"},
        {67, "1000"}}},
      {"4562A", 1, {{2, "Sec. 179 Summary Sheet"}}},
      {"4562",
       2,
       {{2, "Sch. E - Duplex" + std::string(26, ' ')}, {74, "6000"}}},  // name at full width
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.code);
    const RunResult result =
        run.Tax95("FALDRIN5 --client 5000123I --block sales.json --out out.json",
                  PageBlock(page.code, page.copy));
    ASSERT_EQ(result.err, "");
    EXPECT_EQ(result.out, "next: TIBROLAN\n");
    const Block filled = run.ReadBlock();
    for (const auto& [field, text] : page.fields) EXPECT_EQ(filled.FieldText(field), text) << field;
  }

  ASSERT_EQ(run.Tax95("FALDRIN5 --client 5000123I --block sales.json", PageBlock("DEPRE", 1)).err,
            "");
  const std::string schedules = run.Read("TAX95/DEPR.TXT");
  EXPECT_THAT(schedules, HasSubstr("Form 4562 Asset Listing, Schedule C - Sample Cabinet Shop"));
  EXPECT_THAT(schedules, HasSubstr("Form 4562 Asset Listing, Schedule E - Duplex"));
}

}  // namespace
}  // namespace tax95
