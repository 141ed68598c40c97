/*
 * Arranges the capital gains and losses of one term into rows ready for printing. Sales come
 * first, then gains on section 1244 stock, then the lone adjustments, and one running count deals
 * them all out between page 1 and the continuation. The two terms differ only in the elements of
 * Amounts they use, which AmountsOf supplies, so the same code serves both.
 */
#include "loaders/statements/gain_rows.h"

#include "calc/gain_lines.h"
#include "calc/gain_term.h"
#include "calc/property_sale.h"
#include "calc/schedule_d.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/passive_lines.h"

namespace tax95 {
namespace {

// These are positions in Amounts, not amounts; the long term has the same fields with its own
// positions.
constexpr TermAmounts kShortTerm{.entry_count = schedule_d::kPartI.count,
                                 .stock_gain_count = schedule_d::kShortTerm.stock_gain_count,
                                 .passive_carryover = passive::kShortTermCells.prior_loss,
                                 .passive_limit = passive::kShortTermCells.unallowed_loss,
                                 .excess_stock_loss = schedule_d::kShortTerm.stock_loss,
                                 .continuation_totals = schedule_d::kPartI.page2.sales};
constexpr TermAmounts kLongTerm{.entry_count = schedule_d::kPartII.count,
                                .stock_gain_count = schedule_d::kLongTerm.stock_gain_count,
                                .passive_carryover = passive::kLongTermCells.prior_loss,
                                .passive_limit = passive::kLongTermCells.unallowed_loss,
                                .excess_stock_loss = schedule_d::kLongTerm.stock_loss,
                                .continuation_totals = schedule_d::kPartII.page2.sales};

std::vector<GainRow> StockGains(const Block& ret, Term term) {
  std::vector<GainRow> gains;
  for (const SaleRow& sale : Section1244Gains(ret)) {
    // These sales are placed by their two dates alone, and those of the other term are left out.
    if (TermByDates(sale.acquired, sale.sold) != term) continue;
    // The adjusted basis is turned back into text so that Gain and Loss can treat this row like a
    // sale that was typed in.
    gains.push_back({.description = sale.description,
                     .acquired = sale.acquired,
                     .sold = sale.sold,
                     .price = sale.price,
                     .cost = AmountText(sale.AdjustedBasis())});
  }
  return gains;
}

}  // namespace

const TermAmounts& AmountsOf(Term term) { return term == Term::kShort ? kShortTerm : kLongTerm; }

std::vector<GainAdjustment> GainAdjustments(const Block& ret, Term term) {
  const TermAmounts& numbers = AmountsOf(term);
  const Amount carryover = ret.Amounts(numbers.passive_carryover);
  const Amount limit = ret.Amounts(numbers.passive_limit);
  const Amount stock_loss = ret.Amounts(numbers.excess_stock_loss);
  // A carryover of -500 shows as 500 on the form and -500 in the statement. A limit of 400 shows
  // as -400 in both.
  std::vector<GainAdjustment> rows = {
      {"PAL carryover", "PAL carryover", Abs(carryover), carryover},
      {"Less 8582 Limit", "Less 8582 Limit", -Abs(limit), -limit},
      {"4797-1244 loss", "1244 loss fm 4797", stock_loss, stock_loss}};
  // The two amounts of a row differ at most in sign, so testing one of them is enough.
  std::erase_if(rows, [](const GainAdjustment& row) { return row.on_form == 0; });
  return rows;
}

Amount GainRow::Gain() const { return NonNeg(AmountOf(price), AmountOf(cost)); }

// A price of 900 and a cost of 1,000 give a loss of 100 here and a gain of 0.
Amount GainRow::Loss() const { return NonNeg(AmountOf(cost), AmountOf(price)); }

GainRow GainRowOf(const ItemRecord& item) {
  return {.description = item[gain_item::kDescription],
          .acquired = item[gain_item::kAcquired],
          .sold = item[gain_item::kSold],
          .price = item[gain_item::kSalesPrice],
          .cost = item[gain_item::kCost]};
}

// Every kind of row takes one line, so this sum can be compared directly with the room on a page.
int GainRows::size() const {
  return static_cast<int>(items.size() + stock_gains.size() + adjustments.size());
}

ScheduleDRows ScheduleDRowsOf(const Block& ret, const std::vector<ItemRecord>& items, Term term) {
  ScheduleDRows rows;
  int count = 0;
  // Each call uses up a place, so it is called exactly once for each row that is stored.
  const auto next_place = [&]() -> GainRows& {
    return ++count <= kGainRowsOnPage1 ? rows.page1 : rows.continuation;
  };
  for (const ItemRecord& item : items) {
    // Items passed over here use no place: empty ones, those that do not belong on Schedule D and
    // those of the other term.
    if (IsEmptyGainItem(item) || !IsScheduleDItem(item) || GainItemTerm(item) != term) continue;
    const GainRow row = GainRowOf(item);
    // A description without amounts runs on into the next row, so it does not end page 1.
    if (count == kGainRowsOnPage1 - 1 && IsBlank(row.price + row.cost)) ++count;
    // If the third row has neither price nor cost, the count has just gone from 2 to 3 and becomes
    // 4 here. The row opens the continuation and page 1 keeps two rows.
    next_place().items.push_back(row);
  }
  // These and the adjustments reach page 1 only when the sales have left places there.
  for (const GainRow& row : StockGains(ret, term)) next_place().stock_gains.push_back(row);
  for (const GainAdjustment& row : GainAdjustments(ret, term))
    next_place().adjustments.push_back(row);
  return rows;
}

}  // namespace tax95
