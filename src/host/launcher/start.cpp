/*
 * Turns the launcher's options into the run's state and the text of its first block file, before
 * any program starts. StartingState checks and resolves folders, devices and scripts;
 * StartingBlock then needs that state, because it reaches the installation's files through the
 * drives mapped from it. The block is built up in layers, with later sources laid over earlier
 * ones.
 */
#include "host/launcher/start.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "host/block_file.h"
#include "host/host_files.h"
#include "host/open_client.h"
#include "host/run_program.h"
#include "platform/clock.h"
#include "platform/scripted_console.h"

namespace tax95 {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kInstallationBlock = "C:\\TAX95\\block.json";

// Paths are made absolute because a neighbouring program may change the host's directory.
std::string ExistingFolder(const std::string& path) {
  std::error_code error;
  // With an error code the test gives false instead of throwing, so a path that cannot be examined
  // is also reported as bad input.
  if (!fs::is_directory(path, error)) throw BadInput(path, "no such folder");
  return fs::absolute(path);
}

std::string FileToWrite(const std::string& path) {
  const fs::path file = fs::absolute(path);
  std::error_code error;
  // The file itself need not exist yet, but its folder must.
  if (!fs::is_directory(file.parent_path(), error)) throw BadInput(path, "no such folder");
  if (fs::is_directory(file, error)) throw BadInput(path, "a folder, not a file");
  return file;
}

struct Assignment {
  std::string_view option, form;
  char lowest, highest;
};
constexpr Assignment kDrive{"--drive ", "X=DIR with a drive letter for X", 'A', 'Z'};
constexpr Assignment kPrinter{"--lpt ", "N=FILE with a port from 1 to 9 for N", '1', '9'};

std::pair<char, std::string> Split(const std::string& argument, const Assignment& rule) {
  const char name = First(Upper(argument));
  // The length is tested first, so that argument[1] exists and something follows the sign.
  // "d=/srv" gives D and "/srv"; "10=x" fails because its second character is not "=".
  if (argument.size() < 3 || argument[1] != '=' || name < rule.lowest || name > rule.highest) {
    throw BadInput(std::string(rule.option) + argument, "must be " + std::string(rule.form));
  }
  return {name, argument.substr(2)};
}

std::string KeyScript(const std::string& path) {
  std::string script = ReadHostFile(path);
  try {
    // This console serves only to check the script, so that a mistake in it shows before the run.
    // The text itself goes into the state.
    ScriptedConsole().SetKeyFile(script);
  } catch (const std::invalid_argument& error) {
    throw BadInput(path, error.what());
  }
  return script;
}

}  // namespace

RunState StartingState(const LaunchOptions& options) {
  RunState state{.root = ExistingFolder(options.root)};
  for (const std::string& argument : options.drives) {
    const auto [letter, folder] = Split(argument, kDrive);
    // A letter given twice keeps its last folder.
    state.drives[letter] = ExistingFolder(folder);
  }
  for (const std::string& argument : options.printers) {
    const auto [digit, file] = Split(argument, kPrinter);
    state.printers[digit - '0'] = fs::absolute(file);
  }
  // Kept apart from the text, since an empty key file is still a script.
  state.has_key_script = !options.key_file.empty();
  if (state.has_key_script) state.key_script = KeyScript(options.key_file);
  // Only a check, so that a missing folder is found now and not after the whole run; the path
  // itself is not kept.
  if (!options.out_file.empty()) FileToWrite(options.out_file);
  if (!options.screens_file.empty()) {
    state.screens_file = FileToWrite(options.screens_file);
    // Adds nothing, but shows at once whether the file can be written, and keeps what it holds.
    AppendHostFile(state.screens_file, "");
  }
  return state;
}

std::string StartingBlock(const LaunchOptions& options, const RunState& state) {
  Disk disk(state.root);
  MapDevices(state, disk);
  Block block;
  OpenFiles open_files;
  const auto merge = [&](const std::string& path) {
    ReadBlockText(ReadHostFile(path), path, block, open_files);
  };
  // The main menu would give the programs today's date for their report headers.
  block.StatusText = SystemClock().ShortDateText();
  // These values come first because OpenClient builds on them: it keeps a tax year already set and
  // puts the client's flags on the rows already there. The --block files come last, so they
  // override both.
  if (disk.FileExists(kInstallationBlock)) merge(disk.HostPath(kInstallationBlock));
  if (!options.client.empty()) OpenClient(block, disk, options.client);
  for (const std::string& path : options.block_files) merge(path);
  return BlockText(block, open_files);
}

}  // namespace tax95
