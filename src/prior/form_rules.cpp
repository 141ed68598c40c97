/*
 * Applies the rules that go beyond plain copying when a form's record moves into the new year:
 * unallowed losses, amounts put off from last year, questions to be answered afresh and the
 * figures of installment sales. Each Carry function reads last year's fields from the record, sets
 * this year's, and gives false if the record is not to be carried. Schedules C, E and F, Form 4835
 * and the K-1 go through CarryActivity first, and its refusal ends the rule before anything is
 * set. The installment rules share StoreProfitPercentage, which works from figures that each form
 * gathers from its own cells.
 */
#include "prior/form_rules.h"

#include <algorithm>
#include <initializer_list>

#include "calc/installment_cells.h"
#include "shared/activity_cells.h"
#include "shared/amounts.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

using namespace cell;
namespace general = installment::general;

// What an activity form is asked at the turn of the year.
struct ActivityCells {
  int form;
  FieldCell disposed_in_full;
  FieldCell has_prior_losses;
};
constexpr ActivityCells kBusiness{form::kScheduleC, A(business_field::kDisposedFully), A(803)};
constexpr ActivityCells kRental{form::kScheduleE, A(rental_field::kDisposedFully), A(1005)};
constexpr ActivityCells kFarm{form::kScheduleF, A(farm_field::kDisposedFully), A(1025)};
constexpr ActivityCells kFarmRental{form::k4835, A(farm_rental_field::kDisposedFully), A(368)};
constexpr ActivityCells kPartnershipK1{form::kK1, A(372), A(568)};
constexpr ActivityCells kSCorporationK1{form::kK1, A(372), A(581)};
constexpr ActivityCells kEstateK1{form::kK1, A(372), A(546)};

// Record 1 has its name in G(47), record 2 in G(48).
constexpr FieldCell kFarmRentalNames = G(46);  // add the record's number

// Crop insurance that a farmer chose to defer is this year's income.
struct CropInsuranceCells {
  FieldCell defers, proceeds, deferred_from_last_year;
};
constexpr CropInsuranceCells kFarmInsurance{A(farm_field::kDefersCropInsurance),
                                            C(farm_field::kCropInsurance),
                                            C(farm_field::kDeferredInsurance)};
constexpr CropInsuranceCells kFarmRentalInsurance{A(farm_rental_field::kDefersCropInsurance),
                                                  C(farm_rental_field::kCropInsurance),
                                                  C(farm_rental_field::kDeferredInsurance)};

// The expenses and the depreciation of a home that last year's income did not allow. Last year's
// amounts hold them for the first 25 records: add the record's number.
struct HomeCarryover {
  int amounts;
  FieldCell field;
};
constexpr int kRecordsWithCarryovers = 25;
// The blocks of 25 adjoin: the first runs from 3300 for record 1 to 3324 for record 25, and the
// next begins at 3325. Record 26 would read another record's amount, so callers must stop at
// kRecordsWithCarryovers.
constexpr HomeCarryover kHomeOfficeCarryovers[] = {{3299, C(42)}, {3324, C(46)}};
constexpr HomeCarryover kVacationHomeCarryovers[] = {{3349, C(rental_field::kCarriedDepreciation)},
                                                     {3374, C(rental_field::kCarriedExpenses)}};
constexpr FieldCell kHasVacationHomeCarryover = A(410);

// The property rows of Form 4797.
constexpr int kFieldsInSaleRow = 5;
// These are the cells of the first row. The second row lies five further on, with its date
// acquired in C(651) and its cost in C(655).
constexpr FieldCell kRowAcquired = C(646), kRowSold = C(647), kRowPrice = C(648);
constexpr FieldCell kRowDepreciation = C(649), kRowCost = C(650);

// An individual's Form 6252.
constexpr FieldCell kProfitPercentage = C(general::kCells.profit_percent);
constexpr FieldCell kEarlierPayments = C(general::kCells.earlier_payments);

// Form 6252's figures follow one another. Individuals do not have the recapture there.
enum SaleFigure {
  kPrice,
  kMortgage,
  kCost,
  kDepreciation,
  kExpenses,
  kRecapture,
  kPaidInYear,
  kPaidEarlier
};
struct SaleFields {
  char type;
  FieldCell resold, figures, date_sold, percentage;
};
// Found by return type. A type without a row here has no installment rule, and
// CarryInstallmentSale leaves its record as it is.
constexpr SaleFields kSaleFields[] = {
    {return_type::kIndividual, A(general::kCells.resold), C(general::kPrice), C(general::kSold),
     kProfitPercentage},
    {return_type::kCorporation, A(97), D(362), C(178), C(179)},
    {return_type::kSCorporation, A(88), D(353), C(128), C(129)},
    {return_type::kPartnership, A(99), D(416), C(154), C(155)},
    {return_type::kFiduciary, A(219), D(1139), C(77), C(78)},
};

struct Sale {
  Amount price, mortgage, basis, expenses;
};

// Form 6252, Part I and line 19. A sale without a profit leaves the field alone.
void StoreProfitPercentage(FormArrays& fields, FieldCell percentage, const Sale& sale) {
  const Amount costs = sale.basis + sale.expenses;
  const Amount gross_profit = sale.price - costs;
  if (gross_profit <= 0) return;
  // The contract price is the price less the mortgage, plus the part of the mortgage above the
  // costs. A price of 100,000, mortgage of 20,000 and costs of 60,000 give 40,000 / 80,000, or 50
  // percent. With a mortgage of 70,000 it is 30,000 + 10,000, the same as the profit, so 100
  // percent. As the profit is above zero here, the divisor is too, and it is not below the profit
  // unless the mortgage exceeds the price by more than that addition makes good.
  const Amount contract_price = sale.price - sale.mortgage + NonNeg(sale.mortgage, costs);
  StoreIfHeld(fields, percentage,
              AmountText(Amount::FromReal(Divide(gross_profit, contract_price) * 100)));
}

// Empty for zero.
std::string CarryoverText(const RecordInTransfer& record, const HomeCarryover& carryover) {
  const Amount amount = record.last.Amt(carryover.amounts + record.number);
  return amount == 0 ? "" : AmountText(amount);
}

// The blank for the sign gives way where it would push a digit out of the field, since a cut
// figure would carry a wrong amount into this year's Schedule C.
void SetSigned(const RecordInTransfer& record, FieldCell cell, const std::string& number) {
  record.Set(cell, Length(number) < ArrayWidth(cell.letter) ? WithSignBlank(number) : number);
}

// An activity that was disposed of is not carried, and takes its assets of these kinds with it.
// Any other receives its unallowed passive losses.
bool CarryActivity(const RecordInTransfer& record, const ActivityCells& cells,
                   std::initializer_list<char> asset_kinds) {
  if (IsY(record.last[cells.disposed_in_full])) {
    // Kind and record number together name the activity whose assets are to be dropped. The K-1
    // rule gives no kinds and so adds nothing.
    for (const char kind : asset_kinds) record.dropped_activities.push_back({kind, record.number});
    return false;
  }
  record.losses->Place(record.fields, cells.form, record.number, cells.has_prior_losses);
  return true;
}

void CarryCropInsurance(const RecordInTransfer& record, const CropInsuranceCells& cells) {
  const LastYear& last = record.last;
  // Without a deferral the field is set to blank, so it cannot keep an amount that does not belong
  // to this year.
  record.Set(cells.deferred_from_last_year, IsY(last[cells.defers]) ? last[cells.proceeds] : "");
}

bool CarryFiduciaryActivity(const RecordInTransfer& record, FieldCell flag, FieldCell value,
                            FieldCell first_target, FieldCell second_target) {
  // With the flag set, one amount of last year goes to two fields of this year and the flag stays
  // "Y". Without it nothing is set, but the record is carried all the same.
  if (IsY(record.last[flag])) {
    record.Set(first_target, record.last[value]);
    record.Set(second_target, record.last[value]);
    record.Set(flag, "Y");
  }
  return true;
}

}  // namespace

bool CarryBusiness(const RecordInTransfer& record) {
  if (!CarryActivity(record, kBusiness, {activity::kScheduleC, activity::kScheduleCHome})) {
    return false;
  }
  // An activity that is carried over existed last year, so it cannot have started in this one.
  record.Set(A(business_field::kStartedThisYear), "N");
  if (record.number > kRecordsWithCarryovers) return true;
  for (const HomeCarryover& carryover : kHomeOfficeCarryovers) {
    // A zero amount gives an empty text, which clears the field instead of leaving an old figure
    // in it.
    SetSigned(record, carryover.field, CarryoverText(record, carryover));
  }
  return true;
}

bool CarryRental(const RecordInTransfer& record) {
  if (!CarryActivity(record, kRental, {activity::kScheduleE})) return false;
  // Records past the 25th have no stored carryover and are carried without one.
  if (record.number > kRecordsWithCarryovers) return true;
  for (const HomeCarryover& carryover : kVacationHomeCarryovers) {
    const std::string text = CarryoverText(record, carryover);
    record.Set(carryover.field, text);
    // The answer is set to "Y" if either of the two amounts is there, and is left alone if both
    // are zero.
    if (!text.empty()) record.Set(kHasVacationHomeCarryover, "Y");
  }
  return true;
}

bool CarryK1Received(const RecordInTransfer& record) {
  // The kind in the first field decides where the question about prior losses stands. Anything but
  // "S" or "E" is taken as a partnership.
  const std::string kind = TrimRight(record.first_field);
  return CarryActivity(record,
                       kind == "S"   ? kSCorporationK1
                       : kind == "E" ? kEstateK1
                                     : kPartnershipK1,
                       {});
}

bool CarryFarm(const RecordInTransfer& record) {
  // The crop insurance is looked at only for a farm that is still held.
  if (!CarryActivity(record, kFarm, {activity::kScheduleF, activity::kScheduleFHome})) return false;
  CarryCropInsurance(record, kFarmInsurance);
  return true;
}

bool CarryFarmRental(const RecordInTransfer& record) {
  if (!CarryActivity(record, kFarmRental, {activity::kFarmRental})) return false;
  CarryCropInsurance(record, kFarmRentalInsurance);
  // The name is not in the record's own fields but in a list with one cell for each record, so it
  // is fetched by number.
  record.Set(G(88), record.last.Trimmed(kFarmRentalNames + record.number));
  return true;
}

// The sale's dates and figures stand in the return's own Form 4797 row.
bool CarryForm4797Sale(const RecordInTransfer& record) {
  namespace business = installment::business;
  const installment::SaleCells& sale = business::kCells;
  const LastYear& last = record.last;
  // A blank description means that there is no sale to carry for this record.
  if (last.Trimmed(F(121)).empty()) return false;
  // Record 1 has offset 0 and record 3 has 10, so its price is read from C(658).
  const int row = kFieldsInSaleRow * (record.number - 1);
  // A percentage already on last year's return is kept, as it holds for the life of the sale. It
  // is worked out from the figures only if there is none.
  if (Present(last[C(sale.profit_percent)])) {
    record.Set(kProfitPercentage, last.Trimmed(C(sale.profit_percent)));
  } else {
    StoreProfitPercentage(
        record.fields, kProfitPercentage,
        {.price = last.Value(kRowPrice + row),
         .mortgage = last.Value(C(sale.mortgages)),
         .basis = NonNeg(last.Value(kRowCost + row), last.Value(kRowDepreciation + row)),
         .expenses = last.Value(C(sale.expenses))});
  }
  record.Set(C(general::kAcquired), last.Trimmed(kRowAcquired + row));
  record.Set(C(general::kSold), last.Trimmed(kRowSold + row));
  record.Set(A(general::kDefersProfit), last[A(business::kDefersProfit)]);
  if (Present(last[H(business::kRelatedParty)])) record.Set(A(general::kToRelatedParty), "Y");
  // A resale reported last year is not one of this year, so a "Y" becomes "N". Any other answer is
  // left alone.
  if (IsY(last[A(sale.resold)])) record.Set(A(general::kCells.resold), "N");
  // What was paid last year now counts as earlier: 10,000 in the year and 15,000 before it become
  // 25,000.
  record.Set(kEarlierPayments,
             AmountText(last.Value(C(sale.payments)) + last.Value(C(sale.earlier_payments))));
  return true;
}

bool CarryFiduciaryBusiness(const RecordInTransfer& record) {
  // Only the answer "O" has a further text in E(5) to bring along.
  if (record.last[A(154)] == "O") record.Set(E(5), record.last[E(5)]);
  return CarryFiduciaryActivity(record, A(162), D(1259), C(93), C(98));
}

bool CarryFiduciaryRental(const RecordInTransfer& record) {
  return CarryFiduciaryActivity(record, A(183), D(1280), C(171), C(181));
}

bool CarryFiduciaryFarm(const RecordInTransfer& record) {
  return CarryFiduciaryActivity(record, A(196), D(1036), C(196), C(201));
}

bool CarryInstallmentSale(const RecordInTransfer& record) {
  const ClientJob& job = record.job;
  const LastYear& last = record.last;
  const auto* const sale = std::ranges::find(kSaleFields, job.type(), &SaleFields::type);
  // The search may find no row, so this test must come before `sale` is used.
  if (sale == std::end(kSaleFields) || job.CopiesUnchanged(return_type::kIndividual)) return true;
  const auto figure = [&](SaleFigure which) { return last.Value(sale->figures + which); };

  // The new total goes into the kPaidEarlier cell only. It is made from last year's values, so
  // setting it does not change what is read later.
  record.Set(sale->figures + kPaidEarlier, AmountText(figure(kPaidInYear) + figure(kPaidEarlier)));
  if (IsY(last[sale->resold])) record.Set(sale->resold, "N");
  // Last year's percentage is taken over if there is one. Otherwise it is worked out only for a
  // sale made last year; an older sale without a percentage is left for the preparer to fill in.
  if (!last.Trimmed(sale->percentage).empty()) {
    record.Set(sale->percentage, last[sale->percentage]);
  } else if (job.IsInLastYear(last[sale->date_sold])) {
    StoreProfitPercentage(
        record.fields, sale->percentage,
        {.price = figure(kPrice),
         .mortgage = figure(kMortgage),
         .basis = NonNeg(figure(kCost), figure(kDepreciation)),
         .expenses = figure(kExpenses) + (job.IsIndividual() ? 0 : figure(kRecapture))});
  }
  return true;
}

bool SoldHomeOnInstallments(const LastYear& last) {
  // The code "I" in this field marks a home sale that goes on as an installment sale.
  return last[A(form2119::kGainDestination)] == "I";
}

// Builds a Form 6252 from last year's home sale by writing straight into the form arrays, with no
// record to copy from. The basis is used as it stands, without taking off depreciation.
void FillHomeSale(FormArrays& fields, const LastYear& last) {
  namespace home = installment::home;
  constexpr FieldCell kHomeDescription = F(120);
  StoreProfitPercentage(fields, kProfitPercentage,
                        {.price = last.Value(C(form2119::kSellingPrice)),
                         .mortgage = last.Value(C(home::kCells.mortgages)),
                         .basis = last.Value(C(form2119::kBasis)),
                         .expenses = last.Value(C(home::kCells.expenses))});
  StoreIfHeld(fields, C(general::kAcquired), last.Trimmed(C(home::kAcquired)));
  StoreIfHeld(fields, C(general::kSold), last.Trimmed(C(home::kSold)));
  StoreIfHeld(fields, F(general::kDescription),
              Present(last[kHomeDescription]) ? last[kHomeDescription] : "Sale of Home");
  // Only one payments cell is read for a home sale, so there is no earlier total to add.
  StoreIfHeld(fields, kEarlierPayments, AmountText(last.Value(C(home::kCells.payments))));
  // The related party's text takes two cells in a row, which are copied one by one.
  for (const int line : {0, 1}) {
    StoreIfHeld(fields, H(general::kRelatedParty + line),
                last.Trimmed(H(home::kRelatedParty + line)));
  }
}

}  // namespace tax95
