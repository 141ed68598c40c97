/*
 * Reads the casualty properties of one record, figures the gain or loss of each, and arranges the
 * results by page or adds them up by term. ReadCasualtySlots has ReadSlot read every slot, with
 * FigureLines for the amounts, and CasualtiesOnForm then drops the empty ones. The functions for
 * pages and sums work on that shortened list. A page is a view into the list, so the list must
 * outlive it.
 */
#include "calc/casualty.h"

#include <algorithm>

#include "calc/gain_lines.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"

namespace tax95 {
namespace {

constexpr int kLinesPerColumn = 4;
constexpr int kPageTotals = 976;

// Serves as the limit for a short holding period: in a year of 365 days, a property held for
// exactly 365 is still short-term.
int DaysInTaxYear(const Block& block) { return IntOf(block.TaxYear) % 4 == 0 ? 366 : 365; }

CasualtyLines FigureLines(const CasualtyProperty& property, CasualtySection section) {
  const Amount basis = AmountOf(property.basis);
  const Amount insurance = AmountOf(property.insurance);
  // Insurance above the basis is a gain whatever the property was worth before and after, so the
  // values aren't even read.
  if (insurance > basis) return {.is_gain = true, .gain = insurance - basis};

  const Amount value_after = AmountOf(property.value_after);
  Amount decrease = AmountOf(property.value_before) - value_after;
  Amount smaller = MinNonNeg(basis, decrease);
  if (section == CasualtySection::kBusiness) {
    decrease = NonNeg(decrease);
    // With a basis of 10,000, a value of 6,000 before and none after, and insurance of 2,000, the
    // loss is 8,000 here but 4,000 in the personal section, where the smaller decrease counts.
    if (value_after == 0) smaller = basis;  // totally destroyed, or stolen
  }
  return {.decrease_in_value = decrease,
          .smaller_of_basis_and_decrease = smaller,
          .loss = NonNeg(smaller, insurance)};
}

CasualtyProperty ReadSlot(const Block& block, CasualtySection section, int slot) {
  const bool is_business = section == CasualtySection::kBusiness;
  const CasualtyCells& cells = is_business ? kBusinessCasualty : kPersonalCasualty;
  const int first = cells.Acquired(slot);
  const std::string& acquired = block.C(first);
  const std::string& casualty_date = block.C(cells.casualty_date);
  // Without both dates a property counts as held one year or less.
  const bool held_long =
      Present(acquired) && Present(casualty_date) &&
      DaysBetween(Left(acquired, 6), Left(casualty_date, 6)) > DaysInTaxYear(block);
  CasualtyProperty property{
      .description = block.F(cells.first_description + slot),
      .acquired = acquired,
      .casualty_date = casualty_date,
      .basis = block.C(first + 1),
      .insurance = block.C(first + 2),
      .value_before = block.C(first + 3),
      .value_after = block.C(first + 4),
      .income_producing = is_business && First(block.A(kFirstCasualtyPropertyUse + slot)) == 'I',
      .term = held_long ? Term::kLong : Term::kShort};
  // Comes last because the figures are worked out from the texts that have just been stored.
  property.lines = FigureLines(property, section);
  return property;
}

}  // namespace

std::vector<CasualtyProperty> ReadCasualtySlots(const Block& block, CasualtySection section) {
  std::vector<CasualtyProperty> slots;
  for (int slot = 0; slot < kCasualtySlots; ++slot) slots.push_back(ReadSlot(block, section, slot));
  return slots;
}

bool IsPassedOver(const CasualtyProperty& slot, CasualtySection section) {
  if (!IsBlank(slot.description)) return false;
  if (section == CasualtySection::kBusiness) return true;
  return AmountOf(slot.basis) == 0 && AmountOf(slot.insurance) == 0 &&
         AmountOf(slot.value_before) == 0 && AmountOf(slot.value_after) == 0;
}

std::vector<CasualtyProperty> CasualtiesOnForm(const Block& block, CasualtySection section) {
  std::vector<CasualtyProperty> properties = ReadCasualtySlots(block, section);
  std::erase_if(properties,
                [section](const CasualtyProperty& slot) { return IsPassedOver(slot, section); });
  return properties;
}

std::span<const CasualtyProperty> CasualtyPage(std::span<const CasualtyProperty> properties,
                                               int page) {
  const int count = static_cast<int>(properties.size());
  // Of six properties, page 2 starts at index 4 and has two. Page 3 would start at 8, which is
  // brought back to 6 and gives an empty page instead of a range beyond the end.
  const int first = std::clamp((page - 1) * kCasualtyColumns, 0, count);
  return properties.subspan(first, std::min(kCasualtyColumns, count - first));
}

PersonalLossTotals PutPersonalCasualtyPage(AmountArray& amounts,
                                           std::span<const CasualtyProperty> page) {
  // A page with fewer properties than the one before would otherwise still show the columns of the
  // former. The totals need no clearing, as they are put each time.
  ClearRange(amounts, form4684::kFirstPersonalLine, kPageTotals - 1);
  Amount loss;
  int column = form4684::kFirstPersonalLine;
  for (const CasualtyProperty& property : page) {
    const CasualtyLines& lines = property.lines;
    PutLines(
        amounts, column,
        {lines.gain, lines.decrease_in_value, lines.smaller_of_basis_and_decrease, lines.loss});
    loss += lines.loss;
    column += kLinesPerColumn;
  }
  // A loss of 450 bears 100 and leaves 350, while a loss of 60 bears 60 and leaves nothing.
  const Amount floor = MinNonNeg(loss, kCasualtyFloor);
  PutLines(amounts, kPageTotals, {loss, floor, loss - floor});
  return {loss, floor, loss - floor};
}

BusinessCasualtyRow SumBusinessCasualty(std::span<const CasualtyProperty> properties, Term term) {
  BusinessCasualtyRow row;
  for (const CasualtyProperty& property : properties) {
    if (property.term != term) continue;
    // Set even when all the amounts are zero, since AddToList goes by this and not by the amounts
    // to decide whether the casualty takes a row.
    row.has_property = true;
    (property.income_producing ? row.income_property_loss : row.business_loss) +=
        property.lines.loss;
    row.gain += property.lines.gain;
  }
  return row;
}

}  // namespace tax95
