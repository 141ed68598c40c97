// Reading and writing sequential text files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/amount.h"
#include "platform/disk.h"

namespace tax95 {

// What readers see of a file: its bytes up to the first Ctrl-Z.
std::string UpToEndMark(std::string bytes);

// A text as an item of a comma-separated line.
inline std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// Reads a text file by whole lines and by comma-separated items, in any mix. Lines end in CR LF or
// LF, and Ctrl-Z ends the file. Reading past the end is run-time error 62.
class TextReader {
 public:
  TextReader(Disk& disk, std::string_view path);
  TextReader(std::string text, std::string name);

  bool AtEnd() const { return position_ >= text_.size(); }

  // The rest of the current line; right after a line's last item that is the next line.
  std::string Line();
  void SkipLines(int count);

  // The next item, up to a comma or the line end, without the blanks around it. An item in double
  // quotes keeps its blanks and commas.
  std::string Item();
  int IntItem();  // 16 bits
  Amount AmountItem();
  // A 16-bit number that also ends at a blank. An empty item is 0, and any other text error 13.
  int StrictIntItem();

 private:
  void RequireMore() const;
  void SkipBlanks();
  std::string TakeUntil(std::string_view stops);
  void TakeSeparator();
  int Int16Of(std::string_view item) const;

  std::string text_;
  std::string name_;
  std::size_t position_ = 0;
};

// Collects the lines of a text file, so that it can be written whole.
class TextWriter {
 public:
  void Line(std::string_view text = {});
  // A number alone on its line, as data files hold it: " 12.5 ", "-3 ".
  void NumberLine(Amount value);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace tax95
