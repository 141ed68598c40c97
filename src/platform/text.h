// Text primitives. Texts are code page 437 bytes; positions count from 1 and offsets from 0.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/errors.h"

namespace tax95 {

inline constexpr std::string_view kLineEnd = "\r\n";

// A count below 0 gives the empty text.
std::string Repeat(char character, int count);
inline std::string Spaces(int count) { return Repeat(' ', count); }

inline int Length(std::string_view text) { return static_cast<int>(text.size()); }

// The first character; a blank for the empty text.
constexpr char First(std::string_view text) { return text.empty() ? ' ' : text.front(); }

// Pieces that reach past the text are as short as the text leaves them.
std::string Left(std::string_view text, int count);
std::string Right(std::string_view text, int count);
std::string Mid(std::string_view text, int position, int count);
std::string Mid(std::string_view text, int position);

// Cut or blank-padded on the right, as a fixed-width field takes a text.
std::string FitTo(std::string_view text, int width);

std::string TrimText(std::string_view text);   // blanks, at both ends
std::string TrimLeft(std::string_view text);   // blanks
std::string TrimRight(std::string_view text);  // blanks and NUL characters
std::string Upper(std::string_view text);

// Empty, or nothing but blanks and NUL characters.
bool IsBlank(std::string_view text);

constexpr bool IsDigit(char character) { return character >= '0' && character <= '9'; }
constexpr bool IsLetter(char character) {
  return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}
// Not empty, and nothing else: a client's name becomes part of paths and wildcards.
constexpr bool IsLettersAndDigits(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](char c) { return IsLetter(c) || IsDigit(c); });
}
constexpr bool IsOneOf(char character, std::string_view set) {
  return set.find(character) != std::string_view::npos;
}
bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> set);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A field of a fixed-layout record.
struct RecordField {
  int offset;
  int width;
};
std::string Slice(std::string_view record, RecordField field);
// Cuts or pads the text to the field; a record too short for it grows with blanks.
void Store(std::string& record, RecordField field, std::string_view text);

// Binary 16-bit integers, low byte first. A number that does not fit is run-time error 6.
int Int16At(std::string_view bytes, int offset);
std::string Int16Bytes(int value);

enum class TooLong { kCut, kIsBadFileName };

// Text of exactly `Width` characters, blank-padded on the right.
template <int Width, TooLong Rule = TooLong::kCut>
class FixedText {
 public:
  static constexpr int kWidth = Width;

  FixedText& operator=(std::string_view text) {
    if (Rule == TooLong::kIsBadFileName && Length(TrimRight(text)) > Width) {
      Fail(kBadFileName, text);
    }
    text_ = FitTo(text, Width);
    return *this;
  }

  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }
  bool operator==(const FixedText&) const = default;

 private:
  std::string text_ = Spaces(Width);
};

// A path is never cut: the shorter one would name another file.
using PathText = FixedText<40, TooLong::kIsBadFileName>;

}  // namespace tax95
