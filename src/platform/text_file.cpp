/*
 * Cuts a text at its end mark and reads it with one moving position, so that whole lines and items
 * can be taken in turn. The public readers check that text is left, take characters up to a stop,
 * and then step over the separator found there. 16-bit numbers go through Int16Of, which fails on
 * a value out of range before it converts.
 */
#include "platform/text_file.h"

#include <algorithm>
#include <utility>

#include "platform/number_text.h"
#include "platform/text.h"

namespace tax95 {
namespace {

constexpr char kEndOfFileMark = 26;

}  // namespace

std::string UpToEndMark(std::string bytes) {
  // find gives npos when there is no mark, and the smaller value then keeps the whole text.
  bytes.resize(std::min(bytes.find(kEndOfFileMark), bytes.size()));
  return bytes;
}

TextReader::TextReader(Disk& disk, std::string_view path)
    : TextReader(disk.ReadFile(path), TrimRight(path)) {}

TextReader::TextReader(std::string text, std::string name)
    : text_(UpToEndMark(std::move(text))), name_(std::move(name)) {}

std::string TextReader::Line() {
  RequireMore();
  std::string line = TakeUntil("\r\n");
  TakeSeparator();
  return line;
}

void TextReader::SkipLines(int count) {
  for (int line = 0; line < count; ++line) Line();
}

std::string TextReader::Item() {
  RequireMore();
  SkipBlanks();
  std::string item;
  if (!AtEnd() && text_[position_] == '"') {
    ++position_;
    item = TakeUntil("\"\r\n");
    // The stop was the closing quote or a line end, so this passes the quote and whatever stands
    // before the next comma. A quote left open ends with its line.
    TakeUntil(",\r\n");
  } else {
    item = TrimText(TakeUntil(",\r\n"));
  }
  TakeSeparator();
  return item;
}

int TextReader::IntItem() { return Int16Of(Item()); }

int TextReader::StrictIntItem() {
  RequireMore();
  SkipBlanks();
  const std::string item = TakeUntil(" \t,\r\n");
  if (item.find_first_not_of("+-.0123456789") != std::string::npos) Fail(kTypeMismatch, name_);
  SkipBlanks();
  // After "12 34" the blank has already been passed, and taking a separator here would eat the 3.
  // In "12 ,34" the comma is still taken.
  if (!AtEnd() && IsOneOf(text_[position_], ",\r\n")) TakeSeparator();
  return Int16Of(item);
}

int TextReader::Int16Of(std::string_view item) const {
  const double value = RealOf(item);
  if (value < INT16_MIN || value > INT16_MAX) Fail(kOverflow, name_);
  return ToInt16(value);
}

Amount TextReader::AmountItem() { return AmountOf(Item()); }

void TextReader::RequireMore() const {
  if (AtEnd()) Fail(kInputPastEnd, name_);
}

void TextReader::SkipBlanks() {
  position_ = std::min(text_.find_first_not_of(" \t", position_), text_.size());
}

std::string TextReader::TakeUntil(std::string_view stops) {
  const std::size_t start = position_;
  position_ = std::min(text_.find_first_of(stops, start), text_.size());
  return text_.substr(start, position_ - start);
}

void TextReader::TakeSeparator() {
  if (!AtEnd()) position_ += text_.compare(position_, kLineEnd.size(), kLineEnd) == 0 ? 2 : 1;
}

void TextWriter::Line(std::string_view text) { text_.append(text).append(kLineEnd); }

void TextWriter::NumberLine(Amount value) { Line(WithSignBlank(AmountText(value)) + " "); }

}  // namespace tax95
