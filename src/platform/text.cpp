/*
 * Cuts, pads and trims texts, and reads and writes fields of fixed-width records. Left and Repeat
 * turn negative counts into 0 through AtLeastZero, and Mid, FitTo, Slice and Store build on them.
 * Int16At and Int16Bytes convert between an int and two bytes.
 */
#include "platform/text.h"

#include <algorithm>
#include <cstdint>

namespace tax95 {
namespace {

// The length is given because a plain literal would end at the NUL.
constexpr std::string_view kBlankOrNul(" \0", 2);

// Without the clamp, -1 would turn into a huge unsigned count.
std::size_t AtLeastZero(int count) { return static_cast<std::size_t>(std::max(count, 0)); }

}  // namespace

std::string Repeat(char character, int count) { return std::string(AtLeastZero(count), character); }

std::string Left(std::string_view text, int count) {
  return std::string(text.substr(0, AtLeastZero(count)));
}

std::string Right(std::string_view text, int count) {
  return std::string(text.substr(text.size() - std::min(text.size(), AtLeastZero(count))));
}

std::string Mid(std::string_view text, int position, int count) {
  if (position < 1) Fail(kIllegalFunctionCall, "text position " + std::to_string(position));
  // Past the end the answer is empty; substr would throw there.
  return position > Length(text) ? "" : Left(text.substr(position - 1), count);
}

std::string Mid(std::string_view text, int position) { return Mid(text, position, Length(text)); }

std::string FitTo(std::string_view text, int width) {
  std::string fitted = Left(text, width);
  fitted.resize(AtLeastZero(width), ' ');
  return fitted;
}

std::string TrimText(std::string_view text) {
  // For a text of blanks npos + 1 is 0, which leaves nothing.
  return TrimLeft(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string TrimLeft(std::string_view text) {
  return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string TrimRight(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(kBlankOrNul) + 1));
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) {
    // Only a to z change; accented letters of the code page stay as they are.
    if (character >= 'a' && character <= 'z') character += 'A' - 'a';
  }
  return upper;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(kBlankOrNul) == std::string_view::npos;
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> set) {
  return std::find(set.begin(), set.end(), text) != set.end();
}

std::string Slice(std::string_view record, RecordField field) {
  // FitTo pads a field that the record holds only in part or not at all, so the result has the
  // full width.
  return FitTo(Mid(record, field.offset + 1, field.width), field.width);
}

void Store(std::string& record, RecordField field, std::string_view text) {
  // This copy is made before the record changes, so `text` may be a view into the record itself.
  const std::string fitted = FitTo(text, field.width);
  if (Length(record) < field.offset + field.width) record.resize(field.offset + field.width, ' ');
  record.replace(field.offset, field.width, fitted);
}

int Int16At(std::string_view bytes, int offset) {
  const std::string pair = Slice(bytes, {offset, 2});
  // Going through unsigned char stops a byte above 127 from spreading its sign: FE FF gives 65534,
  // which the cast makes -2. A byte missing from the record reads as a blank, 32.
  return static_cast<std::int16_t>(static_cast<unsigned char>(pair[0]) |
                                   static_cast<unsigned char>(pair[1]) << 8);
}

std::string Int16Bytes(int value) {
  if (value < INT16_MIN || value > INT16_MAX) Fail(kOverflow, std::to_string(value));
  // 258 becomes the bytes 2 and 1.
  return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

}  // namespace tax95
