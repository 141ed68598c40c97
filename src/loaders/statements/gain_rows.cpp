#include "loaders/statements/gain_rows.h"

#include "calc/gain_lines.h"
#include "calc/property_sale.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/passive_lines.h"

namespace tax95 {
namespace {

std::vector<GainRow> StockGains(const Block& ret, Term term) {
  std::vector<GainRow> gains;
  for (const SaleRow& sale : Section1244Gains(ret)) {
    if (TermByDates(sale.acquired, sale.sold) != term) continue;
    gains.push_back({.description = sale.description,
                     .acquired = sale.acquired,
                     .sold = sale.sold,
                     .price = sale.price,
                     .cost = AmountText(sale.AdjustedBasis())});
  }
  return gains;
}

std::vector<GainAdjustment> Adjustments(const Block& ret, Term term) {
  const TermAmounts numbers = AmountsOf(term);
  const Amount carryover = ret.Amounts(numbers.passive_carryover);
  const Amount limit = ret.Amounts(numbers.passive_limit);
  const Amount stock_loss = ret.Amounts(numbers.excess_stock_loss);
  std::vector<GainAdjustment> rows = {
      {"PAL carryover", "PAL carryover", Abs(carryover), carryover},
      {"Less 8582 Limit", "Less 8582 Limit", -Abs(limit), -limit},
      {"4797-1244 loss", "1244 loss fm 4797", stock_loss, stock_loss}};
  std::erase_if(rows, [](const GainAdjustment& row) { return row.on_form == 0; });
  return rows;
}

}  // namespace

TermAmounts AmountsOf(Term term) {
  const bool is_short = term == Term::kShort;
  const ScheduleDSources& from = is_short ? schedule_d::kShortTerm : schedule_d::kLongTerm;
  const passive::SaleCells cells = is_short ? passive::kShortTermCells : passive::kLongTermCells;
  return {.entry_count = is_short ? 266 : 267,
          .stock_gain_count = from.stock_gain_count,
          .passive_carryover = cells.prior_loss,
          .passive_limit = cells.unallowed_loss,
          .excess_stock_loss = from.stock_loss,
          .continuation_totals = is_short ? 235 : 251};
}

Amount GainRow::Gain() const { return NonNeg(AmountOf(price), AmountOf(cost)); }

Amount GainRow::Loss() const { return NonNeg(AmountOf(cost), AmountOf(price)); }

GainRow GainRowOf(const ItemRecord& item) {
  return {.description = item[gain_item::kDescription],
          .acquired = item[gain_item::kAcquired],
          .sold = item[gain_item::kSold],
          .price = item[gain_item::kSalesPrice],
          .cost = item[gain_item::kCost]};
}

bool IsBlankGainItem(const ItemRecord& item) {
  return IsBlank(item[gain_item::kDescription] + item[gain_item::kSalesPrice] +
                 item[gain_item::kCost]);
}

int GainRows::size() const {
  return static_cast<int>(items.size() + stock_gains.size() + adjustments.size());
}

ScheduleDRows ScheduleDRowsOf(const Block& ret, const std::vector<ItemRecord>& items, Term term) {
  ScheduleDRows rows;
  int count = 0;
  const auto next_place = [&]() -> GainRows& {
    return ++count <= kGainRowsOnPage1 ? rows.page1 : rows.continuation;
  };
  for (const ItemRecord& item : items) {
    if (IsBlankGainItem(item) || !IsScheduleDItem(item) || GainItemTerm(item) != term) continue;
    const GainRow row = GainRowOf(item);
    // A description without amounts runs on into the next row, so it does not end page 1.
    if (count == kGainRowsOnPage1 - 1 && IsBlank(row.price + row.cost)) ++count;
    next_place().items.push_back(row);
  }
  for (const GainRow& row : StockGains(ret, term)) next_place().stock_gains.push_back(row);
  for (const GainAdjustment& row : Adjustments(ret, term)) next_place().adjustments.push_back(row);
  return rows;
}

}  // namespace tax95
