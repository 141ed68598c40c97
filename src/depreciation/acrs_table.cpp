/*
 * Loads a percentage table into memory, with a row for each count of months and a column for each
 * recovery year of each class, and looks up single rates in it. If the constructor finds no file,
 * the table stays empty and a lookup fails.
 */
#include "depreciation/acrs_table.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/text_file.h"

namespace tax95 {
namespace {

constexpr std::string_view kTableFile = "DEPR.TBL";
constexpr int kRows = 12;
constexpr int kColumns = 74;

// By AcrsClass.
constexpr Bounds kClassColumns[] = {{1, 16}, {17, 35}, {36, 54}, {55, kColumns}};

// Blanks part two numbers as a comma does; `rest` is what the last item still holds.
float NextNumber(TextReader& reader, std::string& rest) {
  if (rest.empty()) rest = reader.Item();
  const auto number = static_cast<float>(AmountOf(rest).ToReal());
  // With no blank left, find gives npos; the min turns that into an empty rest, so the next call
  // reads a new item.
  rest = TrimLeft(rest.substr(std::min(rest.find(' '), rest.size())));
  return number;
}

}  // namespace

AcrsTable::AcrsTable(Disk& disk) {
  if (!disk.FileExists(kTableFile)) return;
  TextReader reader(disk, kTableFile);
  std::string rest;
  by_months_.Dimension(1, kRows, Array<float>(1, kColumns));
  // The file starts with the row for 12 months.
  for (int months = kRows; months >= 1; --months) {
    for (int column = 1; column <= kColumns; ++column) {
      by_months_(months)(column) = NextNumber(reader, rest);
    }
  }
}

float AcrsTable::Percent(AcrsClass property, int recovery_year, int months) const {
  if (by_months_.bounds().size() == 0) Fail(kFileNotFound, kTableFile);
  const Bounds columns = kClassColumns[static_cast<int>(property)];
  const int column = columns.lower + recovery_year - 1;
  // Year 17 of 15-year property would be column 17, the first of the next class; the bounds turn
  // it into 0.
  return columns.Has(column) ? by_months_(months)(column) : 0;
}

}  // namespace tax95
