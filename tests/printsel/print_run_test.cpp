// The print run, the choice of forms without a screen, and what is left for the form printer.
#include "print_fixture.h"
#include "printsel/candidates.h"
#include "printsel/copy_counts.h"
#include "printsel/form_handover.h"
#include "printsel/header_lines.h"
#include "printsel/year_values.h"
#include "shared/activity.h"
#include "shared/dates.h"

namespace tax95 {
namespace {

using PrintRun = PrintTest;

// Each Print is one call into the run and answers with the name of what follows it. The forms are
// marked by keys in the first call alone, so whatever the later ones use has to be kept in the
// block, the control record and the files between calls. NOBUR comes back once for each of the two
// states, then IYEB, and TIBROLAN once the destination key is given.
TEST_F(PrintRun, SelectionSurvivesTheStatesAndEachIsThenPrinted) {
  GiveMaster({{"1040"}, {"A"}, {"C", 1, form::kScheduleC}});
  AddNamedRecords(form::kScheduleC, {"a", "b", "c", "d", "e", "f", "g", "h"});
  control().StateChoice = "S";
  control().StateCount = 2;
  control().StateCodes.Set(1, "N2");
  control().StateCodes.Set(2, "DC");
  control().StepLevel(5) = 1;
  disk.WriteFile("NOBUR.EXE", "");
  disk.WriteFile("STPrint.2", "");
  disk.WriteFile("DATA\\5000123I.N28", "old statements");

  // Marking a form also moves the bar on. Space takes 1040, End goes to C, and Space there opens
  // the list of its eight copies, where End and Space mark the eighth alone. A is passed over and
  // stays unmarked.
  EXPECT_EQ(Print({"Space", "End", "Space", "End", "Space", "F10"}), "NOBUR");
  EXPECT_EQ(block.StateText, "New Jersey");
  EXPECT_EQ(block.StatePathB, "C:\\TAX95\\DATA\\5000123I.N2N");
  // The extension of the old file begins with N2, the code of the first state, so it has to be
  // gone once that state is about to run.
  EXPECT_FALSE(disk.FileExists("DATA\\5000123I.N28"));
  const std::string entries = disk.ReadFile("FDPRINT.1");
  // The records are 128 bytes long. The one at 128 is for 1040, and the one at 3 * 128 is for C,
  // the third form of the master list.
  EXPECT_EQ(entries.size(), 4 * 128);
  // The literal is split because "\01040" would be read as the octal escape \010 followed by "40".
  // The length has to be given as well, or the string would end at its first zero byte: 2 zeros, 8
  // for the padded code, 1 zero and 12 for the title make 23.
  EXPECT_EQ(entries.substr(128, 23), std::string("\0\0"
                                                 "1040    \0 * Form 1040",
                                                 23));
  // Read as two-byte numbers with the low byte first, these are 1 and 8. The escape \10 is octal,
  // and 8 is the one copy that was marked.
  EXPECT_EQ(entries.substr(3 * 128 + 74, 8), std::string("\1\0\10\0Copy", 8));
  EXPECT_THAT(disk.ReadFile("FDPRINT3.1"), testing::StartsWith(" 2 \r\n 0 \r\n 128 \r\n 0 \r\n"));

  EXPECT_EQ(Print(), "NOBUR");
  EXPECT_EQ(Print(), "IYEB");
  EXPECT_EQ(Print({"2"}), "TIBROLAN");
  EXPECT_EQ(Listed(), "1040, C:8");
  // One sheet is for 1040 and one for the single marked copy of C, not eight for all its records.
  EXPECT_EQ(control().SheetTotal, 2);
  EXPECT_EQ(control().PrinterCue, -99);

  // The run is started over with both flags set. The port flag has to outlast the call that goes
  // to a state, and only the call that ends the run with BATCH clears the two.
  block.StateWordB = control().LptOpen(1) = kSet;
  EXPECT_EQ(Print(), "NOBUR");
  EXPECT_EQ(block.StateText, "District of Columbia") << "the first state has nothing selected";
  EXPECT_EQ(control().LptOpen(1), kSet);
  EXPECT_EQ(Print(), "BATCH");
  EXPECT_EQ(control().LptOpen(1), 0);
  EXPECT_EQ(block.StateWordB, 0);
}

// The state's statement files are named after its code, and a name is a pattern to the disk.
TEST_F(PrintRun, ADamagedStateCodeDeletesNoOtherFile) {
  control().StateChoice = "S";
  control().StateCount = 1;
  control().StateCodes.Set(1, "*");
  disk.WriteFile("NOBUR.EXE", "");
  // A file name built from the code "*" would match both of these extensions, so a delete by that
  // name would take the return's own data with it.
  for (const char* name : {"DATA\\5000123I.C", "DATA\\5000123I.N28"}) disk.WriteFile(name, "kept");

  Print({"Space", "F10"});
  EXPECT_EQ(disk.ReadFile("DATA\\5000123I.C"), "kept");
  EXPECT_EQ(disk.ReadFile("DATA\\5000123I.N28"), "kept");
}

// The saved selection is the set of FDPRINT files. With PrintMode at 2 the three files of the
// first set are still there afterwards. With PrintMode back at 1 they are gone, although F10 is
// pressed with nothing marked, so an old selection cannot slip into a new first set.
TEST_F(PrintRun, OnlyLaterSetsReuseASavedSelection) {
  Print({"Space", "F10", "2"});
  block.PrintMode = 2;
  EXPECT_EQ(Print(), "BATCH") << "no step takes part in a second set";
  EXPECT_EQ(disk.FileList("FDPRINT*.1").size(), 3);
  block.PrintMode = 1;
  Print({"F10"});
  EXPECT_EQ(disk.FileList("FDPRINT*.1").size(), 0);
}

// States are asked for, but no count or code of one is set here. The first call therefore passes
// straight to IYEB with RunPass at 2, and the selection still has to be there when the second call
// takes the destination.
TEST_F(PrintRun, WithoutStatesTheRunGoesOnAtOnce) {
  control().StateChoice = "S";
  EXPECT_EQ(Print({"Space", "F10"}), "IYEB") << "no state is waited for";
  EXPECT_EQ(control().RunPass, 2);
  EXPECT_EQ(Print({"2"}), "TIBROLAN");
  EXPECT_EQ(Listed(), "1040");

  // A job of its own is used because the run above has left its pass and selection behind.
  PrintJob nothing;
  nothing.control().FedChoice = "N";
  EXPECT_EQ(nothing.Print({"2"}), "BATCH") << "only the destination is asked";
}

// One call deals with one print-out, and PrintCounts(0) carries its number to the program that
// follows. There are two plan files, so QUENDAL comes back twice, and the third call finds nothing
// more and ends the run with the stage at 3, one past the last print-out.
TEST_F(PrintRun, PlannerPrintOutsFollowOneAnother) {
  control().FedChoice = "N";
  control().PlannerChoice = "A";
  control().StepLevel(8) = block.PrintWordD = 1;
  disk.WriteFile("DATA\\5000123I.pl1", "");
  disk.WriteFile("DATA\\5000123I.pl2", "");
  for (const int print_out : {1, 2}) {
    EXPECT_EQ(Print(), "QUENDAL");
    EXPECT_EQ(block.PrintCounts(0), print_out);
    EXPECT_EQ(control().RunPass, 2);
  }
  EXPECT_EQ(Print(), "BATCH");
  EXPECT_EQ(control().PlannerStage, 3);
}

TEST_F(PrintRun, EscAndErrorsAbandonTheRun) {
  struct Case {
    Strings keys;
    bool has_master;
    int menu_code, menu_code_after;
  };
  // With the master list present, Esc leaves menu code 5 as it was, from the first list or from
  // deeper in the menus. Without the list, 5 becomes 10, but 110 is kept.
  for (const Case& c : {Case{{"Esc"}, true, 5, 5}, Case{{"F10", "1", "Esc", "Esc"}, true, 5, 5},
                        Case{{"Enter", "Esc"}, false, 5, 10}, Case{{"Esc"}, false, 110, 110}}) {
    PrintJob job;
    job.block.MenuCode = c.menu_code;
    if (!c.has_master) job.disk.DeleteFile("I00prtS.dat");
    EXPECT_EQ(job.Print(c.keys), "BATCH");
    EXPECT_EQ(job.block.MenuCode, c.menu_code_after);
    EXPECT_EQ(job.block.PrintMode + job.control().StepLevel(0), 0);
  }
}

// Every row starts from the same ten forms. A242 at Y puts 2210F in the place of 2210, A243 at S
// drops both, and A243 at F brings 2210 in even under choice S, where little else is listed. C is
// named in I00Allow.dat and appears in no row. The last row shows that an unattended run is left
// with 1040 alone.
TEST(Candidates, ChoicesOverridesAndFilters) {
  struct Case {
    std::string choice;
    Cells cells;
    int type, unattended;
    std::string listed;
  };
  const Case cases[] = {
      {"F", {}, 1, 0, "1040, B, 1040Q1, 2210, 3903, 8606 #1, SSW"},
      {"F", {{"A242", "Y"}, {"A273", "Y"}}, 2, 0, "1040, 1040Q1, 2210F, 8606 #1"},
      {"F", {{"A243", "S"}}, 4, 0, "1040, B, 1040Q1, 3903, 8606 #1, WSA1B"},
      {"S", {{"A243", "F"}, {"A278", "Y"}}, 1, 0, "2210, 8606 #1"},
      {"Y", {}, 1, 0, "B, 8606 #1"},
      {"Y", {}, 2, 0, "1040Q1, 8606 #1"},
      {"F", {}, 1, 1, "1040"},
  };
  for (const Case& c : cases) {
    PrintJob job;
    job.GiveMaster({{"1040"},
                    {"B"},
                    {"C"},
                    {"1040Q1"},
                    {"2210"},
                    {"2210F"},
                    {"3903"},
                    {"8606 #1"},
                    {"WSA1B"},
                    {"SSW"}},
                   c.choice);
    if (c.choice == "Y") job.block.AuxTableA.Set(1, "S");
    job.disk.WriteFile("I00Allow.dat", "B \r\nC\r\n");
    job.block.PrintAuxTableA.Dimension(0, 1);
    job.block.PrintAuxTableA.Set(1, "B 8606");
    job.Tick("8606");
    job.block.FormSelect(1).SelectNumber = 1;
    job.Set(c.cells);
    job.block.ReturnFormType = c.type;
    job.block.PrintFlagB = c.unattended;
    job.block.PrintWordD = kSet;
    // FedChoice A takes all the candidates without showing the list, so no keys are needed and
    // Listed gives the outcome of the filters directly. PrintWordD, set above, spares the
    // destination key too.
    job.control().FedChoice = "A";
    EXPECT_EQ(job.Print(), "TIBROLAN");
    EXPECT_EQ(job.Listed(), c.listed) << c.choice << c.type;
  }
}

TEST_F(PrintRun, AWithheldFormCanBeAnnounced) {
  disk.WriteFile("I00Allow.dat", "2441\r\n");
  // A form named in I00Allow.dat is refused, and with true as the last argument the refusal is
  // also put on the screen under the title passed in.
  EXPECT_FALSE(FormAvailable(ctx, "2441", "Form 2441", true));
  EXPECT_EQ(TextAt(console.screens().at(0), 12, 32, 16), "FORM : Form 2441");
}

// The number of copies comes from a different source for each form: records, flags in cells,
// amounts or the depreciation file. Where only some records qualify, the copies are numbered
// without gaps, and RecordOfCopy has to lead from a copy back to its record.
TEST_F(PrintRun, CountsTheCopiesOfRepeatableForms) {
  GiveMaster({{"EB", 2, 2},
              {"F", 3, 4},
              {"4562", 4},
              {"8829", 5, 1},
              {"6252 47", 6, 12},
              {"WSA5A", 8},
              {"NOTES", 9},
              {"8271", 10},
              {"4797B", 11},
              {"4684B", 17, 21}});
  disk.WriteFile("I00Allow.dat", "");
  AddNamedRecords(form::kScheduleE, Strings(6, "house"));
  // Records 2 and 3 have Y in A802, so 8829 has two copies and its first copy belongs to record 2.
  // C1348 is filled in the first record only, which matters for 4562 below.
  AddForm(form::kScheduleC, "A802 C1348", {{"N", "50"}, {"Y", ""}, {"Y", "0"}});
  AddNamedRecords(form::k6252For4797, {"barn", "", "lot"});
  AddNamedRecords(form::k4684, {"flood", "fire", "theft"});
  block.DeprDataFile = "DEPR.DP3";
  block.DeprRecLen = 3;
  // Three activities are on file, but only two have depreciation: the first C through its 50, and
  // H through amount 3403. The second C has a blank C1348, so 4562 gets two copies.
  disk.WriteFile("DEPR.DP3", ActivityKey{'C', 1}.Bytes() + ActivityKey{'C', 2}.Bytes() +
                                 ActivityKey{'H', 0}.Bytes());
  // A304 and A305 flag the second and third sale, but the second is empty, so the only copy of
  // 6252 47 is record 3. Events 1 and 3 are marked B and go to 4684B, and event 2, marked P, does
  // not.
  Set({{"A304", "I"},
       {"A305", "I"},
       {"A478", "S"},
       {"A1154", "B"},
       {"A1155", "P"},
       {"A1156", "B"}});
  // Amounts 1772 and 787 add up to 21. At ten to a copy of 8271 that makes three copies.
  SetAmounts({{1773, 1}, {1772, 20}, {787, 1}, {444, 3}, {448, 2}, {3403, 9}});
  control().FedChoice = "A";
  block.FormIdx = 9;
  Print({"2"});
  EXPECT_EQ(Listed(),
            "EB:1:2:3, F:1, 4562:1:2, 8829:1:2, 6252 47:1, WSA5A:1, 8271:1:2:3, 4797B:1:2, "
            "4684B:1:2");
  // The copies listed above, added up form by form: 3 + 1 + 2 + 2 + 1 + 1 + 3 + 2 + 2. F has no
  // records and still counts as one copy, while NOTES has no text and drops out.
  EXPECT_EQ(control().SheetTotal, 17);
  EXPECT_EQ(block.AuxTableC(1), 3);
  EXPECT_EQ(block.AuxTableE(2), 3);
  const auto record = [&](std::string_view code, int copy) {
    return RecordOfCopy(block, block.FormMaster(FindMaster(block, code)), copy);
  };
  EXPECT_EQ(record("8829", 1), 2);
  EXPECT_EQ(record("6252 47", 1), 3);
  EXPECT_EQ(record("4684B", 2), 3);
  EXPECT_EQ(record("EB", 2), 0) << "a copy of Schedule E holds three records";
  // Counting has to read through the records of several forms, so the caller's current form must
  // be put back afterwards.
  EXPECT_EQ(block.FormIdx, 9);
}

TEST_F(PrintRun, TheListOfChildrenGrowsPastTen) {
  GiveMaster({{"8814A", 7, form::k8814}});
  AddNamedRecords(form::k8814, Strings(15, "child"));
  for (int child = 1; child <= 15; ++child) {
    block.A.Set(17 + child, "Y");
    // Child n has its flag at 17 + n and its birth date, as month, day and year, at 3 + n. The
    // second child is born one day before the others and falls out, so copy 2 is child 3 and copy
    // 14 is child 15.
    block.C.Set(3 + child, child == 2 ? "010182" : "010282");
  }
  EXPECT_EQ(LoadFormMaster(ctx)(1).Copies, 14) << "the second child is 14 on New Year's Day";
  EXPECT_EQ(block.AuxTableD(2), 3);
  EXPECT_EQ(RecordOfCopy(block, block.FormMaster(1), 14), 15);
}

// A single form is asked for by name and the run picks what prints it. The return type can change
// the form, as when B becomes 1040Q1 for type 2, and companions such as SUPPLE come along. The
// result follows the master list and not the request, which is why 4797A stands after SUPPLE. Copy
// 2 of F gives that copy alone, and 500, which is past the last, gives all three.
TEST(AutoSelection, FindsTheVariantAndItsCompanions) {
  struct Case {
    std::string wanted, listed;
    int type = 1, form = 0, copy = 0;
    AmountsByNumber amounts;
  };
  const Case cases[] = {
      {"1040", "1040, SUPPLE"},
      {"1040", "1040NR, SUPPLE", 4},
      {"B", "B, SUPPLE"},
      {"B", "1040Q1, SUPPLE", 2},
      {"R", "R, SUPPLE"},
      {"F", "F:2, SUPPLE", 1, 4, 2},
      {"F", "F:1:2:3, SUPPLE", 1, 4, 500},
      {"E", "EB:1, SUPPLE", 1, 2, 1},
      {"E", "EA, EB:2, SUPPLE", 1, 2, 2, {{1773, 1}}},
      {"E", "EC, SUPPLE", 1, 3},
      {"2106", "2106 #2, 2106Z #1, SUPPLE", 1, 0, 0, {{2640, 1}}},
      {"8283", "8283A, 8283B, SUPPLE"},
      {"8582", "8582, SUPPLE, 8582 WKS"},
      {"1040ES", "1040ES"},
      {"IRAL", "WSA5B", 4},
      {"4797", "SUPPLE, 4797A"},
  };
  for (const Case& c : cases) {
    PrintJob job;
    job.GiveMaster({{"1040"},     {"1040Q1"},  {"1040NR"},   {"BUHA"},     {"B"},     {"EA"},
                    {"EB", 2, 2}, {"EC"},      {"2210F"},    {"F", 3, 4},  {"R"},     {"1040ES"},
                    {"2106 #1"},  {"2106 #2"}, {"2106Z #1"}, {"2106Z #2"}, {"8283A"}, {"8283B"},
                    {"8582"},     {"SUPPLE"},  {"8582 WKS"}, {"WSA5B"},    {"4797A"}});
    job.AddNamedRecords(form::kScheduleE, {"a", "b", "c"});
    job.AddNamedRecords(form::kScheduleF, {"a", "b", "c"});
    // Menu code 666 makes the run take its form from PrintSetText, so Print gets no keys here.
    job.block.MenuCode = 666;
    job.block.PrintSetText = c.wanted;
    job.block.ReturnFormType = c.type;
    job.block.FormIdx = c.form;
    job.block.PrintWordA = c.copy;
    job.SetAmounts(c.amounts);
    EXPECT_EQ(job.Print(), "TIBROLAN");
    EXPECT_EQ(job.Listed(), c.listed) << c.wanted;
    EXPECT_EQ(job.block.PrintWordC, kSet);
    // A selection made this way is not saved, so it cannot be picked up by a later set.
    EXPECT_FALSE(job.disk.FileExists("FDPRINT.1"));
  }
}

void ExpectLines(PrintJob& job, const TextsByField& lines) {
  // The lines are built afresh on every call, so a test can change a few cells and check again.
  // Only the lines given are compared.
  LoadHeaderLines(job.ctx);
  for (const auto& [line, text] : lines) EXPECT_EQ(job.block.HeaderText(line), text) << line;
}

TEST_F(PrintRun, HeaderLinesNameTheCouple) {
  block.FilingStatus = kMarriedJoint;
  Set({{"A1", "A"}, {"B30", "Jr"}, {"D4", "Mary"}, {"A2", "B"}, {"D6", "000000002"}});
  Set({{"G1", "Anytown"}, {"B1", "IL"}, {"D8", "600001234"}});
  ExpectLines(*this, {{2, "John A. Smith, Jr"},
                      {3, "Mary B. Smith"},
                      {4, "Anytown, IL  60000-1234"},
                      {5, "Smith, Jr, John A. & Mary B."},
                      {7, "000000002"},
                      {9, "Smith, Mary B."},
                      {23, ""},
                      {25, "03/15/96"},
                      {30, "123"}});
  Set({{"D5", "Jones"}, {"A7", "Y"}});
  ExpectLines(*this, {{5, "Jones, Mary B."}, {8, "Smith, Jr, John A."}});
  EXPECT_EQ(FullNameLine(block), "John A. Smith & Mary B. Jones");
  Set({{"A12", "Y"}});
  ExpectLines(*this, {{5, ""}, {9, ""}});
}

TEST_F(PrintRun, PreparerLinesComeFromTheSetupOrThePreparerFile) {
  const TextsByField setup = {{61, "Firm"},       {64, "Town"},      {65, "IL"},
                              {67, "3125550100"}, {69, "009999999"}, {70, "000000101"}};
  for (const auto& [field, text] : setup) block.SetupFields.Set(field, text);
  ExpectLines(*this, {{13, "Town, IL"},
                      {16, "(312)555-0100"},
                      {17, "X"},
                      {18, "000-00-0101"},
                      {21, "312-555-0100"},
                      {26, "00-9999999"},
                      {27, "000000101"}});
  block.SetupFields.Set(81, "Y");
  ExpectLines(*this, {{17, " "}, {27, "000-00-0101"}});
  Set({{"B3", "RR"}});
  ExpectLines(*this, {{10, "Firm"}, {17, ""}, {18, ""}, {19, "00-9999999"}, {26, ""}});

  // PREP.DAT has records of 157 bytes without separators, and the pieces of the second add up to
  // that: 44 + 17 + 60 + 20 + 16. RR is put second to show that the search steps by whole records.
  // A wrong width in any piece would shift the fields after it.
  disk.WriteFile("PREP.DAT", FitTo("PAT", 157) + FitTo("RR   Robin", 44) + "Y       001111111" +
                                 FitTo("Branch", 60) + FitTo("Elsewhere", 20) +
                                 FitTo("WI53000", 16));
  ExpectLines(*this, {{10, "Branch"},
                      {11, "Robin"},
                      {14, "Elsewhere, WI  53000"},
                      {16, ""},
                      {17, "X"},
                      {18, "000-00-0101"},
                      {19, "00-1111111"},
                      {26, "001111111"}});
  // The key that is kept is the name found in the record, not the code RR typed in B3.
  FedPrep(ctx);
  EXPECT_EQ(block.PreparerKey, "Robin");
  block.SetupFields.Set(74, "Y");
  ExpectLines(*this, {{10, ""}, {20, ""}, {24, ""}, {25, "03/15/96"}});
}

TEST_F(PrintRun, YearValuesGiveTheMarginalRateAndDueDate) {
  struct Case {
    bool nonresident;
    int status;
    Amount income, percent;
  };
  // This stays at 2 for all the cases but moves the due date to June only where A609 is Y.
  block.A.Set(611, "2");
  // An amount equal to the top of a bracket still has the lower rate: 23,350 gives 15 percent and
  // one cent more gives 28. Status 0 is treated like status 1 there.
  for (const Case& c :
       {Case{false, 1, 23'350, 15}, Case{false, 0, 23'350.01_amt, 28}, Case{false, 4, 80'750, 28},
        Case{true, 2, 60'000, 31}, Case{true, 5, 130'000, 39.6_amt}, Case{true, 6, 39'000, 15}}) {
    block.A.Set(609, c.nonresident ? "Y" : "");
    block.FilingStatus = c.status;
    // Both income amounts are cleared first, so the income of the case before cannot remain in the
    // one not used now. 100 and -30 give the 70 expected below.
    SetAmounts({{43, 0}, {402, 0}, {142, 100}, {145, -30}});
    block.Amounts(c.nonresident ? 402 : 43) = c.income;
    YearValues(block);
    EXPECT_EQ(block.YearConst(1), c.percent);
    EXPECT_EQ(block.YearConst(13), 70);
    EXPECT_EQ(block.YearConst(15), DateToDay(c.nonresident ? "061596" : "041596"));
  }
}

TEST_F(PrintRun, FormImageNamesHoldPageCopyAndInstance) {
  GiveMaster({{"1040"}, {"8606 #2"}});
  control().FedChoice = "A";
  Print({"2"});
  block.FormsPathPrefix = "F\\";
  control().CurPage = 2;
  control().CurCopyOffset = 26;
  // The page and form names are built from the current entry, so it has to be set before the two
  // calls. The page and the copy stay the same for both entries.
  const auto name = [&](int entry, int number) {
    control().CurEntry = entry;
    SetPageHandover(block);
    SetFormHandover(block);
    return block.PrintFileNames(number);
  };
  EXPECT_EQ(name(1, 1), "F\\N9510402.hp");
  // The extension is the copy in hexadecimal, so 26 becomes 01A. The second entry is 8606 #2, and
  // there the number in its code takes the place of the copy.
  EXPECT_EQ(name(1, 4), "C:\\TAX95\\prt\\vforms\\N9510402.01A");
  EXPECT_THAT(name(2, 4), testing::EndsWith(".002"));
  EXPECT_EQ(name(2, 6), "F\\dat\\N958606 .IP2");
  EXPECT_EQ(block.PrintTextA, "Form 8606 #2");
}

}  // namespace
}  // namespace tax95
