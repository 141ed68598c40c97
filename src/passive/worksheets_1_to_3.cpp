// TREVOND4, BUNDORE4: Worksheets 1 and 2 feed Part I of Form 8582, and Worksheet 3 divides the
// special allowance.
#include "passive/apportionment.h"
#include "passive/posting.h"
#include "passive/worksheets.h"
#include "platform/number_text.h"
#include "shared/formatting.h"

namespace tax95::passive {
namespace {

constexpr char kColumnRule[] =
    "-------------------- ---------- ---------- --------- ---------- ----------";
constexpr int kLinesBeforeNewPage = 50;

void StartListing(Pass& pass, int number) {
  pass.worksheets.Heading(
      {"", WorksheetTitle(pass, number), Repeat('-', kPageWidth),
       "                    |    Current Year     |Prior Yr.| Overall Gain or Loss",
       "Name of Activity    | (a)Income| (b) Loss |   (c)   | (d) Gain | (e) Loss ", kColumnRule});
}

std::string Columns(const ActivityTotals& amounts) {
  return Column(amounts.income, 11) + Column(amounts.loss, 11) + Column(amounts.prior, 10);
}

void List(Pass& pass, const Activity& row, ActivityTotals& totals) {
  // this_year, prior_total and worksheet_net must be set before the call. Adding to the totals
  // here keeps them equal to the rows that were printed.
  const ActivityTotals own{row.this_year.income, row.this_year.loss, row.prior_total};
  totals = {totals.income + own.income, totals.loss + own.loss, totals.prior + own.prior};
  IncomeAndLoss overall;
  overall.Add(row.worksheet_net);
  pass.worksheets.Row(NameColumn(row) + Columns(own) + Column(overall.income, 11) +
                      Column(overall.loss, 11));
}

void EndListing(Pass& pass, int number, const ActivityTotals& totals) {
  pass.worksheets.Together(
      {kColumnRule,
       "Totals, Lns " + IntText(number) + "a, b, c" + Columns(totals) + "|//////////|//////////",
       "                     ========== ========== ========="});
}

// Columns (a) and (b). The minimum-tax Worksheet 2 takes in the fifth result of a sale, and a Form
// 4797 loss only while the activity's current result is a loss.
IncomeAndLoss ThisYear(const Pass& pass, const Activity& row) {
  const bool on_amt_worksheet2 = pass.IsAmt() && !row.rental_active;
  IncomeAndLoss columns;
  columns.Add(row.current - pass.Included4797(row));
  // When sale_total is zero, none of the sale's parts is entered, even if single parts are not
  // zero.
  if (row.sale_total != 0) {
    for (const Amount result : row.sale) columns.Add(result);
    if (on_amt_worksheet2) columns.Add(row.amt_only_sale);
  }
  // On the minimum-tax Worksheet 2 an extra_4797 of -300 is left out when current is 200 and
  // entered when current is -200. Elsewhere it is entered regardless.
  if (!on_amt_worksheet2 || row.extra_4797 > 0 || row.current < 0) columns.Add(row.extra_4797);
  columns.loss += Abs(row.passive_interest);
  return columns;
}

bool IsOnWorksheet1(const Activity& row) {
  const Amount without_sale = row.overall - row.sale_total;
  // The sum counts the result with and without the sale. With overall -100 and sale_total -300,
  // without_sale is 200 and the sum is 100, so the row stays on the worksheet. With overall -100
  // and sale_total 50 the sum is -250, and the row is left out if its loss is allowed in full.
  const bool was_sold_at_loss = row.loss_allowed_in_full && row.overall + without_sale < 0;
  return row.passive && row.rental_active && !was_sold_at_loss;
}

bool IsOnWorksheet3(const Pass& pass, const Activity& row) {
  // The net is measured against the included Form 4797 amount, not against zero: with 100
  // included, a net of 50 still puts the rental on the worksheet.
  return row.IsLimited() && row.rental_active && !row.disposed_in_full &&
         row.net_for_allowance < pass.Included4797(row);
}

Amount RentalLosses(const Pass& pass) {
  // The regular tax has this total ready in the pass. For the minimum tax it is summed with the
  // same test that picks the printed rows, and the sign is dropped only from the sum.
  if (!pass.IsAmt()) return Abs(pass.totals.rental_losses);
  Amount total;
  for (const Activity& row : pass.activities) {
    if (IsOnWorksheet3(pass, row)) total += row.net_for_allowance;
  }
  return Abs(total);
}

Lines Worksheet3Heading(const Pass& pass) {
  const std::string use = ".  Use this worksheet if an amount is shown on Ln 9.";
  Lines heading = pass.IsAmt() ? Lines{"", "AMT Passive Loss", "Worksheet 3" + use}
                               : Lines{"", WorksheetTitle(pass, 3) + use};
  heading.insert(
      heading.end(),
      {Repeat('-', kPageWidth),
       "Name of Activity    | Report On| (a) Loss |(b) Ratio|(c) SpcAll| (a) - (c)", kColumnRule});
  return heading;
}

// When the allowance covers the whole loss, no later worksheet takes up the other forms.
void PostAllowance(Pass& pass, Activity& row) {
  if (row.special_allowance == 0) return;
  PostSpecialAllowance(pass, row);
  // If a loss of 800 gets a share of 500, the other 300 goes on to Worksheet 4 and nothing more is
  // posted here. If the share is the full 800, earlier losses on the other forms are posted now in
  // full.
  if (pass.IsAmt() || row.beyond_allowance != 0) return;
  const FormResults results(row);
  for (const LossForm form : kLossForms) {
    if (form == kOwnSchedule || results.prior[form] == 0) continue;
    PostAllowedLoss(pass, row, results, {Worksheet::k3, form, results.prior[form]});
  }
}

// A K-1 rental whose loss is absorbed by its own gain on Form 4797.
bool HasLossBehind4797Gain(const Activity& row) {
  return row.passive && row.rental_active && row.extra_4797 > 0 &&
         row.net_for_allowance < row.extra_4797;
}

}  // namespace

std::string WorksheetTitle(const Pass& pass, int number) {
  // The inner parentheses make the right-hand side a std::string first; two plain literals could
  // not be joined with a plus sign.
  return (pass.IsAmt() ? "AMT Passive Loss" : "8582") + (" - Worksheet " + IntText(number));
}

std::string NameColumn(const Activity& row) { return PadRight(row.name, 20); }

std::string NameAndFormColumns(const Activity& row, LossForm form) {
  return NameColumn(row) + "|" + PadRight(ReportOn(row, form), 10);
}

ActivityTotals Worksheet1(Pass& pass) {
  ActivityTotals totals;
  StartListing(pass, 1);
  for (Activity& row : pass.activities) {
    if (!IsOnWorksheet1(row)) continue;
    // The columns and the net stay on the row even when all are zero and no line is printed,
    // because Worksheets 4 and 5 read them again.
    row.this_year = ThisYear(pass, row);
    const auto [income, loss] = row.this_year;
    row.worksheet_net = income - loss - row.prior_total;
    if (income != 0 || loss != 0 || row.prior_total != 0) List(pass, row, totals);
  }
  EndListing(pass, 1, totals);
  pass.worksheets.NewPage();
  return totals;
}

ActivityTotals Worksheet2(Pass& pass) {
  ActivityTotals totals;
  StartListing(pass, 2);
  for (Activity& row : pass.activities) {
    if (!row.IsLimited() || row.rental_active) continue;
    row.this_year = ThisYear(pass, row);
    // The earlier loss lowers the net whichever sign it is stored with: income 500, loss 200 and a
    // prior_total of 100 or -100 all give 200.
    row.worksheet_net = row.this_year.income - row.this_year.loss - Abs(row.prior_total);
    List(pass, row, totals);
  }
  EndListing(pass, 2, totals);
  // A forced pass leaves the page open here, because Worksheet 3 then begins with a new page of
  // its own.
  if (!pass.IsForced()) pass.worksheets.NewPage();
  return totals;
}

float Worksheet3(Pass& pass, Amount line9) {
  WorksheetPages& pages = pass.worksheets;
  if (pass.IsForced()) pages.NewPage();
  pages.Heading(Worksheet3Heading(pass));
  const Amount losses = RentalLosses(pass);
  Apportionment shares({.amount = line9, .total_weight = losses});
  // Declared outside the loop because the last row's ratio is the return value. If no row is on
  // the worksheet, the initial ratio is returned.
  Share share;
  Amount beyond_allowance;
  for (Activity& row : pass.activities) {
    if (IsOnWorksheet3(pass, row)) {
      const Amount loss = Abs(row.overall);
      share = shares.Next(loss);
      row.special_allowance = share.amount;
      // A loss of 800 with a share of 500 leaves 300. A share above the loss makes this negative,
      // which Worksheet 4 takes as a sign that nothing is left to limit.
      row.beyond_allowance = loss - share.amount;
      beyond_allowance += row.beyond_allowance;
      pages.Row(NameAndFormColumns(row) + Column(loss, 11) + "|" + RatioFigure(share.ratio, 9) +
                Column(share.amount, 11) + Column(row.beyond_allowance, 11));
      // Has to follow the two assignments above, since the posting depends on both the allowance
      // and what lies beyond it.
      PostAllowance(pass, row);
    } else if (!pass.IsAmt() && HasLossBehind4797Gain(row)) {
      PostSpecialAllowance(pass, row);
    }
  }
  // The loss and allowance totals are the amounts that went into the division, and the ratio total
  // is a fixed 1. Only the last column is added up from the rows.
  pages.Together({"                                ---------- --------- ---------- ----------",
                  kTotalLabel + Figure(losses, 11) + Figure(1, 10) + Figure(line9, 11) +
                      Figure(beyond_allowance, 11),
                  "                                ========== ========= ========== =========="});
  if (!pass.IsForced() || pages.lines_on_page() > kLinesBeforeNewPage) pages.NewPage();
  return share.ratio;
}

}  // namespace tax95::passive
