#pragma once

#include <csignal>
#include <string>

namespace tax95 {

// Owns a run's private folder and the processes that work in it. The block file holds social
// security numbers, so the folder goes however the run ends: a signal that would end the launcher
// is passed to the running program, and takes its course only once the folder is gone.
class Supervisor {
 public:
  Supervisor();
  Supervisor(const Supervisor&) = delete;
  Supervisor& operator=(const Supervisor&) = delete;
  ~Supervisor();

  const std::string& block_file() const { return block_file_; }
  bool interrupted() const { return signal_ != 0; }

  struct Ending {
    int status = 0;
    int signal = 0;  // that killed the process
  };
  // Runs an executable to its end. One that cannot be started is run-time error 75.
  Ending Run(const std::string& executable);

 private:
  void HoldSignals();
  Ending Await(pid_t child);

  sigset_t held_{}, former_mask_{};
  int signal_ = 0;
  std::string folder_;
  std::string block_file_;
};

}  // namespace tax95
