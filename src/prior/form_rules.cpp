#include "prior/form_rules.h"

#include <algorithm>

#include "shared/amounts.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

using namespace cell;

// Last year's amounts 3300 to 3399 are four runs, with one amount for each of the first 25 records.
constexpr int kLateAmountsBase = 3299;
constexpr int kLateRunLength = 25;

// An individual's Form 6252.
constexpr FieldCell kDateAcquired = C(1153);
constexpr FieldCell kDateSold = C(1154);
constexpr FieldCell kProfitPercentage = C(1160);
constexpr FieldCell kEarlierPayments = C(1162);

// From the selling price on lie the mortgage, the cost, the depreciation, the expenses, the
// recapture (which individuals do not have there), and last year's and the earlier payments.
struct SaleFields {
  char type;
  FieldCell flag, price, date_sold, percentage;
};
constexpr SaleFields kSaleFields[] = {
    {return_type::kIndividual, A(425), C(1155), kDateSold, kProfitPercentage},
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
  const Amount contract_price = sale.price - sale.mortgage + NonNeg(sale.mortgage, costs);
  StoreIfHeld(fields, percentage,
              AmountText(Amount::FromReal(Divide(gross_profit, contract_price) * 100)));
}

// Empty for zero.
std::string LateAmountText(const RecordInTransfer& record, int run) {
  const Amount amount = record.last.Amt(kLateAmountsBase + run * kLateRunLength + record.number);
  return amount == 0 ? "" : AmountText(amount);
}

// The blank for the sign gives way where it would push a digit out of the field.
void SetSigned(const RecordInTransfer& record, FieldCell cell, const std::string& number) {
  record.Set(cell, Length(number) < ArrayWidth(cell.letter) ? WithSignBlank(number) : number);
}

// An activity that was disposed of takes its assets with it.
bool DropIfDisposedOf(const RecordInTransfer& record, FieldCell answer, std::string_view kinds) {
  if (!IsY(record.last[answer])) return false;
  for (const char kind : kinds) record.dropped_activities.push_back({kind, record.number});
  return true;
}

void PlaceLosses(const RecordInTransfer& record, int form, FieldCell flag) {
  record.losses->Place(record.fields, form, record.number, flag);
}

bool CarryFiduciaryActivity(const RecordInTransfer& record, FieldCell flag, FieldCell value,
                            FieldCell first_target, FieldCell second_target) {
  if (IsY(record.last[flag])) {
    record.Set(first_target, record.last[value]);
    record.Set(second_target, record.last[value]);
    record.Set(flag, "Y");
  }
  return true;
}

}  // namespace

bool CarryBusiness(const RecordInTransfer& record) {
  const std::string kinds{activity::kScheduleC, activity::kScheduleCHome};
  if (DropIfDisposedOf(record, A(795), kinds)) return false;
  PlaceLosses(record, form::kScheduleC, A(803));
  record.Set(A(790), "N");
  if (record.number <= kLateRunLength) {
    SetSigned(record, C(42), LateAmountText(record, 0));
    SetSigned(record, C(46), LateAmountText(record, 1));
  }
  return true;
}

bool CarryRental(const RecordInTransfer& record) {
  if (DropIfDisposedOf(record, A(1006), std::string{activity::kScheduleE})) return false;
  PlaceLosses(record, form::kScheduleE, A(1005));
  if (record.number <= kLateRunLength) {
    const std::string first = LateAmountText(record, 2);
    const std::string second = LateAmountText(record, 3);
    record.Set(C(2532), first);
    record.Set(C(2531), second);
    if (!first.empty() || !second.empty()) record.Set(A(410), "Y");
  }
  return true;
}

bool CarryK1Received(const RecordInTransfer& record) {
  if (IsY(record.last[A(372)])) return false;
  const std::string kind = TrimRight(record.first_field);
  PlaceLosses(record, form::kK1, kind == "S" ? A(581) : kind == "E" ? A(546) : A(568));
  return true;
}

bool CarryFarm(const RecordInTransfer& record) {
  const std::string kinds{activity::kScheduleF, activity::kScheduleFHome};
  if (DropIfDisposedOf(record, A(1020), kinds)) return false;
  PlaceLosses(record, form::kScheduleF, A(1025));
  record.Set(C(2470), IsY(record.last[A(1021)]) ? record.last[C(2469)] : "");
  return true;
}

bool CarryFarmRental(const RecordInTransfer& record) {
  if (DropIfDisposedOf(record, A(375), std::string{activity::kFarmRental})) return false;
  PlaceLosses(record, form::k4835, A(368));
  record.Set(C(967), IsY(record.last[A(364)]) ? record.last[C(966)] : "");
  record.Set(G(88), record.last.Trimmed(G(46) + record.number));
  return true;
}

// The sale's dates and figures stand in the return's own Form 4797 rows, five fields to a row.
bool CarryForm4797Sale(const RecordInTransfer& record) {
  const LastYear& last = record.last;
  if (last.Trimmed(F(121)).empty()) return false;
  const int row = 5 * (record.number - 1);
  if (Present(last[C(2577)])) {
    record.Set(kProfitPercentage, last.Trimmed(C(2577)));
  } else {
    StoreProfitPercentage(record.fields, kProfitPercentage,
                          {.price = last.Value(C(648) + row),
                           .mortgage = last.Value(C(2575)),
                           .basis = NonNeg(last.Value(C(650) + row), last.Value(C(649) + row)),
                           .expenses = last.Value(C(2576))});
  }
  record.Set(kDateAcquired, last.Trimmed(C(646) + row));
  record.Set(kDateSold, last.Trimmed(C(647) + row));
  record.Set(A(96), last[A(94)]);
  if (Present(last[H(119)])) record.Set(A(420), "Y");
  if (IsY(last[A(1042)])) record.Set(A(425), "N");
  record.Set(kEarlierPayments, AmountText(last.Value(C(2578)) + last.Value(C(2579))));
  return true;
}

bool CarryFiduciaryBusiness(const RecordInTransfer& record) {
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
  if (sale == std::end(kSaleFields) || job.CopiesUnchanged(return_type::kIndividual)) return true;
  const auto figure = [&](int offset) { return last.Value(sale->price + offset); };

  record.Set(sale->price + 7, AmountText(figure(6) + figure(7)));
  if (IsY(last[sale->flag])) record.Set(sale->flag, "N");
  if (!last.Trimmed(sale->percentage).empty()) {
    record.Set(sale->percentage, last[sale->percentage]);
  } else if (TrimText(Mid(last[sale->date_sold], 5, 2)) == job.PriorYear()) {
    StoreProfitPercentage(record.fields, sale->percentage,
                          {.price = figure(0),
                           .mortgage = figure(1),
                           .basis = NonNeg(figure(2), figure(3)),
                           .expenses = figure(4) + (job.IsIndividual() ? 0 : figure(5))});
  }
  return true;
}

bool SoldHomeOnInstallments(const LastYear& last) { return last[A(236)] == "I"; }

void FillHomeSale(FormArrays& fields, const LastYear& last) {
  StoreProfitPercentage(fields, kProfitPercentage,
                        {.price = last.Value(C(405)),
                         .mortgage = last.Value(C(2565)),
                         .basis = last.Value(C(407)),
                         .expenses = last.Value(C(406))});
  StoreIfHeld(fields, kDateAcquired, last.Trimmed(C(2564)));
  StoreIfHeld(fields, kDateSold, last.Trimmed(C(403)));
  StoreIfHeld(fields, F(53), Present(last[F(120)]) ? last[F(120)] : "Sale of Home");
  StoreIfHeld(fields, kEarlierPayments, AmountText(last.Value(C(2566))));
  StoreIfHeld(fields, H(68), last.Trimmed(H(117)));
  StoreIfHeld(fields, H(69), last.Trimmed(H(118)));
}

}  // namespace tax95
