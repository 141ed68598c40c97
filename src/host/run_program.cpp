/*
 * Takes one program of a chain from start to hand-over. RunProgram finds the block file through
 * the environment, RunOnBlockFile loads and saves the run state around the work, and
 * RunAndHandOver rebuilds block, disk and console, calls the program and stores what it leaves.
 * Guarded turns exceptions into messages and exit statuses.
 */
#include "host/run_program.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "host/block_file.h"
#include "host/heap.h"
#include "host/host_files.h"
#include "host/run_state.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/scripted_console.h"
#include "platform/terminal_console.h"

namespace tax95 {
namespace {

// The console, as the program before left it.
class CarriedConsole {
 public:
  explicit CarriedConsole(const RunState& state) {
    if (state.has_key_script) {
      script_.SetKeyFile(state.key_script);
      // Each process opens the script from its start, so the keys that earlier programs used up
      // are skipped first.
      script_.SkipKeys(state.keys_used);
    } else {
      terminal_ = OpenTerminalConsole();
    }
    console().RestoreScreen(state.screen);
    console().SetCursor(state.cursor);
    for (const Key key : state.pushed_keys) console().PushKey(key);
    // The hook keeps `this`, so the object must stay where it was built; the file name is its own
    // copy.
    console().set_wait_hook([this, file = state.screens_file] {
      if (!file.empty()) AppendHostFile(file, console().ScreenText() + "--\n");
    });
  }

  Console& console() { return terminal_ ? *terminal_ : script_; }

  void LeaveIn(RunState& state) {
    state.keys_used = script_.keys_used();
    state.pushed_keys = console().pushed_keys();
    state.screen = console().SaveScreen();
    state.cursor = console().cursor();
  }

 private:
  ScriptedConsole script_;
  std::unique_ptr<Console> terminal_;
};

// Devices are mapped before the files are reopened, because a kept path may lie on a mapped drive.
void RunAndHandOver(const std::string& block_file, RunState& state,
                    const std::function<std::string(Context&)>& program) {
  Block block;
  OpenFiles open_files;
  ReadBlockText(ReadHostFile(block_file), block_file, block, open_files);
  Disk disk(state.root);
  MapDevices(state, disk);
  ReopenFiles(open_files, disk);
  CarriedConsole carried(state);
  SystemClock clock;
  Context ctx{block, disk, carried.console(), clock};

  const std::string name = program(ctx);

  // The name is checked before anything is stored, so a bad one leaves the block file and the
  // carried console state as they were.
  const std::optional<std::string> next = ProgramNamed(name);
  if (!next) Fail(kBadFileName, name);
  WriteHostFile(block_file, BlockText(block, ListOpenFiles(disk)));
  carried.LeaveIn(state);
  state.next_program = *next;
}

}  // namespace

int RunProgram(Program program) {
  PrepareHeap();
  const std::string_view name = program_invocation_short_name;
  const char* const block_file = std::getenv(kBlockVariable);
  if (block_file != nullptr) return RunOnBlockFile(name, block_file, program);
  Complain(name, std::string(kBlockVariable) + " is not set; start this program with tax95");
  return kExitBadInput;
}

int RunOnBlockFile(std::string_view name, const std::string& block_file,
                   const std::function<std::string(Context&)>& program) {
  // The outer guard covers loading and saving the state, the inner one the program itself. A
  // program that throws BadInput thus still gets its state saved, with failure_reported set, and
  // kExitBadInput is returned.
  return Guarded(name, [&] {
    const std::optional<RunState> launched = LoadRunState(block_file);
    RunState state = launched.value_or(RunState());
    const int status = Guarded(name, [&] {
      RunAndHandOver(block_file, state, program);
      return kExitDone;
    });
    state.failure_reported = status != kExitDone;
    // Without a state file there is no launcher to read the next name, so a successful run prints
    // it instead.
    if (launched) {
      SaveRunState(state, block_file);
    } else if (status == kExitDone) {
      AnnounceNext(state.next_program);
    }
    return status;
  });
}

// BadInput alone has its own status; the other handlers fall through to kExitFailed.
// std::exception must stay last, or it would catch std::bad_alloc before its own handler.
int Guarded(std::string_view name, const std::function<int()>& work) {
  try {
    return work();
  } catch (const BadInput& error) {
    Complain(name, error.what());
    return kExitBadInput;
  } catch (const RunTimeError& error) {
    Complain(name, ToDisplayUtf8(error.what()));
  } catch (const NoKeyError& error) {
    Complain(name, error.what());
    std::fputs(error.screen().c_str(), stderr);
  } catch (const std::bad_alloc&) {
    Complain(name, RunTimeError(kOutOfMemory).what());
  } catch (const std::exception& error) {
    Complain(name, error.what());
  }
  return kExitFailed;
}

void MapDevices(const RunState& state, Disk& disk) {
  for (const auto& [letter, folder] : state.drives) disk.MapDrive(letter, folder);
  for (const auto& [port, file] : state.printers) disk.MapPrinter(port, file);
}

}  // namespace tax95
