/*
 * Writes the tables of capital gains and losses that do not fit their forms, one for either term
 * of Schedule D and one for page 4 of Form 1040NR. Each test reads the gain list, decides by the
 * number of rows, and builds a GainTable inside the callback that writes the statement. The table
 * prints its title when constructed and adds up its columns as rows come in, so WriteTotals has to
 * be the last call.
 */
#include "loaders/statements/gain_statements.h"

#include "loaders/statements/entry_collector.h"
#include "loaders/statements/gain_rows.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/formatting.h"
#include "shared/item_lists.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

constexpr int kDescriptionWidth = 15, kDateWidth = 8, kColumnWidth = 10;
// Description, two dates and the blank after each take 15 + 1 + 8 + 1 + 8 + 1 = 34 characters, and
// price and cost another 20, which puts the loss column at 54. A change to any of the widths must
// be carried over to here.
constexpr int kLossColumnStart = 54;
constexpr int kLinesForTitleAndTotals = 8;

struct TableTitle {
  std::string_view form, part;
  std::string_view line;  // four characters, in front of the column headings
};

// The seven columns of a sale, with their totals.
class GainTable {
 public:
  GainTable(Statement& out, TableTitle title) : out_(out), title_(title) {
    // The room is asked for before the title is written, so that the title goes where the rows can
    // follow it.
    out_.NeedLines(kLinesForTitleAndTotals);
    WriteTitle();
  }

  void AddItem(const GainRow& row) {
    // Various dates are stored as VAR, which cannot be given dashes like a date. Stock gains need
    // no such case, because their term was worked out from real dates.
    AddSale(row, TrimText(row.acquired) == "VAR" ? "Various" : InDash(row.acquired, 'D'));
  }
  void AddStockGain(const GainRow& row) { AddSale(row, InDash(row.acquired, 'D')); }

  // Fills only the loss column, so the totals of price, cost and gain stay as they were.
  void AddAdjustment(const GainAdjustment& row) {
    out_.Line(PadRight(row.statement_label, kLossColumnStart) + Column(row.in_statement));
    loss_ += row.in_statement;
  }

  void WriteTotals() {
    // The price column starts after 34 characters. Each rule is nine dashes in a column of ten,
    // hence 35 blanks here, against 6 + 28 in front of the totals.
    out_.Line(Spaces(35) + "--------- --------- --------- ---------");
    out_.Line("TOTALS" + Spaces(28) + Column(price_) + Column(cost_) + Column(loss_) +
              Column(gain_));
    out_.Line(Spaces(35) + "========= ========= ========= =========");
  }

 private:
  static std::string Column(Amount amount) { return AmtLine("", amount, kColumnWidth); }

  void WriteTitle() {
    out_.Title({std::string(title_.form), std::string(title_.part),
                std::string(title_.line) +
                    "Property   |b.Date  | c.Date | d.Sales | e.Cost/ | f.LOSS  |  g.GAIN",
                "    Description|  Acq.  |   Sold |   Price |   Basis |         |"});
  }

  void AddSale(const GainRow& row, std::string_view acquired) {
    // Checked before a sale is written rather than after, so a page that has just filled up brings
    // a new title only if another sale follows.
    if (out_.lines_on_page() == kStatementPageLines) {
      out_.NextPage();
      WriteTitle();
    }
    const Amount price = AmountOf(row.price), cost = AmountOf(row.cost);
    out_.Line(PadRight(row.description, kDescriptionWidth) + " " + PadLeft(acquired, kDateWidth) +
              " " + PadLeft(InDash(row.sold, 'D'), kDateWidth) + " " + Column(price) +
              Column(cost) + Column(row.Loss()) + Column(row.Gain()));
    // A sale at 900 that cost 1,000 adds 900, 1,000, a loss of 100 and a gain of 0. For sales
    // alone, total gain less total loss therefore equals total price less total cost.
    price_ += price;
    cost_ += cost;
    loss_ += row.Loss();
    gain_ += row.Gain();
  }

  // Held by reference, so the table must not outlive the statement it writes to.
  Statement& out_;
  TableTitle title_;
  Amount price_, cost_, loss_, gain_;
};

constexpr TableTitle kShortTermTitle{
    "Schedule D, Page 2",
    "Part IV - SHORT-TERM CAPITAL GAINS AND LOSSES ----------------------------", "1a. "};
constexpr TableTitle kLongTermTitle{
    "Schedule D, Page 2",
    "Part V - LONG-TERM CAPITAL GAINS AND LOSSES ------------------------------", "9a. "};
constexpr TableTitle kNonresidentTitle{
    "Form 1040NR, Page 4",
    "Line 81 - Capital Gains and Losses From Sales or Exchanges of Property----", "  a."};

// The rows of a term by the calculation's counts.
int CountedRows(const AmountArray& amounts, const TermAmounts& numbers) {
  return ToInt16(amounts(numbers.entry_count)) +
         ToInt16(NonNeg(amounts(numbers.stock_gain_count))) +
         CountNonZero(amounts, {numbers.passive_carryover, numbers.passive_limit,
                                numbers.excess_stock_loss});
}

// The stock gains of page 1 are left out where the calculation has totalled them on that page, so
// that the table's totals are those of page 2.
std::vector<GainRow> StockGainsToList(const AmountArray& amounts, const TermAmounts& numbers,
                                      const ScheduleDRows& rows) {
  // Without a positive count from the calculation no stock gains are listed, whatever the rows
  // hold.
  if (amounts(numbers.stock_gain_count) <= 0) return {};
  // The entry count is taken to include stock gains and the stock loss, so both are removed to
  // leave the sales. A count of 5 with two gains and a loss leaves 2 sales, fewer than the three
  // rows of page 1, and only the gains of the continuation are listed.
  const Amount counted_items = amounts(numbers.entry_count) - amounts(numbers.stock_gain_count) -
                               CountNonZero(amounts, {numbers.excess_stock_loss});
  if (counted_items < kGainRowsOnPage1) return rows.continuation.stock_gains;
  // The gains of page 1 go in front, which keeps the order in which the rows were dealt out.
  std::vector<GainRow> all = rows.page1.stock_gains;
  all.insert(all.end(), rows.continuation.stock_gains.begin(), rows.continuation.stock_gains.end());
  return all;
}

}  // namespace

bool TestScheduleDGains(Context& ctx, int number, Term term) {
  const AmountArray& amounts = ctx.block.Amounts;
  const TermAmounts& numbers = AmountsOf(term);
  const std::vector<ItemRecord> items = ReadItemList(ctx, kGainList);
  const ScheduleDRows rows = ScheduleDRowsOf(ctx.block, items, term);
  // Either test is enough: more than 3 + 12 = 15 rows by the calculation's counts, or more than 12
  // in the continuation. They can disagree, since a sale without amounts may leave page 1 with two
  // rows; 15 rows then put 13 in the continuation.
  const bool needed = CountedRows(amounts, numbers) > kGainRowsOnPage1 + kGainRowsOnPage2 ||
                      rows.continuation.size() > kGainRowsOnPage2;
  // The callback refers to the local rows and numbers, so it has to run before this function
  // returns.
  return WriteStatementIf(needed, ctx, number, [&](Statement& out) {
    GainTable table(out, term == Term::kShort ? kShortTermTitle : kLongTermTitle);
    // The items that page 1 has no row for, the same ones that page 2 would show.
    for (const GainRow& row : rows.continuation.items) table.AddItem(row);
    for (const GainRow& row : StockGainsToList(amounts, numbers, rows)) table.AddStockGain(row);
    for (const GainAdjustment& row : GainAdjustments(ctx.block, term)) table.AddAdjustment(row);
    table.WriteTotals();
  });
}

bool TestNonresidentGains(Context& ctx, int number) {
  std::vector<ItemRecord> items = ReadItemList(ctx, kGainList);
  // Keeps the filled items that Schedule D does not take. They are not split by term, so
  // short-term and long-term sales share one table.
  std::erase_if(
      items, [](const ItemRecord& item) { return IsEmptyGainItem(item) || IsScheduleDItem(item); });
  // The room is compared with the items alone, because this table has neither stock gains nor
  // adjustments.
  const bool needed = std::ssize(items) > kNonresidentGainRows;
  return WriteStatementIf(needed, ctx, number, [&](Statement& out) {
    GainTable table(out, kNonresidentTitle);
    for (const ItemRecord& item : items) table.AddItem(GainRowOf(item));
    table.WriteTotals();
  });
}

}  // namespace tax95
