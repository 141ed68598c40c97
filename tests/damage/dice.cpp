/*
 * Draws odd numbers, wild texts, key presses and damaged copies of files from one random engine.
 * Damaged either replaces the bytes, cuts them short or has Mutate change them in a few places,
 * with new content from Bytes, WildText and the odd numbers. Since the draws share the engine,
 * adding, dropping or moving one changes what a seed gives from there on.
 */
#include "damage/dice.h"

#include <algorithm>
#include <cstdint>

#include "platform/keys.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace tax95 {
namespace {

// Among these are values on both sides of the 16-bit and 32-bit limits, BASIC notations such as
// 1D-99 and &HFFFF, and texts that only begin like a number. Read as MMDDYY, 133295 and 023000 are
// no real days.
constexpr std::string_view kOddNumbers[] = {"0",
                                            "-1",
                                            "1",
                                            "2",
                                            "9",
                                            "99",
                                            "255",
                                            "256",
                                            "999",
                                            "-999",
                                            "32767",
                                            "32768",
                                            "-32768",
                                            "65536",
                                            "999999",
                                            "-99999",
                                            "9999999",
                                            "2147483647",
                                            "-2147483649",
                                            ".5",
                                            "-.5",
                                            ".0001",
                                            "1.5",
                                            "1E9",
                                            "9E14",
                                            "-9E14",
                                            "1E19",
                                            "1E38",
                                            "1E308",
                                            "1E999",
                                            "1D-99",
                                            "&HFFFF",
                                            "-",
                                            "1,2",
                                            "000000",
                                            "133295",
                                            "023000",
                                            "99999999",
                                            "",
                                            "922337203685477"};

// Repeating a name makes it likelier: Enter has 5 of the 32 places and Esc has one. As 12 of 20
// draws in Keys come here, Esc is drawn about once in 53.
constexpr std::string_view kNamedKeys[] = {
    "Enter",    "Enter",     "Enter",     "Enter", "Enter", "Space", "Space", "Tab",
    "Tab",      "Down",      "Down",      "Down",  "Up",    "Up",    "Left",  "Right",
    "Home",     "End",       "PgUp",      "PgDn",  "PgDn",  "Ins",   "Del",   "F10",
    "Shift-F2", "Shift-Tab", "Backspace", "Esc",   "+Down", "Alt-A", "Alt-S", "Alt-P"};
constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";

// The number at or after `start`; an empty piece at the end when there is none.
RecordField NumberFrom(std::string_view bytes, std::size_t start) {
  // Only digits count, so a sign or a decimal point stays outside the piece. A start inside a
  // number takes just the rest: from position 2, "1995" gives "95".
  const std::size_t first = std::min(bytes.find_first_of(kDigits, start), bytes.size());
  const std::size_t end = std::min(bytes.find_first_not_of(kDigits, first), bytes.size());
  return {static_cast<int>(first), static_cast<int>(end - first)};
}

RecordField LineAround(std::string_view bytes, std::size_t place) {
  // With no newline before it, rfind gives npos and the added 1 wraps to 0, the start of the
  // bytes. A place on a newline belongs to the line after it.
  const std::size_t first = bytes.rfind('\n', place) + 1;
  // The piece includes its newline, or runs to the end if there is none. The bytes must not be
  // empty, or size() - 1 would wrap.
  const std::size_t end = std::min(bytes.find('\n', first), bytes.size() - 1) + 1;
  return {static_cast<int>(first), static_cast<int>(end - first)};
}

}  // namespace

std::string Dice::Bytes(int count) {
  std::string bytes;
  while (Length(bytes) < count) bytes += static_cast<char>(engine_());
  return bytes;
}

std::string Dice::OddNumber() { return std::string(Pick(kOddNumbers)); }

int Dice::OddInt16() {
  return OneIn(2) ? Between(-2, 30) : PickOf({0, -1, 81, 255, 256, 999, INT16_MAX, INT16_MIN});
}

std::string Dice::WildText(int width) {
  // An odd number may be longer than the width, so callers that need a fixed length must fit the
  // text themselves. The width must be at least 1 for the draw below.
  if (OneIn(2)) return OddNumber();
  if (OneIn(2)) return Bytes(Between(1, width));
  // The length is given because the literal holds a zero byte, where a view made without it would
  // end.
  return Repeat(Pick(std::string_view("9-.,\"*?\\/#\0\xFF", 12)), width);
}

std::vector<std::string> Dice::Keys(int count) {
  std::vector<std::string> keys;
  // The last step may add up to 45 keys at once, so the result can be longer than the count asked
  // for.
  while (std::ssize(keys) < count) {
    const int kind = Below(20);
    if (kind < 12) {
      keys.emplace_back(Pick(kNamedKeys));
    } else if (kind < 14) {
      keys.push_back((OneIn(8) ? "Alt-F" : "F") + IntText(Between(1, kFunctionKeyCount)));
    } else if (kind < 15) {
      keys.push_back("Alt-" + Letter(kCapitals));
    } else if (kind < 19) {
      keys.push_back(Letter(OneIn(2) ? "0112233456789" : "YNynAFRSTEacdz.-,:\\*?\"~"));
    } else {
      // Repeats the latest key as if it were held down, or 9 when no key has been drawn yet.
      keys.insert(keys.end(), Between(2, 45), keys.empty() ? "9" : std::string(keys.back()));
    }
  }
  return keys;
}

std::string Dice::Damaged(std::string bytes) {
  // Empty input is dealt with first, because the draws below divide by the size. The choice of 0
  // makes an empty file.
  if (bytes.empty() || OneIn(30)) return Bytes(PickOf({0, 1, 2, 5000}));
  // Below stays under the size, so at least one byte is lost.
  if (OneIn(5)) return bytes.substr(0, Below(bytes.size()));
  // Deleting a line can use up the last bytes, so emptiness is tested before each change.
  for (int count = PickOf({1, 1, 2, 3, 12}); count > 0 && !bytes.empty(); --count) Mutate(bytes);
  return bytes;
}

// Counts and lengths stand at the start of most files, so that is hit more often.
void Dice::Mutate(std::string& bytes) {
  constexpr std::size_t kHeadLength = 200;
  const int place = Below(OneIn(3) ? std::min(bytes.size(), kHeadLength) : bytes.size());
  const RecordField number = NumberFrom(bytes, place);
  const RecordField line = LineAround(bytes, place);
  // Near the end the text runs past the old bytes and makes them longer. At an offset equal to the
  // size, as when no number was found, it is appended.
  const auto overwrite = [&](int offset, const std::string& text) {
    bytes.replace(offset, text.size(), text);
  };
  switch (Below(9)) {
    case 0:
      return overwrite(place, Bytes(1));
    case 1:
      return overwrite(place, WildText(Between(1, 40)));
    case 2:
      // An even offset hits both bytes of a 16-bit number that is stored at an even place: 7
      // becomes 6.
      return overwrite(place & ~1, Int16Bytes(OddInt16()));
    case 3:
      // This keeps the length and may run over what follows, while the next case moves the rest
      // along. With 999 for the first number, "12,34" becomes "99934" here and "999,34" there.
      return overwrite(number.offset, OddNumber());
    case 4:
      return void(bytes.replace(number.offset, number.width, OddNumber()));
    case 5:
      return void(bytes.replace(number.offset, number.width, IntText(OddInt16())));
    case 6:
      return void(bytes.erase(line.offset, line.width));
    case 7:
      return void(bytes.insert(line.offset, Slice(bytes, line)));
    default:
      // An insertion shifts what comes after it, so records of fixed length no longer start where
      // they should.
      return void(bytes.insert(place, WildText(PickOf({1, 10, 300}))));
  }
}

}  // namespace tax95
