/*
 * Figures one copy of Schedule C, F or Form 4835 afresh from the answers in A and the entries in
 * C, and hands Schedule E and Form 8814 to their own routines. RecomputeInstance sets CopyOffset
 * before anything else, because the amortization and the passive results are kept per copy and are
 * found through it. Each Figure then works downwards from income to expenses to the net result,
 * leaving every step in block.Amounts, where the later steps read it. The order of the assignments
 * therefore matters throughout.
 */
#include "diagnostics/instance_totals.h"

#include <initializer_list>

#include "calc/child_income.h"
#include "calc/rental.h"
#include "diagnostics/home_office.h"
#include "platform/number_text.h"
#include "shared/activity_cells.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/passive_lines.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// The total of these elements of C.
Amount Typed(const Block& block, std::initializer_list<int> cells) {
  // The elements are added as reals and converted once, on the total, not one by one.
  double total = 0;
  for (const int cell : cells) total += RealOf(block.C(cell));
  return Amount::FromReal(total);
}
Amount Typed(const Block& block, int cell) { return AmountOf(block.C(cell)); }

// Lines that follow one another in C. Their cents are dropped.
struct Run {
  int first, last;
};
Amount Total(const Block& block, Run run) { return SumFields(block.C, run.first, run.last); }

// Further entries, which count only when their question in A is answered "Y".
struct Continuation {
  int question;
  Run entries;
};
// An answer other than yes gives 0, so entries left behind after the answer was changed stay out
// of the totals.
Amount Total(const Block& block, Continuation more) {
  return IsY(block.A(more.question)) ? Total(block, more.entries) : 0;
}

// Form 4562 leaves each instance's amortization; an instance that does not ask for it loses it.
Amount Amortization(Block& block, int question, int before_first_instance) {
  // This is a reference into Amounts, so the zero below is stored and not just returned. Copy 1
  // uses the element right after before_first_instance, which is why CopyOffset has to be set
  // first.
  Amount& amortization = block.Amounts(before_first_instance + block.CopyOffset);
  if (!IsY(block.A(question))) amortization = 0;
  return amortization;
}

namespace schedule_c {

// What the preparer types: answers in A, amounts in C.
namespace typed {
using namespace business_field;
// Many names here, such as kOtherIncome and kWages, also exist in business_amount. With typed::
// they are positions in A or C; without it they are positions in Amounts.
constexpr Continuation kMoreIncome{kHasMoreIncome, {2052, 2056}};
constexpr Run kGoodsAvailable{2044, 2048};  // opening inventory to other costs
constexpr Continuation kMoreCosts{kHasMoreCosts, {2057, 2061}};
constexpr Run kExpenses{2062, 2079};  // advertising to travel
constexpr Continuation kOtherExpenses{kHasOtherExpenses, {67, 86}};
}  // namespace typed

using namespace business_amount;
constexpr Amount kMealsDisallowedShare = 0.5_amt;

// Parts I and III.
void FigureIncome(Block& block) {
  AmountArray& line = block.Amounts;
  // Both lines below need these costs. The goods-available run already contains the typed other
  // costs, so only the further costs are added to it. With 1,000 in the run, 200 of it other
  // costs, and 50 further, other costs become 250 and goods available 1,050.
  const Amount further_costs = Total(block, typed::kMoreCosts);
  line(kOtherCosts) = Typed(block, typed::kOtherCosts) + further_costs;
  line(kGoodsAvailable) = Total(block, typed::kGoodsAvailable) + further_costs;
  line(kGoodsSold) = NonNeg(line(kGoodsAvailable), Typed(block, typed::kClosingInventory));

  line(kNetReceipts) = NonNeg(Typed(block, typed::kReceipts), Typed(block, typed::kReturns));
  line(kCostOfGoods) = line(kGoodsSold);
  line(kGrossProfit) = line(kNetReceipts) - line(kCostOfGoods);
  line(kOtherIncome) = Typed(block, typed::kOtherIncome);
  // Further income counts whatever the answer to its question, unless that was never stored.
  if (First(block.A(typed::kMoreIncome.question)) != '\0') {
    // Passing only the entries picks the Total that does not look at the answer.
    line(kOtherIncome) += Total(block, typed::kMoreIncome.entries);
  }
  line(kGrossIncome) = line(kGrossProfit) + line(kOtherIncome);
}

// Parts II and V.
void FigureExpenses(Block& block) {
  AmountArray& line = block.Amounts;
  const Amount meals = Typed(block, typed::kMeals);
  // This must precede the other expenses, which include it.
  line(kAmortization) = Amortization(block, typed::kClaimsAmortization, kAmortizationByCopy);
  line(kDepreciation) = Typed(block, typed::kDepreciation);
  line(kMealsDisallowed) = WholeDollars(meals * kMealsDisallowedShare);
  // The allowed part is what remains after rounding, so both parts add up to the meals. Of 101
  // dollars the disallowed half is 50.50; whichever whole dollar that becomes, the rest is
  // allowed.
  line(kMealsAllowed) = meals - line(kMealsDisallowed);
  line(kWages) = NonNeg(Typed(block, typed::kWages), Typed(block, typed::kEmploymentCredits));
  line(kOtherExpenses) = Total(block, typed::kOtherExpenses) + line(kAmortization);
  // Meals and wages enter as reduced above, not as typed. Amortization is not listed because it is
  // already inside the other expenses.
  line(kTotalExpenses) = Total(block, typed::kExpenses) + Typed(block, typed::kUtilities) +
                         SumOf(line, {kMealsAllowed, kWages, kOtherExpenses, kDepreciation});
}

void Figure(Block& block) {
  AmountArray& line = block.Amounts;
  FigureIncome(block);
  FigureExpenses(block);
  line(kTentativeProfit) = line(kGrossIncome) - line(kTotalExpenses);
  // The home office deduction is figured from the tentative profit, so that line has to be final
  // here. The loss limit comes last, after the deduction has been taken.
  line(kHomeOffice) = Calc8829(block, line(kTentativeProfit));
  line(kNetProfit) = LimitLoss(line(kTentativeProfit) - line(kHomeOffice), block.C(typed::kAtRisk));
  // The other lines are overwritten when the next copy is figured; this element belongs to this
  // copy alone.
  line(passive::kScheduleCAmounts.current + block.CopyOffset) = line(kNetProfit);
}

}  // namespace schedule_c

namespace schedule_f {

namespace typed {
using namespace farm_field;
// The two elements between these runs are left out. Labor reaches the total through its own line,
// after the employment credits.
constexpr Run kExpensesBeforeLabor{2473, 2484}, kExpensesAfterLabor{2487, 2496};
constexpr Run kOtherExpenses{2497, 2500};
constexpr Continuation kMoreExpenses{kHasMoreExpenses, {2501, 2507}};
}  // namespace typed

using namespace farm_amount;

// What both methods count.
Amount CommonIncome(const Block& block) {
  using namespace typed;
  return Typed(block, {kProduceSales, kCooperatives, kProgramPayments, kLoansElected,
                       kLoansForfeited, kCropInsurance, kCustomHire, kOtherIncome});
}

// Part I.
Amount CashIncome(Block& block) {
  // A resale loss stays negative and lowers the income. The accrual method does not set this line.
  block.Amounts(kResaleProfit) =
      Typed(block, typed::kResales) - Typed(block, typed::kCostOfResales);
  return block.Amounts(kResaleProfit) + CommonIncome(block) +
         Typed(block, typed::kDeferredInsurance);
}

// Part III. Under the unit-livestock-price method a grown inventory is shown as a positive amount
// and added.
Amount AccrualIncome(Block& block) {
  AmountArray& line = block.Amounts;
  // Resales count in full here, because their cost is taken off through the goods available.
  line(kAccrualReceipts) = Typed(block, typed::kResales) + CommonIncome(block);
  line(kGoodsAvailable) = Typed(block, {typed::kOpeningInventory, typed::kCostOfResales});
  const Amount sold = line(kGoodsAvailable) - Typed(block, typed::kClosingInventory);
  // Only the stored line loses its sign; the income below uses the signed figure. With 10,000
  // available and a closing inventory of 12,000, sold is -2,000: the line shows 2,000 and the
  // income rises by 2,000.
  line(kGoodsSold) = IsY(block.A(typed::kUnitLivestockPrice)) ? Abs(sold) : sold;
  return line(kAccrualIncome) = line(kAccrualReceipts) - sold;
}

void Figure(Block& block) {
  AmountArray& line = block.Amounts;
  // Each accounting method fills only some of these lines, so without this the figures of an
  // earlier copy or method would remain. The per-copy amortization is read further down and must
  // lie outside the range.
  ClearRange(line, kResaleProfit, kLastLine);
  // Anything but 'A', a blank included, means the cash method.
  const bool accrues = First(block.A(typed::kAccountingMethod)) == 'A';
  line(kGrossIncome) = accrues ? AccrualIncome(block) : CashIncome(block);

  line(kLabor) = NonNeg(Typed(block, typed::kLabor), Typed(block, typed::kEmploymentCredits));
  line(kAmortization) = Amortization(block, typed::kClaimsAmortization, kAmortizationByCopy);
  line(kDepreciation) = Typed(block, typed::kDepreciation);
  // The capitalized amount is deducted whichever sign it was typed with: 300 and -300 both take
  // off 300.
  line(kOtherExpenses) =
      SumFieldAmounts(block.C, typed::kOtherExpenses.first, typed::kOtherExpenses.last) +
      Typed(block, {typed::kFifthOtherExpense, typed::kSixthOtherExpense}) +
      Total(block, typed::kMoreExpenses) - Abs(Typed(block, typed::kCapitalized)) +
      line(kAmortization);
  line(kTotalExpenses) = Total(block, typed::kExpensesBeforeLabor) +
                         Total(block, typed::kExpensesAfterLabor) +
                         SumOf(line, {kLabor, kOtherExpenses, kDepreciation});
  line(kNetProfit) = LimitLoss(line(kGrossIncome) - line(kTotalExpenses), block.C(typed::kAtRisk));
}

}  // namespace schedule_f

namespace form_4835 {

namespace typed {
using namespace farm_rental_field;
constexpr Run kExpensesBeforeLabor{969, 980}, kExpensesAfterLabor{983, 992};
constexpr Run kOtherExpenses{993, 998};
constexpr Continuation kMoreExpenses{kHasMoreExpenses, {2523, 2527}};
}  // namespace typed

using namespace farm_rental_amount;

// Part I.
Amount GrossRents(const Block& block) {
  using namespace typed;
  return Typed(block, {kProduceIncome, kCooperatives, kProgramPayments, kLoansElected,
                       kLoansForfeited, kCropInsurance, kDeferredInsurance, kOtherIncome});
}

void Figure(Block& block) {
  AmountArray& line = block.Amounts;
  // The lines are emptied before any is figured, so nothing of the previous copy is left. As on
  // Schedule F, the amortization slots must lie outside this range.
  ClearRange(line, kGrossRents, kLastLine);
  line(kGrossRents) = GrossRents(block);
  line(kLabor) = NonNeg(Typed(block, typed::kLabor), Typed(block, typed::kEmploymentCredits));
  line(kAmortization) = Amortization(block, typed::kClaimsAmortization, kAmortizationByCopy);
  line(kDepreciation) = Typed(block, typed::kDepreciation);
  line(kOtherExpenses) = Total(block, typed::kOtherExpenses) + Total(block, typed::kMoreExpenses) +
                         line(kAmortization) - Abs(Typed(block, typed::kCapitalized));
  line(kTotalExpenses) = Total(block, typed::kExpensesBeforeLabor) +
                         Total(block, typed::kExpensesAfterLabor) +
                         SumOf(line, {kLabor, kOtherExpenses, kDepreciation});
  line(kNetIncome) = LimitLoss(line(kGrossRents) - line(kTotalExpenses), block.C(typed::kAtRisk));
  // The assignments run from right to left, so the carried income and this copy's passive element
  // both receive the net income after the loss limit.
  line(passive::kForm4835Amounts.current + block.CopyOffset) = line(kCarriedIncome) =
      line(kNetIncome);
}

}  // namespace form_4835
}  // namespace

// For a form not listed in the switch, setting CopyOffset is the whole effect.
void RecomputeInstance(Block& block, int form, int instance) {
  block.CopyOffset = instance;
  switch (form) {
    case form::kScheduleC:
      return schedule_c::Figure(block);
    case form::kScheduleE:
      return SchEPropertyAmounts(block, instance);
    case form::kScheduleF:
      return schedule_f::Figure(block);
    case form::k4835:
      return form_4835::Figure(block);
    case form::k8814:
      return form8814::FigureLines(block, form8814::ChildOfRecord(instance));
  }
}

}  // namespace tax95
