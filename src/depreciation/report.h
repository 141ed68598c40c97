// DEPRSCH1: the pages of the depreciation schedules. They count their own lines, and carry neither
// a page number nor a footer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "shared/context.h"

namespace tax95 {

// Where a column of figures begins, counted from 1, and its picture.
struct FigureColumn {
  int tab;
  std::string_view picture;
};

// A line that is built by tab positions. A column already passed leaves one blank.
class TabbedLine {
 public:
  explicit TabbedLine(std::string_view start = {}) : text_(start) {}

  TabbedLine& At(int tab, std::string_view text);
  TabbedLine& At(FigureColumn column, Amount figure);
  operator std::string_view() const { return text_; }

 private:
  std::string text_;
};

// Writes to the current channel, which must be open.
class Report {
 public:
  explicit Report(Context& ctx);

  // Padded or cut to the width of the channel.
  std::string Fitted(std::string_view text) const;
  void Line(std::string_view text);

  void StartListing();
  void StartSchedules();
  void NewPageUnlessFresh();
  void EndPage();

  // The title block stands above a section's first row, and again on each further page.
  void StartSection(std::vector<std::string> title);
  void Row(std::string_view text);
  // Closes a section of the schedules.
  void Totals(std::initializer_list<std::string_view> lines);

 private:
  void WritePageHeader();
  void WriteTitle();
  void NewPage();
  void NewPageIfFull();

  const Block& block_;
  File& file_;
  int lines_ = 0;
  std::vector<std::string> title_;
  bool title_is_due_ = false;
  bool section_has_rows_ = false;
};

}  // namespace tax95
