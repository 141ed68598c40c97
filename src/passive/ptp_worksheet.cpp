/*
 * Limits a partnership's losses to its own income and prints the worksheet that shows it. The
 * year's results are first merged into the row, and PtpLines works out from them whether there is
 * an overall gain. A gain is posted at once and ends the work. Otherwise the unallowed loss is
 * assigned to one form or divided among several, the allowed part is posted, and the unallowed
 * part goes to the carryforwards. The pages gather in the pass, which writes them out when the run
 * ends.
 */
#include "passive/ptp_worksheet.h"

#include "passive/form_split.h"
#include "passive/posting.h"
#include "shared/amounts.h"
#include "shared/formatting.h"

namespace tax95::passive {
namespace {

// The members are initialized in the order of their declaration, and later ones use earlier ones,
// so that order must stay. With income 500, this year's loss 800 and earlier losses 200,
// all_losses is 1,000, net is -500, and allowed and unallowed are 500 each. With income 1,200 the
// net is 200, and both are 0.
struct PtpLines {
  explicit PtpLines(const Activity& row)
      : income(row.this_year.income),
        all_losses(row.this_year.loss + row.prior_total),
        net(income - all_losses),
        allowed(net < 0 ? income : 0),
        unallowed(NonNeg(-net)) {}

  Amount income;      // line 1a
  Amount all_losses;  // line A
  Amount net;         // line 2
  Amount allowed;     // lines 3 and B
  Amount unallowed;   // lines 4 and C
};

// The year is the two digits that follow "19". Losses are held as positive amounts, and the
// printed parentheses mark them as deductions.
Lines WorksheetLines(const Activity& row, const PtpLines& ptp, const std::string& year) {
  return {
      "",
      row.name,
      Spaces(17) + "Publicly Traded Partnerships (PTP) Worksheet",
      Repeat('=', kPageWidth),
      "",
      "1a Activities with net income..............1a  " + Figure(ptp.income, 11),
      "",
      " b Activities with net loss................1b (" + Figure(row.this_year.loss, 11) + ")",
      "",
      " c Prior year unallowed losses.............1c (" + Figure(row.prior_total, 11) + ")",
      "",
      "2  Combine lines 1a, 1b and 1c. If the result is an",
      "   overall gain, stop here and see instructions.............2" + Figure(ptp.net, 13),
      "",
      "3  Total loss allowed from this PTP for 19" + year + ". Enter line 1a.3" +
          Figure(ptp.allowed, 13),
      "",
      "4  Disallowed losses from this PTP. Sum of 1b + 1c minus 3..4" + Figure(ptp.unallowed, 13),
      Repeat('=', kPageWidth)};
}

Lines AllocationLines(const Activity& row, const PtpLines& ptp) {
  // A partnership is allocated by itself, so its ratio is 1 and the same columns serve for its row
  // and for the total.
  const std::string columns =
      Figure(ptp.unallowed, 12) + Spaces(5) + Figure(1, 8) + Spaces(4) + Figure(ptp.unallowed, 14);
  return {"",
          "",
          "",
          "Allocation of Unallowed PTP Losses",
          "",
          "A. Enter sum of lines 1b + 1c of PTP Worksheet......." + Figure(ptp.all_losses, 12),
          "B. Enter line 3 of PTP Worksheet....................." + Figure(ptp.allowed, 12),
          "C. Subtract line B from line A......................." + Figure(ptp.unallowed, 12),
          "",
          "",
          Spaces(60) + "(c) Unallowed",
          "     Name of Activity          (a) Loss        (b) Ratio         Loss",
          " -------------------------    --------------     ---------    ------------",
          " " + row.name + Spaces(5) + columns,
          "                              --------------     ---------    ------------",
          Spaces(31) + columns};
}

Lines OneScheduleLines(const Activity& row, const PtpLines& ptp) {
  return {"",
          "",
          "",
          "Allowed PTP Losses for Activity Reported on One Schedule",
          Spaces(48) + "Unallowed" + Spaces(8) + "Allowed",
          "    Name of Activity            (a) Loss        (b) Loss        (c) Loss",
          " -------------------------     -------------  -------------   ------------",
          " " + row.name + Spaces(5) + Figure(ptp.all_losses, 13) + Spaces(2) +
              Figure(ptp.unallowed, 13) + Spaces(3) + Figure(ptp.allowed, 13),
          "                               -------------  -------------   ------------",
          Spaces(31) + Figure(ptp.all_losses, 13) + Spaces(3) + Figure(ptp.unallowed, 12) +
              Spaces(5) + Figure(ptp.allowed, 11)};
}

// Gives only the heading. The split prints its rows beneath it, so the heading must go out first.
Lines SeveralFormsHeading(const Activity& row) {
  return {"",
          "",
          "PTP - Worksheet 6",
          "Allowed Losses for Activity Reported on 2 or More Schedules/Forms",
          Repeat('-', kFormSplitWidth),
          "Name of Activity      |   (a)   |   (b)   |   (c)   |   (d)   |   (e)",
          PadRight(row.name, 22) + "|         |         |         |         |",
          Repeat('-', kFormSplitWidth)};
}

// An overall gain is nonpassive income, and all the partnership's losses are allowed.
void PostOverallGain(Pass& pass, const Activity& row, Amount gain) {
  Amount& nonpassive = pass.At(kK1Nonpassive + row.instance);
  // Schedule E gets what is left after the Form 4797 amount and the section 179 deduction: a gain
  // of 1,000 with 300 and 100 leaves 600.
  const Amount on_schedule_e = gain - row.extra_4797 - pass.At(kK1Section179 + row.instance);
  pass.At(kModifiedAgi) += row.extra_4797;
  // The Form 4797 amount is larger than the whole gain, so Schedule E is left with a loss: a gain
  // of 200 with 500 on Form 4797 gives -300. That loss is posted as the K-1 result, with no
  // nonpassive income beside it.
  if (gain < row.extra_4797) {
    pass.AfterLimit(row) = on_schedule_e;
    nonpassive = 0;
    return;
  }
  pass.AfterLimit(row) = 0;
  nonpassive += on_schedule_e - row.sale_total;
  for (const LossForm form : kSaleForms) {
    // An earlier loss goes to its sale form, and the same amount is added to nonpassive income so
    // that the two offset each other.
    pass.At(SaleCellsOf(form).prior_loss) += Abs(row.prior[form]);
    nonpassive += Abs(row.prior[form]);
  }
}

// The Form 4797 amount by itself makes a second form only when it is the partnership's whole loss
// against some income, or a loss where there is no income.
FormResults PtpResults(const Activity& row) {
  const auto [income, loss] = row.this_year;
  FormResults results(row);
  const bool is_whole_loss = loss == Abs(row.extra_4797) && RoundsToNonZero(income);
  // With income 400 and a loss of 300, a Form 4797 amount of -300 is kept, while -200 is set to
  // zero. With no income, -200 is kept.
  if (!is_whole_loss && !(row.extra_4797 < 0 && income == 0)) results.extra_4797 = 0;
  return results;
}

ByLossForm LimitOnOneForm(Pass& pass, const Activity& row, const PtpLines& ptp, LossForm form) {
  pass.ptp_worksheets.Together(OneScheduleLines(row, ptp));
  Amount& nonpassive = pass.At(kK1Nonpassive + row.instance);
  if (row.current > 0) {
    nonpassive = NonNeg(row.current, ptp.allowed);
  } else {
    // The schedule itself shows no income to set the loss against, so a Form 4797 gain is taken
    // out of nonpassive income instead.
    pass.AfterLimit(row) = 0;
    nonpassive -= NonNeg(row.extra_4797);
  }
  // The allowed loss equals the partnership's income, so this takes that income out of modified
  // adjusted gross income again.
  pass.At(kModifiedAgi) -= ptp.allowed;
  ByLossForm unallowed{};
  unallowed[form] = ptp.unallowed;
  return unallowed;
}

ByLossForm LimitOnSeveralForms(Pass& pass, Activity& row, const PtpLines& ptp,
                               const FormResults& results) {
  FormSplit split(results);
  // Brings back what PtpResults set to zero: a Form 4797 amount of -200 that was dropped is added
  // here in full, and one that was kept adds 0.
  split.AddResult(k4797PartI, row.extra_4797 - results.extra_4797);
  split.Divide(ptp.unallowed);
  pass.ptp_worksheets.Together(SeveralFormsHeading(row));
  split.Print(pass.ptp_worksheets, row);
  for (const FormSplit::Part& part : split.parts()) {
    PostAllowedLoss(pass, row, results, {Worksheet::k6, part.form, part.Allowed()});
  }
  return split.Unallowed();
}

}  // namespace

void PtpWorksheet(Pass& pass, Activity& row) {
  // This changes the row itself and must come before PtpLines copies the figures. A second call
  // for the same row would add the results again.
  for (const Amount result : {row.current, row.sale_total, row.extra_4797}) {
    row.this_year.Add(result);
  }
  const PtpLines ptp(row);
  WorksheetPages& pages = pass.ptp_worksheets;
  if (!pages.text().empty()) pages.FormFeed();
  pages.PageHeader();
  pages.Together(WorksheetLines(row, ptp, pass.block.TaxYear));
  // A net of exactly zero also ends here: every loss is allowed and nothing is carried forward.
  if (ptp.net >= 0) return PostOverallGain(pass, row, ptp.net);

  pages.Together(AllocationLines(row, ptp));
  pages.NewPage();
  const FormResults results = PtpResults(row);
  const ByLossForm unallowed = results.Count() > 1
                                   ? LimitOnSeveralForms(pass, row, ptp, results)
                                   : LimitOnOneForm(pass, row, ptp, results.First());
  // The false says that this is not an active rental. CollectCarryforwards passes over
  // partnerships, so this is where their losses are recorded.
  pass.carryforwards.Add(row.form, row.instance, row.name, false, unallowed);
}

}  // namespace tax95::passive
