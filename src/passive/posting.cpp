#include "passive/posting.h"

#include "calc/gain_lines.h"
#include "shared/amounts.h"

namespace tax95::passive {
namespace {

constexpr std::array<SaleCells, kSaleForms.size()> kSaleCells{
    {kShortTermCells,
     kLongTermCells,
     {form4797::kPartIPassiveCarryover, form4797::kPartIPassiveLimit},
     {form4797::kPartIIPassiveCarryover, form4797::kPartIIPassiveLimit}}};

// The rental's own result is income, and only its sale makes it an overall loss.
bool LosesOnlyBySale(const Activity& row) {
  return row.overall < 0 && row.this_year.income > 0 && row.overall > row.sale_total;
}

// The rentals' losses use up the special allowance exactly, and this one's are all allowed.
bool FillsAllowanceExactly(const Pass& pass, const Activity& row) {
  return !pass.IsAmt() && row.prior_total != 0 && row.beyond_allowance == 0 &&
         pass.totals.rental_losses == -kSpecialAllowance;
}

// The special allowance goes to the overall loss, so the losses of earlier years that the rental's
// own income absorbs come on top of it.
bool IncomeAbsorbsPriorLosses(Pass& pass, const Activity& row) {
  return (pass.IsAmt() || Abs(pass.totals.rental_losses) < kSpecialAllowance) &&
         pass.At(kLine1a) > 0 && pass.At(kLine1c) > 0 && pass.At(kLine9) > 0 &&
         pass.At(kLine2d) <= 0 && !row.disposed;
}

// The own schedule's part of the row's special allowance. Losses of earlier years on other forms
// are counted as allowed on the way.
Amount TakeSpecialAllowance(Pass& pass, const Activity& row) {
  if (LosesOnlyBySale(row)) return MinAmt(row.prior_total, row.this_year.income);
  if (!pass.IsAmt() && row.extra_4797 > 0) return row.extra_4797 - row.net_for_allowance;
  if (FillsAllowanceExactly(pass, row)) return row.prior_total + row.this_year.loss;
  pass.AllowedOnOtherForms() += row.PriorOnOtherForms();
  if (row.form == form::k4835 && row.beyond_allowance == 0 && row.PriorOnOtherForms() != 0) {
    return NonNeg(-row.current) + row.prior[kOwnSchedule];
  }
  const bool leaves_out_other_forms = pass.IsAmt() || row.form == form::kK1;
  return row.special_allowance + row.sale_total -
         (leaves_out_other_forms ? row.PriorOnOtherForms() : 0);
}

// Schedule E keeps the deductible loss: negative from Worksheet 3, positive from the others.
void PostRental(Pass& pass, Activity& row, const AllowedLoss& loss) {
  Amount& allowed = pass.Allowed(row);
  if (loss.worksheet != Worksheet::k3) {
    allowed = loss.amount;
    return;
  }
  allowed -= loss.amount;
  if (!pass.IsAmt() && row.beyond_allowance == 0) allowed += row.PriorOnOtherForms();
  if (IncomeAbsorbsPriorLosses(pass, row) && (!pass.IsAmt() || pass.At(kLine1b) == 0)) {
    allowed -= row.this_year.income;
  }
}

void PostK1WithIncome(Pass& pass, const Activity& row, const AllowedLoss& loss) {
  const Amount income = pass.BeforeLimit(row);
  if (row.ptp) {
    pass.At(kK1Nonpassive + row.instance) += income - loss.amount;
    return;
  }
  const bool uses_all_prior = loss.worksheet == Worksheet::k3 &&
                              IncomeAbsorbsPriorLosses(pass, row) && pass.At(kLine1b) == 0;
  // Worksheet 3 posts to the other forms only when the allowance meets the loss exactly.
  const Amount prior = row.beyond_allowance == 0 ? row.prior[kOwnSchedule] : row.prior_total;
  pass.AfterLimit(row) = income - (uses_all_prior ? prior : loss.amount);
}

Amount K1WithLoss(Pass& pass, const Activity& row, const AllowedLoss& loss) {
  const bool is_whole_loss =
      loss.worksheet == Worksheet::k3 ||
      (loss.worksheet == Worksheet::k6 && RoundsToNonZero(row.special_allowance));
  if (is_whole_loss) return -loss.amount;
  if (row.special_allowance != 0) return pass.AfterLimit(row) - loss.amount;
  if (loss.worksheet != Worksheet::k4 || row.extra_4797 <= 0) return -loss.amount;
  const Amount current_loss = -pass.BeforeLimit(row);
  const Amount prior = row.prior[kOwnSchedule];
  return row.extra_4797 > current_loss - prior ? -current_loss - prior : -row.extra_4797;
}

Amount AmtK1(Pass& pass, const Activity& row, const AllowedLoss& loss) {
  if (loss.worksheet == Worksheet::k3) return -loss.amount;
  if (row.current > 0) {
    const Amount own = row.current - row.extra_4797;
    if (loss.worksheet == Worksheet::k4) return own - row.prior[kOwnSchedule];
    return (loss.worksheet == Worksheet::k6 ? NonNeg(own) : own) - loss.amount;
  }
  const bool is_whole_loss = row.special_allowance == 0 || (loss.worksheet != Worksheet::k4 &&
                                                            RoundsToNonZero(row.special_allowance));
  return (is_whole_loss ? 0 : pass.AfterLimit(row)) - loss.amount;
}

void PostK1(Pass& pass, Activity& row, const AllowedLoss& loss) {
  if (pass.IsAmt()) {
    row.amt_allowed = AmtK1(pass, row, loss);
  } else if (row.disposed_in_full) {
    return;
  } else if (pass.BeforeLimit(row) > 0) {
    PostK1WithIncome(pass, row, loss);
  } else {
    pass.AfterLimit(row) = K1WithLoss(pass, row, loss);
  }
}

void PostToOwnSchedule(Pass& pass, Activity& row, const AllowedLoss& loss) {
  if (row.form == form::kScheduleE) return PostRental(pass, row, loss);
  if (row.form == form::kK1) return PostK1(pass, row, loss);
  // A business or farm that was sold has had its whole result allowed already.
  if (!row.disposed_in_full) pass.Allowed(row) = NonNeg(pass.BeforeLimit(row)) - loss.amount;
}

// The form shows this year's loss in full already. So the allowed loss is split by years: the
// earlier years' part is added to the form, and what is not allowed of this year's is taken back.
void PostToSaleForm(Pass& pass, const FormResults& results, const AllowedLoss& loss) {
  const Amount prior = results.prior[loss.form];
  Amount current;
  if (results.current[loss.form] <= 0) {
    current = -results.current[loss.form];
    if (loss.form == k4797PartI) current += NonNeg(-results.extra_4797);
  }
  const Amount share = Amount::FromReal(RatioOrZero(prior, prior + current));
  const Amount prior_part = WholeDollars(loss.amount * share);
  const SaleCells& cells = SaleCellsOf(loss.form);
  pass.At(cells.prior_loss) += prior_part;
  pass.At(cells.unallowed_loss) += NonNeg(prior_part + current, loss.amount);
}

}  // namespace

const SaleCells& SaleCellsOf(LossForm form) { return kSaleCells.at(form - kShortTerm); }

void PostSpecialAllowance(Pass& pass, Activity& row) {
  if (pass.IsForced()) return;
  row.allowed_posted = true;
  PostToOwnSchedule(pass, row, {Worksheet::k3, kOwnSchedule, TakeSpecialAllowance(pass, row)});
}

void PostAllowedLoss(Pass& pass, Activity& row, const FormResults& results, AllowedLoss loss) {
  if (pass.IsForced()) return;
  if (loss.form == kOwnSchedule) {
    PostToOwnSchedule(pass, row, loss);
  } else if (loss.form == kPassiveInterest) {
    pass.Allowed(row) = pass.AfterLimit(row) - loss.amount;
  } else if (!pass.IsAmt()) {
    PostToSaleForm(pass, results, loss);
  }
}

}  // namespace tax95::passive
