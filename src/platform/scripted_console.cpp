/*
 * Plays a list of keys to a program and records the screens it waits on. SetKeyFile splits its
 * text for SetKeys, which fills the script, and keys_used_ marks the next key for waiting, peeking
 * and dropping alike.
 */
#include "platform/scripted_console.h"

#include <algorithm>
#include <stdexcept>

namespace tax95 {

ScriptedConsole::ScriptedConsole() {
  set_wait_hook([this] { screens_.push_back(ScreenText()); });
}

void ScriptedConsole::SetKeys(const std::vector<std::string>& lines) {
  script_.clear();
  keys_used_ = 0;
  int number = 0;
  for (std::string_view line : lines) {
    // Empty lines count too, so the number matches the file.
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    // A lone "+" is the plus key itself.
    const bool typed_ahead = line.size() > 1 && line.starts_with('+');
    const std::optional<Key> key = KeyNamed(line.substr(typed_ahead ? 1 : 0));
    if (!key) {
      throw std::invalid_argument("line " + std::to_string(number) + ": unknown key \"" +
                                  std::string(line) + '"');
    }
    script_.push_back({*key, typed_ahead});
  }
}

void ScriptedConsole::SetKeyFile(std::string_view contents) {
  std::vector<std::string> lines(1);
  for (const char c : contents) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  SetKeys(lines);
}

// The cap keeps keys_used_ within the script, as the unsigned subtraction in keys_left needs.
void ScriptedConsole::SkipKeys(std::size_t count) { keys_used_ += std::min(count, keys_left()); }

Key ScriptedConsole::AwaitTypedKey() {
  if (keys_left() == 0) throw NoKeyError(ScreenText());
  return script_[keys_used_++].key;
}

std::optional<Key> ScriptedConsole::PeekTypedKey(int /*patience_milliseconds*/) {
  // A key that is not typed ahead also hides those behind it.
  if (keys_left() == 0 || !script_[keys_used_].typed_ahead) return std::nullopt;
  return script_[keys_used_].key;
}

void ScriptedConsole::DropTypedKeys() {
  while (PeekTypedKey(0)) DropTypedKey();
}

}  // namespace tax95
