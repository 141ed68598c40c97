// The lines of Form 8824 for the exchange that is in the field arrays. Nothing here adds to a
// total.
#pragma once

#include <optional>

#include "shared/block.h"

namespace tax95 {

// The fields of a record of form::k8824.
namespace exchange_field {
// In A.
constexpr int kYearOfExchange = 268;  // "C" this year, "P" an earlier one
constexpr int kWithRelatedParty = 461;
constexpr int kFilerDisposed = 465;
constexpr int kRelatedPartyDisposed = 462;
constexpr int kException = 463;
constexpr int kHasConflictSale = 480;

// In C.
constexpr int kDivestedBasis = 1309, kReplacementCost = 1310;
}  // namespace exchange_field

// Lines of Part III, in Amounts.
namespace form8824 {
constexpr int kGainAfterRecapture = 1564;
constexpr int kBasisReceived = 1567;
}  // namespace form8824

// Whether either party has since disposed of the property received.
bool HasDisposition(const FormArrays& fields);

// Whether the form ends with Part II: a related-party exchange that has nothing to report this
// year.
bool EndsAtRelatedPartyTest(const FormArrays& fields);

// Part III.
struct ExchangeLines {
  Amount other_property_gain, received, realized_gain, gain_in_cash;
  Amount recapture;
  Amount gain_after_recapture, recognized_gain, deferred_gain, basis_received;
};
ExchangeLines FigureExchange(const FormArrays& fields);

// Part IV, a conflict-of-interest sale. There is none unless it is asked for and the replacement
// cost at least the basis of what was sold.
struct ConflictSaleLines {
  Amount realized_gain, not_reinvested;
  Amount recapture;
  Amount gain_after_recapture, recognized_gain, deferred_gain, replacement_basis;
};
std::optional<ConflictSaleLines> FigureConflictSale(const FormArrays& fields);

// The form's own cells, Amounts 1560 to 1571, 3500 and 3501.
void ClearExchangeLines(AmountArray& amounts);
void PutExchangeLines(AmountArray& amounts, const ExchangeLines& lines);
void PutConflictSaleLines(AmountArray& amounts, const ConflictSaleLines& lines);

}  // namespace tax95
