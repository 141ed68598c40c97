// FALDRIN5: Form 4797, Sales of Business Property.
#include <algorithm>

#include "calc/gain_lines.h"
#include "depreciation/pages.h"
#include "loaders/statements/form_scan.h"
#include "loaders/statements/need_tests.h"
#include "loaders/statements/property_lists.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

using namespace form4797;

constexpr int kPartIField = 4, kPartIIField = 62;

// The fields of a row on page 1, after its description and its two dates.
constexpr int kPrice = 3, kDepreciation = 4, kCost = 5, kLoss = 6, kGain = 7;
constexpr int kFieldsInRow = 8;

// Page 2 has a column for each of four properties; its amounts are numbered across the page.
constexpr int kColumns = 4;
// Four descriptions of three fields fill fields 3 to 14, right up to the first amount.
constexpr int kFirstDescription = 3, kFieldsInDescription = 3;
constexpr int kFirstColumnAmount = 15;
constexpr int kSection1250Total = 1061;

// The detail file is left open only when the form printer is at one of its records.
WalkOptions DetailScan(const Block& ret) {
  if (ret.FormTable(form::k4797Detail).CurrentRecord != 0) return kFormScan;
  return {.keep_empty_file = true};
}

void PutDescriptionAndDates(Page& page, int field, const SaleRow& row) {
  page.Put(field, row.description);
  page.Put(field + 1, InDash(row.acquired, 'D'));
  page.Put(field + 2, InDash(row.sold, 'D'));
}

// The rows of Part I or Part II, filled from the top.
class SaleLines {
 public:
  // The field is the first one of the next free row. Rows are not counted against the form here,
  // so a part is listed only after MoveToStatement has declined it.
  SaleLines(Page& page, int first_field) : page_(page), field_(first_field) {}

  void AddSales(SalePart part) {
    Context& ctx = page_.ctx();
    for (const Sale& sale : SalesInPart(ctx, part, DetailScan(ctx.block))) {
      PutDescriptionAndDates(page_, field_, sale.row);
      page_.Put(field_ + kPrice, sale.row.price);
      page_.Put(field_ + kDepreciation, sale.depreciation);
      page_.Put(field_ + kCost, sale.row.cost);
      const Amount gain = sale.row.Gain();
      // A loss is printed without its sign: -300 gives 300 in the loss column. A gain of 0 goes to
      // the gain column.
      page_.Put(field_ + (gain < 0 ? kLoss : kGain), Abs(gain));
      field_ += kFieldsInRow;
    }
  }

  void AddIfNonZero(std::string_view description, int column, Amount amount) {
    // A zero amount takes no row, so the lines after it close up.
    if (amount == 0) return;
    page_.Put(field_, description);
    page_.Put(field_ + column, amount);
    field_ += kFieldsInRow;
  }

 private:
  Page& page_;
  int field_;
};

// When the part goes to its statement, its first row shows the totals.
bool MoveToStatement(Page& page, int statement, int field, LossAndGain totals) {
  // A false answer leaves the page as it was and tells the caller to list the part's rows itself.
  if (!TestSup8(page.ctx(), statement)) return false;
  const AmountArray& amounts = page.ctx().block.Amounts;
  page.ReferToStatement(field);
  page.Put(field + kLoss, amounts(totals.loss));
  page.Put(field + kGain, amounts(totals.gain));
  return true;
}

void ListPartI(Page& page, const AmountArray& amounts) {
  SaleLines lines(page, kPartIField);
  lines.AddSales(SalePart::kPartI);
  const Amount from_k1s = amounts(kK1Section1231);
  lines.AddIfNonZero("1231 G/L-K1's", from_k1s < 0 ? kLoss : kGain, Abs(from_k1s));
  lines.AddIfNonZero("PAL carryover", kLoss, amounts(kPartIPassiveCarryover));
  // The limit holds back part of the losses, so it is negated in the loss column and takes away
  // from the rows above.
  lines.AddIfNonZero("Less 8582 Lim", kLoss, -amounts(kPartIPassiveLimit));
}

void ListPartII(Page& page, const AmountArray& amounts) {
  SaleLines lines(page, kPartIIField);
  lines.AddSales(SalePart::kPartII);
  lines.AddIfNonZero("From Fm 6252", kGain, amounts(kPartIIInstallments));
  lines.AddIfNonZero("PAL carryover", kLoss, amounts(kPartIIPassiveCarryover));
  lines.AddIfNonZero("Less 8582 Lim", kLoss, -amounts(kPartIIPassiveLimit));
  lines.AddIfNonZero("1244 to Sch D", kLoss, amounts(kStockLossOverLimit));
}

// The section 1231 losses of earlier years matter only against a net gain.
void FillNonrecapturedLosses(Page& page, const AmountArray& amounts) {
  const bool has_gain = amounts(kPartINet) > 0;
  if (!has_gain || amounts(kNonrecapturedLosses) == 0) page.EnsureClosingZAttribute(61);
  // With a net gain but no earlier losses the field keeps its entry; only the lack of a gain
  // empties it.
  if (!has_gain) page.Empty(60);
}

// The summary of Part III, and Part IV.
void FillSummary(Page& page, const Block& ret) {
  page.Put(99, ret.Amounts(kPartIIIGains));
  page.Put(100, ret.Amounts(kPartIIIRecapture));
  page.Put(101, SumOf(ret.Amounts, {kSection1231Excess, kCasualtyExcess}));
  page.Put(102, ret.C(953));
  page.Put(103, ret.C(955));
  page.Put(104, ret.C(954));
  page.Put(105, ret.C(956));
  page.Put(106, ret.Amounts(kSection179Recapture));
  page.Put(107, ret.Amounts(kSection280FRecapture));
}

// Columns count from 0. The third column's amount on the fourth line is in field 15 + 2 + 4 * 3 =
// 29.
int ColumnField(int column, int line) {
  return kFirstColumnAmount + column + kColumns * (line - kFirstColumnLine);
}

// The sale's detail record is in the field arrays.
void FillColumn(Page& page, int column, const Sale& sale) {
  Block& block = page.ctx().block;
  PutDescriptionAndDates(page, kFirstDescription + kFieldsInDescription * column, sale.row);
  const Amount cost = AmountOf(sale.row.cost);
  // The four columns share these lines of Amounts, so what the previous property left has to go
  // before the next one is figured.
  ClearRange(block.Amounts, kFirstColumnLine, kLastColumnLine);
  PutLines(
      block.Amounts, kFirstColumnLine,
      {AmountOf(sale.row.price), cost, sale.depreciation, cost - sale.depreciation, sale.gain});
  // FigureRecapture is given the block, so the five basic lines are stored before the call and its
  // own lines are added after it.
  PutLines(block.Amounts, FigureRecapture(sale, block).lines);
  for (int line = kFirstColumnLine; line <= kLastColumnLine; ++line) {
    // Lines of 0 are put too, because EmptyIdleSection1250Line looks for that text.
    page.Put(ColumnField(column, line), block.Amounts(line));
  }
  if (sale.row.Code() == "50") page.DropFirstAttribute(ColumnField(column, kSection1250Total));
}

// The gain beyond the additional depreciation is left out when the other section 1250 lines are 0.
void EmptyIdleSection1250Line(Page& page, int column) {
  for (const int line : {1055, 1056, 1058, 1059, 1060, kSection1250Total}) {
    if (page.Text(ColumnField(column, line)) != "0") return;
  }
  page.Empty(ColumnField(column, kGainOverDepreciation));
}

void FillPartIII(Page& page, const Block& ret) {
  int count = 0;
  for (int section = kFirstSectionCount; section <= kLastSectionCount; ++section) {
    count = ToInt16(count + ret.Amounts(section));
  }
  if (count == 0) return;
  FormRecords details(page.ctx(), form::k4797Detail, DetailScan(ret));
  if (!details.exists()) return;

  // On copy 2 with six properties, the first four are passed over and the last one is 6, so the
  // fifth and sixth go into columns 0 and 1.
  const int on_earlier_copies = ToInt16((page.copy() - 1.0) * kColumns);
  const int last = std::min(on_earlier_copies + kColumns, count);
  for (int row = 1, found = 0; row <= kSaleRows; ++row) {
    const SaleRow typed = ReadSaleRow(ret, row);
    // The typed row alone can rule a sale out, which saves loading its detail record.
    if (!typed.HasRecaptureCode() || typed.HoldingPeriod() == Term::kShort) continue;
    const std::optional<Sale> sale = LoadSale(ret, details, row);
    // Only sales that end up in Part III are numbered, so the copies of the page all count them
    // alike. FillColumn has to follow LoadSale at once, while this sale's detail record is still
    // in the field arrays.
    if (!sale || sale->part != SalePart::kPartIII) continue;
    if (++found > last) break;
    if (found > on_earlier_copies) FillColumn(page, found - on_earlier_copies - 1, *sale);
  }
  for (int column = 0; column < kColumns; ++column) EmptyIdleSection1250Line(page, column);
}

}  // namespace

void FillForm4797Page1(Page& page, const Block& ret) {
  FillNonrecapturedLosses(page, ret.Amounts);
  page.SuppList("47971", 1, 1);
  // The totals of a moved part take the row where its first sale would stand, so such a part is
  // not listed afterwards.
  const bool part1_moved =
      MoveToStatement(page, statement::kLongTermPropertySales, kPartIField, kLongTermRows);
  page.SuppList("47972", 1, 5);
  const bool part2_moved =
      MoveToStatement(page, statement::kOrdinaryPropertySales, kPartIIField, kShortTermRows);
  if (!part1_moved) ListPartI(page, ret.Amounts);
  if (!part2_moved) ListPartII(page, ret.Amounts);
}

void FillForm4797Page2(Page& page, const Block& ret) {
  // These amounts belong to the whole return, so they go on the first copy only.
  if (page.copy() == 1) FillSummary(page, ret);
  FillPartIII(page, ret);
  page.SuppList("47972", 6, 10);
}

}  // namespace tax95
