/*
 * Sets up a temporary copy of the built sample installation and runs shell commands against it.
 * Tax95 builds a command line with Command and hands it to Shell, through which MakeRun goes as
 * well. The link to the launcher, added programs and captured output lie in bin_, outside the copy
 * that tests look into.
 */
#include "sample_run/sample_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "host/block_file.h"
#include "host/host_files.h"
#include "platform/number_text.h"
#include "shared/field_store.h"

namespace tax95 {
namespace {

namespace fs = std::filesystem;

fs::path Built(const std::string& name) { return fs::path(TAX95_BUILD_DIR) / name; }

}  // namespace

// The launcher is reached through a link, and looks for programs beside that first.
SampleRun::SampleRun() {
  fs::copy(Built("root"), root.path(), fs::copy_options::recursive);
  fs::create_symlink(Built("bin/tax95"), bin_.path() + "/tax95");
}

RunResult SampleRun::Tax95(const std::string& arguments, std::string_view block_json) {
  return Shell(Command(arguments, block_json));
}

// Every call overwrites start.json, so run one command before building the next. The arguments are
// not quoted, which lets the shell split them.
std::string SampleRun::Command(const std::string& arguments, std::string_view block_json) {
  Write("start.json", block_json);
  return "cd '" + root.path() + "' && env TMPDIR='" + temporary.path() + "' '" + bin_.path() +
         "/tax95' --root . " + arguments + " --block start.json";
}

RunResult SampleRun::Shell(const std::string& command) {
  const std::string out = bin_.path() + "/out";
  const std::string err = bin_.path() + "/err";
  // The explicit exit keeps a shell between the command and system. A command killed by a signal
  // then comes back as an ordinary status above 128, which WEXITSTATUS can read.
  const std::string redirected =
      "(" + command + "; exit $?) </dev/null >'" + out + "' 2>'" + err + "'";
  const int status = std::system(redirected.c_str());
  return {WEXITSTATUS(status), ReadHostFile(out), ReadHostFile(err)};
}

RunResult SampleRun::MakeRun() {
  for (const char* folder : {"bin", "tools", "root"}) {
    // A folder the test has made is left in place, and so are links from an earlier call.
    if (!Has(folder)) fs::create_symlink(Built(folder), PathOf(folder));
  }
  return Shell("'" TAX95_SOURCE_DIR "/scripts/run-sample' '" + root.path() + "'");
}

void SampleRun::InstallScript(const std::string& program, const std::string& script) {
  const std::string path = bin_.path() + "/" + program;
  WriteHostFile(path, "#!/bin/sh\n" + script + "\n");
  fs::permissions(path, fs::perms::owner_all);
}

void SampleRun::InstallTool(const std::string& program, const std::string& tool) {
  fs::create_symlink(Built("tools") / tool, bin_.path() + "/" + program);
}

bool SampleRun::Has(const std::string& file) const { return fs::exists(PathOf(file)); }

std::string SampleRun::Read(const std::string& file) const { return ReadHostFile(PathOf(file)); }

void SampleRun::Write(const std::string& file, std::string_view bytes) const {
  WriteHostFile(PathOf(file), bytes);
}

Block SampleRun::ReadBlock(const std::string& file) const {
  Block block;
  OpenFiles open_files;
  ReadBlockText(Read(file), file, block, open_files);
  return block;
}

void SampleRun::WriteForm(int form, const std::string& file, const std::vector<Cells>& records) {
  const Block blank = ReadBlock("TAX95/block.json");
  const FormLayout layout = ReadFormLayout(disk, blank.FormTable(form).LayoutFile);
  std::string bytes;
  for (const Cells& record : records) {
    // Each record starts from the sample's block, so fields the test does not name keep the values
    // they have there.
    Block fields = blank;
    for (const auto& [name, text] : record)
      fields.ByLetter(name[0]).Set(IntOf(name.substr(1)), text);
    bytes += layout.ToRecord(fields);
  }
  disk.WriteFile(file, bytes);
}

}  // namespace tax95
