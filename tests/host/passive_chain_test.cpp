// The calculation chain with both passive-loss passes, on the sample installation's layouts.
#include "sample_run/sample_run.h"
#include "shared/carryforward_file.h"
#include "shared/field_store.h"

namespace tax95 {
namespace {

// With wages of 130,000 the special allowance is half of the 20,000 that are left to 150,000.
TEST(PassiveChain, LimitsARentalLossBetweenPasses1And11) {
  SampleRun run;
  // The installation's own block supplies the form table, which names the layout. ToRecord then
  // packs the two fields where that layout puts them, so the test needs no offsets of its own.
  Block rental = run.ReadBlock("TAX95/block.json");
  rental.G.Set(52, "Elm Street duplex");
  rental.A.Set(998, "Y");
  const FormLayout layout = ReadFormLayout(run.disk, rental.FormTable(form::kScheduleE).LayoutFile);
  run.disk.WriteFile("LOSS.E", layout.ToRecord(rental));

  // The rental loses 30,000 and 10,000 of it is allowed, which leaves 20,000 to carry forward.
  // Flags 1, 11 and 12 select the passes, and the entry at 110 gives pass 11 something to total.
  const RunResult result = run.Tax95("ZORVA1 --out out.json", R"({
      "ClientBasePath": "C:\\TAX95\\LOSS", "FilingStatus": 1,
      "FormTable": {"2": {"DataFile": "C:\\TAX95\\LOSS.E"}},
      "CalcFlags": {"1": -1, "11": -1, "12": -1},
      "Amounts": {"3": "130000", "2001": "-30000"}, "PersonAmounts": {"110": "7"}})");
  ASSERT_EQ(result.err, "");
  EXPECT_EQ(result.out, "next: ZORVA\n");

  const Block block = run.ReadBlock();
  EXPECT_EQ(block.Amounts(2101), 10'000);
  EXPECT_EQ(block.Amounts(842), 10'000) << "line 9 for the minimum tax";
  EXPECT_EQ(block.PersonAmounts(184), 7) << "pass 11 totals the taxpayer's shares";
  EXPECT_TRUE(run.disk.FileExists("LOSS.SP3") && run.disk.FileExists("LOSS.SP4"));
  // Both carryforward files must hold the same 20,000, one for the regular tax and one for the
  // minimum tax. The name is filled up to 25 characters.
  for (const char* path : {"LOSS.P95", "LOSS.A95"}) {
    EXPECT_THAT(ReadCarryforwardFile(run.disk, path).item_lines,
                testing::ElementsAre(R"("2",1,"Elm Street duplex        ","Y",20000,0,0,0,0,0)"));
  }
}

}  // namespace
}  // namespace tax95
