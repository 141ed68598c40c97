// Follows a run's hand-overs as the launcher does, and notes what each start of a program costs.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/launcher/launcher.h"
#include "platform/disk.h"

namespace tax95 {

using Milliseconds = std::chrono::duration<double, std::milli>;

Milliseconds Now();

struct Start {
  std::string name;  // "ZORVA1", or a loader and its form: "FALDRIN2 SCHD"
  Milliseconds elapsed{}, processor{};
  double megabytes = 0;  // the host never reports less than this process holds
};
using Starts = std::vector<Start>;

// Throws unless the executable ends with status 0.
Start TimeExecutable(const std::string& path);

// A fresh copy of the sample installation in the build folder, removed with this object.
class TimedRun {
 public:
  TimedRun();
  TimedRun(const TimedRun&) = delete;
  ~TimedRun();

  std::string PathOf(std::string_view file) const { return root_ / file; }
  std::string Write(std::string_view file, std::string_view text) const;  // gives its path

  // `keys` are separated by blanks. Throws unless the run ends by handing over to `next`.
  void Run(LaunchOptions options, std::string keys, std::string_view next);

  Disk& disk() { return disk_; }
  const Starts& starts() const { return starts_; }

 private:
  std::filesystem::path root_;
  Disk disk_{root_};
  Starts starts_;
};

}  // namespace tax95
