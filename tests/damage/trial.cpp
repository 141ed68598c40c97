/*
 * Runs the tax programs on one seed's data, counts how each run ended and checks which files
 * changed. ForEachSeed builds a fresh Trial per seed and hands it to the test, which prepares
 * block, files and keys and then calls Run or Follow. Both go through Ends, which turns an
 * exception into a named ending. The programs started are noted in a set, and WatchFiles looks
 * them up in the program table to see whose writes are allowed, so it has to wrap the calls that
 * start them.
 */
#include "damage/trial.h"

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "calc/pass1.h"
#include "calc/pass11.h"
#include "depreciation/loader5.h"
#include "diagnostics/diagnostics.h"
#include "host/block_file.h"
#include "host/host_files.h"
#include "host/launcher/proof_printer.h"
#include "host/open_client.h"
#include "host/run_state.h"
#include "loaders/faldrin1/loader1.h"
#include "loaders/faldrin2/loader2.h"
#include "loaders/faldrin3/loader3.h"
#include "loaders/faldrin4/loader4.h"
#include "loaders/faldrin6/loader6.h"
#include "loaders/faldrin7/loader7.h"
#include "loaders/faldrin8/loader8.h"
#include "manager/filter_editor.h"
#include "manager/report_editor.h"
#include "passive/passive_loss.h"
#include "platform/code_page.h"
#include "platform/number_text.h"
#include "printsel/print_run.h"
#include "prior/transfer.h"

// No damaged count may make a program ask for this much at once.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=32"; }

namespace tax95 {
namespace {

namespace fs = std::filesystem;

constexpr int kSecondsUntilHung = 120;
constexpr int kMostHandOvers = 400;  // a damaged count can ask for thousands of copies

// `writes` holds shell patterns, parted by spaces, for the files the program may change. Left out,
// it is empty and allows none, as for ZORVA1.
struct KnownProgram {
  Program run;
  std::string_view writes;
};
constexpr std::string_view kStatements = "TAX95/DATA/*.SP[129]";
constexpr std::string_view kPassiveResults = "TAX95/DATA/*.SP[345] TAX95/DATA/*.[PA]95";
constexpr char kProofPrinter[] = "TIBROLAN";

// The proof printer has no function to call, since Follow drives it through an object of its own.
// Its entry lets Follow recognise the name and WatchFiles find its patterns; Run must not be given
// it.
const std::map<std::string, KnownProgram> kPrograms = {
    {"ZORVA1", {Pass1Main}},
    {"ZORVA011", {Pass11Main}},
    {"TREVONDS", {PassiveLossMain, kPassiveResults}},
    {"BUNDORE", {AmtPassiveLossMain, kPassiveResults}},
    {"IYEB", {PrintMenuMain, "TAX95/FDPRINT*.1 LPT?.PRN"}},
    {kProofPrinter, {nullptr, kStatements}},
    {"FALDRIN1", {Loader1Main, kStatements}},
    {"FALDRIN2", {Loader2Main, kStatements}},
    {"FALDRIN3", {Loader3Main, kStatements}},
    {"FALDRIN4", {Loader4Main, kStatements}},
    {"FALDRIN5", {Loader5Main, kStatements}},
    {"FALDRIN6", {Loader6Main, kStatements}},
    {"FALDRIN7", {Loader7Main, kStatements}},
    {"FALDRIN8", {Loader8Main, kStatements}},
    {"MORVEL", {DiagsMain, "TAX95/DATA/*.DGN LPT?.PRN"}},
    {"PRIOR", {TransferMain, "*/5???????* */PRIOR.$$$ */CLIENT.ID */CLIST.9[45] LPT?.PRN"}},
    {"HOSKARN2", {FilterEditMain, "TAX95/MANAGER/filter95.dat"}},
    {"HOSKARN3", {ReportEditMain, "TAX95/MANAGER/pmrept95.dat"}},
};

bool IsLike(const std::string& path, std::string_view patterns) {
  return std::ranges::any_of(Words(patterns), [&](const std::string& pattern) {
    return fnmatch(pattern.c_str(), path.c_str(), FNM_CASEFOLD) == 0;
  });
}

int Setting(const char* variable, int usual) {
  const char* const text = std::getenv(variable);
  return text == nullptr ? usual : std::atoi(text);
}

}  // namespace

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

Trial::Trial(int seed, Endings& endings) : seed(seed), dice(seed), endings_(endings) {
  Merge(Read("TAX95/block.json"));
  // The flag sticks once set, because the window may be gone from the screen when the program
  // ends.
  console.set_wait_hook([this] {
    showed_error_ = showed_error_ || Contains(console.ScreenText(), "\"ENTER\" to retry");
  });
}

bool Trial::Ends(const std::function<void()>& work) {
  std::string ending = "normal";
  showed_error_ = false;
  try {
    work();
  } catch (const RunTimeError& error) {
    ending = "error " + IntText(error.number());
    std::cout << "  " << ToDisplayUtf8(error.what()) << std::endl;
  } catch (const NoKeyError&) {
    ending = "no key";
  } catch (const BadInput&) {
    ending = "refused";
  } catch (const std::exception& error) {
    ending = "failed";
    ADD_FAILURE() << "an exception without a number: " << error.what();
  }
  // An error window outranks the other endings: a program that shows one and then runs out of keys
  // is counted under the window, not under the missing key.
  if (showed_error_) ending = "error window";
  ++endings_[ending];
  return ending == "normal";
}

void Trial::Merge(std::string_view json) {
  OpenFiles open_files;
  ReadBlockText(json, "block", block, open_files);
  ReopenFiles(open_files, disk);
}

void Trial::OpenSampleClient() {
  OpenClient(block, disk, "5000123I");
  Merge(Read("TAX95/SAMPLE/calculate-everything.json"));
  Merge(Read("TAX95/SAMPLE/amounts-of-outside-passes.json"));
}

void Trial::GiveKeys(std::string_view script, int random_keys) {
  std::vector<std::string> keys = Words(script);
  for (const std::string& key : dice.Keys(random_keys)) keys.push_back(key);
  console.SetKeys(keys);
}

std::string Trial::Start(const std::string& program) {
  // Noted before the call, so that a program which throws still answers for the files it wrote.
  started_.insert(program);
  return kPrograms.at(program).run(ctx);
}

bool Trial::Run(const std::string& program) {
  return Ends([&] { Start(program); });
}

bool Trial::Follow(std::string program) {
  ProofPrinter proof(temporary.path() + "/proof.txt");
  return Ends([&] {
    // Reaching the limit, or a name that is not in the table, leaves the loop without an exception
    // and so counts as normal.
    for (int count = 0; count < kMostHandOvers && kPrograms.contains(program); ++count) {
      started_.insert(program);
      const std::string next = program == kProofPrinter ? proof.Resume(ctx) : Start(program);
      program = ProgramNamed(next).value_or("");
    }
    // The text itself is dropped. Making it matters because an exception here spoils the ending,
    // so a normal run leaves a block that can be written out.
    BlockText(block, ListOpenFiles(disk));
  });
}

std::vector<std::string> Trial::FilesLike(const std::string& pattern) const {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root.path())) {
    const std::string file = entry.path().string().substr(root.path().size() + 1);
    if (entry.is_regular_file() && fnmatch(pattern.c_str(), file.c_str(), FNM_CASEFOLD) == 0) {
      files.push_back(file);
    }
  }
  // Directory order is not fixed; sorted, the same seed picks the same file again.
  std::ranges::sort(files);
  return files;
}

// Now and then the file is lost, or a folder stands in its place.
void Trial::DamageFile(const std::string& pattern) {
  const std::vector<std::string> files = FilesLike(pattern);
  if (files.empty()) return;
  const std::string file = dice.Pick(files);
  std::cout << "  damaging " << file << std::endl;
  // 19 times in 20 the bytes are damaged. Otherwise the file goes, and in a third of those cases a
  // folder takes its name, 1 in 60 overall.
  if (!dice.OneIn(20)) return Write(file, dice.Damaged(Read(file)));
  fs::remove(PathOf(file));
  if (dice.OneIn(3)) fs::create_directory(PathOf(file));
}

std::map<std::string, std::string> Trial::Contents() const {
  std::map<std::string, std::string> contents;
  for (const std::string& file : FilesLike("*")) contents[file] = Read(file);
  return contents;
}

// An empty data file may go, since a form counts as present while its file exists.
void Trial::WatchFiles(const std::function<void()>& work) {
  const auto before = Contents();
  // Forgets the programs run earlier, whose right to write must not cover this work.
  started_.clear();
  work();
  const auto after = Contents();
  const auto require_writer = [&](const std::string& file) {
    EXPECT_TRUE(std::ranges::any_of(
        started_,
        [&](const std::string& program) { return IsLike(file, kPrograms.at(program).writes); }))
        << file << " was changed";
  };
  for (const auto& [file, bytes] : before) {
    if (!after.contains(file) && !bytes.empty()) require_writer(file);
  }
  for (const auto& [file, bytes] : after) {
    // Contents are compared, not times, so a file rewritten with the same bytes needs no writer,
    // while a new one does even if empty.
    if (!before.contains(file) || before.at(file) != bytes) require_writer(file);
  }
}

Endings ForEachSeed(int usual_count, const std::function<void(Trial&)>& run) {
  const int first = Setting("TAX95_SEED", 1);
  // TAX95_SEED=17 alone runs seed 17; with TAX95_SEEDS=5 as well it runs 17 to 21.
  const int count = Setting("TAX95_SEEDS", std::getenv("TAX95_SEED") ? 1 : usual_count);
  Endings endings;
  for (int seed = first; seed < first + count; ++seed) {
    std::cout << "TAX95_SEED=" << seed << std::endl;
    SCOPED_TRACE("TAX95_SEED=" + IntText(seed));
    // Starts the time anew for each seed, the setting up of its trial included.
    alarm(kSecondsUntilHung);
    Trial trial(seed, endings);
    run(trial);
  }
  // Left running, the alarm would end the process during a later test.
  alarm(0);
  std::cout << "endings: " << testing::PrintToString(endings) << std::endl;
  return endings;
}

}  // namespace tax95
