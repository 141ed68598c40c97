// TREVOND4, BUNDORE4: Worksheet 4 divides the unallowed loss among the activities. Worksheet 5
// gives the allowed loss of those reported on one form, Worksheet 6 of those reported on several.
#include <optional>

#include "passive/apportionment.h"
#include "passive/form_split.h"
#include "passive/posting.h"
#include "passive/worksheets.h"
#include "shared/amounts.h"
#include "shared/formatting.h"

namespace tax95::passive {
namespace {

// Raised by Worksheet 4 as it meets activities reported on one form or on several, so a single
// pass can call for both.
struct NextWorksheets {
  bool worksheet5 = false;
  bool worksheet6 = false;
};

Lines Worksheet4Heading(const Pass& pass, Amount line3, Amount line9) {
  constexpr int kWidth = 67;
  return {"",
          WorksheetTitle(pass, 4) + ".  Allocation of Unallowed Losses.",
          "",
          AmtLine("A. Enter line 3 of Form 8582...........................", Abs(line3), kWidth),
          AmtLine("B. Enter line 9 of Form 8582...........................", line9, kWidth),
          AmtLine("C. Subtract line B from line A.........................", Abs(line3) - line9,
                  kWidth),
          "",
          "                                                       Unallowed",
          "Name of Activity    | Report On| (a) Loss |(b) Ratio | (c) Loss",
          "-------------------- ---------- ---------- ---------- ----------"};
}

// Column (a) of Worksheet 4, for an activity that has a loss left.
std::optional<Amount> LossToLimit(const Pass& pass, const Activity& row) {
  // Any loss returned is above zero, and an empty result marks an activity with nothing to limit.
  // A rental with 300 beyond its allowance and 100 included gives 400. Another activity with
  // overall -700 and 200 included gives 900, while an overall of 200 or more gives no value.
  const Amount included = pass.Included4797(row);
  if (row.rental_active) {
    if (row.beyond_allowance == 0) return std::nullopt;
    return Abs(row.beyond_allowance) + NonNeg(included);
  }
  if (row.overall >= included) return std::nullopt;
  return included - row.overall;
}

Apportionment::Terms WeighLosses(const Pass& pass, Amount unallowed) {
  // This pass runs before any row is printed, because the total weight and the number of shares
  // must be known before the first share is taken.
  Apportionment::Terms terms{.amount = unallowed, .total_weight = 0};
  for (const Activity& row : pass.activities) {
    const std::optional<Amount> loss = LossToLimit(pass, row);
    // Activities disposed of in full add neither to the weight nor to the number of shares.
    if (!loss || !row.passive || row.disposed_in_full) continue;
    terms.total_weight += *loss;
    ++terms.last_share;
  }
  return terms;
}

bool IsOnWorksheet4(Pass& pass, const Activity& row) {
  if (!row.IsLimited()) return false;
  if (!row.disposed_in_full) return true;
  // For the regular tax, an activity disposed of in full stays on the worksheet unless its net
  // gain rounds to a dollar or more: a net of -300 or 0.50 stays, 0.51 does not.
  if (!pass.IsAmt()) return !RoundsToNonZero(NonNeg(row.worksheet_net));
  // Whatever the activity's form, it is the rental of its number that must have no income.
  return row.prior[kOwnSchedule] != 0 && pass.At(kScheduleEAmounts.current + row.instance) <= 0;
}

// An activity with no loss left to limit has all its losses of earlier years allowed.
void AllowPriorLosses(Pass& pass, Activity& row) {
  // The allowed_posted test keeps an activity whose allowed loss is already posted from being
  // posted again.
  if (row.allowed_posted || row.form == kNoSchedule) return;
  const FormResults results(row);
  const bool sold_at_gain = row.disposed_in_full && row.overall > 0;
  for (const LossForm form : kLossForms) {
    if (results.prior[form] == 0) continue;
    // After a sale at a gain the current result is taken off as well: an earlier loss of 500 with
    // a current result of -200 posts 700.
    const Amount amount = results.prior[form] - (sold_at_gain ? row.current : 0);
    PostAllowedLoss(pass, row, results, {Worksheet::k4, form, amount});
  }
  // With no earlier loss on any form the loop above posts nothing, so the minimum tax gets a
  // single posting of zero for the activity's own schedule.
  if (pass.IsAmt() && results.prior == ByLossForm{}) {
    PostAllowedLoss(pass, row, results, {Worksheet::k4, kOwnSchedule, 0});
  }
}

NextWorksheets Worksheet4(Pass& pass, Amount line3, Amount line9, float worksheet3_ratio) {
  WorksheetPages& pages = pass.worksheets;
  pages.Heading(Worksheet4Heading(pass, line3, line9));
  Apportionment::Terms terms = WeighLosses(pass, Abs(line3 + line9));
  if (pass.IsAmt()) terms.ratio_without_weight = worksheet3_ratio;
  Apportionment shares(terms);
  // A lone activity cannot be denied more than its loss on account of a net gain.
  bool is_alone_with_gain = terms.last_share == 1 && line3 + line9 > 0;
  NextWorksheets next;
  Amount unallowed;
  for (Activity& row : pass.activities) {
    if (!IsOnWorksheet4(pass, row)) continue;
    const std::optional<Amount> loss = LossToLimit(pass, row);
    // LossToLimit drops the sign of beyond_allowance, so an allowance larger than the loss has to
    // be caught here or it would be weighed as a loss.
    if (!loss || row.beyond_allowance < 0) {
      AllowPriorLosses(pass, row);
      continue;
    }
    const int forms = FormResults(row).Count();
    // The flags are only ever raised, so a later activity cannot cancel the worksheet that an
    // earlier one needs.
    next.worksheet5 |= forms == 1;
    next.worksheet6 |= forms > 1;
    const Share share = shares.Next(*loss);
    // Kept for Worksheet 6, which passes over activities where this is zero.
    row.loss_to_limit = *loss;
    // For a lone activity with a net gain, a share of 1,000 against a loss of 400 makes the
    // unallowed loss 0, not 400. The next statement ends the exception after the first row that
    // takes a share.
    row.unallowed = is_alone_with_gain && share.amount > *loss ? 0 : share.amount;
    is_alone_with_gain = false;
    unallowed += Abs(row.unallowed);
    pages.Row(NameAndFormColumns(row) + Column(*loss, 11) + "|" + RatioFigure(share.ratio, 10) +
              Column(row.unallowed, 11));
  }
  pages.Together(
      {"                                ---------- ---------- ----------",
       kTotalLabel + Figure(terms.total_weight, 11) + Figure(1, 11) + Figure(unallowed, 11),
       "                                ========== ========== =========="});
  // A bare form feed is enough, because Worksheets 5 and 6 write their own page header; NewPage
  // would print it twice.
  pages.FormFeed();
  return next;
}

Amount AllLosses(const Activity& row) { return row.this_year.loss + Abs(row.prior_total); }

bool IsOnWorksheet5(const Activity& row) {
  // An activity other than an active rental may have its whole loss allowed, leaving unallowed at
  // zero. This test still brings it onto the worksheet, so that the allowed loss gets posted.
  const bool has_overall_loss = !row.rental_active && RoundsToNonZero(NonNeg(-row.worksheet_net));
  return row.IsLimited() && AllLosses(row) > 0 && FormResults(row).Count() <= 1 &&
         (row.unallowed > 0 || row.beyond_allowance > 0 ||
          (has_overall_loss && row.unallowed == 0));
}

// A K-1 with a loss has had its special allowance posted already, and the rest comes on top.
Amount LeftToPost(const Pass& pass, const Activity& row, Amount allowed) {
  const bool adds_to_allowance =
      !pass.IsAmt() && row.form == form::kK1 && pass.BeforeLimit(row) <= 0;
  // With 900 allowed and a special allowance of 600 already posted, 300 is left to post; posting
  // 900 would count the 600 twice.
  return adds_to_allowance ? allowed - row.special_allowance : allowed;
}

void Worksheet5(Pass& pass) {
  WorksheetPages& pages = pass.worksheets;
  pages.PageHeader();
  pages.Heading({"", PadRight(WorksheetTitle(pass, 5) + ".  Allowed Losses.", 63),
                 "                                           Unallowed  Allowed  ",
                 "Name of Activity    | Report On| (a) Loss |(b)  Loss|(c) Loss  ",
                 "-------------------- ---------- ---------- --------- ----------"});
  Amount losses, unallowed;
  for (Activity& row : pass.activities) {
    if (!IsOnWorksheet5(row)) continue;
    const FormResults results(row);
    const Amount loss = AllLosses(row);
    const Amount allowed = loss - row.unallowed;
    PostAllowedLoss(pass, row, results,
                    {Worksheet::k5, results.First(), LeftToPost(pass, row, allowed)});
    // When none of the three amounts rounds to a whole dollar, carried_forward keeps the value it
    // had.
    if (RoundsToNonZero(loss) || RoundsToNonZero(row.unallowed) || RoundsToNonZero(allowed)) {
      row.carried_forward = ByLossForm{row.unallowed};
    }
    // Column (c) shows the full allowed loss, even where the amount just posted was smaller by the
    // special allowance.
    pages.Row(NameAndFormColumns(row, results.First()) + Column(loss, 11) +
              Column(row.unallowed, 10) + Column(allowed, 11));
    losses += loss;
    unallowed += row.unallowed;
  }
  // Since each row's allowed loss is its loss less the unallowed part, the difference of the two
  // totals equals the sum of column (c).
  pages.Together(
      {"                     ---------- ---------- --------- ----------",
       kTotalLabel + Figure(losses, 11) + Figure(unallowed, 10) + Figure(losses - unallowed, 11),
       "                                ========== ========= =========="});
  pages.FormFeed();
}

Lines Worksheet6Heading(const Pass& pass, const Activity& row) {
  return {"",
          WorksheetTitle(pass, 6) + ".",
          " Allowed Losses for Activities Reported on 2 or more forms.",
          Repeat('-', kFormSplitWidth),
          "Name of Activity      |         |         |  Ratio  |Unallowed| Allowed ",
          PadRight(row.name, 21) + " |   (a)   |   (b)   |   (c)   |   (d)   |   (e)    ",
          Repeat('-', kFormSplitWidth)};
}

void PostPart(Pass& pass, Activity& row, const FormResults& results, const FormSplit::Part& part) {
  const auto [income, loss] = part.lines;
  if (part.form != kOwnSchedule) pass.AllowedOnOtherForms() += part.Allowed();
  // For the minimum tax, the income of an activity that is not an active rental is taken off the
  // posting: 700 allowed with income of 200 posts 500.
  const Amount offset = pass.IsAmt() && !row.rental_active ? income : 0;
  PostAllowedLoss(pass, row, results, {Worksheet::k6, part.form, part.Allowed() - offset});
  const bool is_all_income = loss == 0 && part.unallowed.amount == 0 && RoundsToNonZero(income);
  if (pass.IsAmt() && part.form == kOwnSchedule && is_all_income) row.amt_allowed = income;
}

void Worksheet6(Pass& pass, Activity& row) {
  const FormResults results(row);
  // A row that took no share on Worksheet 4 in this pass has no new loss_to_limit, so Worksheet 4
  // must run first.
  if (row.loss_to_limit == 0 || results.Count() <= 1) return;
  FormSplit split(results);
  // The order matters: the included Form 4797 amount leaves the own schedule's part before the
  // unallowed loss is divided, and the carryforwards and postings read the divided parts.
  split.TakeOutResult(kOwnSchedule, pass.Included4797(row));
  split.Divide(row.unallowed);
  row.carried_forward = split.Unallowed();
  for (const FormSplit::Part& part : split.parts()) PostPart(pass, row, results, part);
  if (!pass.IsAmt()) pass.At(kPriorOverAmt) += row.prior_over_amt;

  pass.worksheets.PageHeader();
  pass.worksheets.Together(Worksheet6Heading(pass, row));
  split.Print(pass.worksheets, row);
  pass.worksheets.FormFeed();
}

}  // namespace

void Worksheets4To6(Pass& pass, Amount line3, Amount line9, float worksheet3_ratio) {
  // Worksheet 4 has to come first, as it sets the unallowed loss that the other two read.
  // Worksheet 5 is one listing of many activities, while Worksheet 6 prints separate pages for
  // each activity it accepts.
  const NextWorksheets next = Worksheet4(pass, line3, line9, worksheet3_ratio);
  if (next.worksheet5) Worksheet5(pass);
  if (!next.worksheet6) return;
  for (Activity& row : pass.activities) Worksheet6(pass, row);
}

}  // namespace tax95::passive
