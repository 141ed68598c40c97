/*
 * Turns K-1 records into the columns of Schedule E, Parts II and III, and sums their housing
 * credits. The kind letter selects a table of cell numbers, through which the field arrays are
 * read, so the record must be loaded before ReadK1Share or HousingCreditOf is called.
 * CountK1Shares walks the records itself.
 */
#include "loaders/statements/k1_shares.h"

#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/passive_lines.h"

namespace tax95 {
namespace {

struct K1Cells {
  char kind;
  int name;             // in H
  int ein;              // in D
  int not_at_risk;      // in C; an estate has none
  int nonpassive[2];    // in A
  int housing_credits;  // in C, the first of four
};
constexpr K1Cells kPartnership{kPartnershipKind, 104, 258, 1554, {559, 301}, 620};
constexpr K1Cells kSCorporation{kSCorporationKind, 105, 259, 2538, {573, 295}, 610};
constexpr K1Cells kEstate{kEstateKind, 93, 257, 0, {539, 186}, 630};
constexpr int kHousingCredits = 4;

constexpr int kPartnershipType = 567;  // in A
constexpr char kForeignPartnership = '2';

// A letter other than E or P falls through to the S corporation's cells.
const K1Cells& CellsOf(char kind) {
  if (kind == kEstateKind) return kEstate;
  return kind == kPartnershipKind ? kPartnership : kSCorporation;
}

// A single yes among the three answers makes the whole result nonpassive. The sign picks the
// column: a passive -500 becomes a passive_loss of 500.
K1Columns ResultColumns(const Block& ret, const K1Cells& cells, Amount result) {
  K1Columns columns;
  if (IsY(ret.A(cells.nonpassive[0])) || IsY(ret.A(cells.nonpassive[1])) ||
      IsY(ret.A(passive::kRentalsAndK1sNonpassive))) {
    columns.AddNonpassive(result);
  } else {
    (result < 0 ? columns.passive_loss : columns.passive_income) = Abs(result);
  }
  return columns;
}

}  // namespace

K1Share ReadK1Share(const Block& ret, char kind, int number) {
  const K1Cells& cells = CellsOf(kind);
  const K1Columns result =
      ResultColumns(ret, cells, ret.Amounts(passive::kK1Amounts.allowed + number));
  K1Share share{
      .kind = cells.kind,
      .name = ret.H(cells.name),
      .ein = InDash(ret.D(cells.ein), 'E'),
      .foreign = kind == kPartnershipKind && First(ret.A(kPartnershipType)) == kForeignPartnership,
      .all_at_risk = kind == kEstateKind || !Present(ret.C(cells.not_at_risk)),
      .result = result,
      .all = result};
  share.all.section_179 = ret.Amounts(passive::kK1Section179 + number);
  // Income and loss are not netted: a nonpassive result of 300 and a further -100 leave 300 as
  // income and 100 as loss.
  share.all.AddNonpassive(ret.Amounts(passive::kK1Nonpassive + number));
  return share;
}

K1Counts CountK1Shares(Context& ctx) {
  WalkOptions kinds_only = kFormScan;
  kinds_only.to_arrays = false;
  FormRecords records(ctx, form::kK1, kinds_only);
  K1Counts counts;
  for ([[maybe_unused]] const int number : records) {
    ++(K1KindOf(records) == kEstateKind ? counts.estates : counts.businesses);
  }
  return counts;
}

std::optional<Entry> HousingCreditOf(const Block& ret, char kind) {
  const K1Cells& cells = CellsOf(kind);
  const int first = cells.housing_credits, last = first + kHousingCredits - 1;
  // Comparing the kinds keeps an unknown letter from passing for an S corporation.
  if (cells.kind != kind || CountFilled(ret.C, first, last) == 0) return std::nullopt;
  return Entry{InDash(ret.D(cells.ein), 'E'), SumFieldAmounts(ret.C, first, last)};
}

}  // namespace tax95
