#include "loaders/statements/gain_rows.h"

#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

constexpr int kPropertySaleRows = 60;

std::vector<GainRow> StockGains(const Block& ret, Term term) {
  std::vector<GainRow> gains;
  const Amount counted = ret.Amounts(AmountsOf(Term::kShort).stock_gain_count) +
                         ret.Amounts(AmountsOf(Term::kLong).stock_gain_count);
  if (counted <= 0) return gains;
  for (int row = 0; row < kPropertySaleRows; ++row) {
    const auto cell = [&](int number) -> const std::string& { return ret.C(number + 5 * row); };
    const std::string &price = cell(648), &depreciation = cell(649), &cost = cell(650);
    if (!Present(price) && !Present(depreciation) && !Present(cost)) continue;
    if (!ret.B(126 + row).starts_with("44")) continue;
    const GainRow sale{.description = ret.D(119 + row),
                       .acquired = cell(646),
                       .sold = cell(647),
                       .price = price,
                       .cost = AmountText(AmountOf(cost) - AmountOf(depreciation))};
    if (sale.Gain() > 0 && TermByDates(sale.acquired, sale.sold) == term) gains.push_back(sale);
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
