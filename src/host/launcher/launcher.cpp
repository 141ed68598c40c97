#include "host/launcher/launcher.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "host/block_file.h"
#include "host/host_files.h"
#include "host/launcher/proof_printer.h"
#include "host/launcher/start.h"
#include "host/launcher/supervisor.h"
#include "host/run_program.h"
#include "platform/number_text.h"
#include "platform/replace_file.h"

namespace tax95 {
namespace {

namespace fs = std::filesystem;

// What the launcher runs itself in place of a neighbouring program, by that program's name. A
// stand-in lives for the whole run, so it may remember things from one visit to the next.
using StandIns = std::map<std::string, std::function<std::string(Context&)>>;

StandIns StandInsFor(const LaunchOptions& options) {
  if (options.proof_file.empty()) return {};
  const auto print =
      std::bind_front(&ProofPrinter::Resume, std::make_shared<ProofPrinter>(options.proof_file));
  return {{"TIBROLAN", print}, {"KURDELO", print}};
}

// The programs of the package that lie outside this system.
bool IsNeighbour(std::string_view name) {
  return IsOneOf(name, {"MAIN",    "INPUT",   "BATCH",   "TIBROLAN", "KURDELO",  "NOBUR",
                        "QUENDAL", "MANAGER", "PAVRONE", "VULMERA",  "HOSKARN6", "HOSKARN7",
                        "ZORVA",   "ZORVA2",  "ZORVA3",  "ZORVA4",   "ZORVA5",   "ZORVA6",
                        "ZORVA7",  "ZORVA8",  "ZORVA9",  "ZORVA010"});
}

// Looks beside the launcher: where it was called, and where it really lies if that is a link.
std::optional<std::string> FindExecutable(const LaunchOptions& options, const std::string& name) {
  std::error_code error;
  for (fs::path path :
       {fs::path(options.launcher_path), fs::read_symlink("/proc/self/exe", error)}) {
    if (!path.has_parent_path()) continue;
    path.replace_filename(name);
    if (access(path.c_str(), X_OK) == 0 && fs::is_regular_file(path, error)) return path;
  }
  return std::nullopt;
}

std::string FirstProgram(const LaunchOptions& options) {
  const std::optional<std::string> name = ProgramNamed(options.program);
  if (!name || !(FindExecutable(options, *name) || IsNeighbour(*name))) {
    throw BadInput(options.program, "no such program");
  }
  return *name;
}

// For a program that has failed without saying why.
std::string Describe(Supervisor::Ending ending) {
  return ending.signal != 0 ? "ended by a signal: " + std::string(strsignal(ending.signal))
                            : "ended with status " + IntText(ending.status);
}

// Runs programs until state.next_program is one that is not installed, or is empty because a
// neighbour has ended without handing over. Gives the exit status.
int FollowHandOvers(const LaunchOptions& options, Supervisor& supervisor, RunState& state) {
  const std::string& block_file = supervisor.block_file();
  const StandIns stand_ins = StandInsFor(options);
  while (!state.next_program.empty()) {
    const std::string name = state.next_program;
    const std::optional<std::string> executable = FindExecutable(options, name);
    if (!executable && !stand_ins.contains(name)) break;
    state.next_program.clear();
    state.failure_reported = false;
    SaveRunState(state, block_file);

    const Supervisor::Ending ending =
        stand_ins.contains(name)
            ? Supervisor::Ending{.status = RunOnBlockFile(name, block_file, stand_ins.at(name))}
            : supervisor.Run(*executable);
    if (supervisor.interrupted()) return kExitFailed;
    state = LoadRunState(block_file).value_or(state);
    if (ending.status == kExitDone && ending.signal == 0) continue;
    if (!state.failure_reported) Complain(name, Describe(ending));
    return state.failure_reported && ending.status == kExitBadInput ? kExitBadInput : kExitFailed;
  }
  return kExitDone;
}

// The files that were open have closed with the run, so they are left out. The result is written
// beside an earlier one and renamed over it, so a full disk leaves that whole; the run has failed.
void WriteResult(const std::string& block_file, const std::string& out_file) {
  Block block;
  OpenFiles open_files;
  ReadBlockText(ReadHostFile(block_file), block_file, block, open_files);
  if (const int error = ReplaceHostFile(out_file, BlockText(block)); error != 0) {
    throw std::runtime_error(out_file + ": " + std::strerror(error));
  }
}

}  // namespace

int Launch(const LaunchOptions& options) {
  return Guarded(kLauncherName, [&] {
    const std::string first_program = FirstProgram(options);
    RunState state = StartingState(options);
    state.next_program = first_program;
    const std::string block = StartingBlock(options, state);

    Supervisor supervisor;
    WriteHostFile(supervisor.block_file(), block);
    const int status = FollowHandOvers(options, supervisor, state);
    if (status != kExitDone) return status;
    if (!options.out_file.empty()) WriteResult(supervisor.block_file(), options.out_file);
    if (!state.next_program.empty()) AnnounceNext(state.next_program);
    return kExitDone;
  });
}

}  // namespace tax95
