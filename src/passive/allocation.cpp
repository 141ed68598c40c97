#include "passive/allocation.h"

#include "passive/posting.h"
#include "shared/amounts.h"

namespace tax95::passive {
namespace {

void PostPriorByForm(Pass& pass, const Activity& row) {
  for (const LossForm form : kSaleForms) {
    if (!pass.IsAmt()) pass.At(SaleCellsOf(form).prior_loss) += row.prior[form];
    pass.AllowedOnOtherForms() += row.prior[form];
  }
}

// What is left for the activity's own schedule when all its losses are allowed.
Amount OwnScheduleResult(const Activity& row) {
  return row.overall - row.sale_total + row.PriorOnOtherForms();
}

void AllowSoldPtp(Pass& pass, const Activity& row) {
  Amount& nonpassive = pass.At(kK1Nonpassive + row.instance);
  const Amount section179 = pass.At(kK1Section179 + row.instance);
  if (row.overall > 0) {
    nonpassive = OwnScheduleResult(row) - section179;
    return;
  }
  nonpassive = row.current - row.prior[kOwnSchedule] + section179;
  if (pass.AfterLimit(row) <= 0) return;
  nonpassive =
      row.extra_4797 > 0 ? NonNeg(nonpassive, row.extra_4797) : nonpassive + row.extra_4797;
}

// Schedule E keeps the deductible loss, not the net result.
Amount SoldRentalLoss(const Pass& pass, const Activity& row) {
  const Amount prior = row.prior[kOwnSchedule];
  if (row.current > 0) return prior;
  return pass.IsAmt() ? prior - row.current : row.current - prior;
}

// The minimum-tax pass has a K-1's adjustments in the row, and not in the return's amounts.
Amount CurrentOf(const Pass& pass, const Activity& row) {
  return pass.IsAmt() && row.form == form::kK1 ? row.current : pass.BeforeLimit(row);
}

Amount WithinLossLimit(const Activity& row, Amount result) {
  return row.loss_limit ? MaxAmt(result, -*row.loss_limit) : result;
}

bool HasLoss(const Activity& row, Amount current) {
  return current < 0 || current < row.prior_total;
}

// A rental's deductible loss before any limit. Its readers take the absolute value.
Amount RentalLoss(const Activity& row, Amount current) {
  const Amount prior = row.prior[kOwnSchedule];
  if (!HasLoss(row, current)) return -prior;
  if (current < 0 && row.prior_total == 0) return current;
  if (current > 0 && row.prior_total != 0) return prior;
  return current - prior;
}

// A part of the activity was sold at a gain that outweighs this year's loss.
bool PartialSaleCoversLoss(const Activity& row) {
  return row.disposed && !row.disposed_in_full && row.current < 0 &&
         row.current + row.sale_total > 0;
}

void PrepareRental(Pass& pass, Activity& row) {
  const Amount current = pass.BeforeLimit(row);
  if (pass.IsAmt()) {
    const Amount net = current - row.prior_total;
    if (net > 0 && net == Abs(current) && pass.AfterLimit(row) == 0 && !row.disposed_in_full) {
      row.amt_allowed = current;
    }
  } else if (!row.passive) {
    pass.Allowed(row) = RentalLoss(row, current);
  } else if (row.rental_active && PartialSaleCoversLoss(row)) {
    pass.Allowed(row) = current;
  }
}

void PrepareForWorksheets(Pass& pass, Activity& row) {
  if (row.form == form::kScheduleE) return PrepareRental(pass, row);
  if (row.disposed_in_full || row.ptp) return;
  const Amount current = CurrentOf(pass, row);
  const Amount net = current - row.prior[kOwnSchedule];
  if (row.form != form::kK1) {
    pass.Allowed(row) = row.passive ? current : WithinLossLimit(row, net);
  } else if (current > 0 || !row.passive) {
    pass.Allowed(row) = net;
  } else if (row.overall > 0 || pass.IsAmt()) {
    pass.Allowed(row) = current;
  }
}

// What the activity adds to the income that passive losses may offset.
Amount PassiveIncomeOf(const Pass& pass, const Activity& row) {
  if (row.ptp) return 0;
  Amount income;
  const bool has_4797_income = pass.IsAmt() ? row.passive : !row.disposed_in_full;
  if (has_4797_income) income += NonNeg(row.extra_4797);
  if (!row.passive) return income;
  income += NonNeg(row.current, pass.Included4797(row));
  if (row.disposed_in_full) income += NonNeg(pass.OverallOnSale(row));
  if (!pass.IsAmt() && !row.disposed_in_full) income += NonNeg(row.sale_total);
  return income;
}

// Takes as much of the loss from the fund as the fund holds.
Amount Draw(Amount& fund, Amount loss) {
  const Amount drawn = MinAmt(fund, Abs(loss));
  fund -= drawn;
  return drawn;
}

// The allocation of a return that needs no Form 8582.
class DirectAllocation {
 public:
  explicit DirectAllocation(Pass& pass) : pass_(pass) {
    for (const Activity& row : pass.activities) pool_ += PassiveIncomeOf(pass, row);
  }

  void Allocate(Activity& row);

 private:
  bool IsSettled(const Activity& row) const;
  bool HasAllowance(const Activity& row) const { return row.rental_active && allowance_ > 0; }
  Amount Cover(const Activity& row, Amount result);

  Amount AllowedOf(const Activity& row);
  Amount Business(const Activity& row, Amount current);
  Amount Rental(const Activity& row, Amount current);
  Amount K1(const Activity& row, Amount current);
  Amount FarmRental(const Activity& row, Amount current);

  Pass& pass_;
  Amount pool_;  // passive income that no loss has met yet
  Amount allowance_ = kSpecialAllowance;
};

void DirectAllocation::Allocate(Activity& row) {
  if (IsSettled(row)) return;
  pass_.Allowed(row) = AllowedOf(row);
  const bool may_use_prior = row.passive || row.form == form::kK1 || row.form == form::k4835;
  if (pass_.IsAmt() || (may_use_prior && (row.overall > 0 || pool_ > 0))) {
    PostPriorByForm(pass_, row);
  }
}

// The collection has dealt with partnerships and complete dispositions, but for some nonpassive
// rentals.
bool DirectAllocation::IsSettled(const Activity& row) const {
  if (!row.disposed_in_full) return row.ptp;
  // A passive rental sold in full keeps its freed loss: the pool would take part of it back.
  if (row.form != form::kScheduleE || row.passive) return true;
  const Amount current = pass_.BeforeLimit(row);
  return current > 0 || (current < 0 && row.rental_active) ||
         (row.loss_allowed_in_full && RoundsToNonZero(row.prior[kOwnSchedule]));
}

// The part of a loss that the allowance and then the pool cover, as a negative amount. A result
// that is income, because the losses are on other forms, stays income.
Amount DirectAllocation::Cover(const Activity& row, Amount result) {
  Amount covered = row.rental_active ? Draw(allowance_, result) : 0;
  covered += Draw(pool_, Abs(result) - covered);
  // Stored as a loss, income would turn into a deduction; its earlier losses go to Schedule D.
  return result > 0 ? result : -covered;
}

Amount DirectAllocation::AllowedOf(const Activity& row) {
  const Amount current = CurrentOf(pass_, row);
  switch (row.form) {
    case form::kScheduleE:
      return Rental(row, current);
    case form::kK1:
      return K1(row, current);
    case form::k4835:
      return FarmRental(row, current);
    default:
      return Business(row, current);
  }
}

Amount DirectAllocation::Business(const Activity& row, Amount current) {
  const Amount net = current - row.prior[kOwnSchedule];
  if (row.passive && HasLoss(row, current)) return Cover(row, WithinLossLimit(row, net));
  const bool ignores_prior = pass_.IsAmt() || (!row.passive && row.form == form::kScheduleF);
  return ignores_prior ? current : net;
}

// The loss keeps its sign when one fund covers it, and is positive otherwise.
Amount DirectAllocation::Rental(const Activity& row, Amount current) {
  const Amount unlimited = RentalLoss(row, current);
  if (!HasLoss(row, current) || (!row.passive && !pass_.IsAmt())) return unlimited;
  const Amount loss = WithinLossLimit(row, unlimited);
  const bool one_fund_covers = HasAllowance(row) ? Abs(loss) <= allowance_ : Abs(loss) < pool_;
  const Amount covered = -Cover(row, -Abs(loss));
  return one_fund_covers ? loss : covered;
}

Amount DirectAllocation::K1(const Activity& row, Amount current) {
  const Amount prior = row.prior[kOwnSchedule];
  const Amount net = current - prior;
  const Amount extra = row.extra_4797;
  if (extra > 0 && net + extra >= 0) {
    if (!pass_.IsAmt()) return net < 0 ? -Draw(pool_, net) : net;
    pool_ = NonNeg(pool_, prior);
    return net - extra;
  }
  if (extra == 0 && row.overall >= 0) return net;
  if (!HasLoss(row, current)) return NonNeg(net, row.passive_interest);

  const Amount loss = WithinLossLimit(row, net - row.passive_interest);
  if (!row.passive) return loss;
  const bool has_larger_4797_loss =
      pass_.IsAmt() && !HasAllowance(row) && loss < 0 && -loss < pool_ && extra < loss;
  const Amount covered = Cover(row, loss);
  return has_larger_4797_loss ? covered - extra : covered;
}

Amount DirectAllocation::FarmRental(const Activity& row, Amount current) {
  const Amount net = current - row.prior[kOwnSchedule];
  if (!HasLoss(row, current)) return net;
  const Amount loss = WithinLossLimit(row, net);
  return row.passive ? Cover(row, loss) : loss;
}

}  // namespace

void AllowActivityInFull(Pass& pass, Activity& row) {
  if (row.form == form::kScheduleE) {
    pass.Allowed(row) = SoldRentalLoss(pass, row);
  } else if (row.ptp && row.overall != 0 && !pass.IsAmt()) {
    AllowSoldPtp(pass, row);
  } else {
    pass.Allowed(row) = OwnScheduleResult(row) - pass.Included4797(row);
  }
  PostPriorByForm(pass, row);
  if (pass.IsAmt()) return;
  row.allowed_posted = row.prior != ByLossForm{};
  pass.At(kPriorOverAmt) += row.prior_over_amt;
}

void AllocateLosses(Pass& pass) {
  DirectAllocation direct(pass);
  for (Activity& row : pass.activities) {
    if (row.form == kNoSchedule) continue;
    if (pass.need == Form8582Need::kRequired) {
      PrepareForWorksheets(pass, row);
    } else {
      direct.Allocate(row);
    }
  }
}

}  // namespace tax95::passive
