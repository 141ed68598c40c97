/*
 * Checks which forms a return calls for, and how many copies of some, by filling a return with
 * amounts, cells, setup fields, ticks and files and asking FormRequired. The tables of cases go
 * through Check, which asks about every known code and compares the answers with a short text
 * list. Each case has a return of its own, and asking must leave its block as it was. The later
 * tests cover what a table cannot show: records that are read one by one, the state they leave
 * behind, page counts, and whether the sample master lists agree with the rules.
 */
#include "printsel/required_forms.h"

#include <set>

#include "platform/text_file.h"
#include "shared/activity.h"
#include "shared/carryforward_file.h"
#include "support/fixture.h"
#include "support/sample.h"

namespace tax95 {
namespace {

using Answers = std::map<std::string, int>;

// Asks about every code, so a rule that answers when it should not is caught as well.
Answers NeededForms(TestReturn& ret) {
  Answers answers;
  for (const std::string_view code : RequiredFormCodes()) {
    // An answer of 0 is left out, so comparing the whole map also proves that no code beyond the
    // expected ones was needed.
    if (const int answer = FormRequired(ret.ctx, code)) answers[std::string(code)] = answer;
  }
  return answers;
}

// "SE=2,SEPM" are two copies of one form, and another that is just needed.
Answers Parse(const std::string& list) {
  Answers answers;
  for (TextReader items(list, "answers"); !items.AtEnd();) {
    const std::string item = items.Item();
    const std::size_t equals = item.find('=');
    // An item without a number stands for kNeeded, and one with a number for that count. For
    // "SE=2" the key is "SE" and the value 2. Without an equals sign, substr gets npos as its
    // length and takes the whole item.
    answers[item.substr(0, equals)] =
        equals == item.npos ? kNeeded : std::stoi(item.substr(equals + 1));
  }
  return answers;
}

// The defaults give a single person with a 1040, so a row states only what differs. The order of
// the fields matters, since most rows fill them by position.
struct Case {
  std::string forms;  // beside the return itself and its statements
  AmountsByNumber amounts{};
  Cells cells{};
  int type = kReturn1040;
  int status = kSingle;
  std::map<int, std::string> setup{};
  std::vector<std::string> ticks{};
  std::vector<std::string> files{};  // by extension
};

void Check(const std::vector<Case>& cases) {
  const std::string return_codes[] = {"", "1040", "1040Q", "1040Z", "1040NR"};
  int row = 0;
  for (const Case& c : cases) {
    TestReturn ret;
    ret.block.ReturnFormType = c.type;
    ret.block.FilingStatus = c.status;
    // The table of ticks needs its size before Tick can set anything in it.
    ret.block.AuxTableA.Dimension(0, 200);
    // The notes are looked for under this name, so a case asks for them by listing ".NOT" among
    // its files.
    ret.block.CheckFileName = ret.block.ClientBasePath + ".NOT";
    ret.SetAmounts(c.amounts);
    ret.Set(c.cells);
    for (const auto& [field, text] : c.setup) ret.block.SetupFields.Set(field, text);
    for (const std::string& code : c.ticks) ret.Tick(code);
    for (const std::string& file : c.files)
      ret.disk.WriteFile(ret.block.ClientBasePath + file, "x");
    // Some rules read records or look at files to find their answer. The copy shows that none of
    // this is left in the block after all the codes have been asked about.
    const Block before = ret.block;
    // For a case with no further forms the list ends in a comma, which must not count as an item
    // with an empty name.
    EXPECT_EQ(NeededForms(ret), Parse(return_codes[c.type] + ",SUPPLE," + c.forms))
        << "row " << ++row;
    EXPECT_TRUE(ret.block == before);
  }
}

constexpr int k1040A = kReturn1040A;
constexpr int k1040EZ = kReturn1040EZ;
constexpr int k1040NR = kReturn1040NR;

// clang-format off
TEST(RequiredFormsTest, ReturnsAndSchedules) {
  // Many rows sit on a limit. An amount of 400 in 6 needs no B, and one cent more does. For SE it
  // is enough to reach 400, so 399 in 378 gives nothing. Amount 39 calls for A when it equals 40,
  // but not when it is one below. Ticks bring in only some forms: the tick for A has no effect,
  // and N or Y in the right cells silences those for H and 8824.
  Check({
      {"", {{4, 400}, {6, 400}, {378, 399}, {39, 10}, {40, 11}}, {{"C1672", "0"}, {"A605", "F"}}},
      {"B", {{6, 400.01_amt}}},
      {"B", {}, {{"C1790", "5"}, {"A723", "S"}}},
      {"1040Q1,1040Q2,1040Q3", {{54, 1}}, {{"A785", "1"}, {"A246", "Y"}}, k1040A},
      {"2441,R", {{674, 1}, {371, 1}}},
      {"", {{674, 0.4_amt}, {84, 5}}, {{"A619", "Y"}}, k1040EZ},
      {"1040V,A,BUHA,4952", {{84, 5}, {39, 10}, {40, 10}, {1106, 3}}, {{"A592", "Y"}}},
      {"1040NRES", {{145, 1}}, {{"A596", "I"}, {"A592", "Y"}, {"A1008", "6"}}, k1040NR},
      {"1040ES", {}, {{"A1008", "5"}}},
      {"WSC6", {}, {{"A1008", "6"}}},
      {"D,E,EC", {{344, 1}}, {{"D322", "x"}}},
      {"E,EB", {{1773, 1}, {340, 9}}},
      {"", {}, {{"E41", "Kim"}}},
      {"WSB4,WSB4A", {{75, 9}}, {{"A929", "N"}}},
      {"EIC,WSB4,WSB4B", {{75, 9}}, {{"A943", "Y"}}, k1040A},
      {"SE=2,SEPM,SE #11,SE #21", {{378, 400}, {408, 400}}},
      {"SE=1,SEPM,SE #22", {{416, 1}, {385, 399}}},
      {.forms = "1040X,D,H,2848,8332,8822,8824,9465,TDF=1", .cells = {{"A967", "N"}, {"A968", "N"}},
       .ticks = {"1040X", "D", "H", "2848", "8332", "8822", "8824", "9465", "TDF-1", "A"}},
      {.forms = "", .cells = {{"A967", "N"}, {"A968", "N"}, {"A969", "N"}, {"A989", "Y"}},
       .ticks = {"H", "8824"}},
  });
}

TEST(RequiredFormsTest, Forms1116To4972) {
  // A typed 0 counts as an entry, so C66 at 0 calls for 2210. A243 overrules the other conditions:
  // F asks for 2210 with nothing else filled in, and S drops the 2210F that the row above it gets
  // from the same cells. In the last row 500 and -500 cancel out and call for nothing.
  Check({
      {"1116,1116 #2,2106,2106 #1,2106EZ,2106Z #2", {{1653, 1}, {2640, 1}, {2641, 2}}},
      {"1310,1310 #2", {{82, 9}}, {{"A7", "Y"}, {"A160", "Y"}, {"A464", "Y"},
                                   {"A12", "Y"}, {"A944", "Y"}, {"A472", "Y"}, {"A946", "C"}}},
      {"BUH,BUH2", {}, {{"A193", "Y"}, {"A214", "Y"}, {"C369", "10"}}},
      {"2119", {{561, 5}}},
      {"", {{561, 5}, {562, 1}, {563, 1}, {564, -0.2_amt}, {893, 1}, {899, 1}}},
      {"2120=2,2120PM,2120 #1,2120 #3", {}, {{"H123", "x"}, {"D414", "x"}}},
      {"2210", {}, {{"C66", "0"}}},
      {"2210", {}, {{"A243", "F"}}},
      {"", {}, {{"A242", "Y"}, {"C47", "1"}, {"A577", "Y"}}},
      {"2210F", {}, {{"A242", "Y"}, {"C524", "1"}}},
      {"", {}, {{"A242", "Y"}, {"C524", "1"}, {"A243", "S"}}},
      {"2555,3903,4136,4255,4562A", {{679, 1}, {820, 1}, {836, 1}, {887, 1}, {900, 1}}},
      {"25EZ,3903F,2688,4868", {{679, 1}, {2668, 1}, {820, 1}}, {{"A273", "Y"}, {"A381", "Y"}, {"A376", "W"}}},
      {"3468", {{718, 1}}, {{"C537", "0"}}},
      {"3468,3800", {{718, 1}}, {{"C534", "1"}}},
      {"3468,6251", {{718, 1}}, {{"C535", "1"}}},
      {"3800", {}, {{"A269", "Y"}}, k1040A},
      {"", {{1195, 1}}, {{"C585", "50"}, {"C586", "50"}, {"C588", "50"}}},
      {"4137,4137 #2,4972,4972 #2", {{675, 2}, {1195, 1}}, {{"C588", "50"}}},
      {"4684,4684B,4797,4797A", {{1005, 1}}, {{"C945", "0"}}},
      {"4684,4684A,4797,4797B", {{984, 1}, {444, 20'000}, {448, 20'000}}},
      {"", {{444, 500}, {445, -500}}},
  });
}

TEST(RequiredFormsTest, Forms5329To9465) {
  // 8271B has ten to a copy over both its amounts: 4 gives one, 5 and 5 still one, and 14 two.
  // A415 works as A243 does, with F forcing 8582 and S dropping it together with its worksheet. A
  // typed 0 in C1152 removes WSC3 and WSC4 from the row above. A birth date of January 2, 1982
  // brings 8814A, and January 1 does not.
  Check({
      {"5329,5329 #1", {{1227, 1}}},
      {"", {{935, 1}}, {{"C1081", "150000"}, {"C1084", "750000"}}},
      {"", {{1228, 1}}, {{"C1081", "150001"}}},
      {"5329,5329 #1", {{935, 1}}, {{"C1081", "145000"}, {"A411", "Y"}}},
      {"5329,5329 #2", {{938, 1}}, {{"C1109", "722756"}, {"A416", "Y"}}},
      {"5329,5329 #2", {}, {{"A571", "Y"}}},
      {"", {{1345, 1}}, {{"A455", "Y"}}, k1040A},
      {"6251", {{730, 1}, {1333, 112'500}}},
      {"6251,WSC3", {{730, 1}, {1333, 75'001}}, {}, k1040NR, kMarriedSeparate},
      {"6251,WSC3", {{1290, 1}}, {{"C1", "010182"}}},
      {"6251,WSC3,WSC4", {{1345, 1}, {1342, 1}}, {{"A455", "Y"}}},
      {"6251", {{1345, 1}, {1342, 1}}, {{"A455", "Y"}, {"C1152", "0"}}},
      {"6251,WSA6,WSA6A", {{661, 5}}},
      {.forms = "6251,AMT PAS,PTP WKS,8582,8582 WKS", .amounts = {{1345, 1}, {1427, 1}}, .files = {".SP4", ".SP5"}},
      {.forms = "6251", .amounts = {{1345, 1}, {1427, 1}}, .cells = {{"A415", "S"}}, .files = {".SP4"}},
      {"8582,8582 WKS,WSB5", {}, {{"A415", "F"}}},
      {"6252PM,6252 21,6252 47", {}, {{"A236", "I"}, {"A362", "I"}}},
      {"8271,8271B=1", {{1772, 4}}},
      {"8271,8271B=1", {{1772, 5}, {787, 5}}},
      {"8271,8271B=2", {{1772, 14}}},
      {"8283,8283B,8453,EF,PC", {}, {{"C1170", "-5"}, {"C1215", "1"}, {"A1014", "Y"}, {"A261", "P"}}},
      {"8283,8283A,EF,PC,8888", {}, {{"C1190", "1"}, {"A1014", "Y"}, {"A261", "Y"}, {"A616", "Y"}}},
      {"5884,6765,8396,8582CR,8586,8615,8801,8803,TDF=3",
       {{1275, 1}, {1376, 1}, {929, 1}, {4254, 1}, {789, 1}, {1499, 1}, {1517, 1}, {950, 1}, {3467, 3}}},
      {"8606,8606 #1=1", {{1471, 1}, {1483, 1}}},
      {"8606,8606 #2=1", {}, {{"A471", "Y"}}, kReturn1040, kMarriedJoint},
      {"8814,8814A", {}, {{"A32", "Y"}, {"C18", "010282"}}},
      {"8814,8814B #1,8814B #5", {{1524, 1}, {1558, 1}}, {{"A18", "Y"}, {"C4", "010182"}}},
      {"", {{43, 127'500}}, {{"A789", "Y"}}, kReturn1040, kHeadOfHousehold},
      {"8841,WSB3", {{43, 115'001}, {60, 1}}, {{"A789", "Y"}}},
      {"", {{43, 115'001}, {63, 1}}, {{"A789", "Y"}}},
  });
}

TEST(RequiredFormsTest, WorksheetsAndPracticePages) {
  // Shared by the rows on IRAs, which differ only in who is covered and in the dates of birth.
  const AmountsByNumber ira{{988, 1}, {989, 1}};
  // A married person filing separately has half the limits: 57,350 and 86,025 need no worksheet,
  // and anything above does. A 1040NR goes by A610 instead of the filing status, so 114,700 passes
  // although the status is married separate. June 30, 1925 makes a person 70 and a half within
  // 1995, while July 1 falls just outside and keeps the IRA pages. Setup field 82 silences its
  // pages only when it is exactly Y, so YES does not.
  Check({
      {"DWKT,DWKTA", {{464, 5}, {463, 6}}},
      {"DWKT,WSB7B,WSA3,WSA3B,WSA4,WSA4B,WSA5,WSA5B", {{77, 1}}, {{"A580", "Y"}, {"C141", "1"}, {"A518", "S"}}, k1040NR},
      {"WSA4,WSA4A,WSA7C,WSB1,WSB1C", {{77, 1}, {746, 1}, {38, 650}}, {{"A5", "Y"}, {"C142", "1"}}, k1040EZ},
      {"WSA3,WSA3A,WSB1,WSB1B", {{38, 650}}, {{"A10", "Y"}, {"C142", "1"}}, k1040A, kMarriedJoint},
      {"", {{38, 650}, {464, 5}, {463, 5}}, {{"A10", "Y"}, {"A475", "S"}}},
      {"WSC5,WSB5", {{917, 9}, {920, 7}, {1429, 1}, {31, 5}}},
      // The limits on high incomes.
      {"", {{31, 57'350}, {182, 1}, {36, 86'025}}, {}, kReturn1040, kMarriedSeparate},
      {"WSA1,WSA1A,WSA2,WSA2A", {{31, 57'351}, {182, 1}, {36, 86'025.01_amt}}, {}, kReturn1040, kMarriedSeparate},
      {"WSA2,WSA2A", {{675, 2}, {36, 114'701}, {31, 114'701}, {182, 1}}, {{"A156", "N"}}},
      {"WSA1,WSA1B", {{1155, 172'050}, {1211, 1}}, {{"A610", "6"}}, k1040NR},
      {"WSA2,WSA2B", {{1155, 86'026}}, {{"A610", "5"}}, k1040NR},
      {"", {{1155, 114'700}, {1211, 1}}, {{"A610", "2"}}, k1040NR, kMarriedSeparate},
      // Benefits and IRAs.
      {"SSW,WSA7,IRA1,WSA8", ira, {{"C108", "1"}, {"B190", "1"}}},
      {"WSA7B,WSA7", ira, {{"C127", "1"}, {"B189", "1"}, {"A15", "Y"}}, k1040A},
      {"WSA8B,WSA8,WSA9B,WSA9", ira, {{"B189", "1"}, {"C1", "070125"}}, k1040A},
      {"", ira, {{"B189", "1"}, {"C1", "063025"}}},
      {"IRA1,WSA8,IRA2,WSA9", ira, {{"B189", "1"}, {"C1", "120124"}, {"C2", "120124"}}, kReturn1040, kMarriedJoint},
      {"", ira, {{"B189", "1"}, {"B190", "1"}, {"C1", "120124"}, {"C2", "120124"}}, kReturn1040, kMarriedJoint},
      {"IRS", {{990, 1}}, {{"C128", "1"}}},
      // The installation's choices.
      {.forms = "", .amounts = {{990, 1}, {77, 1}}, .cells = {{"A1008", "6"}}, .setup = {{82, "Y"}}},
      {.forms = "IRS,WSC6", .amounts = {{990, 1}, {77, 1}}, .cells = {{"A1008", "6"}}, .setup = {{82, "YES"}}},
      {.forms = "Z1,BILLING,TAXSUM", .cells = {{"G90", "Call"}},
       .setup = {{59, "c"}, {111, "Firm"}, {72, "1"}, {73, "N"}, {60, "Y"}}},
      {.forms = "Z2,TRANS,2YRSUM,NOTES", .cells = {{"G99", " Call"}},
       .setup = {{59, "S"}, {93, "y"}, {114, " Firm"}, {73, "Y"}, {60, "Y"}}, .files = {".PRO", ".NOT"}},
  });
}
// clang-format on

class FormFilesTest : public ReturnTest {
 protected:
  int Ask(std::string_view code) { return FormRequired(ctx, code); }
};

TEST_F(FormFilesTest, CodesAreComparedExactly) {
  SetAmounts({{378, 400}});
  // The amount would call for "SE #11", so these zeros come from the spelling alone: a missing
  // blank, small letters, a blank too many, no code and one that is not known.
  for (const char* code : {"SE#11", "se #11", "SE #11 ", "", "9999"}) EXPECT_EQ(Ask(code), 0);
}

TEST_F(FormFilesTest, ADataFileCallsForItsForm) {
  block.ReturnFormType = kReturn1040;
  block.AuxTableA.Dimension(0, 200);
  // One record with any entry is enough here. Amounts and cells stay empty, so the forms below are
  // called for by their data files alone.
  for (int entry = form::kScheduleC; entry <= form::k6252; ++entry) AddForm(entry, "G1", {{"x"}});
  EXPECT_EQ(NeededForms(*this), Parse("1040,SUPPLE,C,E,EB,EC,F,4835,6198,6252,6252PM"));
}

TEST_F(FormFilesTest, ScheduleESummaryNeedsAFourthColumnEvenBeforeTheLayoutIsLoaded) {
  AddForm(form::kScheduleE, "G52", {{"a"}, {"b"}, {"c"}});
  block.FormTable(form::kScheduleE).RecordLength = 0;
  EXPECT_EQ(Ask("EA"), 0);
  SetAmounts({{1774, 100}});
  EXPECT_EQ(Ask("EA"), kNeeded);
  // The amount is taken back so that the next answer can come only from the fourth record.
  SetAmounts({{1774, 0}});
  AddForm(form::kScheduleE, "G52", {{"a"}, {"b"}, {"c"}, {"d"}});
  EXPECT_EQ(Ask("EA"), kNeeded);
}

TEST_F(FormFilesTest, Form4562HasACopyForEachActivityWithDepreciation) {
  AddForm(form::kScheduleC, "C1348", {{"700"}, {"0"}});
  SetAmounts({{3403, 50}});
  std::string records;
  // The first C has 700, and H has amount 3403. G and F have no entries, and the second C has a 0,
  // so two of the five activities count.
  for (const ActivityKey key : {ActivityKey{'C', 1}, {'G', 1}, {'H', 0}, {'F', 1}, {'C', 2}}) {
    records += key.Bytes();
  }
  block.DeprDataFile = block.ClientBasePath + ".DP3";
  block.DeprRecLen = 3;
  // Without the file there are no activities, whatever the records and amounts say.
  EXPECT_EQ(Ask("DEPR"), 0);
  disk.WriteFile(block.DeprDataFile, records);
  EXPECT_EQ(Ask("4562"), 2);
  EXPECT_EQ(Ask("DEPR"), kNeeded);
  EXPECT_EQ(TrimText(block.C(1348)), "700");  // it stopped at the first
}

TEST_F(FormFilesTest, TheSpousesForm5329FollowsItsEntriesWhenItsScreensAreTicked) {
  block.AuxTableA.Dimension(0, 200);
  Set({{"C2367", " 1"}});
  EXPECT_EQ(Ask("5329 #2"), 0);
  // The entry in C2367 is not enough without this tick. With both, page #2 is needed, while 5329
  // as a whole still answers 0.
  block.AuxTableA.Set(101, "Y");
  EXPECT_EQ(Ask("5329 #2"), kNeeded);
  EXPECT_EQ(Ask("5329"), 0);
}

TEST_F(FormFilesTest, RecordsAreScannedUntilOneQualifies) {
  block.FormIdx = form::kK1;
  // Both records miss: the first has Y but 9 against 5, the second has 1 against 5 but N. In the
  // next pair one record has text in H80 and the other has Y with 5 against 5, which answers both
  // questions.
  AddForm(form::k8824, "A480 C1309 C1310 H80", {{"Y", "9", "5", ""}, {"N", "1", "5", ""}});
  EXPECT_EQ(Ask("8824A"), 0);
  EXPECT_EQ(Ask("8824B"), 0);
  AddForm(form::k8824, "A480 C1309 C1310 H80", {{"Y", "9", "5", " Lot"}, {"Y", "5", "5", ""}});
  EXPECT_EQ(Ask("8824A"), kNeeded);
  EXPECT_EQ(Ask("8824B"), kNeeded);
  EXPECT_EQ(block.FormTable(form::k8824).OpenFlag, 0);

  AddForm(form::kScheduleC, "A802", {{"N"}, {"Y"}, {"N"}});
  EXPECT_EQ(Ask("8829"), kNeeded);
  // The scan stops at the second record and leaves it in the block with the file open. Had it read
  // on, this would be the N of the third. The current form is put back all the same.
  EXPECT_EQ(block.A(802), "Y");
  EXPECT_EQ(block.FormTable(form::kScheduleC).OpenFlag, kSet);
  EXPECT_EQ(block.FormIdx, form::kK1);
}

// Room is checked before a record is printed, not after it, so a last record may run over the end
// without starting another page. Rows on either side of a limit differ by a line or by one record.
TEST(CarryforwardPagesTest, APageHolds52Lines) {
  struct Row {
    int pages;
    AmountsByNumber amounts;
    int businesses, rentals;  // of six lines each
    std::vector<int> losses;  // by form; two lines, and one for each of five or six amounts
  };
  const AmountsByNumber none;
  const Row rows[] = {
      {0, none, 0, 0, {}},
      {1, {{290, 1}}, 0, 0, {}},
      {1, none, 8, 0, {}},                  // 53 lines, and nothing after them
      {2, none, 9, 0, {}},                  // the new page has its section heading
      {1, none, 0, 9, {}},                  // here it has none, and stays empty
      {1, {{290, 1}}, 8, 0, {}},            // 51 lines before the last record
      {2, {{290, 1}, {457, 1}}, 8, 0, {}},  // 52
      {1, {{761, 1}, {3528, 1}, {3527, 0.1_amt}}, 7, 0, {}},  // 13 + 36 before the last
      {2, {{761, 1}, {3528, 1}, {290, 1}}, 7, 0, {}},         // 16 + 36
      {1, none, 0, 0, {1, 1, 1, 1, 1, 2, 2}},                 // 8 + 35 + 8 before the last
      {2, none, 0, 0, {1, 1, 1, 1, 1, 3, 3}},                 // 8 + 35 + 9
      {2, {{901, 1}}, 0, 0, {1, 1, 1, 1, 1, 2, 2}},
  };
  for (const Row& row : rows) {
    TestReturn ret;
    ret.SetAmounts(row.amounts);
    using Records = std::vector<std::vector<std::string>>;
    // The two calls fill opposite columns, so a record has to count when either of its amounts is
    // not zero.
    ret.AddForm(form::kScheduleC, "C1349 C1350", Records(row.businesses, {"5", "0"}));
    ret.AddForm(form::kScheduleE, "C1353 C1354", Records(row.rentals, {"0", "5"}));
    CarryforwardFile file;
    for (const int form : row.losses) file.Add(form, 1, "Mill", false, {1, 2, 3, 4, 5, 6});
    // Two-page rows with losses store them in the AMT file and one-page rows in the regular one,
    // so both are shown to add their lines.
    const char letter = row.pages == 1 ? kRegularCarryforward : kAmtCarryforward;
    if (file.Total() > 0)
      file.Write(ret.disk, CarryforwardPath(ret.block.ClientBasePath, letter, "95"));
    EXPECT_EQ(FormRequired(ret.ctx, "CARRY"), row.pages) << "row " << &row - rows + 1;
  }
}

// The items of each row of a sample master list.
std::vector<std::vector<std::string>> MasterRows(const std::string& name) {
  constexpr int kItems = 13;
  // The first number says how many lines to skip, and the next one how many rows follow. Being at
  // the end after the last row proves that every row has exactly 13 items.
  TextReader reader(SampleFile("TAX95\\" + name), name);
  reader.SkipLines(reader.IntItem());
  std::vector rows(reader.IntItem(), std::vector<std::string>(kItems));
  for (auto& row : rows) {
    for (std::string& item : row) item = reader.Item();
  }
  EXPECT_TRUE(reader.AtEnd());
  return rows;
}

TEST(SampleMasterListTest, EveryRuleHasOneRow) {
  // These stand for a whole form that is listed by person, page or return type.
  std::multiset<std::string> codes{
      "E",    "WSB4", "SE",   "SEPM", "1116", "1310",   "2106", "2106EZ", "BUH",  "2120", "2120PM",
      "4137", "4684", "4797", "4972", "5329", "6252PM", "8271", "8283",   "8606", "8814", "8824",
      "DWKT", "WSA1", "WSA2", "WSA3", "WSA4", "WSA5",   "WSA6", "WSA7",   "WSA8", "WSA9", "WSB1"};
  const auto rows = MasterRows("I00prt.dat");
  for (const auto& row : rows) codes.insert(row[1]);
  const std::vector<std::string_view> known = RequiredFormCodes();
  std::multiset<std::string> expected{"CEZ", "TIR1", "TIR2", "WSB9"};  // printed only on request
  for (const std::string_view code : known) expected.emplace(code);
  EXPECT_EQ(codes, expected);
  // The two lists must be the same row for row, so a change to one has to be made in the other as
  // well.
  EXPECT_EQ(MasterRows("I00prtS.dat"), rows);
}

TEST(SampleMasterListTest, EveryLoadCodeOfTheProofPrinterHasARow) {
  constexpr int kLoadCode = 8;
  std::set<std::string> load_codes;
  for (const auto& row : MasterRows("I00prt.dat")) load_codes.insert(row[kLoadCode]);
  TextReader table(SampleFile("TAX95\\proof.dat"), "proof.dat");
  // Each row of the table has three items. The first is the load code, and the loop step reads
  // past the other two.
  for (table.SkipLines(1); !table.AtEnd(); table.Item(), table.Item()) {
    const std::string code = table.Item();
    EXPECT_TRUE(load_codes.contains(code)) << code;
  }
}

}  // namespace
}  // namespace tax95
