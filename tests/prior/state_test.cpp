/*
 * Exercises the carrying of state data into the new year and the loading of one state's tables,
 * forms, lists and input definitions. Most tests write small data files to the test disk, call a
 * loader, and compare what it leaves in the shared block and on the disk. A form's list depends on
 * the federal source, the state file and the array's size together, so the fixture sets each of
 * them separately. The loaders change both block and files, so a second load in the same test
 * starts from the results of the first.
 */
#include "platform/number_text.h"
#include "prior/state_definitions.h"
#include "prior/state_transfer.h"
#include "shared/activity.h"
#include "shared/field_store.h"
#include "two_years.h"

namespace tax95 {
namespace {

using testing::ElementsAre;

TEST(StateTransfer, CarriesWhatTheTableNames) {
  TwoYears years;
  years.LastYear({{"A1", "Y"}, {"D3", "KEPT"}, {"D4", " indented"}, {"D5", "LAST"}},
                 {{1, 0}, {2, -12.5_amt}});
  const ClientPaths paths{
      "C:\\TAX94\\DATA\\4000123I.", years.NewPath(""), {"CA", "CA~", "E1", "IL", "NY"}};
  for (const char* state : {"CA", "IL", "NY"}) {
    years.PriorFile(state, years.disk.ReadFile(paths.prior_base));
  }
  // Without Istatetx.dat nothing is named for carrying, so the result is empty although three
  // prior state files exist.
  EXPECT_TRUE(TransferStateData(years.ctx, paths).empty());

  // Each section gives a state, a count of rows, then array, first number, last number and tag.
  // CA's SD row runs from -3 to 32767, yet yields only D3 and D5: the indented D4 is left out. The
  // SN row skips the zero amount 1 and carries -12.5. The reversed range 1 to 0 and the array SX
  // add nothing. Tags come out trimmed and in capitals.
  years.disk.WriteFile("Istatetx.dat",
                       "NY\r\n1\r\nSB,1,9,none\r\n CA \r\n5\r\nSD,-3,32767,\" ab \"\r\nSN,1,9,n\r\n"
                       "SA,1,0,x\r\nSX,1,9,x\r\nSA,0,1,\r\n");
  for (const auto& [extension, text] : TransferStateData(years.ctx, paths)) {
    years.disk.WriteFile(years.NewPath(extension), text);
  }
  // IL has no section and NY's only row finds no data, so neither gets a file.
  EXPECT_THAT(years.disk.FileList(years.NewPath("*")), ElementsAre("5000123I.CA~"));
  EXPECT_THAT(
      years.LinesOf(years.NewPath("CA~")),
      ElementsAre(R"("*SD","3","KEPT           ","AB")", R"("*SD","5","LAST           ","AB")",
                  R"("SN","2",-12.5,"N")", R"("SA","1","Y","")"));
  EXPECT_FALSE(years.block.StateArrays.D.Has(0) || years.block.StateAmounts.Has(0));
}

// One California form, whose list is five elements from number 2 of an array.
class StateForm : public TestReturn {
 public:
  static constexpr char kFile[] = "C:\\TAX95\\DATA\\5000123I.CA1";
  // The layout in ICAS5.dat repeats this length, and its X row skips the 120 characters before the
  // title in H.
  static constexpr int kLength = 280;

  StateForm() {
    block.StateCode = "CA";
    block.StatePathA = "C:\\TAX95\\DATA\\5000123I.";
    disk.WriteFile("ICAS5.dat", IntText(kLength) + ",3\r\nX,120\r\nH,9\r\nB,9\r\n");
  }

  void Load(int source, char array = 'H', int elements = 9) {
    FieldArray& list = block.StateArrays.ByLetter(array);
    list.Dimension(0, elements);
    // The marks show which elements a load leaves alone: a cleared one reads as blank, an
    // untouched one as "?".
    for (int number = 1; number <= elements; ++number) list.Set(number, "?");
    disk.WriteFile("ICAdatFl.dat", "1\r\nRemark\r\n1\r\n0\r\nKEYA,KEYB,S,\" CA1 \",9,5," +
                                       std::string{array} + ",2,N,0," + IntText(source) + "\r\n");
    LoadStateFormTable(ctx);
  }

  // Ten fields of 12 characters put the name at position 121 of a 152-character record.
  void AddSource(int form, const std::vector<std::string>& names) {
    std::vector<std::vector<std::string>> records;
    for (const std::string& name : names)
      records.push_back({"", "", "", "", "", "", "", "", "", "", name});
    AddForm(form, "X12 X12 X12 X12 X12 X12 X12 X12 X12 X12 G10", records);
    block.FormTable(form).RecordLength = 152;
  }

  void PutRecords(int count) {
    File file = disk.Open(kFile, FileMode::kRandom, kLength);
    for (int n = 1; n <= count; ++n) file.WriteRecord(n, Spaces(120) + "s" + IntText(n));
  }

  std::string Record(int number) {
    return TrimRight(disk.Open(kFile, FileMode::kRandom, kLength).ReadRecord(number));
  }

  std::string List(char array = 'H') const {
    std::string text;
    for (int number = 1; number <= 7; ++number) {
      text += TrimRight(block.StateArrays.ByLetter(array)(number)) + "|";
    }
    return text;
  }
};

class StateSide : public testing::Test, public StateForm {};

// With a federal source its record count decides. Three federal and five state records cut the
// file to three; six and three keep s1 to s3 and append f4 to f6, though the list has room only up
// to f5. With source 0 the state file decides, and the 9 instances come from the table row.
TEST(StateForms, FollowTheirFederalForm) {
  const struct {
    int source, federal_records, state_records;
    std::string list;
    int instances, records_after;
  } cases[] = {
      {2, 3, 5, "?|s1|s2|s3|||?|", 3, 3},  {2, 6, 3, "?|s1|s2|s3|f4|f5|?|", 6, 6},
      {2, 2, 0, "?|f1|f2|?|?|?|?|", 2, 2}, {2, 0, 2, "?||||||?|", 0, 0},
      {2, 0, 0, "?||||||?|", 0, 0},        {0, 3, 2, "?|s1|s2||||?|", 9, 2},
      {0, 3, 0, "?||||||?|", 0, 0},        {999, 3, 0, "?||||||?|", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    StateForm state;
    std::vector<std::string> names;
    for (int n = 1; n <= c.federal_records; ++n) names.push_back("f" + IntText(n));
    if (!names.empty()) state.AddSource(form::kScheduleE, names);
    state.PutRecords(c.state_records);
    state.Load(c.source);
    EXPECT_EQ(state.List(), c.list);
    EXPECT_EQ(state.block.StateFormTable(1).DefNumA, c.instances);
    // A size of -1 means that the file is gone, as distinct from an empty file of size 0.
    EXPECT_EQ(state.disk.FileSize(state.kFile), c.records_after == 0 ? -1 : c.records_after * 280);
    EXPECT_EQ(state.block.FormIdx, c.source);
    // The state form index becomes 1 only where the load had to create the records.
    EXPECT_EQ(state.block.StateFormIdx, c.state_records == 0 && c.records_after > 0 ? 1 : 0);
  }
}

// Five elements from number 2 end at 2 + 5 - 1 = 6, so an array of 5 fails even when no record
// needs the last element, and one of 6 is just enough.
TEST_F(StateSide, AListRangePastItsArrayIsAnError) {
  EXPECT_EQ(ErrorOf([&] { Load(0, 'H', 5); }), kSubscriptOutOfRange);
  AddSource(form::kScheduleE, {"f1"});
  PutRecords(1);
  EXPECT_EQ(ErrorOf([&] { Load(2, 'H', 5); }), kSubscriptOutOfRange);
  Load(2, 'H', 6);
  EXPECT_EQ(TrimRight(block.StateArrays.H(2)) + "|" + TrimRight(block.StateArrays.H(6)), "s1|");
}

// Rows A303 and A310 belong to federal records 1 and 8. The unmarked ones between them are passed
// over, so record 8 becomes state record 2. Only the second load, which finds the state file in
// place, lists it at number 3.
TEST_F(StateSide, InstallmentSalesComeFromTheRowsMarkedI) {
  AddSource(form::k6252For4797, {"A LONG NAME OF TWENTY-ODD", "", "", "", "", "", "", "EIGHTH"});
  Set({{"A303", "I"}, {"A304", "S"}, {"A310", "I"}});
  Load(form::k6252For4797, 'E');
  EXPECT_EQ(Record(2), Spaces(120) + "EIGHTH");
  EXPECT_EQ(List('E'), "?|A LONG NAME OF TWENT|?|?|?|?|?|");
  Load(form::k6252For4797, 'E');
  EXPECT_EQ(List('E'), "?|A LONG NAME OF TWENT|EIGHTH||||?|");
}

// Four keys give three names, because the one with count 0 adds none. A state record holds the
// name and the description in 73 characters each, then the copy number.
TEST_F(StateSide, DepreciationFormsAreNamedAfterTheirActivities) {
  AddSource(form::kScheduleC, {"SHOP"});
  block.DeprDataFile = "DATA\\5000123I.DP3";
  block.DeprRecLen = 3;
  block.FormIdx = 7;
  disk.WriteFile(block.DeprDataFile, ActivityKey{'A', 2}.Bytes() + ActivityKey{'D', 1}.Bytes() +
                                         ActivityKey{'Z', 1}.Bytes() + ActivityKey{'C', 0}.Bytes());
  Load(-1);
  EXPECT_EQ(List(), "?|Schedule A|SHOP BUH|State Rec #3|||?|");
  EXPECT_EQ(Record(2), Spaces(120) + FitTo("SHOP BUH", 73) +
                           FitTo("Schedule C (Business Use of Home)", 73) + "1");
  EXPECT_EQ(Record(3), Spaces(120) + "State Rec #3");
  EXPECT_EQ(block.FormIdx, 7);
  EXPECT_EQ(block.StateFormKind, 11);

  disk.DeleteFile(block.DeprDataFile);
  // The record length comes from this file. Its absence must raise the error before the state file
  // is deleted, or the records would be lost.
  disk.RenameFile("ICAS5.dat", "AWAY");
  EXPECT_EQ(ErrorOf([&] { Load(-1); }), kBadRecordLength);
  EXPECT_TRUE(disk.FileExists(kFile));
  disk.RenameFile("AWAY", "ICAS5.dat");
  Load(-1);
  EXPECT_FALSE(disk.FileExists(kFile));
  EXPECT_EQ(List(), "?||||||?|");
}

// The layout must be loaded before the file is opened and a record is split into the arrays.
// Opening twice is allowed.
TEST_F(StateSide, TheFieldStoreFillsTheStateArraysAndKeepsEmptyFiles) {
  disk.WriteFile(kFile, FitTo(Spaces(120) + FitTo("TITLE", 73) + "12345678", kLength));
  Load(0);
  block.StateArrays.B.Dimension(0, 9);
  block.StateFormIdx = 1;
  FieldStore store = FieldStore::State(ctx);
  store.LoadFormLayout();
  store.OpenFormFile();
  store.OpenFormFile();
  EXPECT_EQ(disk.kept_files().size(), block.StateFormTable(1).FileNumber);
  store.ReadRecord(1);
  store.RecordToArrays();
  EXPECT_EQ(GetFld(block.StateArrays, "Bx", 9), "12345");
  EXPECT_EQ(TrimRight(block.StateArrays.H(9)), "TITLE");
  // The block's own H is separate from the one in StateArrays and must stay untouched.
  EXPECT_TRUE(IsBlank(block.H(9)));

  disk.SetFileLength(kFile, 0);
  store.CloseFormFiles();
  EXPECT_EQ(block.StateFormTable(1).OpenFlag, 0);
  // Closing keeps a file of no bytes, whereas loading the form table removes it.
  EXPECT_EQ(disk.FileSize(kFile), 0);
}

TEST_F(StateSide, ReadsTheSelectionListAndTheStatusTexts) {
  LoadStateFormTable(ctx);
  LoadStateLine24(ctx);
  EXPECT_EQ(block.FormCount, 0);
  EXPECT_EQ(ErrorOf([&] { LoadStateFormSelect(ctx); }), kFileNotFound);

  // The second form has only three values on its line, so its fourth is read from the next line.
  // That text is cut or padded to five characters: "the rest" gives "the r".
  disk.WriteFile("ICAFrmSl.dat",
                 "Forms\r\n2\r\nHeading\r\n540,Resident,3,the rest\r\nCA,Adjustments,4\r\nnext\r\n"
                 "\r\nDefinitions\r\n1\r\n\"  AB\",5,6\r\n");
  const StateFormSelection selection = LoadStateFormSelect(ctx);
  EXPECT_EQ(selection.forms(1).SelectRest.str(), "the r");
  EXPECT_EQ(TrimText(selection.forms(2).SelectTitle), "Adjustments");
  EXPECT_EQ(selection.forms(2).SelectRest.str(), "next ");
  EXPECT_EQ(selection.definitions(1).StateDefNumB, 6);
  EXPECT_EQ(selection.definitions(1).StateDefNameLen, 2);
  EXPECT_EQ(block.StateDefCount, 1);

  disk.WriteFile("ICALin24.dat", "Texts\r\n2\r\nOne, two\r\n Three\r\n");
  LoadStateLine24(ctx);
  EXPECT_EQ(block.StateFormRow(1), FitTo("One, two", 78));
  EXPECT_EQ(block.StateFormRow.upper(), 2);
}

// H takes the eighth maximum, 8, unless the first table entry is 1, the menu code is 60 and the
// state word is 0 together; then it keeps its upper bound of 3.
TEST_F(StateSide, InputDefinitionsSizeTheArraysOnlyForANewReturn) {
  disk.WriteFile(
      "ICAinp.dat",
      "1\r\n2\r\n3\r\n1\r\nCA540\r\n1,2,3,4,5,6,7,8,9,11,12,13,14,15,17\r\n"
      "A\r\n2\r\nx,y\r\nB\r\n0\r\nC\r\n1\r\nz\r\nD\r\n99\r\nMaxima\r\n1,2,3,4,5,6,7,8\r\n");
  block.AuxTableB.Dimension(0, 1);
  const int cases[][4] = {{1, 60, 0, 3}, {0, 60, 0, 8}, {1, 181, 0, 8}, {1, 60, 1, 8}};
  for (const auto [loaded, menu_code, state_word, upper] : cases) {
    block.StateArrays.H.Dimension(0, 3);
    block.AuxTableB(1) = loaded;
    block.MenuCode = menu_code;
    block.StateWord = state_word;
    LoadStateInputDefs(ctx);
    EXPECT_EQ(block.StateArrays.H.upper(), upper);
  }
  // The fifteen numbers in the file leave out 10 and 16, so each one equals its own index and a
  // shifted read would show.
  const FormAuxRow& screen = block.FormAuxRows(1);
  EXPECT_THAT((std::array{screen.LastLine, screen.Numbers(9), screen.Numbers(10),
                          screen.Numbers(11), screen.Numbers(16), screen.Numbers(17)}),
              ElementsAre(2, 9, 1, 11, 0, 17));
  EXPECT_THAT((std::array{block.DefCountA, block.DefCountB, block.DefCountC}),
              ElementsAre(2, 0, 1));
  EXPECT_EQ(block.StateListA(2) + block.StateListC(1), "yz");
}

}  // namespace
}  // namespace tax95
