// The sample client from end to end. install/clients/README.md works the figures out by hand.
#include <filesystem>
#include <regex>

#include "platform/text_file.h"
#include "sample_run/sample_run.h"
#include "shared/form_selection.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Each match gives its first capture group, in the order found, so every pattern passed in must
// have one.
std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
  // The token iterators keep a pointer to the expression, so it has to be a named object that
  // outlives them.
  const std::regex expression(pattern);
  return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
}

class SampleClient : public testing::Test, public SampleRun {
 protected:
  // Leaves return.json for the printing runs. A failed assertion returns from here alone, not from
  // the calling test.
  void Calculate() {
    ASSERT_EQ(Tax95("ZORVA1 --client 5000123I --out return.json "
                    "--block TAX95/SAMPLE/calculate-everything.json "
                    "--block TAX95/SAMPLE/amounts-of-outside-passes.json")
                  .out,
              "next: ZORVA\n");
  }
};

TEST_F(SampleClient, GoesFromLastYearToACheckedReturn) {
  const RunResult run = MakeRun();
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, testing::ContainsRegex("Refund +973\n"));

  const Block block = ReadBlock("run/return.json");
  const std::pair<int, int> amounts[] = {{270, 2'500}, {1735, 125'600}, {1797, 12'200},
                                         {77, 744},    {80, 25'144},    {85, 0},
                                         {82, 973},    {84, 0},         {141, 11'527}};
  for (const auto& [number, amount] : amounts) EXPECT_EQ(block.Amounts(number), amount) << number;
  EXPECT_THAT(Read("run/TAX95/DATA/5000123I.P95"), HasSubstr("\"Y\",2800,0,"));

  const std::string proof = Read("run/proof.txt");
  // Only page 1 is asked for, so a form with more pages is still listed once for each copy. Form
  // 4562 appears twice because it is printed in two copies.
  EXPECT_THAT(
      Matches(proof, R"(\((.*)\), copy \d, page 1)"),
      ElementsAre("1040", "SCHA", "SCHB", "SCHC", "SCHD", "SCHEB", "SE1", "ES", "4562", "4562",
                  "DEPRE", "8582", "8582 WKS", "SUPPLE", "WSA4A", "WSB5", "CARRY", "2YR"));
  EXPECT_THAT(proof, HasSubstr("Line 15 - Contributions by cash or check"));
  EXPECT_THAT(proof, testing::ContainsRegex("Current Year Totals +31200 +0 +6074\n"));
  EXPECT_THAT(proof, HasSubstr("55:  110248\n")) << "last year's adjusted gross income";

  EXPECT_THAT(
      Matches(run.out, R"(\n +\* (.*))"),
      ElementsAre(HasSubstr("dependent's social security number is missing"),
                  HasSubstr("Medicare tax is not 1.45%"), HasSubstr("payer without an amount")));

  for (const std::string& file : disk.FileList("DATA\\*.*")) {
    EXPECT_EQ(Read("run/TAX95/DATA/" + file), Read("TAX95/DATA/" + file))
        << "PRIOR and the build make the same " << file;
  }
}

// The error window hands over to the same program as a good run does.
TEST_F(SampleClient, TheRunFailsWhenAStepDoes) {
  fs::create_directory(PathOf("root"));
  for (const char* year : {"TAX94", "TAX95"}) fs::rename(PathOf(year), PathOf("root/") + year);
  // Removing a file that is not there is no error, so the expected status of 1 is also what shows
  // that the right file went.
  fs::remove(PathOf("root/TAX95/MORVEL95.dat"));
  const RunResult run = MakeRun();
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("MORVEL reported an error"));
}

TEST_F(SampleClient, OthersTransferWithoutAClashAndOpen) {
  Write("keys", "Enter\nEnter\nSpace\nSpace\nF10\nEnter\nEnter\nEnter\nF10\nN\nEsc\nEsc\n");
  ASSERT_EQ(Tax95("PRIOR --keys keys").out, "next: MAIN\n");

  ASSERT_EQ(Tax95("ZORVA1 --client 5000124I --out out.json").err, "");
  // Kept in memory because the next ZORVA1 writes the same out.json.
  const Block doe = ReadBlock();
  EXPECT_EQ(TrimRight(doe.D(kTaxpayer.ssn)), "999000124");
  EXPECT_EQ(doe.ReturnOptions(kTaxpayerAge), 27);
  EXPECT_EQ(TrimRight(doe.D(97)), "3289") << "last year's tax";
  EXPECT_TRUE(IsBlank(doe.C(2587))) << "last year's wages";
  EXPECT_TRUE(IsFormTicked(doe, "B"));

  ASSERT_EQ(Tax95("ZORVA1 --client 5000125I --out out.json").err, "");
  EXPECT_EQ(TrimRight(ReadBlock().E(76)), "Example Pension");
}

// The pages of the proof, "SCHC 2" for page 2 of Schedule C.
std::vector<std::string> PagesOf(const std::string& proof) {
  std::vector<std::string> pages;
  // The captured text is still "(SCHC), copy 1, page 2"; the replacement below cuts it to "SCHC
  // 2". Further copies are left out, so they do not list a page again.
  for (const std::string& page : Matches(proof, R"(\n== .*(\([^()]*\), copy 1, page \d))")) {
    pages.push_back(std::regex_replace(page, std::regex(R"(\((.*)\), copy 1, page )"), "$1 "));
  }
  return pages;
}

// Every page that the proof printer asks of the schedule and additional-form loaders.
std::vector<std::string> PagesOfLoaders2348(Disk& disk) {
  std::vector<std::string> pages;
  TextReader table(disk, "proof.dat");
  for (table.SkipLines(1); !table.AtEnd();) {
    const std::string code = table.Item(), loader = table.Item();
    const int count = table.IntItem();
    // The count is read before this test because the next row's code comes after it; skipping
    // earlier would leave the reader in the middle of a row.
    if (!IsOneOf(loader, {"FALDRIN2", "FALDRIN3", "FALDRIN4", "FALDRIN8"})) continue;
    // A row with code SCHC and a count of 2 becomes "SCHC 1" and "SCHC 2", the form that PagesOf
    // gives.
    for (int page = 1; page <= count; ++page) pages.push_back(code + " " + std::to_string(page));
  }
  return pages;
}

// Every loader runs, on the sample's layouts, and hands back to the proof printer.
TEST_F(SampleClient, PrintsWithEveryFormForced) {
  Calculate();
  // Entry 0 comes first so that each later one can start with a comma. With an upper bound of 2
  // the inner object is {"0": "F", "2": "F", "1": "F"}; the outer brace is added where the run is
  // started.
  std::string choices = R"({"AuxTableA": {"0": "F")";
  for (int form = ReadBlock("return.json").AuxTableA.upper(); form > 0; --form) {
    choices += ", \"" + std::to_string(form) + R"(": "F")";
  }
  choices += "}";
  const std::string print =
      "IYEB --block return.json --block TAX95/SAMPLE/print-all-required.json --proof proof.txt";
  const RunResult run = Tax95(print, choices + "}");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "next: BATCH\n");

  // A form of each of FALDRIN1 to FALDRIN8.
  const std::string proof = Read("proof.txt");
  // The pattern runs on into the next line, so a page counts only if a numbered field directly
  // follows its heading.
  EXPECT_THAT(
      Matches(proof, R"(\((.*)\), copy 1, page 1\n +\d+: )"),
      testing::IsSupersetOf({"1040", "SCHC", "SCHEB", "2848", "4562", "8453", "2YR", "40NR"}));

  // Forms 2210-F and 3903-F take the place of Forms 2210 and 3903 for those who file them.
  std::vector<std::string> pages = PagesOf(proof);
  ASSERT_EQ(
      Tax95(print, R"({"AuxTableA": {"48": "F", "57": "F"}, "A": {"242": "Y", "273": "Y"}})").out,
      "next: BATCH\n");
  for (const std::string& page : PagesOf(Read("proof.txt"))) {
    // Only these two forms are taken from the second proof; adding all its pages could hide one
    // that the first run failed to print.
    if (page.starts_with("2210F ") || page.starts_with("3903F ")) pages.push_back(page);
  }
  EXPECT_THAT(pages, testing::IsSupersetOf(PagesOfLoaders2348(disk)));

  // Page 3 of Schedule C is Schedule C-EZ, which the print list has as a form of its own.
  const RunResult page3 =
      Tax95("FALDRIN2 --block return.json --out page.json",
            R"({"FormCode": "SCHC", "PageNumber": 3, "FieldText": {"bounds": [0, 30]},
                "HeaderText": {"2": "Sam Sample"}})");
  EXPECT_EQ(page3.out, "next: TIBROLAN\n");
  // HeaderText 2 must arrive in FieldText 1, which shows that the loader filled the page and did
  // not just hand over.
  EXPECT_EQ(ReadBlock("page.json").FieldText(1), "Sam Sample");
}

}  // namespace
}  // namespace tax95
