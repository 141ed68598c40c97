// What stays as it is while programs come and go, as a PC's would: its drives, ports, keyboard and
// screen. It lies in a file beside the block file, which neighbouring programs need not know of.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace tax95 {

inline constexpr char kBlockVariable[] = "TAX95_BLOCK";

struct RunState {
  // From the launcher's options. All paths are the host's.
  std::string root = ".";
  std::map<char, std::string> drives;
  std::map<int, std::string> printers;
  bool has_key_script = false;
  std::string key_script;
  std::string screens_file;

  // As the last program left them.
  std::size_t keys_used = 0;
  std::vector<Key> pushed_keys;
  ScreenImage screen;
  Cursor cursor;
  std::string next_program;
  bool failure_reported = false;
};

// Nothing when the block file was not made by the launcher.
std::optional<RunState> LoadRunState(const std::string& block_file);
void SaveRunState(const RunState& state, const std::string& block_file);

// A hand-over's name in upper case and without ".EXE". Nothing for a text that is not a bare name,
// such as a path.
std::optional<std::string> ProgramNamed(std::string_view name);

// The last line of a run that has reached a program that is not installed.
void AnnounceNext(std::string_view program);

}  // namespace tax95
