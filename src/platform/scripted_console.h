#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"

namespace tax95 {

// A key was awaited and none can come. Not a run-time error, so no error trap catches it.
class NoKeyError : public std::exception {
 public:
  explicit NoKeyError(std::string screen) : screen_(std::move(screen)) {}
  const char* what() const noexcept override { return "a key is awaited and none can come"; }
  const std::string& screen() const { return screen_; }

 private:
  std::string screen_;
};

// A console whose keys come from a key file, one to a line. A key arrives only when the program
// blocks for one, unless it is written "+Esc": that is typed ahead, so once it is next a peek sees
// it and a flush drops it. Timed waits and tones return at once.
class ScriptedConsole : public Console {
 public:
  ScriptedConsole();

  // Each replaces the script. Empty lines are skipped, and a line that names no key throws
  // std::invalid_argument, which gives its number.
  void SetKeys(const std::vector<std::string>& lines);
  void SetKeyFile(std::string_view contents);

  // How far the script has got, so that the next program of a run can go on from there.
  std::size_t keys_used() const { return keys_used_; }
  std::size_t keys_left() const { return script_.size() - keys_used_; }
  void SkipKeys(std::size_t count);

  // The screen at each wait, unless a wait hook takes its place, and the pitch of each tone.
  const std::vector<std::string>& screens() const { return screens_; }
  const std::vector<int>& tones() const { return tones_; }

  void Pause(int /*milliseconds*/) override { BeginWait(); }
  void Tone(int hertz, int /*milliseconds*/) override { tones_.push_back(hertz); }

 private:
  struct ScriptedKey {
    Key key;
    bool typed_ahead;
  };

  Key AwaitTypedKey() override;
  std::optional<Key> PeekTypedKey(int patience_milliseconds) override;
  void DropTypedKey() override { SkipKeys(1); }
  void DropTypedKeys() override;

  std::vector<ScriptedKey> script_;
  std::size_t keys_used_ = 0;
  std::vector<std::string> screens_;
  std::vector<int> tones_;
};

}  // namespace tax95
