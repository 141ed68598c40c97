/*
 * Lays out an entry or a gain row over consecutive fields counted from the first one given, so a
 * caller needs to know only where the row starts.
 */
#include "loaders/frame/entry_rows.h"

#include "platform/number_text.h"
#include "shared/formatting.h"

namespace tax95 {

void PutEntryPair(Page& page, int field, const Entry& entry) {
  page.Put(field, entry.description);
  // Typed text is printed as it stands; the amount is formatted only when nothing was typed.
  page.Put(field + 1, entry.typed.empty() ? AmountText(entry.amount) : entry.typed);
}

void PutGainRow(Page& page, int first, const GainRow& row) {
  page.Put(first, row.description);
  page.Put(first + 1, InDash(row.acquired, 'D'));
  page.Put(first + 2, InDash(row.sold, 'D'));
  page.Put(first + 3, row.price);
  page.Put(first + 4, row.cost);
  page.Put(first + kGainColumn, row.Gain());
}

void PutGainOrLossRow(Page& page, int first, const GainRow& row) {
  PutGainRow(page, first, row);
  // Adds only the loss column, since PutGainRow has already put the rest of the row, gain
  // included.
  page.Put(first + kLossColumn, row.Loss());
}

}  // namespace tax95
