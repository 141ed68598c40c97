// Prints the package's speed and memory beside their goals. With -v it lists every start as well.
#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "host/run_program.h"
#include "workloads.h"

namespace tax95 {
namespace {

// One round is a whole SampleClient and a whole PassesInProcess, and KeepBest folds the rounds
// into one list.
constexpr int kRounds = 15;
constexpr int kLargeRounds = 5;

constexpr double kCalculationGoal = 5;  // starts of /bin/true
constexpr double kPageGoal = 10;
constexpr double kPassesGoal = 1;   // ms
// Work in strict proportion to its load gives 10, so 12 leaves a fifth for what grows faster,
// while work that grows with the square of the load would come near 100.
constexpr double kGrowthGoal = 12;  // for ten times the work
constexpr double kMemoryGoal = 32;  // MB

// MeasureGrowth runs these sizes and kGrowth times as many: 100 and 1,000 clients, 500 and 5,000
// sales or assets. The headings in Measure spell the numbers out and must be changed with them.
constexpr int kFewClients = 100;
constexpr int kFewItems = 500;
constexpr int kGrowth = 10;

// Starts are chosen by the beginnings of their names.
using Names = std::vector<std::string_view>;
// FALDRIN pages and the other programs are left out here, as the rows in Measure name them
// separately.
Names Calculation() { return {"ZORVA", "TREVONDS", "BUNDORE"}; }

// Other work on the machine can only add to a time, so each start keeps its least of all rounds.
void KeepBest(Starts& best, const Starts& round) {
  // The first round fills the list. Later rounds are paired with it by position and not by name,
  // so the work must start the same programs in the same order each time; a shorter round makes
  // at() throw.
  if (best.empty()) best = round;
  for (std::size_t index = 0; index < best.size(); ++index) {
    best[index].elapsed = std::min(best[index].elapsed, round.at(index).elapsed);
    best[index].processor = std::min(best[index].processor, round.at(index).processor);
    // Memory keeps its greatest value, unlike the times, so the figure is a peak over the rounds.
    // The three figures of one start may therefore come from different rounds.
    best[index].megabytes = std::max(best[index].megabytes, round.at(index).megabytes);
  }
}

// Both lists hold the best figures of the same work, with `many` at kGrowth times the load of
// `few`.
struct Growth {
  Starts few, many;
};

// The small and the large load take turns within a round, so a slow spell of the machine is likely
// to touch both and not just one side of the ratio.
Growth MeasureGrowth(Starts (*work)(int), int few) {
  Growth growth;
  for (int round = 0; round < kLargeRounds; ++round) {
    KeepBest(growth.few, work(few));
    KeepBest(growth.many, work(few * kGrowth));
  }
  return growth;
}

// Filters its own copy and keeps the order. It throws when nothing matches, so callers may use
// front(), take a maximum or divide without a test for an empty list. `names` itself must not be
// empty, because the message uses its first entry.
Starts Named(Starts starts, const Names& names) {
  std::erase_if(starts, [&](const Start& start) {
    return std::ranges::none_of(names, [&](auto name) { return start.name.starts_with(name); });
  });
  if (starts.empty()) throw std::runtime_error(std::string(names.front()) + " was not started");
  return starts;
}

// A program started several times counts with the sum of its starts, so the growth figures cover
// the whole of its work and leave out time spent waiting.
Milliseconds ProcessorTime(const Starts& starts) {
  Milliseconds total{};
  for (const Start& start : starts) total += start.processor;
  return total;
}

// The comparison uses the unrounded figure, and a figure equal to the goal is met. With a goal of
// 5, a figure of 5.004 is printed as 5.00 and still missed.
void PrintRow(const std::string& what, double figure, double goal, const char* unit) {
  std::printf("  %-46s %6.2f %-2s %4.0f %-2s  %s\n", what.c_str(), figure, unit, goal, unit,
              figure <= goal ? "met" : "missed");
}

void PrintStarts(const Starts& sample) {
  // This start is the unit for the rows below: a program of 10 ms beside 2 ms for /bin/true gives
  // 5.
  const Milliseconds idle = Named(sample, {"/bin/true"}).front().elapsed;
  const auto print_slowest = [&](const std::string& what, const Names& names, double goal) {
    const Start slowest = std::ranges::max(Named(sample, names), {}, &Start::elapsed);
    PrintRow("slowest " + what + " (" + slowest.name + ")", slowest.elapsed / idle, goal, "x");
  };
  std::printf("With its hand-over, against /bin/true (%.2f ms)\n", idle.count());
  print_slowest("calculation program", Calculation(), kCalculationGoal);
  print_slowest("loader page", {"FALDRIN"}, kPageGoal);
}

void PrintGrowth(const char* title, const Growth& growth,
                 const std::vector<std::pair<std::string, Names>>& rows) {
  std::printf("%s, in processor time\n", title);
  for (const auto& [what, names] : rows) {
    // The label shows this time cut to whole milliseconds, but the ratio uses the exact one: 300.6
    // ms against 30.06 ms prints "300 ms" and 10.00.
    const Milliseconds many = ProcessorTime(Named(growth.many, names));
    PrintRow(what + " (" + std::to_string(static_cast<int>(many.count())) + " ms)",
             many / ProcessorTime(Named(growth.few, names)), kGrowthGoal, "x");
  }
}

// `starts` must hold at least one entry, since the maximum of an empty range is undefined.
void PrintMemory(const std::string& what, const Starts& starts) {
  const Start largest = std::ranges::max(starts, {}, &Start::megabytes);
  PrintRow(what + " (" + largest.name + ")", largest.megabytes, kMemoryGoal, "MB");
}

// A loader's name ends at its first blank here, so "FALDRIN2 SCHD" and a bare "FALDRIN2" count
// once. A name without a blank is taken whole, because find then gives npos.
void RequireEveryProgram(const Starts& sample) {
  std::set<std::string> programs;
  for (const Start& start : sample) programs.insert(start.name.substr(0, start.name.find(' ')));
  programs.erase("/bin/true");
  if (programs.size() != TAX95_PROGRAM_COUNT) throw std::runtime_error("a program was not started");
}

void List(const char* title, const Starts& starts) {
  for (const Start& start : starts) {
    std::printf("%-14s %-16s %8.2f ms elapsed %8.2f ms processor %5.1f MB\n", title,
                start.name.c_str(), start.elapsed.count(), start.processor.count(),
                start.megabytes);
  }
}

int Measure(bool lists_starts) {
  Starts sample, passes;
  for (int round = 0; round < kRounds; ++round) {
    KeepBest(sample, SampleClient());
    KeepBest(passes, PassesInProcess());
  }
  // This comes before the growth runs, so a missing program ends the benchmark before the long
  // work starts and before a table is printed.
  RequireEveryProgram(sample);
  const Growth sales = MeasureGrowth(ManySales, kFewItems);
  const Growth assets = MeasureGrowth(ManyAssets, kFewItems);
  const Growth clients = MeasureGrowth(ManyClients, kFewClients);

  std::printf("%-47s %10s %7s\n", "The best of several rounds", "measured", "at most");
  PrintStarts(sample);
  std::puts("In process");
  // PassesInProcess gives a single entry in which just the elapsed time is filled, so it has no
  // place in the memory table.
  PrintRow("passes 1 and 11", passes.front().elapsed.count(), kPassesGoal, "ms");
  PrintGrowth("1,000 against 100 clients", clients, {{"transfer", {"PRIOR"}}});
  PrintGrowth("5,000 against 500 sales", sales,
              {{"calculation", Calculation()},
               {"Schedule D and its statements", {"FALDRIN2 SCHD"}},
               {"print selection", {"IYEB"}},
               {"diagnostics", {"MORVEL"}},
               {"the whole return", {""}}});
  // The last row takes in PRIOR because ManyAssets ends with a transfer, which ManySales does not.
  PrintGrowth("5,000 against 500 assets", assets,
              {{"depreciation schedules", {"FALDRIN5 DEPRE"}},
               {"Form 4562", {"FALDRIN5 4562"}},
               {"Form 8829", {"FALDRIN7 8829"}},
               {"the whole return, with its transfer", {""}}});

  std::puts("Peak memory of the largest program");
  // The larger loads stand for their kind here, since `few` would add nothing to a peak.
  const std::pair<const char*, Starts> cases[] = {{"sample client", sample},
                                                  {"1,000 clients", clients.many},
                                                  {"5,000 sales", sales.many},
                                                  {"5,000 assets", assets.many}};
  for (const auto& [title, starts] : cases) PrintMemory(title, starts);
  for (const auto& [title, starts] : cases) {
    if (lists_starts) List(title, starts);
  }
  return 0;
}

}  // namespace
}  // namespace tax95

int main(int argc, char** argv) {
  // The switch counts only as the first argument. The string_view makes this a comparison of text;
  // two char pointers would be compared by address.
  const bool lists_starts = argc > 1 && std::string_view(argv[1]) == "-v";
  return tax95::Guarded("tax95_bench", [&] { return tax95::Measure(lists_starts); });
}
