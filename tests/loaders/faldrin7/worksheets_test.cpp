/*
 * Runs Loader7Main on worksheet and small-form pages and compares the field texts it leaves with
 * hand-worked results. A test puts cells, amounts and other state into the return's block; Load
 * then prepares a page, fills in what the form printer would have written and runs the loader. The
 * checks cover ranges of fields, the full set of touched fields, attributes or the order of
 * written lists. Cells and amounts stay set from one Load to the next within a test, while the
 * page starts anew.
 */
#include "loaders/faldrin7/loader7.h"
#include "platform/number_text.h"
#include "shared/asset_file.h"
#include "support/statement_order.h"

namespace tax95 {
namespace {

using testing::IsEmpty;

class WorksheetTest : public ReturnTest {
 protected:
  WorksheetTest() { block.ReturnOptions(kTaxpayerAge) = 40; }

  // Loads a page on which the form printer has filled some fields.
  void Load(const char* code, const TextsByField& filled = {}, int page = 1, int copy = 1,
            int instance = 1) {
    // The loader passed here does nothing, so LoadPage only prepares the page. The printer's texts
    // must go in after that reset and before Loader7Main, which reads some of them.
    LoadPage([](Context&) { return std::string(); }, code, page, copy, instance);
    // Every field starts as "ab", so a test can see where the loader has changed an attribute.
    block.FieldAttr.Dimension(0, block.FieldText.upper(), "ab");
    for (const auto& [field, text] : filled) block.FieldText(field) = text;
    EXPECT_EQ(Loader7Main(ctx), "TIBROLAN.Exe");
  }

  // The fields first to last, separated by "|"; an untouched one shows as "-".
  std::string Fields(int first, int last) const {
    std::string texts;
    for (int field = first; field <= last; ++field) {
      const std::string& text = block.FieldText(field);
      texts += (field == first ? "" : "|") + (text == kUntouched ? "-" : text);
    }
    return texts;
  }
};

// The first WSA2A case: 3 x 2,500 = 7,500. The excess, 117,201 - 114,700 = 2,501, counts as 2
// steps of 2,500, since a step once begun is a whole one. 2 x .02 = .04, and 7,500 x .04 = 300
// leaves 7,200. In the next case ten cents of excess already make a step.
TEST(WorksheetCasesTest, HandWorkedWorksheets) {
  // The first WSB2A case: 110,000 + 3,000 + 7,500 = 120,500, which is 8,000 above 112,500. A
  // quarter of that, 2,000, is added back: 120,500 - 33,750 + 2,000 = 88,750, and 26% of it is
  // 23,075.
  const struct {
    const char* code;
    int status;
    Cells cells;
    AmountsByNumber amounts;
    // The last WSC4 cases guard a division: 300 / (900 + 300) = .25 of 400 gives 100, but where
    // 300 and -300 cancel, the share is 0. WSC3 also shows a share of 0 when both totals are 0,
    // and 1,000 then applies as the minimum.
    const char* fields;  // from field 3 on
  } cases[] = {
      {"WSA2A", kSingle, {}, {{2, 3}, {36, 117'201}}, "7500|-|114700|2501|2|.04|300|7200"},
      {"WSA2A", kSingle, {}, {{2, 1}, {36, 114'700.10_amt}}, "2500|-|114700|.1|1|.02|50|2450"},
      {"WSA2A", kMarriedSeparate, {}, {{2, 1}, {36, 147'276}}, "2500|-|86025|61251|0|0|0|0"},
      {"WSA3B", kSingle, {{"C141", "1000"}, {"C143", "700"}}, {{396, 500}}, "-|300|200|200"},
      {"WSA3A",
       kMarriedJoint,
       {{"C141", "1000"}, {"C142", "2005"}, {"C144", "9000"}},
       {{468, 100}, {426, 7}},
       "-|-|300|602|0|8900|0|602"},
      {"WSA4B",
       kSingle,
       {{"D332", "Mill"}, {"B223", "4000"}, {"D333", "Shop"}, {"B227", "100"}},
       {},
       "3894.4|0|3894.4|100"},
      {"WSA4A",
       kMarriedJoint,
       {{"D332", "Mill"},
        {"B223", "4000"},
        {"D333", "Shop"},
        {"B227", "100"},
        {"A1049", "S"},
        {"C112", "5"}},
       {},
       "4000|100|0|5|4000|105|206|0"},
      // (40,000 - 33,750) x 26% = 1,625.
      {"WSA6B", kSingle, {}, {{36, 40'000}, {48, 5'000}, {661, 480}}, "5000|1625|3375|480"},
      {"WSA6B", kSingle, {{"A244", "Y"}}, {{36, 40'000}, {48, 5'000}, {661, 480}}, "5000|0|0|480"},
      // The 32-bit rate makes 25 x 26% just under 6.50.
      {"WSA6A",
       kSingle,
       {{"C130", "-775"}},
       {{661, 480}, {22, 33'000}, {52, 400}, {1337, 10}},
       "480|33775|33750|25|400|6|394|10|390|390"},
      {"WSA6A",
       kSingle,
       {},
       {{661, 480}, {22, 20'000}, {8, 1}, {52, 900}},
       "480|20000|0|0|900|0|0|0|900|480"},
      {"WSB1B",
       kSingle,
       {{"A5", "Y"}, {"A3", "Y"}},
       {{8, -300}, {37, 1}},
       "-300|650|3900|650|950|1600"},
      {"WSB1A", kSingle, {{"A5", "Y"}}, {{8, -300}}, "0|650|3900|650|0|650"},
      {"WSB1C", kMarriedJoint, {{"A10", "Y"}}, {{3, 7'000}}, "7000|7000|6550|6550|2500|9050"},
      {"WSB2A",
       kSingle,
       {},
       {{41, 110'000}, {36, 120'000}, {153, 4'000}, {157, 7'500}},
       "110000|0|3000|7500|120500|33750|86750|112500|8000|2000|88750|23075"},
      {"WSB2A",
       kSingle,
       {},
       {{41, 10'000}, {38, 3'900}, {40, 3'900}},
       "10000|3900|0|0|13900|33750|-19850|0|0|0|0|0"},
      {"WSB2B",
       kMarriedSeparate,
       {},
       {{36, 80'000}, {48, 15'000}},
       "80000|22500|57500|5000|1250|58750|15275|15000|275"},
      {"WSB4A", kSingle, {{"A930", "Y"}}, {{3486, 11'299}}, "-|-|-|-|-|-|-|-|X|-"},
      {"WSB4A", kSingle, {{"A930", "N"}}, {{3486, 5'150}}, "-|-|-|-|-|-|-|-|-|X"},
      {"WSB4B", kSingle, {}, {}, "-|-|-|-|-|-|-|-|-"},
      {"WSB9", kSingle, {}, {}, "-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-||||-"},
      {"WSB9",
       kSingle,
       {},
       {{3841, 0.01_amt}},
       "-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-"},
      {"WSC3", kSingle, {}, {{1333, 112'500}}, "-|-|-"},
      {"WSC3", kSingle, {}, {{1333, 120'500}}, "33750|-|112500|8000|2000|31750|-|-|0"},
      {"WSC3", kSingle, {}, {{1333, 247'500}}, "33750|-|112500|0|0|0"},
      {"WSC3",
       kSingle,
       {{"A455", "Y"}, {"C1041", "9000"}, {"C1040", "20000"}},
       {{1333, 10'000}, {3, 500}},
       "33750|-|112500|0|0|33750|-|-|9000|-|10000|30000|.3333|3000|3000|500|3500|3500"},
      {"WSC3",
       kSingle,
       {{"A455", "Y"}, {"C1041", "9000"}},
       {},
       "33750|-|112500|0|0|33750|-|-|9000|-|0|0|0|0|1000|0|1000|1000"},
      {"WSC4",
       kSingle,
       {{"A455", "Y"}, {"C1237", "5000"}, {"C1239", "4900"}, {"C1242", "900"}},
       {{1342, 800}, {1343, 500}},
       "-|-|-|5800|-|-|-|5400|400|-|400|300|-|1200|.25|100|100"},
      {"WSC4",
       kSingle,
       {{"A455", "Y"}, {"C1242", "-300"}},
       {{1342, 300}},
       "-|-|-|300|-|-|-|0|300|-|300|300|-|0|0|0|0"},
  };
  for (const auto& c : cases) {
    // A new fixture for each case keeps cells and amounts from leaking into the next. It needs a
    // TestBody because the fixture is abstract without one, and the using lines open its protected
    // helpers to this loop.
    struct : WorksheetTest {
      void TestBody() override {}
      using WorksheetTest::Fields;
      using WorksheetTest::Load;
    } ret;
    ret.block.FilingStatus = c.status;
    ret.Set(c.cells);
    ret.SetAmounts(c.amounts);
    ret.Load(c.code);
    const int count = static_cast<int>(std::ranges::count(std::string_view(c.fields), '|'));
    EXPECT_EQ(ret.Fields(3, 3 + count), c.fields) << c.code;
  }
}

// Fields 3 and 7 are the printer's. 20,000 - 2,000 = 18,000, and 80% of it is 14,400; 214,700 -
// 114,700 = 100,000, and 3% of it is 3,000. The smaller result comes off 20,000, leaving 17,000.
TEST_F(WorksheetTest, WorksheetsThatReadThePrintersFields) {
  SetAmounts({{182, 20'000}, {153, 2'000}});
  Load("WSA1A", {{3, "20000"}, {7, "214700"}});
  EXPECT_EQ(Fields(4, 12), " 2000| 18000| 14400|214700| 114700| 100000| 3000| 3000| 17000");

  SetAmounts({{13, 50}, {8, 700}, {9, 90}, {1795, -5}, {1792, 1}});
  Set({{"C145", "10"}, {"C107", "2"}, {"C1372", "300"}});
  Load("WSB5", {{3, "1000"}, {31, "4"}});
  ExpectFields({{19, "-5"}, {21, " 84"}, {30, " 1834"}, {33, " 12"}, {37, " 316"}});
}

TEST_F(WorksheetTest, TheComparisonTakesWhatLastYearsBlockHolds) {
  std::string file = "93 FILING STATUS\r\n1\r\n94 FILING STATUS\r\n 4 \r\n";
  for (int line = 2; line <= 71; ++line) file += " " + IntText(line) + " \r\n";
  disk.WriteFile(block.ClientBasePath + ".PRO", file);
  SetAmounts({{amount::kEstimatePenalty, 12}});
  Load("2YR");
  ExpectFields({{3, " 3 "}, {39, " 10 "}, {78, " 41 "}, {48, "0"}});
  Load("2YR", {}, 2);
  EXPECT_EQ(Fields(52, 67), " 67 |-| 71 |-| 69 |-| 68 |-|-|12| 70 |-|-|-|Head/Household|Single");

  // The file has no block for 96, so only the current return's fields remain.
  block.TaxYear = "97";
  Load("2YR", {}, 2);
  EXPECT_EQ(TouchedFields(), (TextsByField{{61, "12"}, {67, "Single"}}));
  block.FilingStatus = kQualifyingWidow;
  Load("ISUM");
  EXPECT_EQ(TouchedFields(), (TextsByField{{43, "0"}, {73, "Qual. Wid."}}));
}

TEST_F(WorksheetTest, TheSimplifiedMethodUsesTheRecordOfItsCopy) {
  Set({{"A474", "S"}, {"A482", "S"}, {"E78", "Fund"}, {"C1311", "9000"}, {"C1321", "12000"}});
  // No worksheet record exists yet, so nothing may be written, and FormIdx must come back
  // unchanged.
  block.FormIdx = 2;
  Load("WSA5A");
  EXPECT_THAT(TouchedFields(), IsEmpty());
  EXPECT_EQ(block.FormIdx, 2);

  // The first and last records start one day apart. From 123186, the full 26,000 / 260 x 6 = 600
  // is taken, though only 100 of the cost is left. From 010187, 24,000 / 240 x 12 = 1,200 is cut
  // to the 24,000 - 23,500 = 500 still left. The blank month count of the last record is taken as
  // 12.
  AddForm(form::kAnnuityWorksheet, "C2105 C2107 C2108 C1571 B109 B110 A528",
          {{"123186", "26000", "", "25900", "56", "6", "Y"},
           {},
           {"010187", "19000", "5000", "23500", "65"}});
  Load("WSA5A");
  EXPECT_EQ(Fields(4, 16), "123186|9000|26000|260|100|600|0|0|600|8400|0|0|-");
  Load("WSA5B", {}, 1, 2);
  EXPECT_EQ(Fields(3, 18),
            "Fund|010187|12000|24000|240|100|1200|23500|500|500|11500|24000|0|19000|5000|24000");
}

TEST_F(WorksheetTest, IraColumns) {
  SetAmounts({{988, 1}, {4288, 1'500}, {3847, 40}});
  Set({{"A521", "3"}});
  Load("IRA1", {{4, "a"}, {6, "b"}, {8, "c"}}, 2);
  // The printer's texts move from fields 4, 6 and 8 to 3, 5 and 7, and their old fields are
  // emptied.
  EXPECT_EQ(Fields(3, 9), "a||b||c||-");
  EXPECT_EQ(block.FieldAttr(4) + block.FieldAttr(5), "zabab");

  Set({{"A521", "4"}, {"A518", "*"}, {"B189", "2000"}, {"B190", "250"}});
  Load("TIR2");
  EXPECT_EQ(TouchedFields(), (TextsByField{{4, "40"}, {15, "500"}}));
  Load("WSA9B", {{5, "10001"}});
  EXPECT_EQ(Fields(4, 6) + Fields(23, 24), "40|10001||-");
}

TEST_F(WorksheetTest, Form8814) {
  block.Form8814Count = 2;
  block.AuxTableD.Dimension(0, 1, 2);
  Set({{"E5", "Kim"},
       {"A952", "J"},
       {"E156", "Doe"},
       {"C1601", "30"},
       {"C1604", "1200"},
       {"C1607", "1"},
       {"C1276", "8"}});
  SetAmounts({{438, 3'000}, {439, 1'600}});
  Load("8814A");
  EXPECT_EQ(TouchedFields(), (TextsByField{{3, "Kim J. Doe"},
                                           {4, Spaces(15)},
                                           {5, "X"},
                                           {6, FitTo("ND.", 21) + "30"},
                                           {8, "Tax-Exempt Int.   1,200"},
                                           {14, FitTo("CGD", 13) + "400"}}));
  Load("8814B", {}, 1, 1, 3);
  EXPECT_EQ(TouchedFields(), (TextsByField{{5, "X"}, {6, "Tax-Exempt Int.       8"}}));
}

TEST_F(WorksheetTest, EachPageWritesItsOwnItemizedLists) {
  ItemizeLines(*this, {{"8582CR", {1, 10, 11, 13, 14}},
                       {"8814", {3, 4, 11, 12, 14, 15, 22, 23}},
                       {"86061", {1}},
                       {"86062", {2}},
                       {"SCHEIC", {5}},
                       {"SCHES1", {6}}});
  const struct {
    const char* code;
    int page, instance;
    const char* lists;
  } cases[] = {
      {"85CR", 1, 1, "8582CR:1, 8582CR:10"},
      {"85CR", 2, 1, "8582CR:11, 8582CR:13"},
      {"8814B", 1, 1, "8814:4, 8814:11"},
      {"8814B", 1, 2, "8814:15, 8814:22"},
      {"8606", 1, 1, "86061:1"},
      {"8606", 1, 2, "86062:2"},
      {"8606", 1, 3, ""},
      {"WSB4A", 1, 1, "SCHEIC:5"},
      {"WSB4B", 1, 1, "SCHEIC:5"},
      {"WSC6", 1, 1, "SCHES1:6"},
  };
  for (const auto& c : cases) {
    Load(c.code, {}, c.page, 1, c.instance);
    EXPECT_EQ(TakeStatementOrder(*this), c.lists) << c.code;
  }
}

TEST_F(WorksheetTest, Form8582CRShowsOnlyThePartsThatApply) {
  Load("85CR");
  EXPECT_EQ(Fields(17, 27), "-||||||||||-");
  SetAmounts({{4251, 1}, {4252, 1}});
  Load("85CR", {}, 2);
  EXPECT_EQ(Fields(5, 6) + Fields(22, 23), "-||-");
  for (const int field : {5, 16, 22}) EXPECT_EQ(block.FieldAttr(field), "b");
  EXPECT_EQ(block.FieldAttr(19), "ab");
}

TEST_F(WorksheetTest, Form8829SumsTheBuildingsOfItsOwnBusiness) {
  block.DeprFileName = block.ClientBasePath + ".DP1";
  block.AuxTableE.Dimension(0, 1, 2);
  AssetFile assets(disk, block.DeprFileName);
  // Only the first asset counts: the second belongs to business 1, and the third is not of type R.
  // Adding either would show as 100,007 or 100,009.
  for (const auto& [business, type, cost] :
       {std::tuple{2, "R", "100000"}, {1, "R", "7"}, {2, "N", "9"}}) {
    AssetRecord record;
    record.Set(asset::kKey, ActivityKey{'D', business}.Bytes()).Set(asset::kPropertyType, type);
    assets.Write(assets.count() + 1, record.Set(asset::kRegular.cost, cost));
  }
  block.HeaderText(header::kSpouseName) = "Lee";
  Set({{"A786", "S"}, {"G222", "Studio"}, {"C44", "20000"}, {"C26", "1"}, {"C28", "2"}});
  SetAmounts({{1741, 100}});
  // The percentage is the depreciation over 100,000, pulled to a fixed rate when it lies close:
  // 2.563 becomes 2.564 and 3.18 becomes 3.175, while 2.561 and .5 stay as figured.
  for (const auto& [depreciation, percent] :
       {std::pair{"2563", "2.564"}, {"2561", "2.561"}, {"3180", "3.175"}, {"500", ".5"}}) {
    Set({{"C1345", depreciation}});
    Load("8829");
    EXPECT_EQ(Fields(47, 51), std::string("120000|-|100000|100000|") + percent);
  }
  ExpectFields({{1, "Lee; Studio"}, {13, " 3"}, {39, ""}});
}

}  // namespace
}  // namespace tax95
