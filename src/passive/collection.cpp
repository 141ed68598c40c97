/*
 * Turns the records of the activity forms into rows of the table and, in the regular pass, adds
 * their results to the totals of the return. Collect takes one record through fixed steps: the
 * answers come first, because the later steps test the flags they set, and sale results come
 * before the overall results that include them. CollectPassive branches to the settlement of a
 * publicly traded partnership or of a complete disposition, or to an entry on a worksheet. Income
 * items that belong to no form follow as passive rows.
 */
#include "passive/collection.h"

#include <span>

#include "passive/activity_fields.h"
#include "passive/allocation.h"
#include "passive/ptp_worksheet.h"
#include "platform/number_text.h"
#include "shared/activity_cells.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/form_records.h"

namespace tax95::passive {
namespace {

// Elements of A.
constexpr int kRentalIncomeIsNonpassive = 999;

// Keeps the total of the nonpassive rentals from looking absent when one of them breaks even.
constexpr Amount kBreakEvenMark = 0.0001_amt;

// The fields of any form, as those of a K-1 that has none of the K-1's own entries.
K1Fields FieldsOf(int form, const FormRecords& records) {
  switch (form) {
    case form::kScheduleC:
      return {.common = kScheduleCFields};
    case form::kScheduleE:
      return {.common = kScheduleEFields};
    case form::kScheduleF:
      return {.common = kScheduleFFields};
    case form::k4835:
      return {.common = kForm4835Fields};
  }
  const char kind = First(records.Field(1));
  return kind == 'S' ? kSCorporationFields : kind == 'E' ? kEstateFields : kPartnershipFields;
}

// Makes an activity of the record that is in the field arrays.
class RecordCollector {
 public:
  RecordCollector(Pass& pass, int form, int instance, const K1Fields& fields)
      : pass_(pass), k1_(fields), row_{.form = form, .instance = instance} {}

  void Collect();

 private:
  bool Yes(int answer) const { return IsY(pass_.block.A(answer)); }
  bool Filled(int field) const { return !IsBlank(pass_.block.C(field)); }
  Amount Sum(std::span<const int> fields) const;
  bool IsNonpassive() const;
  std::string Name() const;
  ByLossForm PriorLosses(Tax tax) const;

  // The minimum-tax pass leaves the return's amounts as the regular pass made them.
  void Add(int number, Amount amount) {
    if (!pass_.IsAmt()) pass_.At(number) += amount;
  }
  void Add(TypeTotals totals, Amount result) {
    if (!pass_.IsAmt()) AddToTotals(pass_.block.Amounts, totals, result);
  }

  void SetAsideRoyaltyProperty();
  void ReadAnswers();
  void ReadDisposition();
  void ReadPriorLosses();
  void AddK1Items();
  void AddNonpassiveResult();
  void AddBackNonpassiveRentalLoss();
  Amount NonpassiveRentalResult() const;
  void CollectPassive();
  void SettlePtp();
  void SettleCompleteDisposition();
  void EnterOnWorksheet();

  Pass& pass_;
  const K1Fields k1_;
  const ActivityFields& fields_ = k1_.common;
  CollectionTotals& totals_ = pass_.totals;
  Activity row_;
};

void RecordCollector::Collect() {
  if (Filled(fields_.royalties)) return SetAsideRoyaltyProperty();
  ReadAnswers();
  if (row_.disposed) ReadDisposition();
  AddK1Items();
  if (row_.passive || row_.ptp || row_.disposed_in_full) {
    // The prior losses of the row are still zero at this point, because CollectPassive reads them
    // later; in the other branch they are read first, so that AddNonpassiveResult can deduct them.
    if (row_.ptp || !row_.passive) AddNonpassiveResult();
    CollectPassive();
  } else {
    ReadPriorLosses();
    AddNonpassiveResult();
    if (Yes(fields_.nonpassive_rental)) AddBackNonpassiveRentalLoss();
  }
  pass_.activities.push_back(row_);
}

Amount RecordCollector::Sum(std::span<const int> fields) const {
  Amount sum;
  for (const int field : fields) sum += pass_.Typed(field);
  return sum;
}

// Schedules C and F are passive only when the answer is N, so a blank leaves them nonpassive. The
// other forms are the reverse: passive unless a Y says otherwise.
bool RecordCollector::IsNonpassive() const {
  if (row_.form == form::kScheduleC || row_.form == form::kScheduleF) {
    return !IsN(pass_.block.A(fields_.nonpassive));
  }
  // A K-1 with a rental amount is judged by the answer shared with the other rentals, not by its
  // own.
  const bool is_rental = row_.form != form::kK1 || Filled(k1_.rental_amount);
  return Yes(fields_.nonpassive_rental) ||
         Yes(is_rental ? kRentalsAndK1sNonpassive : fields_.nonpassive);
}

std::string RecordCollector::Name() const {
  const Block& block = pass_.block;
  switch (row_.form) {
    case form::kScheduleC:
      return block.G(business_field::kName);
    case form::kScheduleE:
      return block.G(Present(block.G(rental_field::kName)) ? rental_field::kName
                                                           : rental_field::kSecondName);
    case form::kK1:
      return block.H(k1_.name);
    case form::kScheduleF:
      return block.G(farm_field::kName);
    default:
      return block.G(farm_rental_field::kNames + row_.instance);
  }
}

// The fields lie in sets with one field per form, and the minimum-tax sets follow the regular
// ones. With first 100, 6 forms and 2 sets, the regular losses are in 100 to 111 and the others
// start at 112; fields 100 and 106 both add to the first form.
ByLossForm RecordCollector::PriorLosses(Tax tax) const {
  const auto [first, forms, sets] = fields_.prior;
  const int start = tax == Tax::kRegular ? first : first + forms * sets;
  ByLossForm losses{};
  for (int n = 0; n < forms * sets; ++n) losses[n % forms] += pass_.Typed(start + n);
  return losses;
}

void RecordCollector::SetAsideRoyaltyProperty() {
  const Amount result = pass_.BeforeLimit(row_);
  Add(kModifiedAgi, result);
  totals_.royalty_losses += NonNeg(-result);
}

void RecordCollector::ReadAnswers() {
  row_.ptp = Yes(fields_.ptp) && !Yes(fields_.nonpassive);
  row_.passive = !IsNonpassive();
  row_.extra_4797 = pass_.Typed(k1_.extra_4797);
  row_.passive_interest = pass_.Typed(k1_.passive_interest);
  // Left at the row's default when the field is absent, so that a missing limit is not read as a
  // limit of zero.
  if (Present(pass_.block.C(fields_.loss_limit))) row_.loss_limit = pass_.Typed(fields_.loss_limit);
  row_.disposed = Yes(fields_.disposed);
  row_.disposed_in_full = row_.disposed && Yes(fields_.disposed_in_full);
}

void RecordCollector::ReadDisposition() {
  int field = fields_.first_sale_result;
  for (const LossForm form : kSaleForms) {
    row_.sale[form] = pass_.Typed(field++);
    row_.sale_total += row_.sale[form];
  }
  if (pass_.IsAmt()) {
    // The loop has moved field just past the last sale form, which is where the amount for the
    // minimum tax alone is kept.
    row_.amt_only_sale = pass_.Typed(field);
    row_.sale_total += row_.amt_only_sale;
    totals_.amt_only_sales += row_.amt_only_sale;
  }
  if (row_.passive && !row_.ptp) Add(kSaleTotals, row_.sale_total);
  // A partial sale comes out of modified adjusted gross income here; SettleCompleteDisposition
  // takes out the result of a full one.
  if (!row_.disposed_in_full) Add(kModifiedAgi, -row_.sale_total);
}

void RecordCollector::ReadPriorLosses() {
  row_.prior = PriorLosses(pass_.tax);
  // Read in both passes, so the difference below is zero in the minimum-tax pass. In the regular
  // pass a Form 4797 loss of 500 against 300 for the minimum tax adds 200.
  const ByLossForm for_amt = PriorLosses(Tax::kMinimum);
  for (const LossForm form : kLossForms) {
    row_.prior_total += row_.prior[form];
    if (form != kOwnSchedule) row_.prior_over_amt += row_.prior[form] - for_amt[form];
  }
}

void RecordCollector::AddK1Items() {
  const Amount expense = pass_.Typed(k1_.agi_expense);
  Add(kModifiedAgi, Sum(k1_.agi_income) - expense);
  Add(kScheduleETotals.losses, -expense);
  Add(kK1CapitalGains, Sum(k1_.capital_gains));
}

void RecordCollector::AddNonpassiveResult() {
  const Amount own_prior = row_.prior[kOwnSchedule];
  // A complete disposition is left for SettleCompleteDisposition to enter in income; entering it
  // here too would count it twice.
  if (!row_.disposed_in_full) {
    const Amount result = pass_.BeforeLimit(row_);
    if (!row_.ptp || result > 0) {
      Add(kModifiedAgi, result - pass_.Typed(k1_.nonpassive_agi_expense));
    }
    Add(kModifiedAgi, -own_prior - row_.prior[kPassiveInterest]);
  }
  if (Yes(fields_.nonpassive_rental)) {
    const Amount net = NonpassiveRentalResult() - own_prior;
    Add(kNonpassiveRentals, net == 0 ? kBreakEvenMark : net);
  }
}

// Modified adjusted gross income leaves out the loss of a rental that is not passive.
void RecordCollector::AddBackNonpassiveRentalLoss() {
  if (pass_.IsAmt()) return;
  const Amount on_other_forms = row_.sale_total + row_.extra_4797;
  // A rental loss of 8,000 with a sale gain of 3,000 gives -5,000: income rises by 5,000, the
  // Schedule E losses by 8,000 and the sale income by 3,000. An overall result of zero or more
  // changes no total.
  row_.overall = NonpassiveRentalResult() + on_other_forms;
  if (row_.overall >= 0) return;
  Add(kModifiedAgi, -row_.overall);
  Add(kScheduleETotals, NonpassiveRentalResult());
  Add(kSaleTotals, on_other_forms);
}

Amount RecordCollector::NonpassiveRentalResult() const {
  return row_.form == form::k4835 ? 0 : pass_.BeforeLimit(row_);
}

// Publicly traded partnerships and complete dispositions come this way too, passive or not.
void RecordCollector::CollectPassive() {
  // Counted before the outcome is known. SettlePtp takes the count back, and so does a nonpassive
  // complete disposition without a gain.
  ++totals_.passive_count;
  row_.rental_active =
      Yes(fields_.active_participation) && !LivedWithSpouseFilingSeparately(pass_.block);
  if (row_.passive) {
    Add(kModifiedAgi, -row_.extra_4797);
    Add(kK1Extra4797, row_.extra_4797);
    if (row_.extra_4797 < 0 || !row_.ptp) Add(kSaleTotals, row_.extra_4797);
  }
  row_.name = FitTo(Name(), kActivityNameWidth);
  row_.current = pass_.BeforeLimit(row_);
  if (row_.form == form::kScheduleE && row_.current > 0 && Yes(kRentalIncomeIsNonpassive)) {
    row_.passive = false;
    return Add(kModifiedAgi, row_.current);
  }
  ReadPriorLosses();
  totals_.prior_unallowed += row_.prior_total;
  if (row_.ptp && !row_.disposed_in_full) return SettlePtp();

  if (pass_.IsAmt()) {
    row_.current += Sum(k1_.amt_additions) - pass_.Typed(k1_.amt_subtraction) + row_.extra_4797;
  }
  row_.overall = row_.current - row_.prior_total - row_.passive_interest + row_.sale_total;
  // A complete disposition leaves before the regular pass adds the Form 4797 amount to the overall
  // result, because OverallOnSale adds it there. Adding it first would count it twice in that
  // test.
  if (row_.disposed_in_full) return SettleCompleteDisposition();
  if (!pass_.IsAmt()) row_.overall += row_.extra_4797;
  totals_.net_passive += row_.overall;
  EnterOnWorksheet();
}

// A publicly traded partnership's losses meet its own income only, and stay off Form 8582.
void RecordCollector::SettlePtp() {
  if (pass_.IsAmt()) {
    pass_.At(kAmtPassiveAdjustment) +=
        NonNeg(row_.current, pass_.At(kK1Nonpassive + row_.instance));
  } else {
    PtpWorksheet(pass_, row_);
  }
  row_.passive = false;
  --totals_.passive_count;
}

// Selling the entire interest frees all its losses. An overall gain goes to Form 8582, where it
// meets the losses of other activities, but only if it is passive income.
void RecordCollector::SettleCompleteDisposition() {
  const Amount net = pass_.OverallOnSale(row_);
  const bool is_passive = row_.passive && !row_.ptp;
  // The overall result includes the sale, so taking the sale out leaves the rest: an overall loss
  // of 4,000 after a sale gain of 1,000 lowers income by 5,000. For a passive net gain just the
  // sale is taken out.
  Add(kModifiedAgi, (net > 0 && is_passive ? 0 : row_.overall) - row_.sale_total);
  Amount& gains = is_passive ? totals_.net_passive : totals_.nonpassive_gains;
  if (net >= 0) gains += row_.overall + row_.extra_4797;
  if (row_.rental_active) ++totals_.rental_active_count;

  const bool has_gain = (row_.overall > 0 || net > 0) && !row_.ptp;
  row_.passive = is_passive;
  row_.loss_allowed_in_full = !has_gain;
  AllowActivityInFull(pass_, row_);
  if (!has_gain) {
    if (!row_.passive) --totals_.passive_count;
    return;
  }
  if (pass_.IsAmt() && row_.form == form::kScheduleE && row_.current > row_.prior[kOwnSchedule]) {
    row_.loss_allowed_in_full = true;
  }
  (net > 0 && row_.rental_active ? pass_.has_worksheet1 : pass_.has_worksheet2) = true;
}

// Active rentals go to Worksheet 1 and other activities to Worksheet 2. Only the active rentals
// get a net_for_allowance, from which SkipWorksheet3 takes the loss. In the regular pass, rentals
// of -3,000 and 2,000 leave rental_active_net at -1,000 but rental_losses at -3,000.
void RecordCollector::EnterOnWorksheet() {
  (row_.rental_active ? pass_.has_worksheet1 : pass_.has_worksheet2) = true;
  if (!row_.rental_active) return;
  ++totals_.rental_active_count;
  row_.net_for_allowance = row_.overall;
  totals_.rental_active_net += row_.overall - pass_.Included4797(row_);
  totals_.rental_losses += MinAmt(row_.overall, 0);
}

void CollectForm(Pass& pass, int form) {
  const Schedule& schedule = ScheduleOf(form);
  FormRecords records(pass.ctx, form);
  if (records.count() > schedule.most_instances) {
    Fail(kSubscriptOutOfRange, "more than " + IntText(schedule.most_instances) + " copies of " +
                                   std::string(schedule.name));
  }
  for (const int instance : records) {
    RecordCollector(pass, form, instance, FieldsOf(form, records)).Collect();
  }
}

void CollectIncomeItems(Pass& pass) {
  for (int item = 0; item < kIncomeItems; ++item) {
    const Amount income = pass.Typed(IncomeItemAmount(item));
    if (!IsY(pass.block.A(IncomeItemIsPassive(item))) || income <= 0) continue;
    pass.activities.push_back(
        {.name = FitTo(pass.block.G(IncomeItemName(item)), kActivityNameWidth),
         .passive = true,
         .current = income,
         .overall = income});
    pass.totals.net_passive += income;
    pass.has_worksheet2 = true;
  }
}

}  // namespace

void CollectActivities(Pass& pass) {
  // The loop needs the form numbers to run without a gap from Schedule C to Form 4835. Their order
  // also matters, since without Form 8582 losses are set against passive income in the order of
  // the table.
  for (int form = form::kScheduleC; form <= form::k4835; ++form) CollectForm(pass, form);
  CollectIncomeItems(pass);
}

}  // namespace tax95::passive
