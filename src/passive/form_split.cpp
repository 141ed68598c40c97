/*
 * Divides one activity's unallowed loss among its forms in proportion to their net losses. The
 * constructor makes the parts and totals their net losses; corrections may follow, and Divide then
 * sets the shares that Unallowed and Print read. Until Divide has run, those shares are zero.
 */
#include "passive/form_split.h"

#include <algorithm>

#include "shared/amounts.h"
#include "shared/formatting.h"

namespace tax95::passive {
namespace {

constexpr int kCellWidth = 9;

std::string Cell(Amount amount) { return "|" + Figure(amount, kCellWidth); }
std::string CellWithZero(Amount amount) { return amount == 0 ? "|       0." : Cell(amount); }

Lines FormTable(const FormSplit::Part& part, std::string_view report_on) {
  const std::string shaded = "|/////////|/////////|/////////|/////////";
  const float ratio = part.unallowed.ratio;
  return {"Form or Schedule to be|/////////" + shaded,
          "reported on:" + PadRight(report_on, 10) + "|/////////" + shaded,
          "1a. Loss              " + Cell(part.lines.loss) + shaded,
          "1b. Income            " + Cell(part.lines.income) + shaded,
          "1c. Sub Ln 1b from 1a |. . . . >" + CellWithZero(part.NetLoss()) + "|" +
              (ratio == 0 ? Spaces(kCellWidth) : RatioFigure(ratio, kCellWidth)) +
              CellWithZero(part.unallowed.amount) + Cell(part.Allowed()),
          Repeat('-', kFormSplitWidth)};
}

// Less than no income is a loss, and the other way round.
void MoveIfNegative(Amount& from, Amount& to) {
  // An income of -300 beside a loss of 500 becomes no income and a loss of 800.
  if (from >= 0) return;
  to -= from;
  from = 0;
}

}  // namespace

Amount FormSplit::Part::NetLoss() const { return NonNeg(lines.loss, lines.income); }

FormSplit::FormSplit(const FormResults& results) {
  for (const LossForm form : kLossForms) {
    if (!results.Has(form)) continue;
    // Prior losses count as losses of this year: 400 carried in and a current income of 100 leave
    // a net loss of 300.
    Part part{.form = form, .lines{.income = 0, .loss = results.prior[form]}};
    part.lines.Add(results.current[form]);
    if (form == k4797PartI) part.lines.Add(results.extra_4797);
    total_net_loss_ += part.NetLoss();
    parts_.push_back(part);
  }
}

ByLossForm FormSplit::Unallowed() const {
  ByLossForm losses{};
  for (const Part& part : parts_) losses[part.form] = part.unallowed.amount;
  return losses;
}

void FormSplit::AddResult(LossForm form, Amount result) {
  Part* part = Find(form);
  if (part == nullptr) return;
  part->lines.Add(result);
  total_net_loss_ -= result;
}

void FormSplit::TakeOutResult(LossForm form, Amount result) {
  Part* part = Find(form);
  if (part == nullptr) return;
  // A result is taken off the side its sign belongs to, and a side that falls below zero passes
  // the excess over. Taking a gain of 500 out of income 200 and loss 600 leaves income 0 and loss
  // 900.
  auto& [income, loss] = part->lines;
  (result < 0 ? loss : income) -= Abs(result);
  MoveIfNegative(income, loss);
  MoveIfNegative(loss, income);
  total_net_loss_ += result;
}

void FormSplit::Divide(Amount unallowed) {
  // The last part takes what rounding left over. If the net losses total zero, the earlier parts
  // get nothing and the last takes the whole amount.
  Apportionment shares({.amount = unallowed,
                        .total_weight = total_net_loss_,
                        .last_share = static_cast<int>(parts_.size())});
  for (Part& part : parts_) part.unallowed = shares.Next(part.NetLoss());
}

void FormSplit::Print(WorksheetPages& pages, const Activity& row) const {
  Amount net_loss, unallowed, allowed;
  for (const Part& part : parts_) {
    pages.Together(FormTable(part, ReportOn(row, part.form)));
    net_loss += part.NetLoss();
    unallowed += part.unallowed.amount;
    allowed += part.Allowed();
  }
  // The ratios total a plain 1, because the last part takes the rest of it.
  pages.Together({"                                 --------- --------- --------- ---------",
                  "Total. . . . . . . . . . . . . >" + Figure(net_loss, 10) + Figure(1, 10) +
                      Figure(unallowed, 10) + Figure(allowed, 10),
                  "                                 ========= ========= ========= ========="});
}

// Gives null when the activity does not report on the form.
FormSplit::Part* FormSplit::Find(LossForm form) {
  const auto part = std::ranges::find(parts_, form, &Part::form);
  return part == parts_.end() ? nullptr : &*part;
}

}  // namespace tax95::passive
