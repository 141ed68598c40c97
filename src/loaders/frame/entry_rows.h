// Lists whose entries each take a row of fields.
#pragma once

#include "loaders/frame/page.h"
#include "loaders/statements/gain_rows.h"
#include "loaders/statements/statement.h"

namespace tax95 {

// The description in `field` and the amount in the next one; a typed amount stays as stored.
void PutEntryPair(Page& page, int field, const Entry& entry);

// The fields of a row of capital gains: description, date acquired, date sold, sales price, cost,
// loss and gain.
constexpr int kFieldsInGainRow = 7;
constexpr int kLossColumn = 5, kGainColumn = 6;

// PutGainRow leaves the loss column alone; PutGainOrLossRow shows 0 in the column not used.
void PutGainRow(Page& page, int first, const GainRow& row);
void PutGainOrLossRow(Page& page, int first, const GainRow& row);

}  // namespace tax95
