// A report layout as the report-layout file holds it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace tax95 {

constexpr int kReportColumnCount = 12;
constexpr int kRegularPageWidth = 80;
constexpr int kCondensedPageWidth = 132;

struct ReportColumn {
  FixedText<4> code;   // blank for an unused column
  FixedText<26> text;  // the field's name; the file keeps 25 characters of it
  FixedText<2> width;

  bool IsEmpty() const { return IsBlank(code) && IsBlank(text) && IsBlank(width); }
};

struct ReportLayoutRecord {
  static constexpr int kLength = 406;

  FixedText<32> title;
  FixedText<1> kind;
  FixedText<1> format;  // "R" regular, "C" condensed; blank until the editor has asked
  std::array<ReportColumn, kReportColumnCount> columns;

  int PageWidth() const { return First(format) == 'R' ? kRegularPageWidth : kCondensedPageWidth; }
  int TotalWidth() const;

  static ReportLayoutRecord FromBytes(std::string_view bytes);
  std::string Bytes() const;
};

}  // namespace tax95
