// The programs on damaged files, on a damaged block and on random keys.
#include <algorithm>
#include <ostream>

#include "damage/block_damage.h"
#include "damage/random_return.h"
#include "damage/trial.h"
#include "host/block_file.h"
#include "manager/preparer_screen.h"
#include "manager/setup_screen.h"
#include "platform/number_text.h"
#include "prior/two_years.h"
#include "shared/field_store.h"
#include "shared/screens.h"

namespace tax95 {
namespace {

// The sample client has few kinds of file, so every other run takes a random one.
void OpenAnyClient(Trial& trial) {
  // The client is opened first because Fill takes the form table and the base path of the files
  // from the block.
  trial.OpenSampleClient();
  if (trial.dice.OneIn(2)) RandomReturn(trial.ctx, trial.dice).Fill();
}

void Calculate(Trial& trial) {
  OpenAnyClient(trial);
  trial.Follow("ZORVA1");
}

void AskForEveryForm(Trial& trial) {
  Calculate(trial);
  // Fill may have left the preparer code in B(3) empty, so it is merged in after the calculation.
  trial.Merge(
      R"({"PrintControl": {"1": {"FedChoice": "A"}}, "PrintWordD": -1,
          "SetupFields": {"81": "Y"}, "B": {"3": "ROBIN"}})");
}

void AskForDestination(Trial& trial) {
  trial.OpenSampleClient();
  trial.Merge(R"({"PrintControl": {"1": {"FedChoice": "N"}}})");
}

// The second set of a print run takes the forms that were chosen for the first.
void SaveSelection(Trial& trial) {
  Calculate(trial);
  trial.Merge(R"({"PrintWordD": -1})");
  // This first print run makes the selection. RunPass is set to 2 only afterwards, so that the
  // job's own run is the one that takes the selection up.
  trial.GiveKeys("Space F10 Esc");
  trial.Run("IYEB");
  trial.Merge(R"({"PrintControl": {"1": {"RunPass": 2}}})");
}

void LeaveReport(Trial& trial) {
  OpenAnyClient(trial);
  // The program is run and left once here, so that its report is already there when the job
  // damages a file and starts it again.
  trial.GiveKeys("1 Esc Esc Esc");
  trial.Run("MORVEL");
}

// A first look at last year's folder leaves its client list.
void PrepareLastYear(Trial& trial) {
  // WriteLastYear loads last year's definition files into this same block, and the run of PRIOR
  // may change it further. The copy puts the block back, so that only the files on the disk carry
  // over into the job.
  const Block before = trial.block;
  // One time in three the sample's own files of last year are kept.
  if (!trial.dice.OneIn(3))
    RandomReturn(trial.ctx, trial.dice).WriteLastYear("C:\\TAX94\\DATA\\4000123I");
  trial.GiveKeys("Enter Enter Esc Esc");
  trial.Run("PRIOR");
  trial.block = before;
}

void ChooseRecord(Trial& trial) { trial.block.MgrAmounts(1) = trial.dice.Between(1, 3); }

// A piece of work, and the files that it reads.
struct Job {
  std::string name;
  // Called before any damage is done, with the trial still fresh.
  void (*prepare)(Trial&);
  // The keys are typed before the random ones. The files are patterns parted by spaces, and one of
  // them is damaged in a trial.
  std::string program, keys, files;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// name from it. Job names must therefore be unique and consist of letters, digits and underscores.
void PrintTo(const Job& job, std::ostream* out) { *out << job.name; }

constexpr char kTransferKeys[] = "Enter Enter Alt-A F10 Enter Enter Enter a F10 Y Esc Esc";

// PressRandomKeys looks jobs up by name, so a renamed job has to be renamed in the DamageKeys
// tests too.
const Job kJobs[] = {
    {"Calculation", OpenAnyClient, "ZORVA1", "",
     "*/I00C5.dat */I00E5.dat */I00E15.dat */I00[4-8FI]*5.dat */5000123I.[CE] */5000123I.[EF4-8I]* "
     "*/5000123I.OVF */5000123I.LST */5000123I.[PA]94 */5000123I.DP1"},
    {"Proof", AskForEveryForm, "IYEB", "Esc",
     "*/I00[CE]5.dat */I00[^p]*5.dat */I00prtS.dat */PREP.DAT */proof.dat */5000123I.[CE] "
     "*/5000123I.* */5000123I.OVF */5000123I.LST */5000123I.PRO"},
    {"Depreciation", AskForEveryForm, "IYEB", "Esc",
     "*/5000123I.DP1 */5000123I.DP3 */IDINP95.DAT */DEPR.TBL"},
    {"FormList", OpenAnyClient, "IYEB",
     "End Up Up Home c Space Down Space Esc e Space Esc 4 Space Esc 8 Space",
     "*/I00prtS.dat */TAX95.SCR */5000123I.[CE] */5000123I.*"},
    {"PrinterSettings", AskForDestination, "IYEB", "1 Alt-C Tab F1 Esc Alt-H",
     "*/prtChar.dat */TAX.HLP"},
    {"SoftFonts", AskForDestination, "IYEB", "1 Alt-D Tab Tab", "*/softFont.dat */*.SFP"},
    {"SavedSelection", SaveSelection, "IYEB", "Esc", "*/FDPRINT.1 */FDPRINT2.1 */FDPRINT3.1"},
    {"Diagnostics", OpenAnyClient, "MORVEL", "1 PgDn Alt-P Enter Esc 2 3 Enter",
     "*/MORVEL95.dat */i00dMult.dat */IDIAG.HLP */TAX95.SCR */I00[CE]5.dat */5000123I.*"},
    {"DiagnosticsReport", LeaveReport, "MORVEL", "1 End F3 e Enter", "*/5000123I.DGN"},
    {"Transfer", PrepareLastYear, "PRIOR", kTransferKeys,
     "*/4000123I */4000123I.* */4000123I.[PA]94 */4000123I.DP[13] */4000123I.OVF */4000123I.LST "
     "*/CLIST.94 */I00py95.dat */I00pyrd5.dat */I00*4.dat */I00[CE]5.dat */I00maxin.dat "
     "*/I00datfl.dat */I00FRMSL.dat */Istatetx.dat */TAX95.SCR"},
    {"StoppedTransfer", PrepareLastYear, "PRIOR",
     "Enter Enter Alt-A F10 Enter Enter Enter a F10 +Esc", "*/400012?I"},
    {"TransferScreens", PrepareLastYear, "PRIOR", "Enter Enter", "*/CLIST.94 */400012?I"},
    {"Filters", ChooseRecord, "HOSKARN2", "",
     "*/filter95.dat */?manager.dat */pmoperan.dat */TAX95.SCR */TAX.HLP"},
    {"ReportLayouts", ChooseRecord, "HOSKARN3", "", "*/pmrept95.dat */?manager.dat */TAX95.SCR"},
};

constexpr int kRandomKeys = 150;

class DamageJobs : public testing::TestWithParam<Job> {};

TEST_P(DamageJobs, Files) {
  const Job& job = GetParam();
  const std::vector<std::string> kinds = Words(job.files);
  // There are as many seeds as patterns and the seed picks the pattern, so a run of consecutive
  // seeds takes each pattern once. With 12 patterns, seed 14 damages the one at index 2.
  ForEachSeed(kinds.size(), [&](Trial& trial) {
    // Preparation comes before the damage, since it writes many of the same files anew and would
    // wipe the damage out.
    job.prepare(trial);
    trial.DamageFile(kinds[trial.seed % kinds.size()]);
    trial.GiveKeys(job.keys, kRandomKeys);
    trial.WatchFiles([&] { trial.Follow(job.program); });
  });
}

// A damaged path may lead anywhere on the drive, so the files are not watched.
TEST_P(DamageJobs, BlockItems) {
  const Job& job = GetParam();
  ForEachSeed(3, [&](Trial& trial) {
    job.prepare(trial);
    // The block is damaged last, for the preparation itself runs programs that need a sound one.
    DamageItems(trial.block, trial.dice);
    trial.GiveKeys(job.keys, kRandomKeys);
    trial.Follow(job.program);
  });
}

// The empty first argument leaves the test names without a prefix, as in DamageJobs.Files/Proof.
INSTANTIATE_TEST_SUITE_P(, DamageJobs, testing::ValuesIn(kJobs), testing::PrintToStringParamName());

// The job's own keys are cut short, so that the random ones begin on any of its screens. Each start
// finds the files that the one before it left.
void PressRandomKeys(std::string_view job_name) {
  // The name must be in kJobs, because the result of the search is used without a check.
  const Job& job = *std::ranges::find(kJobs, job_name, &Job::name);
  ForEachSeed(2, [&](Trial& trial) {
    job.prepare(trial);
    const Block prepared = trial.block;
    for (int start = 0; start < 4; ++start) {
      // Only the block goes back to its prepared state between starts; the files do not.
      trial.block = prepared;
      // The cut falls on a space, so no key is split: in "1 Alt-D Tab Tab" a search from position
      // 3 stops at 7 and leaves "1 Alt-D". When no space follows, find gives npos and substr keeps
      // the whole text, which also covers jobs without keys.
      const std::size_t end = job.keys.find(' ', trial.dice.Between(0, Length(job.keys)));
      trial.GiveKeys(job.keys.substr(0, end), kRandomKeys);
      trial.WatchFiles([&] { trial.Run(job.program); });
    }
  });
}

TEST(DamageKeys, FormList) { PressRandomKeys("FormList"); }
TEST(DamageKeys, PrinterSettings) { PressRandomKeys("PrinterSettings"); }
TEST(DamageKeys, SoftFonts) { PressRandomKeys("SoftFonts"); }
TEST(DamageKeys, Diagnostics) { PressRandomKeys("Diagnostics"); }
TEST(DamageKeys, Transfer) { PressRandomKeys("Transfer"); }
TEST(DamageKeys, Filters) { PressRandomKeys("Filters"); }
TEST(DamageKeys, ReportLayouts) { PressRandomKeys("ReportLayouts"); }

// The sample has no setup screens, so every screen gets the same random fields.
TEST(DamageKeys, SetupScreens) {
  constexpr int kFields = 12, kFilterScreen = 85;
  ForEachSeed(4, [](Trial& trial) {
    Block& block = trial.block;
    Dice& dice = trial.dice;
    for (int entry = 1; block.ProgramTable.Has(entry); ++entry) {
      // Entries after 85 copy an entry 85 that has already been changed. That does no harm,
      // because the two changed fields are drawn again for each copy.
      block.ProgramTable(entry) = block.ProgramTable(kFilterScreen);
      // The two ranges meet at 3, so the first field never comes after the last.
      block.ProgramTable(entry).FirstField = dice.Between(1, 3);
      block.ProgramTable(entry).LastField = dice.Between(3, kFields);
    }
    block.UtilFieldTable.Dimension(0, kFields);
    for (int n = 1; n <= kFields; ++n) {
      UtilField& field = block.UtilFieldTable(n);
      // The fields stand one to a row, on rows 5 to 16, and the widest ends in column 69. Two of
      // them may share an Element.
      field = {.Element = dice.Between(1, block.SetupFields.upper()),
               .Row = 4 + n,
               .Column = 30,
               .Width = dice.Between(1, 40)};
      field.Kind = dice.Letter("AN$D ");
      field.SectionMark = dice.Letter("*Y  ");
    }
    // Damage follows the set-up of the tables, which would otherwise overwrite it.
    if (dice.OneIn(2)) DamageItems(block, dice);
    trial.GiveKeys("", kRandomKeys);
    trial.Ends([&] {
      ScreenLibrary screens(trial.disk, trial.console);
      OpenScrn(screens, block);
      // Numbers from -50 to 0 lie below the entries that were filled above.
      for (int run = 0; run < 5; ++run) UtilFieldInput(trial.ctx, screens, dice.Between(-50, 90));
    });
  });
}

TEST(DamageFiles, OfTheClientBeingOpened) {
  const std::vector<std::string> kinds = Words(
      "*/5000123I */5000123I.SPS */5000123I.CLC */I00maxin.dat */I00datfl.dat */I00FRMSL.dat "
      "*/I00[CE]5.dat");
  ForEachSeed(kinds.size(), [&](Trial& trial) {
    // Here the damage comes before the client is opened, so that opening it is part of the test.
    trial.DamageFile(kinds[trial.seed % kinds.size()]);
    trial.WatchFiles([&] {
      // Without an opened client there is nothing for the programs to work on, so the trial stops
      // here.
      if (!trial.Ends([&] { trial.OpenSampleClient(); })) return;
      trial.GiveKeys("1 Esc Esc");
      for (const char* program : {"ZORVA1", "MORVEL"}) trial.Follow(program);
    });
  });
}

// The file is that of a print run's hand-over, with a statement file open.
TEST(DamageFiles, OfTheBlock) {
  ForEachSeed(3, [](Trial& trial) {
    trial.OpenSampleClient();
    // The file is kept open so that ListOpenFiles has something to report and the damage can also
    // strike that part of the text.
    trial.disk.Keep(trial.disk.Open("DATA\\5000123I.SP1", FileMode::kAppend));
    const std::string text = BlockText(trial.block, ListOpenFiles(trial.disk));
    for (int run = 0; run < 4; ++run) {
      // Each run starts from an empty block and from the undamaged text, so nothing is left over
      // from the run before. The program follows only if the merge came to its end.
      trial.block = Block();
      if (trial.Ends([&] { trial.Merge(trial.dice.Damaged(text)); })) trial.Follow("ZORVA1");
    }
  });
}

TEST(DamageFiles, OfThePreparers) {
  ForEachSeed(5, [](Trial& trial) {
    trial.DamageFile("*/PREP.DAT");
    trial.GiveKeys("", kRandomKeys);
    trial.Ends([&] {
      ScreenLibrary screens(trial.disk, trial.console);
      OpenScrn(screens, trial.block);
      PrepInput(trial.ctx, screens, "PREP.DAT", trial.block.NormalAttr, trial.block.ReverseAttr);
    });
  });
}

// The sample installation has individuals only, so the other types borrow their layouts and map.
void BorrowLastYearsForms(const Trial& trial, TwoYears& years, RandomReturn& random) {
  const struct {
    std::string extension, layout, borrowed;
  } forms[] = {{"C", "00schc", "C"},     {"E", "00sche", "E"},     {"F", "00schf", "F"},
               {"E1", "00e1", "E1"},     {"48", "004835", "4835"}, {"61", "006198", "6198"},
               {"62", "006252", "6252"}, {"K1", "00k1", "E1"},     {"88", "008825", "E"},
               {"J", "00schj", "F"},     {"A", "00scha", "F"}};
  years.disk.WriteFile(years.type + "00pyrd5.dat", trial.Read("TAX95/I00pyrd5.dat"));
  for (const auto& [extension, layout, borrowed] : forms) {
    // For type C the first row writes C00schc4.dat with the bytes of TAX95/I00C5.dat.
    const std::string path = years.type + layout + "4.dat";
    years.disk.WriteFile(path, trial.Read("TAX95/I00" + borrowed + "5.dat"));
    // Layouts are written for every row of the table, but a form file is replaced only where last
    // year's return already has one. WriteLastYear must therefore have run before.
    if (!years.disk.FileExists(TwoYears::kSource + ("4000123" + years.type) + "." + extension))
      continue;
    years.PriorFile(extension, random.FormFile(ReadFormLayout(years.disk, path)));
  }
}

TEST(DamageReturns, TransferOfOtherReturnTypes) {
  constexpr std::string_view kTypes = "CSPFNB";
  ForEachSeed(kTypes.size(), [&](Trial& trial) {
    TwoYears years(kTypes[trial.seed % kTypes.size()]);
    years.LastYear({});
    years.block.SystemPrefix = years.type;
    // Item draws a screen code from a row of FormAuxRows, so this table has to be filled before
    // WriteLastYear is called.
    years.block.FormAuxRows = trial.block.FormAuxRows;
    years.disk.WriteFile(years.type + "DINP95.DAT", trial.Read("TAX95/IDINP95.DAT"));
    RandomReturn random(years.ctx, trial.dice);
    random.WriteLastYear(TwoYears::kSource + ("4000123" + years.type));
    BorrowLastYearsForms(trial, years, random);
    trial.Ends([&] { years.Transfer(); });
  });
}

}  // namespace
}  // namespace tax95
