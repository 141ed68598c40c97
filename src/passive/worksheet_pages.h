// The print image of the passive-loss worksheets, and the columns of their lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/amount.h"
#include "platform/text_file.h"
#include "shared/block.h"

namespace tax95::passive {

using Lines = std::vector<std::string>;

constexpr int kPageWidth = 74;

class WorksheetPages {
 public:
  explicit WorksheetPages(Block& block) : block_(block) {}

  const std::string& text() const { return text_.text(); }
  int lines_on_page() const { return lines_on_page_; }

  // Writes a worksheet's heading, which is repeated on each page that its rows run on to.
  void Heading(Lines heading);
  // A line after which a full page ends.
  void Row(std::string_view line);
  // Lines that no page break parts.
  void Together(const Lines& lines);

  void PageHeader();
  void FormFeed();
  void NewPage();  // both

  // "Name: ... SSN: ...", the whole width of the page.
  std::string NameAndSsn();

 private:
  Block& block_;
  TextWriter text_;
  Lines heading_;
  int lines_on_page_ = 0;
};

// A right-aligned amount, blank when it is zero; the second begins with the bar between columns.
std::string Figure(Amount amount, int width);
std::string Column(Amount amount, int width);

// ".33333" or "1.", right-aligned.
std::string RatioFigure(float ratio, int width);

}  // namespace tax95::passive
