/*
 * Turns a report layout into its 406 stored bytes and back, using one visiting order for both
 * directions so that they can't drift apart.
 */
#include "manager/report_layout.h"

#include <type_traits>

#include "platform/number_text.h"
#include "shared/record_parts.h"

namespace tax95 {
namespace {

constexpr int kStoredTextWidth = 25;

// The parts add up to kLength: 32 + 1 + 1, then 12 codes of 4, 12 texts of 25 and 12 widths of 2
// make 406.
constexpr auto kForEachPart = []<typename Layout>(Layout& layout, auto visit) {
  visit(layout.title);
  visit(layout.kind);
  visit(layout.format);
  for (auto& column : layout.columns) visit(column.code);
  for (auto& column : layout.columns) {
    FixedText<kStoredTextWidth> stored;
    visit(stored = column.text);
    if constexpr (!std::is_const_v<Layout>) column.text = stored;
  }
  for (auto& column : layout.columns) visit(column.width);
};

}  // namespace

int ReportLayoutRecord::TotalWidth() const {
  int total = 0;
  for (const ReportColumn& column : columns) total += IntOf(column.width);
  return total;
}

ReportLayoutRecord ReportLayoutRecord::FromBytes(std::string_view bytes) {
  return RecordFromBytes<ReportLayoutRecord>(bytes, kForEachPart);
}

std::string ReportLayoutRecord::Bytes() const { return BytesOfRecord(*this, kForEachPart); }

}  // namespace tax95
