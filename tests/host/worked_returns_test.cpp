// Whole 1995 returns through the calculation chain ZORVA1, TREVONDS, BUNDORE and ZORVA011, and some
// of them on through the print selection IYEB and the form loaders to the proof. The block of each
// return gives what the input programs and passes 2 to 10 would have left: the fields a preparer
// types and the income, deduction and tax lines, which add up as on the forms. Every expected
// figure and form is worked by hand from the 1995 forms and their instructions.
#include <map>
#include <regex>
#include <span>
#include <sstream>

#include "calc/amended_lines.h"
#include "platform/number_text.h"
#include "sample_run/sample_run.h"
#include "shared/carryforward_file.h"
#include "shared/field_store.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Figure {
  int amount;
  Amount expected;
};

// A field that a preparer checks on the first copy of a form.
struct Shown {
  std::string code;
  int page, field;
  std::string text;
};

// What a preparer reads in the proof: each page, headed "== Form 1040 (1040), copy 1, page 2",
// with the fields that its loader filled.
class Proof {
 public:
  explicit Proof(std::string text) : text_(std::move(text)) {
    const std::regex heading(R"(== .* \(([^()]*)\), copy (\d+), page (\d+).*)");
    const std::regex field(R"( *(\d+): (.*))");
    std::istringstream lines(text_);
    Page* page = nullptr;
    for (std::string line; std::getline(lines, line);) {
      std::smatch match;
      if (std::regex_match(line, match, heading)) {
        page = &pages_.emplace_back(
            Page{.code = match[1], .copy = IntOf(match[2].str()), .page = IntOf(match[3].str())});
      } else if (line.starts_with("== ")) {
        page = nullptr;
      } else if (page != nullptr && std::regex_match(line, match, field)) {
        page->fields[IntOf(match[1].str())] = match[2];
      }
    }
  }

  // The forms chosen, in the order of the print list, by the load code of their first page.
  std::vector<std::string> Forms() const {
    std::vector<std::string> codes;
    for (const Page& page : pages_) {
      if (page.copy == 1 && page.page == 1) codes.push_back(page.code);
    }
    return codes;
  }

  // A field of the first copy, empty when the loader left it so.
  std::string Field(const Shown& shown) const {
    for (const Page& page : pages_) {
      if (page.code == shown.code && page.copy == 1 && page.page == shown.page) {
        const auto found = page.fields.find(shown.field);
        return found == page.fields.end() ? "" : found->second;
      }
    }
    ADD_FAILURE() << shown.code << " page " << shown.page << " is not in the proof";
    return "";
  }

  void Expect(std::span<const Shown> fields) const {
    for (const Shown& shown : fields) {
      EXPECT_EQ(Field(shown), shown.text)
          << shown.code << " page " << shown.page << " field " << shown.field;
    }
  }

  const std::string& text() const { return text_; }

 private:
  struct Page {
    std::string code;
    int copy = 0, page = 0;
    std::map<int, std::string> fields;
  };

  std::string text_;
  std::vector<Page> pages_;
};

class WorkedReturn : public testing::Test, public SampleRun {
 protected:
  // Runs the whole chain with every module switched on, and reads the block it leaves.
  Block Calculate(std::string_view entries) {
    const RunResult run =
        Tax95("ZORVA1 --block TAX95/SAMPLE/calculate-everything.json --out out.json", entries);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "next: ZORVA\n");
    return ReadBlock();
  }

  static void ExpectFigures(const Block& block, std::span<const Figure> figures) {
    for (const auto& [amount, expected] : figures) {
      EXPECT_EQ(block.Amounts(amount), expected) << "amount " << amount;
    }
  }

  // Prints the calculated return with every form it needs, as an unattended run does.
  Proof Print() {
    const RunResult run = Tax95(
        "IYEB --block out.json --block TAX95/SAMPLE/print-all-required.json --proof proof.txt");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "next: BATCH\n");
    return Proof(Read("proof.txt"));
  }

  // The returns that are printed as well as calculated.
  Block Rivera();
  Block Baker();
  Block Hill();
  Block Novak();
  Block Gray();
  Block Patel();

  // Stores the interest payers of a return, each with its amount.
  void WriteInterest(const std::string& base_path,
                     const std::vector<std::pair<std::string, std::string>>& payers) {
    ItemListWriter items;
    for (const auto& [payer, amount] : payers) {
      ItemRecord item;
      item.Set(interest_item::kPayer, payer);
      item.Set(interest_item::kAmount, amount);
      items.Append(kInterestList, item);
    }
    items.Write(disk, FederalListFiles(base_path));
  }
};

// Rosa Rivera, head of household with her son Tomas, earns 19,000 and has 1,000 of interest. Her
// employer withheld only 150, so she owes, with a short-method penalty paid on 15 February 1996,
// and she types her own four vouchers of 150 for 1996 (A(1008) 7).
Block WorkedReturn::Rivera() {
  return Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\RIVERA", "FilingStatus": 4,
      "C": {"1": "040865", "4": "051288", "430": "021596",
            "2436": "150", "2437": "150", "2438": "150", "2439": "150"},
      "D": {"1": "Rosa", "2": "Rivera", "3": "999000201", "12": "999000202", "13": "SON",
            "97": "350", "256": "17500"},
      "B": {"1": "TX", "7": "12"}, "E": {"4": "Tomas"}, "A": {"929": "Y", "1008": "7"},
      "Amounts": {"2": "2", "3": "19000", "4": "1000", "185": "1000", "194": "1000",
                  "22": "20000", "31": "20000", "36": "20000", "38": "5750", "40": "5750",
                  "41": "14250", "42": "5000", "43": "9250",
                  "48": "1391", "52": "1391", "61": "1391", "70": "1391", "73": "150"},
      "TaxMethod": 1, "PersonAmounts": {"9": "19000"}})");
}

TEST_F(WorkedReturn, HeadOfHouseholdWithTheEarnedIncomeCreditOwesAPenalty) {
  const Block block = Rivera();
  const Figure figures[] = {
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
      // Form 2210 line 5, required annual payment: the smaller of 90% of (1,391 - 699), 623,
      // and last year's tax of 350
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
  };
  ExpectFigures(block, figures);
}

// Luis and Maria Ortega file jointly on Luis's wages of 12,500, 600 of interest and 350 that
// Maria made mending clothes, too little for self-employment tax. Their daughter Ana and Luis's
// nephew Pablo, who is not their dependent, lived with them all year.
TEST_F(WorkedReturn, JointReturnWithTwoChildrenForTheEarnedIncomeCredit) {
  const Block block = Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\ORTEGA", "FilingStatus": 2,
      "C": {"1": "021060", "2": "110562", "4": "090389", "1338": "070183"},
      "D": {"13": "DAUGHTER", "235": "NEPHEW"},
      "E": {"4": "Ana Ortega", "41": "Pablo Ortega"}, "A": {"929": "Y"}, "B": {"23": "12"},
      "Amounts": {"2": "3", "3": "12500", "4": "600", "185": "600", "194": "600",
                  "8": "350", "376": "350", "378": "323", "22": "13450", "31": "13450",
                  "36": "13450", "38": "6550", "40": "6550", "41": "6900", "42": "7500",
                  "73": "500"},
      "TaxMethod": 1, "PersonAmounts": {"9": "12500"}})");
  const Figure figures[] = {
      // earned income: the wages and the small business profit
      {3483, 12'850},
      // two children, row 12,850 to 12,900: 3,110.40 - 20.22% of (12,875 - 11,290) = 2,789.91
      {3485, 2'790},
      // row 13,450 to 13,500 of adjusted gross income: 3,110.40 - 20.22% of 2,185 = 2,668.59
      {3487, 2'669},
      {3488, 2'669},
      // no tax, so the credit and the withholding come back
      {80, 3'169},
      {85, 0},
      {82, 3'169},
  };
  ExpectFigures(block, figures);
}

// Claire Dubois, head of household with her daughter, began teaching at a school in France on
// 1 June and earned 15,000 there by the end of the year, with 5,500 of housing paid by her
// school. Excluding her foreign earned income rules out the earned income credit.
TEST_F(WorkedReturn, ForeignEarnedIncomeExcludedLeavesNoCredit) {
  const Block block = Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\DUBOIS", "FilingStatus": 4,
      "A": {"259": "Y", "929": "Y"}, "B": {"106": "214", "107": "214"},
      "C": {"1": "081264", "4": "030190", "489": "15000", "504": "5500", "505": "15000"},
      "D": {"13": "DAUGHTER"}, "E": {"4": "Lea Dubois"},
      "Amounts": {"2": "2", "3": "15000", "22": "0", "31": "0", "36": "0", "38": "5750",
                  "40": "5750"},
      "TaxMethod": 1})");
  const Figure figures[] = {
      // Form 2555: housing base of 214 days x 24.82 = 5,311.48, and 189 above it
      {681, 5'311},
      {682, 189},
      // all of it paid by the employer, so all excluded
      {685, 189},
      // 214 of 365 days is .59 of the year: 41,300 of the 70,000
      {688, 0.59_amt},
      {689, 41'300},
      // the rest of the earnings, 15,000 - 189, is excluded too
      {693, 14'811},
      {696, 15'000},
      // one child, row 15,000 to 15,050: 2,094.40 - 15.98% of (15,025 - 11,290) = 1,497.55
      {3485, 1'498},
      // but not with the exclusion
      {3488, 0},
      {82, 0},
  };
  ExpectFigures(block, figures);
}

// Ken and Lee Baker file jointly on wages of 100,000, of which Lee earned 70,000 from two
// employers. Ken sold two machines of the print shop he closed in 1994: the press for cash, and a
// folder on the installment method, with 6,000 received in 1995. They also sold a lot held since
// 1988 on the installment method. Their rental house lost 21,000, with 7,000 carried from 1994
// (5,000 for the minimum tax); the gains raise modified income and so cut the allowance. Their tax
// takes the rate of 28% on the net capital gain.
Block WorkedReturn::Baker() {
  WriteForm(form::kScheduleE, "BAKER.E",
            {{{"G52", "Oak Street house"},
              {"A998", "Y"},
              {"C2373", "9000"},
              {"C2380", "1000"},
              {"C2382", "12000"},
              {"C2385", "2000"},
              {"C2387", "3000"},
              {"C541", "12000"},
              {"C2404", "7000"},
              {"C2414", "5000"}}});
  WriteForm(11, "BAKER.471", {{}, {}});  // detail records without an override of depreciation
  WriteForm(12, "BAKER.472", {{}, {{"C2578", "6000"}}});
  WriteForm(7, "BAKER.62",
            {{{"F53", "Building lot"},
              {"C1153", "080188"},
              {"C1154", "091595"},
              {"C1155", "50000"},
              {"C1157", "20000"},
              {"C1159", "2000"},
              {"C1161", "10000"}}});
  return Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\BAKER", "FilingStatus": 2,
      "FormTable": {"2": {"DataFile": "C:\\TAX95\\BAKER.E"},
                    "7": {"DataFile": "C:\\TAX95\\BAKER.62"},
                    "11": {"DataFile": "C:\\TAX95\\BAKER.471"},
                    "12": {"DataFile": "C:\\TAX95\\BAKER.472"}},
      "A": {"304": "I", "1045": "T", "1049": "S", "1053": "S"},
      "B": {"126": "45", "127": "45", "222": "30000", "223": "1860", "226": "40000", "227": "2480",
            "230": "30000", "231": "1860"},
      "C": {"646": "031591", "647": "063095", "648": "25000", "649": "12000", "650": "20000",
            "651": "010590", "652": "100195", "653": "30000", "654": "18000", "655": "24000",
            "948": "-2000", "2445": "1000"},
      "D": {"1": "Ken", "2": "Baker", "3": "999000301", "4": "Lee", "5": "Baker",
            "6": "999000302", "97": "24000", "256": "120000", "119": "Printing press",
            "120": "Paper folder", "332": "Gazette Press", "333": "City Hospital",
            "334": "Lakeside Clinic"},
      "Amounts": {"2": "4", "3": "100000", "4": "1500", "185": "1500", "194": "1500",
                  "9": "9800", "11": "32000", "2001": "-21000", "16": "-3350",
                  "310": "9000", "312": "12000", "313": "18000", "314": "12000",
                  "22": "139950", "31": "139950", "36": "139950", "38": "6550",
                  "39": "12000", "40": "12000", "41": "127950", "42": "10000", "43": "117950",
                  "48": "28373", "52": "28373", "61": "28373", "70": "28373",
                  "73": "27000", "74": "1000"},
      "TaxMethod": 6, "PersonAmounts": {"9": "30000", "10": "70000"}})");
}

TEST_F(WorkedReturn, JointReturnWithPropertySalesAndALimitedRentalLoss) {
  const Block block = Baker();
  const Figure figures[] = {
      // Form 4797 Part III, section 1245: the press gains 25,000 - (20,000 - 12,000) = 17,000,
      // the folder 30,000 - (24,000 - 18,000) = 24,000
      {1069, 41'000},
      // recapture, the depreciation of each, in full in the year of sale: 12,000 + 18,000
      {1070, 30'000},
      // Form 6252 for the folder: gross profit 30,000 - 6,000 - 18,000 over a contract price of
      // 30,000 is 20%, on payments of 6,000; it goes to Part I
      {1374, 1'200},
      // Part I: the press's 5,000 beyond its recapture, and the folder's 1,200
      {1030, 6'200},
      // the 2,000 section 1231 loss of 1992 is recaptured as ordinary gain
      {1031, 2'000},
      {1036, 2'000},
      // and 4,200 goes to Schedule D
      {262, 4'200},
      // Part II: 2,000 + 30,000, to Form 1040 line 14
      {1045, 32'000},
      // Form 6252 for the lot: gross profit 50,000 - 22,000 over a contract price of 50,000 is
      // 56%, on payments of 10,000; long-term, to Schedule D
      {1372, 5'600},
      // Schedule D line 17: 5,600 + 4,200
      {265, 9'800},
      {270, 9'800},
      // modified income: 100,000 + 1,500 + 9,800 + 32,000
      {1735, 143'300},
      // Form 8582 lines 1b and 1c: this year's loss and last year's unallowed loss
      {1421, 21'000},
      {1422, 7'000},
      // line 4, the smaller loss of lines 1d and 3
      {1429, 28'000},
      // lines 7 and 8: 150,000 - 143,300, and half of it
      {1432, 6'700},
      {1433, 3'350},
      // lines 9 and 11: the allowance, all that is allowed
      {1434, 3'350},
      {1436, 3'350},
      {2101, 3'350},
      // amount 806 is line 3 less line 9: -28,000 - 3,350
      {806, -31'350},
      // Lee's social security tax of 2,480 + 1,860 less 3,794.40 is 545.60
      {77, 546},
      // payments: 27,000 + 1,000 + 546
      {80, 28'546},
      // withholding and estimates cover last year's tax, less than 90% of this year's
      {85, 0},
      // refund: 28,546 - 28,373
      {82, 173},
  };
  ExpectFigures(block, figures);
  // Allowed 3,350 and carried to 1996 24,650: the 28,000 that came in. For the minimum tax the
  // depreciation of earlier years left 5,000, so of its 26,000 the same 3,350 is allowed, 22,650
  // is carried, and the minimum tax needs no adjustment.
  EXPECT_THAT(ReadCarryforwardFile(disk, "BAKER.P95").item_lines,
              testing::ElementsAre(R"("2",1,"Oak Street house         ","Y",24650,0,0,0,0,0)"));
  EXPECT_THAT(ReadCarryforwardFile(disk, "BAKER.A95").item_lines,
              testing::ElementsAre(R"("2",1,"Oak Street house         ","Y",22650,0,0,0,0,0)"));
  EXPECT_EQ(block.Amounts(3822), 0);
}

// Dana Hill, single and 62, lives on 20,000 of interest a year and took 45,000 from her IRA in
// November, without withholding. She had no tax for 1994 and paid 1,000 on each due date; the
// annualized income installments of Schedule AI leave most of the penalty to the fourth column.
Block WorkedReturn::Hill() {
  return Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\HILL", "FilingStatus": 1,
      "A": {"473": "T", "474": "I"},
      "C": {"1": "010533", "1311": "45000", "2445": "4000",
            "47": "6000", "48": "10000", "49": "15000", "50": "65000"},
      "Amounts": {"2": "1", "4": "20000", "185": "20000", "194": "20000",
                  "22": "65000", "31": "65000", "36": "65000", "38": "3900", "40": "3900",
                  "41": "61100", "42": "2500", "43": "58600",
                  "48": "13442", "52": "13442", "61": "13442", "70": "13442", "74": "4000"},
      "TaxMethod": 1})");
}

TEST_F(WorkedReturn, IncomeLateInTheYearPaysByAnnualizedInstallments) {
  const Block block = Hill();
  const Figure figures[] = {
      // the IRA distribution, all of it taxable
      {12, 45'000},
      {13, 45'000},
      // Form 2210 line 5: 90% of 13,442, with no tax last year
      {581, 12'098},
      // Schedule AI, first period: 6,000 x 4 less 3,900 and 2,500 is 17,600, taxed 2,644
      // on the table; 22.5% of it
      {4130 + 11, 595},
      // the second period annualizes the same 24,000 and is limited by the first
      {4160 + 13, 595},
      // third: 15,000 x 1.5 less 6,400 is 16,100, tax 2,419; 67.5% is 1,633, less 1,190
      {4190 + 13, 443},
      // fourth: tax 13,442 on 58,600; 90% is 12,098, less the 1,633 of the earlier ones
      {4220 + 13, 10'465},
      {4001, 595},
      {4035, 595},
      {4069, 443},
      {4095, 10'465},
      // the estimates cover the first three columns; 8,098 of the fourth is paid on 15
      // April 1996, 91 days late: 8,098 x 91 / 366 x 9% = 181.21
      {4095 + 7, 8'098},
      {85, 181},
      // owed: 13,442 - 4,000 + 181
      {84, 9'623},
  };
  ExpectFigures(block, figures);
}

// Ivo Novak, a nonresident alien with no wages, files Form 1040NR, due on 15 June 1996. His tax
// is 4,000, of which 1,000 was withheld; he paid the rest on 15 May 1996. His 1994 tax was 2,000.
Block WorkedReturn::Novak() {
  return Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\NOVAK", "FilingStatus": 1,
      "A": {"609": "Y", "611": "2"}, "B": {"49": "5"},
      "C": {"430": "051596"},
      "D": {"1": "Ivo", "2": "Novak", "3": "999000401", "97": "2000", "256": "40000"},
      "Amounts": {"1159": "4000", "1164": "4000", "73": "1000"},
      "TaxMethod": 1})");
}

TEST_F(WorkedReturn, NonresidentPaysByTheJuneDueDate) {
  const Block block = Novak();
  const Figure figures[] = {
      // Form 2210 line 5: last year's 2,000 is less than 90% of 4,000
      {581, 2'000},
      // line 11: 2,000 - 1,000 withheld
      {585, 1'000},
      // line 12: 1,000 x .06066 = 60.66
      {586, 61},
      // line 13: 31 days before 15 June at .00025 a day: 7.75
      {589, 31},
      {587, 8},
      {1411, 53},
      // Form 1040NR: payments, and the amount owed with the penalty
      {1201, 1'000},
      {1408, 0},
      {1409, 0},
      {1410, 3'053},
      {2663, 3'053},
  };
  ExpectFigures(block, figures);
}

// Joe and Ann Cole earn 180,000, too much for any special allowance. Their flat let for 4,000 more
// than it cost, but carries a loss of 6,000 from 1994; their cabin lost 10,000. The flat's income
// is all that may be set against the losses. They report the interest and dividends of their
// daughter Kim, who is 10, on their own return.
TEST_F(WorkedReturn, TwoRentalsShareTheUnallowedLossByTheirLosses) {
  WriteForm(form::kScheduleE, "COLE.E",
            {{{"G52", "Pine Court flat"}, {"A998", "Y"}, {"C2404", "6000"}, {"C2414", "6000"}},
             {{"G52", "Lake cabin"}, {"A998", "Y"}}});
  const Block block = Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\COLE", "FilingStatus": 2,
      "FormTable": {"2": {"DataFile": "C:\\TAX95\\COLE.E"}},
      "C": {"1253": "051585", "1254": "1800", "1259": "600", "1261": "400"},
      "Amounts": {"2": "3", "3": "180000", "2001": "4000", "2002": "-10000", "16": "0",
                  "9": "233", "22": "181400", "31": "181400", "36": "181400", "38": "6550",
                  "40": "6550", "41": "174850", "42": "6900", "43": "167950",
                  "48": "45366", "52": "45441", "61": "45441", "70": "45441", "73": "46000"},
      "TaxMethod": 1, "PersonAmounts": {"9": "90000", "10": "90000"}})");
  const Figure figures[] = {
      // Form 8582 line 1a, 1b and 1c: the flat's income, the cabin's loss, the flat's old loss
      {1420, 4'000},
      {1421, 10'000},
      {1422, 6'000},
      // line 3: 4,000 - 10,000 - 6,000
      {1428, -12'000},
      // Form 8814: Kim's 1,800 of interest and 600 of dividends, less 1,000, is 1,400, of which
      // the share of her 400 of capital gain distributions, 400 / 2,400 x 1,400 = 233.38, goes
      // to Schedule D
      {1523, 2'400},
      {745, 233},
      {1524, 1'167},
      {270, 233},
      // tax on the 1,900 over 500: at most 75
      {1526, 75},
      // modified income with Kim's: 180,000 + 1,167 + 233, too much for lines 7 to 9
      {1735, 181'400},
      {1434, 0},
      // line 11: only the income is allowed against the losses
      {1436, 4'000},
  };
  ExpectFigures(block, figures);
  // Worksheet 5 shares the 12,000 unallowed by the overall losses of 2,000 and 10,000. With the
  // 4,000 allowed, that is the 16,000 of loss that came in.
  for (const char* path : {"COLE.P95", "COLE.A95"}) {
    EXPECT_THAT(ReadCarryforwardFile(disk, path).item_lines,
                testing::ElementsAre(R"("2",1,"Pine Court flat          ","Y",2000,0,0,0,0,0)",
                                     R"("2",2,"Lake cabin               ","Y",10000,0,0,0,0,0)"))
        << path;
  }
}

// Sam and Rita Ford sold their whole interest in a duplex on 30 November, at a gain of 35,000 on
// Form 4797 after 25,000 of straight-line depreciation. The duplex lost 4,000 this year and carries
// 9,000 from earlier years, all of which the sale frees.
TEST_F(WorkedReturn, SellingARentalFreesItsSuspendedLosses) {
  WriteForm(form::kScheduleE, "FORD.E",
            {{{"G52", "Maple duplex"},
              {"A998", "Y"},
              {"A1000", "Y"},
              {"A1006", "Y"},
              {"C2426", "35000"},
              {"C2404", "9000"},
              {"C2414", "9000"}}});
  WriteForm(11, "FORD.471", {{}});
  const Block block = Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\FORD", "FilingStatus": 2,
      "FormTable": {"2": {"DataFile": "C:\\TAX95\\FORD.E"},
                    "11": {"DataFile": "C:\\TAX95\\FORD.471"}},
      "B": {"126": "50"},
      "C": {"646": "060188", "647": "113095", "648": "110000", "649": "25000", "650": "100000"},
      "Amounts": {"2": "2", "3": "90000", "2001": "-4000", "16": "-13000",
                  "22": "112000", "31": "112000", "36": "112000", "38": "6550", "40": "6550",
                  "41": "105450", "42": "5000", "43": "100450",
                  "48": "22852", "52": "22852", "61": "22852", "70": "22852", "73": "23000"},
      "TaxMethod": 1, "PersonAmounts": {"9": "45000", "10": "45000"}})");
  const Figure figures[] = {
      // Form 4797 Part III, section 1250: gain 110,000 - (100,000 - 25,000); no depreciation
      // beyond straight line, so nothing is recaptured
      {1069, 35'000},
      {1070, 0},
      // all of it is section 1231 gain, for Schedule D
      {262, 35'000},
      {270, 35'000},
      // modified income leaves out the gain of the passive activity: 90,000 + 35,000 - 35,000
      {1735, 90'000},
      // the year's loss and the suspended 9,000 are allowed in full
      {2101, -13'000},
      // no limitation: the duplex's result with its gain is a net income of 22,000
      {1428, 0},
  };
  ExpectFigures(block, figures);
  // Nothing is carried to 1996.
  EXPECT_FALSE(Has("TAX95/FORD.P95"));
  EXPECT_FALSE(Has("TAX95/FORD.A95"));
}

// Walter Gray, single and born in 1933, retired in 1995 and took his plan as a lump sum of
// 60,000, 6,000 of it capital gain, of which 20% was withheld. He also draws a pension of 12,000
// that began in July 1993, when he was 60, on a cost of 36,000. In June he sold the home he had
// lived in since 1970, at 62, taking the one-time exclusion, and the buyer pays over time. Of his
// refund he has 1,000 applied to the four vouchers of 425 he typed for 1996 (A(1008) 7; A(1010) 5
// applies C(2443)).
Block WorkedReturn::Gray() {
  WriteForm(17, "GRAY.IR2",
            {{{"B109", "60"},
              {"B110", "12"},
              {"C2105", "070193"},
              {"C2107", "36000"},
              {"C1571", "2493"}}});
  return Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\GRAY", "FilingStatus": 1,
      "FormTable": {"17": {"DataFile": "C:\\TAX95\\GRAY.IR2"}},
      "A": {"384": "Y", "385": "Y", "386": "Y", "387": "Y", "392": "Y", "394": "Y",
            "473": "T", "474": "S", "1008": "7", "1010": "5", "236": "I", "237": "Y", "239": "Y"},
      "C": {"1": "031033", "1050": "60000", "1051": "6000", "1311": "12000", "2443": "1000",
            "2436": "425", "2437": "425", "2438": "425", "2439": "425",
            "403": "061595", "2564": "040170", "405": "200000", "406": "12000", "407": "38000",
            "2566": "40000"},
      "ReturnOptions": {"1": 62},
      "D": {"1": "Walter", "2": "Gray", "3": "999000501", "97": "3100", "256": "30000"},
      "E": {"76": "Hudson Pension Plan"},
      "Amounts": {"2": "1", "4": "9000", "185": "9000", "194": "9000",
                  "6": "4000", "202": "4000", "204": "4000",
                  "9": "5000", "22": "28338", "31": "28338", "36": "28338",
                  "38": "3900", "40": "3900",
                  "41": "24438", "42": "2500", "43": "21938",
                  "48": "3289", "52": "11089", "61": "11089", "70": "11089", "73": "13000"},
      "TaxMethod": 1})");
}

TEST_F(WorkedReturn, LumpSumPensionAndAnOverpaymentAppliedToTypedVouchers) {
  const Block block = Gray();
  const Figure figures[] = {
      // Form 4972 Part II: 20% of the 6,000 of capital gain
      {1125, 6'000},
      {1126, 1'200},
      // Part III: the ordinary part, 60,000 - 6,000
      {1130, 54'000},
      // minimum distribution allowance: half of 54,000, at most 10,000, less 20% of 34,000
      {1134, 3'200},
      // five-year option: 15% of a fifth of 50,800 is 1,524, times five
      {1139, 7'620},
      // ten-year option, born before 1936: a tenth is 5,080; 577.40 + 15% of 550, times ten
      {1162, 6'600},
      // the smaller tax, and the total with Part II
      {1170, 6'600},
      {1171, 7'800},
      {50, 7'800},
      // simplified general rule: 36,000 over 260 payments is 138.4615 a month, 1,661.54 a year,
      // well within the 33,507 not yet recovered
      {14, 12'000},
      {15, 10'338},
      // Form 2119: a gain of 200,000 - 12,000 - 38,000, of which 125,000 is excluded
      {562, 150'000},
      {563, 125'000},
      {564, 25'000},
      // Form 6252: that 25,000 over a contract price of 200,000 is 12.5%, on 40,000 received
      {1372, 5'000},
      {270, 5'000},
      // no penalty: withholding of 13,000 exceeds the tax of 11,089
      {85, 0},
      // overpaid 13,000 - 11,089
      {81, 1'911},
      // the typed vouchers
      {147, 1'700},
      {131, 1'700},
      // 1,000 of the overpayment is applied: the first two vouchers, and 150 of the third
      {148, 1'000},
      {137, 425},
      {138, 425},
      {139, 150},
      {140, 0},
      {142, 0},
      {143, 0},
      {144, 275},
      {145, 425},
      {141, 700},
      // applied to 1996, and what is left of the refund
      {136, 1'000},
      {83, 1'000},
      {82, 911},
      {84, 0},
  };
  ExpectFigures(block, figures);
}

// Nina Patel, single, runs a consulting business that netted 48,000 and has 2,000 of interest. She
// sold two holdings at a loss and carries 1,500 of long-term loss from 1994. She paid her four
// estimates of 2,800 on time but for the second, paid on 15 July. Her 1996 estimate comes from the
// worksheet (A(1008) 6), on this year's income and self-employment, in vouchers rounded up to 50.
// Her office laptop, 1,500 of basis left, was stolen in August; the insurer paid 2,500.
Block WorkedReturn::Patel() {
  WriteForm(form::kScheduleC, "PATEL.C", {{{"G222", "Patel Consulting"}}});
  WriteForm(21, "PATEL.46",
            {{{"C2778", "081095"},
              {"F25", "Laptop computer"},
              {"C2779", "030192"},
              {"C2780", "1500"},
              {"C2781", "2500"},
              {"C2782", "1800"},
              {"C2783", "0"}}});
  ItemListWriter sales;
  for (const auto& [name, acquired, sold, price, cost] :
       {std::tuple{"100 sh. Acme", "011095", "112095", "3000", "5000"},
        std::tuple{"50 sh. Beta", "030190", "060195", "8000", "10500"}}) {
    ItemRecord sale;
    for (const auto& [field, text] : {std::pair{gain_item::kDescription, name},
                                      {gain_item::kAcquired, acquired},
                                      {gain_item::kSold, sold},
                                      {gain_item::kSalesPrice, price},
                                      {gain_item::kCost, cost}}) {
      sale.Set(field, text);
    }
    sales.Append(kGainList, sale);
  }
  sales.Write(disk, FederalListFiles("C:\\TAX95\\PATEL"));

  return Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\PATEL", "FilingStatus": 1,
      "FormTable": {"1": {"DataFile": "C:\\TAX95\\PATEL.C"},
                    "21": {"DataFile": "C:\\TAX95\\PATEL.46"}},
      "A": {"414": "Y", "1008": "6", "1154": "B"},
      "C": {"1": "062258", "418": "2800", "419": "2800", "420": "2800", "421": "2800",
            "426": "041595", "427": "071595", "428": "091595", "429": "011596",
            "1328": "44328", "2442": "50"},
      "B": {"1": "IL"},
      "D": {"1": "Nina", "2": "Patel", "3": "999000601", "97": "11200", "256": "40000",
            "323": "1500"},
      "G": {"102": "Office theft"},
      "Amounts": {"2": "1", "4": "2000", "185": "2000", "194": "2000",
                  "8": "48000", "1801": "48000", "9": "-3000", "22": "47000",
                  "376": "48000", "377": "48000", "378": "44328", "379": "6782",
                  "62": "6782", "25": "3391", "30": "3391",
                  "31": "43609", "36": "43609", "38": "3900", "40": "3900",
                  "41": "39709", "42": "2500", "43": "37209",
                  "48": "7388", "52": "7388", "61": "7388", "70": "14170", "74": "11200"},
      "TaxMethod": 1})");
}

TEST_F(WorkedReturn, SelfEmployedWithLateEstimatesAndACapitalLossBeyondTheLimit) {
  const Block block = Patel();
  const Figure figures[] = {
      // Schedule D: 3,000 - 5,000 held ten months
      {247, -2'000},
      // Form 4684 Section B: the laptop's gain, 2,500 - 1,500, is long-term and reaches
      // Form 4797 Part I, and from there Schedule D
      {1020, 1'000},
      {262, 1'000},
      // 8,000 - 10,500 held five years, last year's 1,500, and the gain on the laptop
      {265, -3'000},
      {270, -5'000},
      // the loss allowed this year
      {271, 3'000},
      // the business is hers, so its profit stands
      {1901, 48'000},
      // earned income: Schedule SE line 3 less half the self-employment tax, far too much
      // for the credit
      {3483, 44'609},
      {3488, 0},
      // Form 2210 line 5: 90% of 14,170 is 12,753, last year's 11,200 is smaller
      {581, 11'200},
      // a quarter of it is due on each date
      {4001, 2'800},
      // paid after 15 June, the second payment goes to the third column; the second is short
      {4042, 2'800},
      // 15 to 30 June at 10%: 2,800 x 15 / 365 x .10 = 11.51
      {4045, 15},
      {4049, 12},
      // 30 June to 15 July at 9%: 10.36
      {4053, 15},
      {4057, 10},
      {85, 22},
      // amount owed: 14,170 - 11,200 + 22
      {84, 2'992},
      // 1996 worksheet: adjusted gross income less the 1996 standard deduction of 4,000 and
      // one exemption of 2,550
      {630, 37'059},
      // 1996 Schedule X: 3,600 + 28% of 13,059 = 7,256.52
      {632, 7'257},
      // self-employment tax: 15.3% of 44,328 = 6,782.18
      {640, 6'782},
      {644, 14'039},
      // 90% of it, less than this year's tax of 14,170
      {645, 12'635},
      {647, 12'635},
      {147, 12'635},
      // vouchers of 3,159 three times and 3,158, each raised to 3,200
      {142, 3'200},
      {145, 3'200},
      {141, 12'800},
      {149, 12'800},
      {83, 0},
  };
  ExpectFigures(block, figures);
}

// What the preparer sees of each return printed unattended with every form it needs: the forms
// the print selection chose, in the order of the master list, and what the loaders put on them.

// Rosa owes, but only by the short method, and no reason of Form 2210's Part I applies: the IRS
// does not want the form. She owes without an extension, so the payment voucher goes with the
// return.
TEST_F(WorkedReturn, HeadOfHouseholdPrintsScheduleEICAndAPaymentVoucher) {
  Rivera();
  const Proof proof = Print();
  EXPECT_THAT(proof.Forms(),
              ElementsAre("1040", "40V", "SCHB", "EIC", "ES", "SUPPLE", "WSB4A", "ISUM"));
  const Shown shown[] = {
      {"1040", 1, 19, "X"},  // head of household
      {"1040", 1, 27, "Tomas Rivera"},
      {"1040", 1, 28, "999000202"},
      {"1040", 1, 30, "12"},
      // the name control is the first four letters of her last name
      {"40V", 1, 19, "R"},
      {"40V", 1, 22, "e"},
      // from Texas, payments go to St. Louis
      {"40V", 1, 3, "P.O. Box 970016"},
      {"40V", 1, 4, "St. Louis, MO  63197-0016"},
      // Schedule EIC: Tomas, born in 1988, lived with her all year
      {"EIC", 1, 3, "Tomas Rivera"},
      {"EIC", 1, 5, "88"},
      {"EIC", 1, 11, "999000202"},
      {"EIC", 1, 13, "SON"},
      {"EIC", 1, 15, "12"},
      // her adjusted gross income of 20,000 is not below 11,300, so the credit on it counts too
      {"WSB4A", 1, 11, ""},
      {"WSB4A", 1, 12, "X"},
      {"ISUM", 1, 73, "HOH"},
  };
  proof.Expect(shown);
}

// The two installment sales each get a Form 6252, the folder's as a sale of Form 4797, and the
// house's loss, allowed in part, gets Form 8582 with its worksheets.
TEST_F(WorkedReturn, PropertySalesAndARentalPrintTheirFormsAndWorksheets) {
  Baker();
  const Proof proof = Print();
  EXPECT_THAT(proof.Forms(),
              ElementsAre("1040", "SCHA", "SCHB", "SCHD", "SCHEB", "4797A", "4797B", "6252A",
                          "6252C", "8582", "8582 WKS", "SUPPLE", "WSA4A", "WSB5", "CARRY", "ISUM"));
  const Shown shown[] = {
      // the tax on 117,950 with 9,800 of net capital gain at 28%: 25,629 + 2,744 = 28,373
      {"1040", 2, 16, ""},
      {"1040", 2, 18, "X"},
      // Schedule E: 9,000 of rent against 18,000 of expenses and 12,000 of depreciation
      {"SCHEB", 1, 3, "Oak Street house"},
      {"SCHEB", 1, 95, "30000"},
      {"SCHEB", 1, 98, "-21000"},
      // line 23, the loss that Form 8582 allows, and lines 25 and 26
      {"SCHEB", 1, 101, "3350"},
      {"SCHEB", 1, 105, "3350"},
      {"SCHEB", 1, 107, "-3350"},
      // Form 4797 Part III: the press, then the folder
      {"4797B", 1, 3, "Printing press"},
      {"4797B", 1, 6, "Paper folder"},
      {"4797B", 1, 31, "17000"},
      {"4797B", 1, 32, "24000"},
      // lines 30 and 31; line 32 is the press's 5,000, as the folder's rest is on Form 6252
      {"4797B", 1, 99, "41000"},
      {"4797B", 1, 100, "30000"},
      {"4797B", 1, 101, "5000"},
      // the lot: 50,000 less a basis of 20,000 and 2,000 of costs, 56% of the 10,000 received
      {"6252A", 1, 3, "Building lot"},
      {"6252A", 1, 19, "28000"},
      {"6252A", 1, 24, "56"},
      {"6252A", 1, 29, "5600"},
      // the folder: its recapture of 18,000 joins the basis, and 20% of 6,000 is taxed
      {"6252C", 1, 3, "Paper folder"},
      {"6252C", 1, 17, "18000"},
      {"6252C", 1, 24, "20"},
      {"6252C", 1, 31, "1200"},
      // Ken's one employer, and Lee's two: 2,480 + 1,860 - 3,794.40 = 545.60
      {"WSA4A", 1, 3, "1860"},
      {"WSA4A", 1, 4, "4340"},
      {"WSA4A", 1, 10, "546"},
      // modified income counts the gains of lines 13 and 14, but not the rental loss
      {"WSB5", 1, 18, " 41800"},
      {"WSB5", 1, 25, " 0"},
      {"ISUM", 1, 73, "MFJ"},
  };
  proof.Expect(shown);
  EXPECT_THAT(proof.text(), HasSubstr("Name: Ken & Lee Baker"));
  EXPECT_THAT(proof.text(),
              HasSubstr("Oak Street house    |Sch E P1  |    28,000|   24,650|     3,350\n"))
      << "worksheet 5";
}

// Figuring the penalty by annualized income is a reason of Form 2210's Part I, so the IRS wants the
// form, with Schedule AI on its third page.
TEST_F(WorkedReturn, AnnualizedInstallmentsPrintForm2210) {
  Hill();
  const Proof proof = Print();
  EXPECT_THAT(proof.Forms(), ElementsAre("1040", "40V", "SCHB", "2210", "SUPPLE", "ISUM"));
  const Shown shown[] = {
      {"2210", 1, 3, ""},   // no waiver
      {"2210", 1, 4, "X"},  // box b, the annualized income installment method
      // she takes the standard deduction, so Schedule AI has no itemized deductions
      {"2210", 3, 11, "0"},
      {"2210", 3, 14, "0"},
  };
  proof.Expect(shown);
  EXPECT_THAT(proof.text(), HasSubstr("T   I     45,000     45,000\n")) << "the IRA distribution";
}

// The payment voucher belongs to Form 1040, and Form 1040NR has no tax summary.
TEST_F(WorkedReturn, NonresidentPrintsForm1040NRAlone) {
  Novak();
  const Proof proof = Print();
  EXPECT_THAT(proof.Forms(), ElementsAre("40NR", "SUPPLE"));
  const Shown shown[] = {
      {"40NR", 1, 12, "       SAME"},  // no address abroad
      {"40NR", 1, 18, "X"},            // single
      {"40NR", 1, 19, "X"},            // and his own exemption
      {"40NR", 2, 9, "X"},             // tax from the table
      {"40NR", 5, 5, "X"},             // no to each question
      {"40NR", 5, 65, "X"},
      {"40NR", 5, 67, "Philadelphia, PA  19255"},
  };
  proof.Expect(shown);
}

// The home sold on the installment method gets its own Form 6252, and the lump sum Form 4972.
TEST_F(WorkedReturn, LumpSumAndTheSaleOfAHomePrintTheirForms) {
  Gray();
  const Proof proof = Print();
  EXPECT_THAT(proof.Forms(), ElementsAre("1040", "SCHB", "SCHD", "ES", "2119", "4972", "6252B",
                                         "SUPPLE", "WSA5A", "ISUM"));
  const Shown shown[] = {
      {"1040", 2, 23, "X"},  // tax from Form 4972
      // Form 2119: no new home, 55 or older, the exclusion taken
      {"2119", 1, 8, "X"},
      {"2119", 1, 17, "X"},
      {"2119", 1, 20, "X"},
      {"2119", 1, 22, "X"},
      // Form 4972: no answer of question 9, and the election
      {"4972", 1, 20, "X"},
      {"4972", 1, 22, "X"},
      // Form 6252: 200,000 - 38,000 - 12,000 less the exclusion of 125,000 is 12.5% of the price
      {"6252B", 1, 19, "150000"},
      {"6252B", 1, 20, "125000"},
      {"6252B", 1, 21, "25000"},
      {"6252B", 1, 24, "12.5"},
      {"6252B", 1, 27, "40000"},
      {"6252B", 1, 29, "5000"},
      // the simplified general rule, as worked for the calculation
      {"WSA5A", 1, 3, "Hudson Pension Plan"},
      {"WSA5A", 1, 8, "138.4615"},
      {"WSA5A", 1, 9, "1662"},
      {"WSA5A", 1, 13, "10338"},
      {"WSA5A", 1, 15, "31845"},
  };
  proof.Expect(shown);
  EXPECT_THAT(proof.text(), HasSubstr("Hudson Pension Plan  T   S     12,000     10,338\n"));
}

// Paying the second estimate late needs no Form 2210 either: no reason of its Part I applies.
TEST_F(WorkedReturn, SelfEmployedPrintsHerScheduleCAndTheTheftOfHerLaptop) {
  Patel();
  const Proof proof = Print();
  EXPECT_THAT(proof.Forms(), ElementsAre("1040", "40V", "SCHB", "SCHC", "SCHD", "SE1", "ES", "6842",
                                         "4797A", "SUPPLE", "WSC6", "ISUM"));
  const Shown shown[] = {
      {"40V", 1, 3, "P.O. Box 970011"},  // from Illinois
      {"SCHC", 1, 1, "Nina Patel"},
      {"SCHC", 1, 9, "X"},   // cash method
      {"SCHC", 1, 19, "X"},  // she materially participates
      {"SCHC", 1, 60, "48000"},
      // the Acme shares, held ten months, lost 2,000; the Beta shares 2,500
      {"SCHD", 1, 3, "100 sh. Acme"},
      {"SCHD", 1, 8, "2000"},
      {"SCHD", 1, 9, "0"},
      {"SCHD", 1, 36, "50 sh. Beta"},
      {"SCHD", 1, 41, "2500"},
      // Form 4684 Section B: 2,500 paid on a basis of 1,500, held more than a year
      {"6842", 1, 3, "Office theft-Pg.1"},
      {"6842", 1, 8, "1500"},
      {"6842", 1, 12, "2500"},
      {"6842", 1, 16, "1000"},
      {"6842", 1, 41, ""},
      {"6842", 1, 55, "Office theft"},
      {"ISUM", 1, 73, "Single"},
  };
  proof.Expect(shown);
}

// The short forms, each return calculated and printed in one.

// Elena Moreno, head of household with her daughter Sofia, earns 21,000 and has 600 of interest
// from two banks. She paid a day care center 2,000 for Sofia while she worked; the credit of
// Schedule 2, worked by the outside passes, is 24% of it, her adjusted gross income being between
// 20,000 and 22,000, and well within her tax of 1,631.
TEST_F(WorkedReturn, HeadOfHouseholdFilesForm1040AWithTheCareCreditAndTheEarnedIncomeCredit) {
  WriteInterest("C:\\TAX95\\MORENO", {{"First Valley Bank", "350"}, {"Lakeside Savings", "250"}});
  const Block block = Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\MORENO", "SetupFields": {"80": "Y"}, "FilingStatus": 4,
      "C": {"1": "070262", "4": "050389", "432": "2000"},
      "D": {"1": "Elena", "2": "Moreno", "3": "999000701", "12": "999000702", "13": "DAUGHTER",
            "98": "999887777"},
      "E": {"4": "Sofia"}, "G": {"25": "Sunshine Day Care", "26": "40 Park Road, Springfield"},
      "A": {"929": "Y", "541": "Y"}, "B": {"4": "1", "7": "12"},
      "Amounts": {"2": "2", "3": "21000", "4": "600", "185": "600", "194": "600",
                  "22": "21600", "31": "21600", "36": "21600", "38": "5750", "40": "5750",
                  "41": "15850", "42": "5000", "43": "10850",
                  "48": "1631", "52": "1631", "53": "480", "60": "480", "61": "1151", "70": "1151",
                  "661": "480", "663": "480", "73": "1000"},
      "TaxMethod": 1})");
  const Figure figures[] = {
      {3483, 21'000},
      // one child, row 21,000 to 21,050: 2,094.40 - 15.98% of (21,025 - 11,290) = 538.75
      {3485, 539},
      // row 21,600 to 21,650 of adjusted gross income: 2,094.40 - 15.98% of 10,335 = 442.87
      {3487, 443},
      {3488, 443},
      {75, 443},
      // withholding and the credit, against the tax of 1,151 left after the care credit
      {80, 1'443},
      {85, 0},
      {82, 292},
      {84, 0},
      // no itemized deductions, and only wages and interest
      {amount::kReturnForm, 2},
  };
  ExpectFigures(block, figures);

  // Schedule 1 for interest over 400, Schedule 2 for the credit, which the tax does not limit,
  // so no worksheet of the limit
  const Proof proof = Print();
  EXPECT_THAT(proof.Forms(), ElementsAre("A", "A1", "A2", "EIC", "SUPPLE", "WSB4B", "ISUM"));
  const Shown shown[] = {
      {"A", 1, 16, "X"},  // head of household
      {"A", 1, 23, "Sofia Moreno"},
      {"A", 1, 24, "999000702"},
      {"A", 1, 26, "12"},
      {"A", 2, 29, ""},  // she takes the credit
      {"A1", 1, 3, "First Valley Bank"},
      {"A1", 1, 4, "350"},
      {"A1", 1, 5, "Lakeside Savings"},
      {"A1", 1, 6, "250"},
      // the center gives its employer identification number
      {"A2", 1, 3, "Sunshine Day Care"},
      {"A2", 1, 5, "40 Park Road, Springfield"},
      {"A2", 1, 6, "99-9887777"},
      {"A2", 1, 7, "2000"},
      {"EIC", 1, 3, "Sofia Moreno"},
      {"EIC", 1, 5, "89"},
      // adjusted gross income of 21,600 is not below 11,300
      {"WSB4B", 1, 10, ""},
      {"WSB4B", 1, 11, "X"},
  };
  proof.Expect(shown);
}

// Ben Carter, single and 30, earned 7,000 in 1995 and had 120 of interest; 300 was withheld. He has
// no child, but is old enough for the small credit of workers without one.
TEST_F(WorkedReturn, SingleWorkerWithoutAChildFilesForm1040EZ) {
  const Block block = Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\CARTER", "SetupFields": {"80": "Y"}, "FilingStatus": 1,
      "C": {"1": "041565"}, "G": {"1": "Springfield"}, "B": {"1": "IL"},
      "D": {"1": "Ben", "2": "Carter", "3": "999000801", "8": "62704"},
      "Amounts": {"2": "1", "3": "7000", "4": "120", "185": "120", "194": "120",
                  "22": "7120", "31": "7120", "36": "7120", "38": "3900", "40": "3900",
                  "41": "3220", "42": "2500", "43": "720",
                  "48": "107", "52": "107", "61": "107", "70": "107", "73": "300"},
      "TaxMethod": 1})");
  const Figure figures[] = {
      {3483, 7'000},
      // no child, row 7,000 to 7,050: 313.65 - 7.65% of (7,025 - 5,130) = 168.68
      {3485, 169},
      // adjusted gross income of 5,000 or more counts too: 313.65 - 7.65% of (7,125 - 5,130)
      {3487, 161},
      {3488, 161},
      {75, 161},
      {80, 461},
      // refund: 461 less the tax of 107 on 720, row 700 to 725
      {82, 354},
      {84, 0},
      {amount::kReturnForm, 3},
  };
  ExpectFigures(block, figures);

  const Proof proof = Print();
  EXPECT_THAT(proof.Forms(), ElementsAre("EZ", "SUPPLE", "WSB4B", "ISUM"));
  const Shown shown[] = {
      {"EZ", 1, 6, "Springfield, IL  62704"},
      // nobody can claim him: his standard deduction and exemption
      {"EZ", 1, 18, ""},
      {"EZ", 1, 19, "X"},
      {"EZ", 1, 20, "6400"},
      {"EZ", 1, 26, ""},
      // adjusted gross income of 7,120 is not below 5,150
      {"WSB4B", 1, 11, "X"},
  };
  proof.Expect(shown);
}

// Tom and Jill Reed filed jointly on wages of 58,000, of which Jill earned 28,000, and 300 of
// interest, claiming only themselves, and were refunded 373. They amend the return to claim their
// son Eli, born in March 1995: a third exemption of 2,500 takes their tax from 8,027 on 46,750 to
// 7,327 on 44,250.
TEST_F(WorkedReturn, AmendedJointReturnClaimsANewbornSon) {
  const Block block = Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\REED", "SetupFields": {"80": "Y"}, "FilingStatus": 2,
      "FormSelect": {"8": {"SelectFlag": "\u221a"}},
      "A": {"168": "2", "173": "Y", "174": "Y", "178": "2", "33": "N"},
      "B": {"4": "1", "7": "12"},
      "C": {"1": "020566", "2": "081167", "4": "030595"},
      "D": {"1": "Tom", "2": "Reed", "3": "999000901", "4": "Jill", "5": "Reed",
            "6": "999000902", "9": "5555550123", "12": "999000903", "13": "SON",
            "360": "58300", "56": "6550", "57": "5000", "58": "8027", "61": "8400",
            "67": "373"},
      "E": {"4": "Eli", "155": "Reed"},
      "Amounts": {"1": "2", "2": "3", "3": "58000", "4": "300", "185": "300", "194": "300",
                  "22": "58300", "31": "58300", "36": "58300", "38": "6550", "40": "6550",
                  "41": "51750", "42": "7500", "43": "44250",
                  "48": "7327", "52": "7327", "61": "7327", "70": "7327", "73": "8400"},
      "TaxMethod": 1, "PersonAmounts": {"9": "28000"}})");
  using namespace form1040x;
  const Figure figures[] = {
      {kStatus, 2},
      {kIncome, 58'300},
      {kIncomeAfterDeduction, 51'750},
      {kExemptions, 7'500},
      {kTaxableIncome, 44'250},
      {kTaxAfterCredits, 7'327},
      {kOtherTaxes, 0},
      {kTotalTax, 7'327},
      {kWithheld, 8'400},
      {kTotalPayments, 8'400},
      // the corrected return alone would refund 8,400 - 7,327
      {kOverpaidOnReturn, 1'073},
      // less the 373 already refunded
      {kNetPayments, 8'027},
      {kOwed, 0},
      {kOverpaid, 700},
      {kApplied, 0},
      {kRefund, 700},
      // as first filed
      {kFiledIncomeAfterDeduction, 51'750},
      {kFiledTaxableIncome, 46'750},
      {kFiledTotalTax, 8'027},
      // Part I: themselves and now Eli; far below the income where exemptions phase out
      {kSelfAndSpouse, 2},
      {kDependentCounts, 1},
      {kExemptionCount, 3},
      {kFiledExemptionCount, 2},
      {kFiledExemptionAmount, 5'000},
      {kExemptionAmount, 7'500},
      {amount::kReturnForm, 2},
  };
  ExpectFigures(block, figures);

  const Proof proof = Print();
  EXPECT_THAT(proof.Forms(), ElementsAre("A", "X", "SUPPLE", "ISUM"));
  const Shown shown[] = {
      {"A", 1, 13, "X"},
      {"A", 1, 23, "Eli Reed"},
      {"A", 2, 29, "NO"},  // earned income, but no credit
      {"X", 1, 1, "95"},
      {"X", 1, 10, "(555)555-0123"},
      {"X", 1, 14, "X"},  // not changed or audited
      {"X", 1, 18, "X"},  // filed jointly at first, and now
      {"X", 1, 23, "X"},
      // the net changes: the same income, one more exemption and 700 less tax
      {"X", 1, 28, "0"},
      {"X", 1, 37, "2500"},
      {"X", 1, 40, "-2500"},
      {"X", 1, 42, "TAX TABLE"},
      {"X", 1, 44, "-700"},
      {"X", 1, 56, "-700"},
      {"X", 1, 59, "0"},
      {"X", 1, 73, "373"},
      // Part I: one more dependent, and 2,500 more of exemptions
      {"X", 2, 4, "0"},
      {"X", 2, 7, "1"},
      {"X", 2, 16, "1"},
      {"X", 2, 19, "2500"},
      {"X", 2, 22, "Eli Reed"},
      {"X", 2, 24, "999000903"},
      {"X", 2, 25, "SON"},
      {"X", 2, 26, "12"},
  };
  proof.Expect(shown);
}

// Wei and Amy Lin file jointly on Wei's wages of 24,000 and 100 of interest, with their daughter
// Mei and their son Jun. Wei has no retirement plan at work and put 2,000 into his IRA, all of it
// deductible, which brings their adjusted gross income down to 22,100.
TEST_F(WorkedReturn, JointReturnFilesForm1040AWithAnIraDeduction) {
  const Block block = Calculate(R"({
      "ClientBasePath": "C:\\TAX95\\LIN", "SetupFields": {"80": "Y"}, "FilingStatus": 2,
      "A": {"929": "Y", "930": "Y"}, "B": {"4": "2", "7": "12", "8": "12", "189": "2000"},
      "C": {"1": "100960", "2": "031162", "4": "061588", "5": "110291"},
      "D": {"1": "Wei", "2": "Lin", "3": "999001001", "4": "Amy", "5": "Lin", "6": "999001002",
            "12": "999001003", "13": "DAUGHTER", "14": "999001004", "15": "SON"},
      "E": {"4": "Mei", "5": "Jun"},
      "Amounts": {"1": "2", "2": "4", "3": "24000", "4": "100", "185": "100", "194": "100",
                  "22": "24100", "23": "2000", "30": "2000", "988": "2000", "4288": "2000",
                  "31": "22100", "36": "22100", "38": "6550", "40": "6550",
                  "41": "15550", "42": "10000", "43": "5550",
                  "48": "836", "52": "836", "61": "836", "70": "836", "73": "900"},
      "TaxMethod": 1})");
  const Figure figures[] = {
      // the IRA deduction does not lower earned income
      {3483, 24'000},
      // two children, row 24,000 to 24,050: 3,110.40 - 20.22% of (24,025 - 11,290) = 535.38
      {3485, 535},
      // but lowers adjusted gross income, whose row 22,100 to 22,150 gives more:
      // 3,110.40 - 20.22% of 10,835 = 919.56
      {3487, 920},
      {3488, 535},
      {75, 535},
      {80, 1'435},
      // refund: 1,435 less the tax of 836 on 5,550
      {82, 599},
      // the deduction is the one adjustment that Form 1040A has
      {amount::kReturnForm, 2},
  };
  ExpectFigures(block, figures);

  // interest of 400 or less needs no Schedule 1; the IRA worksheet is the one for no plan at work
  const Proof proof = Print();
  EXPECT_THAT(proof.Forms(), ElementsAre("A", "EIC", "SUPPLE", "WSA8B", "WSB4B", "ISUM"));
  const Shown shown[] = {
      {"A", 1, 13, "X"},   {"A", 1, 23, "Mei Lin"},  {"A", 1, 28, "Jun Lin"},
      {"A", 1, 30, "SON"}, {"EIC", 1, 3, "Mei Lin"}, {"EIC", 1, 4, "Jun Lin"},
      {"EIC", 1, 5, "88"}, {"EIC", 1, 6, "91"},      {"WSB4B", 1, 11, "X"},
  };
  proof.Expect(shown);
}

}  // namespace
}  // namespace tax95
