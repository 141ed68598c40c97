/*
 * Turns the limited losses into what the rest of the return needs: rental totals, carryforwards,
 * totals for each type of activity and the minimum-tax adjustments. Each step goes by what posting
 * has left for the activities, so all of them must follow the limitation. The adjustments also
 * compare the minimum-tax results with the regular ones, which must still be in the block.
 */
#include "passive/results.h"

#include "passive/requirement.h"
#include "shared/amounts.h"

namespace tax95::passive {
namespace {

constexpr int kAmtOtherFormsAdjustment = 3820;

// How much of the earlier years' losses this year's result has taken up.
Amount PriorLossUsed(Pass& pass, const Activity& row) {
  if (pass.IsAmt()) {
    if (row.form == form::kScheduleE) return row.amt_allowed;
    return row.current - row.amt_allowed - NonNeg(row.extra_4797);
  }
  // Schedule E keeps the deductible loss, while the other forms keep the result after it. So a
  // current result of 1,000 with 600 left has used 400 of the earlier losses.
  const Amount allowed = pass.AfterLimit(row);
  if (row.form != form::kScheduleE) return row.current - allowed;
  return row.current > 0 ? Abs(allowed) : 0;
}

ByLossForm CarriedForward(Pass& pass, const Activity& row) {
  // Losses already divided by form take precedence over the estimate below.
  if (row.carried_forward) return *row.carried_forward;
  if (!row.passive) return {};
  const Amount used = PriorLossUsed(pass, row);
  // Earlier losses of 1,000 with 400 used leave 600 to carry forward.
  return {used > 0 ? NonNeg(row.prior[kOwnSchedule], used) : 0};
}

void AddRental(Pass& pass, const Activity& row) {
  if (row.disposed_in_full && row.overall <= 0) {
    // The loss is not passive after all, so the sale leaves the totals again.
    const int total = row.sale_total < 0 ? kSaleTotals.losses : kSaleTotals.income;
    if (row.overall < 0) pass.At(total) -= Abs(row.sale_total);
    return;
  }
  const Amount current = row.current;
  // The allowed loss of a rental that was kept may have either sign, depending on the worksheet,
  // so only its size counts.
  const Amount loss = row.disposed_in_full ? pass.AfterLimit(row) : Abs(pass.AfterLimit(row));
  if (current > loss) {
    pass.At(kScheduleETotals.income) += current - loss;
  } else {
    // A result of 300 with a loss of 500 adds 200, since the income has absorbed the rest; a
    // result of -500 with a loss of 500 adds 500.
    pass.At(kScheduleETotals.losses) += current > 0 && current < loss ? loss - current : loss;
  }
}

void AddToTypeTotals(Pass& pass, const Activity& row) {
  if (row.form == form::kScheduleE) return AddRental(pass, row);
  const Amount allowed = pass.AfterLimit(row);
  const bool is_k1_with_gain =
      row.form == form::kK1 && (allowed >= 0 || allowed + row.extra_4797 > 0);
  // Of the activities sold in full, only a K-1 with a gain or a zero result still enters these
  // totals.
  if (row.disposed_in_full && !is_k1_with_gain) return;
  const TypeTotals totals = row.form == form::kScheduleC   ? kScheduleCTotals
                            : row.form == form::kScheduleF ? kScheduleFTotals
                                                           : kScheduleETotals;
  AddToTotals(pass.block.Amounts, totals, allowed);
}

Amount SoldK1Adjustment(const Activity& row, Amount regular) {
  const Amount own = row.current - row.extra_4797 - row.prior[kOwnSchedule];
  const bool both_losses = own < 0 && regular < 0;
  const bool amt_loses_less = both_losses && own > regular && row.prior_total == 0;
  const bool is_reversed = row.amt_allowed < 0 && row.rental_active && !amt_loses_less;
  const Amount adjustment = is_reversed ? regular - own : own - regular;
  // An own result of -300 against a regular -250 differs by -50. Unless the order was reversed
  // above, the sign is turned and 50 is returned.
  return both_losses && own < regular ? -adjustment : adjustment;
}

Amount K1Adjustment(const Pass& pass, const Activity& row, Amount regular) {
  Amount minimum = row.amt_allowed;
  const Amount extra = row.extra_4797;
  if (minimum < extra && regular < 0 && row.prior_total == 0) {
    if (pass.activities.size() == 1) {
      // With one activity, a regular result of -200 and a Form 4797 amount of 200 cancel out, so
      // both taxes count the same and the adjustment is 0.
      if (regular + extra == 0) minimum = regular;
    } else if (minimum < 0 && extra > 0 && row.rental_active) {
      // A minimum of -100 with 40 on Form 4797 becomes -140; against a regular -200 the adjustment
      // is 60.
      minimum -= extra;
    }
  }
  const bool is_reversed = minimum > 0 && regular > minimum && pass.BeforeLimit(row) <= 0;
  return is_reversed ? regular - minimum : minimum - regular;
}

Amount AdjustmentOf(Pass& pass, const Activity& row) {
  const Amount regular = pass.AfterLimit(row);
  // Schedule E amounts are losses of either sign, so sizes are compared: 500 regular and 300
  // minimum give 200.
  if (row.form == form::kScheduleE) return Abs(regular) - Abs(row.amt_allowed);
  if (row.form != form::kK1) return row.amt_allowed - regular;
  return row.disposed_in_full ? SoldK1Adjustment(row, regular) : K1Adjustment(pass, row, regular);
}

}  // namespace

void TotalScheduleE(Pass& pass) {
  const InstanceAmounts& rentals = kScheduleEAmounts;
  Amount losses = pass.totals.royalty_losses;
  // Instances are numbered from 1. The sum is assigned below, not added, so repeating this step
  // does no harm.
  for (int n = 1; n <= rentals.most_instances; ++n) losses += Abs(pass.At(rentals.allowed + n));
  pass.At(kRentalLosses) = losses;
  pass.At(kRentalNet) = pass.At(kRentalIncome) - losses;
}

void CollectCarryforwards(Pass& pass) {
  for (const Activity& row : pass.activities) {
    // A partnership's worksheet has already recorded its unallowed loss, and adding it here would
    // carry it forward twice.
    if (row.disposed_in_full || row.ptp || row.form == kNoSchedule) continue;
    const ByLossForm losses = CarriedForward(pass, row);
    if (losses == ByLossForm{}) continue;
    pass.carryforwards.Add(row.form, row.instance, row.name, row.rental_active, losses);
  }
}

void PostTypeTotals(Pass& pass) {
  for (const Activity& row : pass.activities) {
    if (row.passive && row.form != kNoSchedule) AddToTypeTotals(pass, row);
  }
  // Added once for the whole return, outside the loop, because the K-1 cells it reads are not kept
  // by activity.
  pass.At(kSaleTotals.losses) += GainsBehindCapitalLossLimit(pass.block.Amounts);
}

void AmtAdjustments(Pass& pass) {
  for (const Activity& row : pass.activities) {
    if (!row.passive || row.form == kNoSchedule) continue;
    pass.At(kAmtPassiveAdjustment) += AdjustmentOf(pass, row);
  }
  // With 500 allowed on other forms for the regular tax and 300 for the minimum tax, the
  // difference adds 200. The cell is added to, so it relies on the reset at the start of the
  // chain.
  pass.At(kAmtOtherFormsAdjustment) +=
      pass.At(kAllowedOnOtherForms) - pass.At(kAmtAllowedOnOtherForms) + pass.totals.amt_only_sales;
}

}  // namespace tax95::passive
