/*
 * Puts the sample client, or an enlarged load, through the programs and gives back what each start
 * cost. Most routines open a TimedRun, change its files if a larger load is wanted and then run
 * the programs on them; the passes alone are called directly in this process. Calculating writes
 * return.json, which printing and the diagnostics read, so it has to come first. Missing results
 * are turned into exceptions, because a run that failed early would otherwise look fast.
 */
#include "workloads.h"

#include <algorithm>
#include <stdexcept>

#include "calc/pass1.h"
#include "calc/pass11.h"
#include "host/block_file.h"
#include "host/launcher/start.h"
#include "passive/passive_loss.h"
#include "platform/clock.h"
#include "platform/number_text.h"
#include "platform/scripted_console.h"
#include "shared/asset_file.h"
#include "shared/item_lists.h"

namespace tax95 {
namespace {

namespace fs = std::filesystem;

constexpr char kClient[] = "5000123I";
constexpr char kClientPath[] = "C:\\TAX95\\DATA\\5000123I";
constexpr char kPriorClient[] = "4000123I";

// Selection flags of the form master list.
constexpr Bounds kNoForm{0, -1};
constexpr Bounds kForm8829{108, 108};

LaunchOptions Calculation(const TimedRun& run) {
  return {.program = "ZORVA1",
          .root = run.PathOf(""),
          .client = kClient,
          .block_files = {run.PathOf("TAX95/SAMPLE/calculate-everything.json"),
                          run.PathOf("TAX95/SAMPLE/amounts-of-outside-passes.json")},
          .out_file = run.PathOf("return.json")};
}

// The sample client as the calculation finds it, for use in this process.
struct OpenedClient {
  // `run` must outlive this object, which works on its disk. The block is filled from the same
  // starting block that a launched calculation would get.
  explicit OpenedClient(TimedRun& run) : ctx{block, run.disk(), console, clock} {
    const LaunchOptions options = Calculation(run);
    OpenFiles none;
    ReadBlockText(StartingBlock(options, StartingState(options)), kClient, block, none);
  }

  Block block;
  ScriptedConsole console;
  SystemClock clock;
  // Members are initialized in the order of their declaration, so this one stays last: it is built
  // from the three above.
  Context ctx;
};

void Calculate(TimedRun& run) { run.Run(Calculation(run), "Esc", "ZORVA"); }

// The forms that the return requires, and those that are forced.
void Print(TimedRun& run, Bounds forced) {
  std::string flags;
  // Bounds of 108 to 108 give one entry, "108": "F", and bounds of 3 to 4 give "3": "F", "4": "F".
  // With kNoForm the upper bound lies below the lower, so the loop does not run and the object
  // stays empty.
  for (int flag = forced.lower; flag <= forced.upper; ++flag) {
    flags += (flags.empty() ? "\"" : ", \"") + IntText(flag) + "\": \"F\"";
  }
  run.Run({.program = "IYEB",
           .block_files = {run.PathOf("return.json"),
                           run.PathOf("TAX95/SAMPLE/print-all-required.json"),
                           run.Write("forced.json", "{\"AuxTableA\": {" + flags + "}}")}},
          "Esc", "BATCH");
}

void CalculatePrintAndCheck(TimedRun& run, Bounds forced = kNoForm) {
  Calculate(run);
  Print(run, forced);
  run.Run({.program = "MORVEL", .block_files = {run.PathOf("return.json")}}, "1 Esc Esc", "INPUT");
  // An error window hands over to the same program as a good run does.
  if (!run.disk().FileExists(std::string(kClientPath) + ".DGN")) {
    throw std::runtime_error("the diagnostics left no report");
  }
}

// Files with an extension are a client's side files, so counting those without one counts each
// client once.
auto CountClients(const fs::path& folder) {
  return std::ranges::count_if(fs::directory_iterator(folder),
                               [](const fs::path& file) { return !file.has_extension(); });
}

// Accepts both folders, marks every client, and asks for the report.
void Transfer(TimedRun& run) {
  // The folder is emptied first, so the count below sees only what this transfer wrote.
  fs::remove_all(run.PathOf("TAX95/DATA"));
  fs::create_directory(run.PathOf("TAX95/DATA"));
  run.Run({.program = "PRIOR"}, "Enter Enter Alt-A F10 Enter Enter Enter F10 Y Esc Esc", "MAIN");
  if (CountClients(run.PathOf("TAX95/DATA")) != CountClients(run.PathOf("TAX94/DATA"))) {
    throw std::runtime_error("not every client was transferred");
  }
}

// The client's own assets over and over. Every fifth belongs to an office in the home.
void MultiplyAssets(Disk& disk, const std::string& path, int count) {
  constexpr int kHomeOfficeShare = 5;
  File file = disk.Open(path, FileMode::kRandom, kAssetRecordLength);
  // Taken before anything is added, since the loop needs the number of original records as its
  // cycle. The file must hold at least one, or the remainder below would divide by zero.
  const int own = file.RecordCount();
  for (int number = own + 1; number <= count; ++number) {
    // Record numbers start at 1. With three own records, number 4 copies record 2, number 5 copies
    // record 3 and number 6 copies record 1.
    AssetRecord record(file.ReadRecord(number % own + 1));
    if (number % kHomeOfficeShare == 0) {
      record.Set(asset::kKey, ActivityKey{activity::kScheduleCHome, 1}.Bytes());
    }
    file.WriteRecord(number, record.bytes());
  }
}

// The client's own sale over and over. Every second is short-term.
void MultiplySales(Context& ctx, int count) {
  ItemListWriter lists;
  // The interest and dividend items are appended unchanged, so that the lists written below hold
  // them beside the sales.
  for (const int list : {kInterestList, kDividendList}) {
    for (const ItemRecord& item : ReadItemList(ctx, list)) lists.Append(list, item);
  }
  // at() throws if the client has no sale to copy. The original is not kept as an extra, so the
  // list ends with exactly `count` sales.
  const ItemRecord sale = ReadItemList(ctx, kGainList).at(0);
  for (int number = 1; number <= count; ++number) {
    ItemRecord& added = lists.Append(kGainList, sale);
    if (number % 2 == 0) added.Set(gain_item::kAcquired, "021095");
  }
  lists.Write(ctx.disk, FederalListFiles(kClientPath));
}

}  // namespace

Starts SampleClient() {
  TimedRun run;
  CalculatePrintAndCheck(run);
  const Start idle = TimeExecutable("/bin/true");
  Calculate(run);
  // The bounds of the whole table force each flag in it. They are read from a block opened just
  // for this.
  Print(run, OpenedClient(run).block.AuxTableA.bounds());
  run.Run({.program = "HOSKARN2"}, "Esc", "MANAGER");
  run.Run({.program = "HOSKARN3"}, "Esc", "MANAGER");
  Transfer(run);
  // A copy, because the run's own list is read-only here and /bin/true was timed outside it.
  Starts starts = run.starts();
  starts.push_back(idle);
  return starts;
}

Starts PassesInProcess() {
  TimedRun run;
  OpenedClient client(run);
  const auto time = [&](Program pass) {
    const Milliseconds begin = Now();
    pass(client.ctx);
    return Now() - begin;
  };
  // The two passive loss programs run between the passes without being timed, so that pass 11 gets
  // a block they have worked on.
  const Milliseconds first = time(Pass1Main);
  PassiveLossMain(client.ctx);
  AmtPassiveLossMain(client.ctx);
  return {{.elapsed = first + time(Pass11Main)}};
}

Starts ManyClients(int count) {
  constexpr int kFirstNumber = 4'100'000;
  TimedRun run;
  const fs::path folder = run.PathOf("TAX94/DATA");
  const fs::path samples = run.PathOf("TAX94/SAMPLES");
  // The samples are moved aside so that the new folder holds nothing but the numbered clients.
  fs::rename(folder, samples);
  fs::create_directory(folder);
  for (const fs::path& file : fs::directory_iterator(samples)) {
    // The stem drops the extension, so the client's main file and its side files all match.
    if (file.stem() != kPriorClient) continue;
    for (int number = kFirstNumber; number < kFirstNumber + count; ++number) {
      // A count of 100 gives clients 4100000I to 4100099I. Hard links save the copying but share
      // one content, so a write in place to one client's file would change it for the others too.
      fs::create_hard_link(file, folder / (IntText(number) + "I" + file.extension().string()));
    }
  }
  Transfer(run);
  return run.starts();
}

Starts ManySales(int count) {
  TimedRun run;
  OpenedClient client(run);
  // The sales must be on the disk before the calculation starts, as its processes read them there.
  MultiplySales(client.ctx, count);
  CalculatePrintAndCheck(run);
  return run.starts();
}

Starts ManyAssets(int count) {
  TimedRun run;
  MultiplyAssets(run.disk(), std::string(kClientPath) + ".DP1", count);
  CalculatePrintAndCheck(run, kForm8829);
  // Last year's assets are enlarged separately because the transfer reads that year's folder. It
  // comes after the calculation, since Transfer deletes this year's data.
  MultiplyAssets(run.disk(), "C:\\TAX94\\DATA\\" + std::string(kPriorClient) + ".DP1", count);
  Transfer(run);
  return run.starts();
}

}  // namespace tax95
