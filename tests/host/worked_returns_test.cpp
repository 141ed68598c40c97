// Whole 1995 returns through the calculation chain ZORVA1, TREVONDS, BUNDORE and ZORVA011. The
// block of each return gives what the input programs and passes 2 to 10 would have left: the
// fields a preparer types and the income, deduction and tax lines, which add up as on the forms.
// Every expected figure is worked by hand from the 1995 forms and their instructions.
#include "platform/number_text.h"
#include "sample_run/sample_run.h"
#include "shared/carryforward_file.h"
#include "shared/field_store.h"

namespace tax95 {
namespace {

struct Figure {
  int amount;
  Amount expected;
};

class WorkedReturn : public testing::Test, public SampleRun {
 protected:
  // Stores the records of an input form, each given by the texts of its fields.
  void WriteForm(int form, const std::string& path, const std::vector<Cells>& records) {
    const Block blank = ReadBlock("TAX95/block.json");
    const FormLayout layout = ReadFormLayout(disk, blank.FormTable(form).LayoutFile);
    std::string bytes;
    for (const Cells& record : records) {
      Block fields = blank;
      for (const auto& [name, text] : record) {
        fields.ByLetter(name[0]).Set(IntOf(name.substr(1)), text);
      }
      bytes += layout.ToRecord(fields);
    }
    disk.WriteFile(path, bytes);
  }

  // Runs the whole chain with every module switched on, and reads the block it leaves.
  Block Calculate(std::string_view entries) {
    const RunResult run =
        Tax95("ZORVA1 --block TAX95/SAMPLE/calculate-everything.json --out out.json", entries);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "next: ZORVA\n");
    return ReadBlock();
  }

  static void ExpectFigures(const Block& block, const std::vector<Figure>& figures) {
    for (const auto& [amount, expected] : figures) {
      EXPECT_EQ(block.Amounts(amount), expected) << "amount " << amount;
    }
  }
};

// Rosa Rivera, head of household with her son Tomas, earns 19,000 and has 1,000 of interest. Her
// employer withheld only 150, so she owes, with a short-method penalty paid on 15 February 1996,
// and she types her own four vouchers of 150 for 1996 (A(1008) 7).
TEST_F(WorkedReturn, HeadOfHouseholdWithTheEarnedIncomeCreditOwesAPenalty) {
  const Block block = Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\RIVERA", "FilingStatus": 4,
      "C": {"1": "040865", "4": "051288", "430": "021596",
            "2436": "150", "2437": "150", "2438": "150", "2439": "150"},
      "D": {"97": "350", "256": "17500", "13": "SON"},
      "E": {"4": "Tomas Rivera"}, "A": {"929": "Y", "1008": "7"},
      "Amounts": {"2": "2", "3": "19000", "4": "1000", "185": "1000", "194": "1000",
                  "22": "20000", "31": "20000", "36": "20000", "38": "5750", "40": "5750",
                  "41": "14250", "42": "5000", "43": "9250",
                  "48": "1391", "52": "1391", "61": "1391", "70": "1391", "73": "150"},
      "TaxMethod": 1, "PersonAmounts": {"9": "19000"}})");
  ExpectFigures(
      block, {
                 // earned income: the wages alone
                 {3483, 19'000},
                 // one child, row 19,000 to 19,050: 2,094.40 - 15.98% of (19,025 - 11,290) = 858.35
                 {3485, 858},
                 // adjusted gross income is 11,000 or more, so its row counts too:
                 // 2,094.40 - 15.98% of (20,025 - 11,290) = 698.55
                 {3487, 699},
                 // the smaller of the two
                 {3488, 699},
                 {75, 699},
                 // payments: 150 withheld and the credit
                 {80, 849},
                 // Form 2210 line 5, required annual payment: the smaller of 90% of (1,391 - 699),
                 // 623, and
                 // last year's tax of 350
                 {581, 350},
                 // line 11, underpayment: 350 - 150
                 {585, 200},
                 // line 12: 200 x .06066 = 12.13
                 {586, 12},
                 // 15 February to 15 April 1996: 14 + 31 + 15 days
                 {589, 60},
                 // line 13: 200 x 60 x .00025 = 3
                 {587, 3},
                 // line 14, the penalty: 12 - 3
                 {85, 9},
                 // amount owed: 1,391 - 849 + 9, kept although the vouchers are typed
                 {84, 551},
                 {82, 0},
                 // her vouchers, with no overpayment to apply
                 {141, 600},
                 {149, 600},
                 {83, 0},
             });
}

}  // namespace
}  // namespace tax95
