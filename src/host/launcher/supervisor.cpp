/*
 * Runs one program at a time and waits for its end and for signals in a single place. The ending
 * signals are blocked from the start and fetched by Await, so no handler is needed and none can
 * cut the clean-up short. The destructor removes the folder before it lets a received signal act.
 */
#include "host/launcher/supervisor.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "host/host_files.h"
#include "host/run_state.h"
#include "platform/errors.h"

namespace tax95 {
namespace {

constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGPIPE, SIGALRM,
                                  SIGTERM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ};

bool IsIgnored(int signal) {
  struct sigaction action {};
  // Without a new action, sigaction only reads the present one.
  return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

std::filesystem::path TemporaryFolder() {
  const char* const chosen = std::getenv("TMPDIR");
  return std::filesystem::absolute(chosen != nullptr && *chosen != '\0' ? chosen : "/tmp");
}

}  // namespace

Supervisor::Supervisor() : folder_(TemporaryFolder() / "tax95-XXXXXX") {
  // Comes before the folder is made, so that no held signal can end the launcher and leave it
  // behind.
  HoldSignals();
  if (mkdtemp(folder_.data()) == nullptr) throw BadInput(folder_, std::strerror(errno));
  block_file_ = folder_ + "/block.json";
  setenv(kBlockVariable, block_file_.c_str(), /*replace=*/1);
}

Supervisor::~Supervisor() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  // The signal is still blocked here, so it stays pending until the next line restores the mask.
  if (interrupted()) raise(signal_);
  sigprocmask(SIG_SETMASK, &former_mask_, nullptr);
}

void Supervisor::HoldSignals() {
  // If SIGCHLD were inherited as ignored, the system would discard the child's status and waitpid
  // could not give it.
  std::signal(SIGCHLD, SIG_DFL);
  sigemptyset(&held_);
  sigaddset(&held_, SIGCHLD);
  for (const int signal : kEndingSignals) {
    // A signal that the caller had ignored, such as SIGHUP under nohup, stays ignored.
    if (!IsIgnored(signal)) sigaddset(&held_, signal);
  }
  sigprocmask(SIG_BLOCK, &held_, &former_mask_);
}

Supervisor::Ending Supervisor::Run(const std::string& executable) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  // The child would otherwise inherit the blocked signals, and those passed on to it would not
  // reach it.
  posix_spawnattr_setsigmask(&attributes, &former_mask_);
  std::string name = executable;
  char* const arguments[] = {name.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawn(&child, name.c_str(), nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) Fail(kPathAccessError, executable);
  return Await(child);
}

Supervisor::Ending Supervisor::Await(pid_t child) {
  int status = 0;
  // A child that ends just after this test leaves SIGCHLD pending, as it is blocked, so the wait
  // below returns at once and the loop looks again.
  while (waitpid(child, &status, WNOHANG) == 0) {
    const int signal = sigwaitinfo(&held_, nullptr);
    if (signal <= 0 || signal == SIGCHLD) continue;
    signal_ = signal;
    kill(child, signal);
  }
  if (WIFSIGNALED(status)) return {.signal = WTERMSIG(status)};
  return {.status = WEXITSTATUS(status)};
}

}  // namespace tax95
