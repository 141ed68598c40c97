#pragma once

#include <optional>
#include <string_view>

namespace tax95 {

// A key press: the code page 437 character, or minus the PC scan code of an extended key.
// Characters and Alt letters have no names here; make them with CharKey and AltKey.
enum class Key : int {
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEsc = 27,
  kSpace = 32,
  kShiftTab = -15,
  kF1 = -59,
  kF2 = -60,
  kF3 = -61,
  kF4 = -62,
  kF5 = -63,
  kF6 = -64,
  kF7 = -65,
  kF8 = -66,
  kF9 = -67,
  kF10 = -68,
  kHome = -71,
  kUp = -72,
  kPgUp = -73,
  kLeft = -75,
  kRight = -77,
  kEnd = -79,
  kDown = -80,
  kPgDn = -81,
  kIns = -82,
  kDel = -83,
  kShiftF2 = -85,
  kAltF1 = -104,
  kAltF2 = -105,
  kAltF3 = -106,
  kAltF4 = -107,
  kAltF5 = -108,
  kAltF6 = -109,
  kAltF7 = -110,
  kAltF8 = -111,
  kAltF9 = -112,
  kAltF10 = -113,
};

inline constexpr int kFunctionKeyCount = 10;

constexpr Key CharKey(char c) { return static_cast<Key>(static_cast<unsigned char>(c)); }
constexpr Key ExtendedKey(int scan_code) { return static_cast<Key>(-scan_code); }

// The character, or minus the scan code.
constexpr int KeyCode(Key key) { return static_cast<int>(key); }
constexpr bool IsExtended(Key key) { return KeyCode(key) < 0; }

// The character a key types; NUL for an extended key.
constexpr char KeyChar(Key key) { return IsExtended(key) ? '\0' : static_cast<char>(key); }
constexpr bool IsPrintable(Key key) { return key >= Key::kSpace && key != CharKey('\x7F'); }

// The same key, with the letters a to z in upper case.
constexpr Key UpperKey(Key key) {
  const char c = KeyChar(key);
  return c >= 'a' && c <= 'z' ? CharKey(static_cast<char>(c - 'a' + 'A')) : key;
}

// Alt with a letter of either case.
constexpr Key AltKey(char letter) {
  constexpr int kScanCodes[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  return ExtendedKey(kScanCodes[KeyChar(UpperKey(CharKey(letter))) - 'A']);
}

// F1 to F10, alone and with Alt.
constexpr Key FunctionKey(int number) { return static_cast<Key>(KeyCode(Key::kF1) - number + 1); }
constexpr Key AltFunctionKey(int number) {
  return static_cast<Key>(KeyCode(Key::kAltF1) - number + 1);
}

// The key a key file means by `name`: one UTF-8 character, or "Enter", "Alt-Q", "F2" and so on.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace tax95
