// Runs the real executables through tax95, on a copy of the sample installation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/fixture.h"

namespace tax95 {

struct RunResult {
  int status = 0;
  std::string out, err;
};

// The copy is drive C: and also the folder that commands run in, so "--out out.json" leaves a file
// that Read("out.json") finds.
class SampleRun {
 public:
  SampleRun();

  // Tax95("ZORVA1 --out out.json", R"({"FilingStatus": 2})"): the JSON becomes the last --block.
  RunResult Tax95(const std::string& arguments, std::string_view block_json = "{}");
  // The same as a shell command, for a terminal.
  std::string Command(const std::string& arguments, std::string_view block_json = "{}");
  RunResult Shell(const std::string& command);

  // What "make run" does. It copies the folder "root" (build/root, unless the test has made one) to
  // "run" and works there.
  RunResult MakeRun();

  // Puts a further executable beside ours: a shell script, or one of build/tools.
  void InstallScript(const std::string& program, const std::string& script);
  void InstallTool(const std::string& program, const std::string& tool);

  // Host files, by their path within the copy.
  std::string PathOf(const std::string& file) const { return root.path() + "/" + file; }
  bool Has(const std::string& file) const;
  std::string Read(const std::string& file) const;
  void Write(const std::string& file, std::string_view bytes) const;
  Block ReadBlock(const std::string& file = "out.json") const;
  // Stores the records of an input form on the sample's layout, each given by its fields' texts.
  void WriteForm(int form, const std::string& file, const std::vector<Cells>& records);

  TempFolder root;
  TempFolder temporary;  // the run's TMPDIR
  Disk disk{root.path()};

 private:
  TempFolder bin_;
};

}  // namespace tax95
