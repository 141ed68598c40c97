// The launcher: builds the starting block, starts a program and follows the hand-overs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tax95 {

inline constexpr std::string_view kLauncherName = "tax95";

// The command line, as typed. An option that was not given is empty.
struct LaunchOptions {
  std::string launcher_path;
  std::string program;
  std::string root;
  std::vector<std::string> drives;    // "X=DIR"
  std::vector<std::string> printers;  // "N=FILE"
  std::string client;
  std::vector<std::string> block_files;
  std::string out_file;
  std::string key_file;
  std::string screens_file;
  std::string proof_file;
};

// Gives the exit status.
int Launch(const LaunchOptions& options);

}  // namespace tax95
