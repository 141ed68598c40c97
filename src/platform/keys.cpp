#include "platform/keys.h"

#include <string>
#include <utility>

#include "platform/code_page.h"

namespace tax95 {
namespace {

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"Space", Key::kSpace}, {"Enter", Key::kEnter},        {"Esc", Key::kEsc},
    {"Tab", Key::kTab},     {"Shift-Tab", Key::kShiftTab}, {"Backspace", Key::kBackspace},
    {"Up", Key::kUp},       {"Down", Key::kDown},          {"Left", Key::kLeft},
    {"Right", Key::kRight}, {"Home", Key::kHome},          {"End", Key::kEnd},
    {"PgUp", Key::kPgUp},   {"PgDn", Key::kPgDn},          {"Ins", Key::kIns},
    {"Del", Key::kDel},     {"Shift-F2", Key::kShiftF2},
};

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  for (const auto& [known, key] : kKeyNames) {
    if (name == known) return key;
  }
  for (int number = 1; number <= kFunctionKeyCount; ++number) {
    if (name == "F" + std::to_string(number)) return FunctionKey(number);
    if (name == "Alt-F" + std::to_string(number)) return AltFunctionKey(number);
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (name == std::string("Alt-") + letter) return AltKey(letter);
  }
  const std::optional<std::string> text = FromUtf8(name);
  if (text && text->size() == 1) return CharKey(text->front());
  return std::nullopt;
}

}  // namespace tax95
