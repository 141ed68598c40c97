// One seed's run of the programs, in this process, on a copy of the sample installation.
//
// A run must end normally, in a numbered error, for want of a key or at a refused block file, and
// may change only the files that its programs are there to write. Each seed is announced before it
// runs, so the last one printed is the one that crashed or hung. To run it again, or to run many:
//
//   TAX95_SEED=17 build/sanitize/tests/damage_tests --gtest_filter='*Transfer*'
//   TAX95_SEEDS=500 ctest --test-dir build/sanitize -j8 -R Damage
//
// With both, the seeds count up from TAX95_SEED.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "damage/dice.h"
#include "sample_run/sample_run.h"

namespace tax95 {

std::vector<std::string> Words(std::string_view text);

// How often each ending came about: "normal", "error 9", "no key", "error window", "refused".
using Endings = std::map<std::string, int>;

class Trial : public SampleRun {
 public:
  Trial(int seed, Endings& endings);

  // Whether the work ended normally.
  bool Ends(const std::function<void()>& work);

  // Sets the items that a block file's text names.
  void Merge(std::string_view json);
  void OpenSampleClient();

  // The keys of a script ("Enter F10"), then so many random ones.
  void GiveKeys(std::string_view script, int random_keys = 0);

  // Runs one program, or else follows its hand-overs with the proof printer standing in.
  bool Run(const std::string& program);
  bool Follow(std::string program);

  // Files are named by shell patterns on their host paths: "TAX95/I00*5.dat".
  std::vector<std::string> FilesLike(const std::string& pattern) const;
  void DamageFile(const std::string& pattern);

  // Fails the test if the work changes a file that none of the programs it ran should write.
  void WatchFiles(const std::function<void()>& work);

  const int seed;
  Dice dice;
  Block block;
  ScriptedConsole console;
  FixedClock clock;
  Context ctx{block, disk, console, clock};

 private:
  std::string Start(const std::string& program);
  std::map<std::string, std::string> Contents() const;

  Endings& endings_;
  std::set<std::string> started_;
  bool showed_error_ = false;
};

// Runs seeds 1 to `usual_count`, unless the environment asks for others.
Endings ForEachSeed(int usual_count, const std::function<void(Trial&)>& run);

}  // namespace tax95
