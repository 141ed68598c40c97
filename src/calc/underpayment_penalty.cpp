// ZORVA89: the penalty for underpaying estimated tax, on Form 2210 or the farmers' Form 2210-F.
#include <algorithm>
#include <numeric>

#include "calc/estimated_tax.h"
#include "calc/filing_status.h"
#include "calc/form2210.h"
#include "calc/pass11_modules.h"
#include "calc/settlement.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/dates.h"

namespace tax95 {
namespace {

using namespace form2210;

constexpr int kLastWorksheetLine = 4249;
constexpr int kNonresidentTaxAfterCredits = 1159;

bool IsFarmer(const Block& ret) { return IsY(ret.A(kFilesForm2210F)); }

// The text is month and day, then the year after TaxYear: for 1995, "0115" means 15 January 1996.
int NextYearsDay(const Block& ret, const std::string& month_and_day) {
  return DateToDay(month_and_day + IntText(IntOf(ret.TaxYear) + 1));
}

// `otherwise` is the day to assume when no date was typed; each method passes its own.
int BalancePaidDay(const Block& ret, int otherwise) {
  const std::string& date = ret.C(kBalancePaidDate);
  return Present(date) ? DateToDay(Left(date, 6)) : otherwise;
}

Amount Total(const Installments& parts) {
  return std::accumulate(parts.begin(), parts.end(), Amount());
}

bool HasDatedWithholding(const Block& ret) {
  return Total(TypedInstallments(ret, kTypedWithholding)) != 0;
}

// The estimated payments of a return that does not list them one by one.
Amount UndatedEstimates(const Block& ret) {
  return IsY(ret.A(kListsEstimates))
             ? 0
             : SumFieldAmounts(ret.C, kEstimatesInAll, kAppliedFromLastYear);
}

// Part I's reasons for filing the form, which take the regular method through to its end.
bool ElectsRegularMethod(const Block& ret) {
  return UsesActualWithholdingDates(ret) || IsY(ret.A(kElectsRegularMethod)) ||
         HasAnnualizedIncome(ret);
}

// The short method works from totals for the year, so a typed payment date or a dated estimate is
// enough to rule it out.
bool CanUseShortMethod(const Block& ret) {
  return !ElectsRegularMethod(ret) && !AnyTyped(ret, kTypedPaymentDates) && !HasDatedEstimates(ret);
}

// This must run before the rest: FigurePenalty tests kTaxLessWithheld to see whether to go on at
// all, FigureRequiredPayment starts from kShareOfCurrentTax, and the methods read kWithheld.
void FigureCurrentYearTax(Block& ret) {
  AmountArray& line = ret.Amounts;
  const bool nonresident = FilesForm1040NR(ret);
  line(kTax) = line(nonresident ? kNonresidentTaxAfterCredits : amount::kTaxAfterCredits);
  line(kOtherTaxes) =
      (nonresident ? line(3408) : SumOf(line, {amount::kSelfEmploymentTax, amount::kMinimumTax})) +
      SumOf(line, {amount::kRecaptureTaxes, 69}) + EarlyDistributionTax(line) +
      AmountOf(ret.C(typed_tax::kAdvanceEicPayments)) + AmountOf(ret.C(typed_tax::kForm8611));
  line(kAllTaxes) = line(kTax) + line(kOtherTaxes);
  line(kEarnedIncomeCredit) = line(amount::kEarnedIncomeCredit);
  line(kFuelCredit) = line(amount::kFuelCredit);
  line(kCredits) = line(kEarnedIncomeCredit) + line(kFuelCredit);
  line(kCurrentYearTax) = NonNeg(line(kAllTaxes), line(kCredits));
  line(kShareOfCurrentTax) = RequiredShareOf(line(kCurrentYearTax), IsFarmer(ret));
  line(kWithheld) = TaxWithheld(ret);
  line(kTaxLessWithheld) = NonNeg(line(kCurrentYearTax), line(kWithheld));
}

// Last year's tax can lower the requirement only when it is known.
void FigureRequiredPayment(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(kRequiredPayment) = line(kShareOfCurrentTax);
  if (!Present(ret.D(kLastYearsTax))) return;
  line(kPriorYearTax) = AmountOf(ret.D(kLastYearsTax));
  // The increase for a high income has to come before the comparison below, or the requirement
  // could be set too low.
  if (AmountOf(ret.D(kLastYearsIncome)) > FiguresFor(ret.FilingStatus).high_income) {
    line(kPriorYearTax) = WholeDollars(line(kPriorYearTax) * kHighIncomeFactor);
  }
  line(kRequiredPayment) = MinNonNeg(line(kPriorYearTax), line(kShareOfCurrentTax));
}

// Farmers and fishermen have one installment, on January 15, and no penalty if they pay by March 1.
void UseFarmersMethod(Block& ret) {
  constexpr Amount kRate = 0.09_amt;
  constexpr int kDaysIn1996 = 366;
  AmountArray& line = ret.Amounts;
  if (line(kWithheld) >= line(kRequiredPayment)) return;

  // Typed withholding, if its total is not zero, stands in for the figure from the return.
  const Amount withheld =
      HasDatedWithholding(ret) ? Total(TypedInstallments(ret, kTypedWithholding)) : line(kWithheld);
  line(kPaidInAll) =
      withheld + (HasDatedEstimates(ret) ? Total(DatedEstimates(ret)) : UndatedEstimates(ret));
  if (line(kPaidInAll) >= line(kRequiredPayment)) return;
  line(kYearUnderpayment) = line(kRequiredPayment) - line(kPaidInAll);

  const int paid = BalancePaidDay(ret, NextYearsDay(ret, "0415"));
  // For 1995, payment on 15 April 1996 gives 91 days from 15 January. Payment on 1 March gives 46,
  // which are recorded although no penalty is charged.
  const int days = std::max(paid - NextYearsDay(ret, "0115"), 0);
  line(kDays) = days;
  if (paid > NextYearsDay(ret, "0301")) {
    line(kPenalty) = Interest(line(kYearUnderpayment), days, kRate, kDaysIn1996);
  }
}

// Part III.
void UseShortMethod(Block& ret) {
  constexpr float kYearRate = 0.06066f;
  constexpr float kDailyRelief = 0.00025f;
  constexpr int kMostDaysEarly = 104;
  AmountArray& line = ret.Amounts;
  line(kShortWithheld) = line(kWithheld);
  line(kShortEstimates) = UndatedEstimates(ret);
  line(kPaidInAll) = line(kShortWithheld) + line(kShortEstimates);
  line(kYearUnderpayment) = line(kRequiredPayment) - line(kPaidInAll);
  // A year paid in full or overpaid keeps its zero or negative figure in kYearUnderpayment and
  // goes no further.
  if (line(kYearUnderpayment) <= 0) return;

  const int due = NextYearsDay(ret, ReturnDueDate(ret));
  // An underpayment of 2,000 costs 121; paying 10 days before the due date takes off 2,000 x 10 x
  // 0.00025 = 5 and leaves 116.
  line(kFullPenalty) = WholeDollars(line(kYearUnderpayment).ToReal() * kYearRate);
  // Without a typed date the balance counts as paid on the due date, and a late payment is held to
  // 0 days, so neither gives any relief.
  line(kDays) = std::clamp(due - BalancePaidDay(ret, due), 0, kMostDaysEarly);
  line(kEarlyPaymentRelief) =
      WholeDollars((line(kYearUnderpayment) * line(kDays)).ToReal() * kDailyRelief);
  line(kPenalty) = NonNeg(line(kFullPenalty), line(kEarlyPaymentRelief));
}

void AddToColumns(AmountArray& amounts, ColumnLine line, const Installments& parts) {
  // This adds rather than assigns, because withholding and estimates both go into kPaid. The
  // columns must therefore be cleared before each calculation.
  for (int row = 0; row < kInstallments; ++row) amounts(kColumns[row] + line) += parts[row];
}

// A payment belongs to the first installment due on or after its date; without a date, to its own.
Installments ByPaymentDate(const Block& ret, const Installments& payments) {
  const std::array<int, kInstallments> due{
      DateToDay("0415" + ret.TaxYear), DateToDay("0615" + ret.TaxYear),
      DateToDay("0915" + ret.TaxYear), NextYearsDay(ret, "0115")};
  Installments sorted;
  for (int row = 0; row < kInstallments; ++row) {
    const int paid = TypedDayOr(ret, kTypedPaymentDates + row, due[row]);
    // The due dates ascend, so the first match is the earliest: a payment of 20 June goes to the
    // September column. One made after the last due date goes to no column.
    const auto column = std::ranges::find_if(due, [&](int day) { return paid <= day; });
    if (column != due.end()) sorted[column - due.begin()] += payments[row];
  }
  return sorted;
}

// Part IV, Section A: each column makes up for the one before it.
void CarryAcrossColumns(AmountArray& amounts) {
  int previous = 0;
  for (const int column : kColumns) {
    const auto line = [&](ColumnLine offset) -> Amount& { return amounts(column + offset); };
    const bool first = column == kColumns.front();
    if (!first) {
      // The carried figures come from the pass before, once its column has been balanced, so the
      // columns must be taken in order.
      line(kCarriedOverpayment) = amounts(previous + kOverpayment);
      line(kCarriedUnderpayment) =
          amounts(previous + kUnderpayment) + amounts(previous + kShortfall);
    }
    line(kAvailable) = line(kPaid) + line(kCarriedOverpayment);
    line(kNetPaid) = first ? line(kPaid) : NonNeg(line(kAvailable), line(kCarriedUnderpayment));
    // What the payments could not make up moves on: with 200 carried and 150 available, nothing is
    // left for this column, and 50 joins the underpayment carried to the next.
    if (line(kNetPaid) == 0) line(kShortfall) = line(kCarriedUnderpayment) - line(kAvailable);
    BalanceColumn(amounts, column);
    previous = column;
  }
}

// Part IV.
void UseRegularMethod(Block& ret) {
  AmountArray& line = ret.Amounts;
  if (HasAnnualizedIncome(ret)) {
    CalcAnnualizedInstallments(ret);
  } else {
    AddToColumns(line, kRequired, Quarters(line(kRequiredPayment)));
  }
  AddToColumns(line, kPaid,
               HasDatedWithholding(ret)
                   ? ByPaymentDate(ret, TypedInstallments(ret, kTypedWithholding))
                   : Quarters(line(kWithheld)));
  AddToColumns(line, kPaid,
               HasDatedEstimates(ret) ? ByPaymentDate(ret, DatedEstimates(ret))
                                      : Quarters(UndatedEstimates(ret)));

  // Each column is judged alone, before any carrying: extra paid in April does not make up for a
  // short June here, but it counts once CarryAcrossColumns runs.
  const bool all_paid = std::ranges::all_of(
      kColumns, [&](int column) { return line(column + kPaid) >= line(column + kRequired); });
  // A waiver or a reason for filing calls for the completed worksheet even when no installment was
  // short.
  if (all_paid && !Present(ret.C(kWaivedPenalty)) && !ElectsRegularMethod(ret)) return;
  CarryAcrossColumns(line);
  CalcPenaltyByDates(ret);
}

void FigurePenalty(Block& ret) {
  FigureCurrentYearTax(ret);
  // Below this balance no method is run, and the required payment is left unfigured.
  if (ret.Amounts(kTaxLessWithheld) < kLeastBalanceForEstimates) return;
  FigureRequiredPayment(ret);
  // The farmers' test comes first, so that a farmer never reaches the other two methods.
  if (IsFarmer(ret)) {
    UseFarmersMethod(ret);
  } else if (CanUseShortMethod(ret)) {
    UseShortMethod(ret);
  } else {
    UseRegularMethod(ret);
  }
}

}  // namespace

void CalcUnderpaymentPenalty(Context& ctx) {
  Block& ret = ctx.block;
  AmountArray& line = ret.Amounts;
  ClearAmounts(line, {kForm1040Settlement.penalty, kForm1040NRSettlement.penalty});
  // Results of an earlier run must go: the methods return early on several paths, and AddToColumns
  // would add to old figures.
  ClearRange(line, kTax, kPriorYearTax);
  ClearRange(line, kColumns.front(), kLastWorksheetLine);
  // This choice leaves both penalty cells cleared and passes over even a typed penalty.
  if (ret.A(kPenaltyChoice) == "S") return;

  FigurePenalty(ret);
  line(kPenalty) = NonNeg(line(kPenalty), AmountOf(ret.C(kWaivedPenalty)));
  // A typed penalty replaces the computed one on both forms and is not reduced by the waiver.
  line(kForm1040Settlement.penalty) = AmountOr(ret.C(kTypedPenalty), line(kPenalty));
  line(kForm1040NRSettlement.penalty) = line(kForm1040Settlement.penalty);
}

}  // namespace tax95
