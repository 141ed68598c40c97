/*
 * Follows a chain of programs through their hand-over file and times each one as a process of its
 * own. Run writes the first block file, names it in the environment and then repeats until the run
 * state names the expected program. Each turn saves the state, starts the executable and loads the
 * state back, which tells what comes next. The proof printer's turns are worked inside this
 * process, and the form it asks for is added to the name of the start that follows.
 */
#include "timed_run.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "host/host_files.h"
#include "host/launcher/proof_printer.h"
#include "host/launcher/start.h"
#include "host/run_program.h"

namespace tax95 {
namespace {

namespace fs = std::filesystem;

// Linux gives ru_maxrss in kilobytes.
constexpr double kKilobytesPerMegabyte = 1024;

fs::path Built(std::string_view name) { return fs::path(TAX95_BUILD_DIR) / name; }

Milliseconds Duration(timeval time) {
  return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
}

// A new process inherits its parent's peak memory, so the parent's is brought down first.
void ForgetOwnPeak() {
  // The order matters: writing 5 to clear_refs resets the peak to what is resident at that moment,
  // so free heap pages are given back first.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The launcher's share of the hand-over is part of the elapsed time.
Start TimeNextProgram(RunState& state, const std::string& block_file) {
  ForgetOwnPeak();
  // The name is copied now because loading the state below replaces it with the program that
  // follows.
  const std::string name = state.next_program;
  const Milliseconds begin = Now();
  SaveRunState(state, block_file);
  Start start = TimeExecutable(Built("bin") / name);
  state = LoadRunState(block_file).value();
  // This replaces the elapsed time of TimeExecutable with one that includes saving and loading.
  // Processor time and memory remain those of the child alone.
  start.elapsed = Now() - begin;
  start.name = name;
  return start;
}

// Gives the code of the form that the proof printer asks a loader for, if it does.
std::string PrintOn(ProofPrinter& printer, RunState& state, const std::string& block_file) {
  // Stays empty when the printer goes back to IYEB, and Run then leaves the start's name as it is.
  std::string form_code;
  const int status = RunOnBlockFile(state.next_program, block_file, [&](Context& ctx) {
    std::string next = printer.Resume(ctx);
    if (next != "IYEB") form_code = ctx.block.FormCode;
    return next;
  });
  if (status != kExitDone) throw std::runtime_error("the proof printer failed");
  state = LoadRunState(block_file).value();
  return form_code;
}

}  // namespace

Milliseconds Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

Start TimeExecutable(const std::string& path) {
  std::string name = path;
  char* const arguments[] = {name.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  rusage usage{};
  const Milliseconds begin = Now();
  // The child gets this process's environment and so finds the block file that Run named. wait4
  // reports the usage of this child alone, and a status other than 0 covers both an error code and
  // a signal.
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
      wait4(child, &status, 0, &usage) != child || status != 0) {
    throw std::runtime_error(path + " failed");
  }
  return {.name = path,
          .elapsed = Now() - begin,
          .processor = Duration(usage.ru_utime) + Duration(usage.ru_stime),
          .megabytes = static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte};
}

// The folder has a fixed name, so only one TimedRun may exist at a time. What an interrupted run
// left behind is removed first.
TimedRun::TimedRun() : root_(Built("bench-run")) {
  fs::remove_all(root_);
  fs::copy(Built("root"), root_, fs::copy_options::recursive);
}

TimedRun::~TimedRun() {
  // The form with an error code does not throw for file errors, which would end the program if
  // they left a destructor.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

std::string TimedRun::Write(std::string_view file, std::string_view text) const {
  WriteHostFile(PathOf(file), text);
  return PathOf(file);
}

void TimedRun::Run(LaunchOptions options, std::string keys, std::string_view next) {
  std::ranges::replace(keys, ' ', '\n');
  options.root = root_;
  options.key_file = Write("keys", keys);
  RunState state = StartingState(options);
  state.next_program = options.program;
  const std::string block_file = Write("hand-over.json", StartingBlock(options, state));
  setenv(kBlockVariable, block_file.c_str(), /*replace=*/1);

  ProofPrinter printer(PathOf("proof.txt"));
  while (state.next_program != next) {
    const bool prints = IsOneOf(state.next_program, {"TIBROLAN", "KURDELO"});
    // PrintOn moves the state on to the program that the printer asks for, so it must come before
    // the timing, which starts that program.
    const std::string form_code = prints ? PrintOn(printer, state, block_file) : "";
    starts_.push_back(TimeNextProgram(state, block_file));
    if (!form_code.empty()) starts_.back().name += " " + form_code;
  }
  if (!options.out_file.empty()) WriteHostFile(options.out_file, ReadHostFile(block_file));
}

}  // namespace tax95
