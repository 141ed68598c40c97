// The rows of capital gains and losses, as Schedule D, page 4 of Form 1040NR and their statements
// list them.
#pragma once

#include <string>
#include <vector>

#include "calc/gain_term.h"
#include "shared/context.h"

namespace tax95 {

// A sale. The texts are as stored.
struct GainRow {
  std::string description, acquired, sold, price, cost;

  Amount Gain() const;  // each is 0 when the sale gives the other
  Amount Loss() const;
};
GainRow GainRowOf(const ItemRecord& item);

// An amount that stands alone in the loss column. The form and the statement each have their own
// wording and sign for it.
struct GainAdjustment {
  std::string form_label, statement_label;
  Amount on_form, in_statement;
};
// Those of a term that are not 0.
std::vector<GainAdjustment> GainAdjustments(const Block& ret, Term term);

// The rows of one term on one page, in the order in which they are printed.
struct GainRows {
  std::vector<GainRow> items;
  std::vector<GainRow> stock_gains;  // section 1244 stock, from Form 4797; the cost is the basis
  std::vector<GainAdjustment> adjustments;

  int size() const;
};

constexpr int kGainRowsOnPage1 = 3;
constexpr int kGainRowsOnPage2 = 12;

// Page 1 takes a term's first three rows; all the others are the continuation.
struct ScheduleDRows {
  GainRows page1, continuation;
};
ScheduleDRows ScheduleDRowsOf(const Block& ret, const std::vector<ItemRecord>& items, Term term);

// Elements of Amounts for one term.
struct TermAmounts {
  int entry_count, stock_gain_count;
  int passive_carryover, passive_limit, excess_stock_loss;
  int continuation_totals;  // sales price, loss and gain follow one another
};
const TermAmounts& AmountsOf(Term term);

}  // namespace tax95
