// Schedule E, page 2: partnerships, S corporations, estates and trusts.
#include <algorithm>
#include <array>

#include "loaders/faldrin3/pages.h"
#include "loaders/statements/k1_shares.h"
#include "loaders/statements/need_tests.h"
#include "shared/passive_lines.h"

namespace tax95 {
namespace {

// The first field of each row of names, and of the first row of amounts.
constexpr std::array kBusinessRows{3, 9, 15, 21, 27};  // Part II
// Five amounts to a row: row 0 has fields 33 to 37, row 4 has 53 to 57.
constexpr int kBusinessAmounts = 33;
constexpr std::array kEstateRows{66, 68};  // Part III
// Four amounts to a row, so the second estate begins at 74.
constexpr int kEstateAmounts = 70;
constexpr int kRemicName = 85;  // Part IV
constexpr int kTotalField = 92;

// A screen listed without lines passes 0 and 0 to SuppList.
struct ScreenLines {
  std::string_view screen;
  int from = 0, to = 0;
};
constexpr ScreenLines kK1Lists[] = {
    {"K1P2", 1, 15},  {"K1P3", 2, 10},  {"K1P4"},        {"K1P3", 11, 13}, {"K1P5"},
    {"K1P2", 16, 16}, {"K1P1"},         {"K1S2", 1, 14}, {"K1S3"},         {"K1S4"},
    {"K1S5"},         {"K1S2", 15, 15}, {"K1S1"},        {"K1E2"},         {"K1E3", 1, 3},
    {"K1E5"},         {"K1E3", 4, 13},  {"K1E4"},        {"K1E1"}};

// Rows count from 0.
void FillBusinessRow(Page& page, int row, const K1Share& share) {
  // at() throws for a sixth row, so FillRows must not come here when the businesses overflow.
  const int first = kBusinessRows.at(row);
  page.Put(first, share.name);
  page.Put(first + 1, std::string{share.kind});
  page.Put(first + 2, share.foreign ? "X" : "");
  page.Put(first + 3, share.ein);
  page.MarkYesOrNo(share.all_at_risk, {first + 4, first + 5});
  const K1Columns& all = share.all;
  page.PutLines(kBusinessAmounts + 5 * row,
                {all.passive_loss, all.passive_income, all.nonpassive_loss, all.section_179,
                 all.nonpassive_income});
}

// Takes its figures from share.result where a business row takes share.all, and has no section 179
// amount.
void FillEstateRow(Page& page, int row, const K1Share& share) {
  page.Put(kEstateRows.at(row), share.name);
  page.Put(kEstateRows.at(row) + 1, share.ein);
  const K1Columns& result = share.result;
  page.PutLines(kEstateAmounts + 4 * row, {result.passive_loss, result.passive_income,
                                           result.nonpassive_loss, result.nonpassive_income});
}

// Names and amounts go to separate statements, and each part is judged on its own: businesses can
// overflow while estates still fit in their rows.
void ReferToOverflow(Page& page, K1Counts counts) {
  if (counts.BusinessesOverflow()) {
    PrtSup6(page.ctx(), statement::kBusinessShareNames, counts.businesses);
    PrtSup6(page.ctx(), statement::kBusinessShareAmounts, counts.businesses);
    page.ReferToStatement(kBusinessRows.front());
    page.ReferToStatement(kBusinessAmounts);
  }
  if (counts.EstatesOverflow()) {
    PrtSup6(page.ctx(), statement::kEstateShareNames, counts.estates);
    PrtSup6(page.ctx(), statement::kEstateShareAmounts, counts.estates);
    page.ReferToStatement(kEstateRows.front());
    page.ReferToStatement(kEstateAmounts + 2);
  }
}

void FillRows(Page& page, const Block& ret, K1Counts counts) {
  // With both parts on statements no row is left to fill, so the records need not be read.
  if (counts.BusinessesOverflow() && counts.EstatesOverflow()) return;
  FormRecords records(page.ctx(), form::kK1, kFormScan);
  K1Counts filled;
  for (const int record : records) {
    const K1Share share = ReadK1Share(ret, K1KindOf(records), record);
    if (share.kind == kEstateKind) {
      // Each part has its own counter, so records of mixed kinds still fill rows without gaps:
      // business, estate, business gives business rows 0 and 1 and estate row 0. A part that
      // overflows gets no rows here, not even the first few.
      if (!counts.EstatesOverflow()) FillEstateRow(page, filled.estates++, share);
    } else if (!counts.BusinessesOverflow()) {
      FillBusinessRow(page, filled.businesses++, share);
    }
  }
}

// The totals of each part that is in use lose their first attribute letter, and so does the total
// of the schedule.
void ShowTotals(Page& page, const Block& ret) {
  // Both tests read back what the page holds, so ShowTotals has to run after the rows are filled.
  // A name of blanks does not count for a business but does for an estate.
  const auto has_name = [&](int field) { return !IsBlank(page.Text(field)); };
  const auto is_written = [&](int field) { return !page.Text(field).empty(); };  // blanks too
  bool any_part = HasRentalResults(ret);
  const auto show_if = [&](bool in_use, std::initializer_list<int> totals) {
    if (!in_use) return;
    // Remembered across the calls, so that one part in use is enough to change the schedule total
    // below.
    any_part = true;
    for (const int field : totals) page.DropFirstAttribute(field);
  };
  show_if(std::ranges::any_of(kBusinessRows, has_name), {63, 64, 65});
  show_if(std::ranges::any_of(kEstateRows, is_written), {82, 83, 84});
  show_if(is_written(kRemicName), {90});
  show_if(HasFormFile(page.ctx(), form::k4835), {91, 93});
  if (any_part) page.DropFirstAttribute(kTotalField);
  if (ret.Amounts(passive::kNonpassiveRentals) != 0) page.DropFirstAttribute(kTotalField);
}

}  // namespace

void FillScheduleEPage2(Page& page, const Block& ret) {
  const K1Counts counts = CountK1Shares(page.ctx());
  ReferToOverflow(page, counts);
  FillRows(page, ret, counts);
  ShowTotals(page, ret);
  // Businesses and estates are numbered together as records of one form, so the sum of the counts
  // reaches the last one.
  for (int record = 1; record <= counts.businesses + counts.estates; ++record) {
    page.ctx().block.CopyOffset = record;
    for (const auto& [screen, from, to] : kK1Lists) page.SuppList(screen, from, to, form::kK1);
  }
  page.SuppList("SCHEMISC");
}

}  // namespace tax95
