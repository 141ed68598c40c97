#include "diagnostics/instance_totals.h"

#include <initializer_list>

#include "calc/child_income.h"
#include "calc/rental.h"
#include "diagnostics/home_office.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/passive_lines.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// The total of these elements of C.
Amount Typed(const Block& block, std::initializer_list<int> cells) {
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
Amount Total(const Block& block, Continuation more) {
  return IsY(block.A(more.question)) ? Total(block, more.entries) : 0;
}

// Form 4562 leaves each instance's amortization; an instance that does not ask for it loses it.
Amount Amortization(Block& block, int question, int before_first_instance) {
  Amount& amortization = block.Amounts(before_first_instance + block.CopyOffset);
  if (!IsY(block.A(question))) amortization = 0;
  return amortization;
}

namespace schedule_c {

// What the preparer types: answers in A, amounts in C.
namespace typed {
constexpr int kReceipts = 2041, kReturns = 2042, kOtherIncome = 2043;
constexpr Continuation kMoreIncome{797, {2052, 2056}};
constexpr Run kGoodsAvailable{2044, 2048};  // opening inventory to other costs
constexpr int kOtherCosts = 2048, kClosingInventory = 2049;
constexpr Continuation kMoreCosts{798, {2057, 2061}};
constexpr Run kExpenses{2062, 2079};  // advertising to travel
constexpr int kMeals = 2080, kUtilities = 2081, kWages = 2082, kEmploymentCredits = 2083;
constexpr int kDepreciation = 1348, kClaimsAmortization = 799, kAtRisk = 2035;
constexpr Continuation kOtherExpenses{801, {67, 86}};
}  // namespace typed

constexpr int kNetReceipts = 210, kCostOfGoods = 211, kGrossProfit = 212, kOtherIncome = 213;
constexpr int kGrossIncome = 214, kDepreciation = 215, kAmortization = 216;
constexpr int kMealsDisallowed = 217, kMealsAllowed = 218, kWages = 219, kOtherExpenses = 220;
constexpr int kTotalExpenses = 221, kNetProfit = 222, kTentativeProfit = 223, kHomeOffice = 224;
constexpr int kOtherCosts = 225, kGoodsAvailable = 226, kGoodsSold = 227;
constexpr int kAmortizationByCopy = 2700;
constexpr Amount kMealsDisallowedShare = 0.5_amt;

// Parts I and III.
void FigureIncome(Block& block) {
  AmountArray& line = block.Amounts;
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
    line(kOtherIncome) += Total(block, typed::kMoreIncome.entries);
  }
  line(kGrossIncome) = line(kGrossProfit) + line(kOtherIncome);
}

// Parts II and V.
void FigureExpenses(Block& block) {
  AmountArray& line = block.Amounts;
  const Amount meals = Typed(block, typed::kMeals);
  line(kAmortization) = Amortization(block, typed::kClaimsAmortization, kAmortizationByCopy);
  line(kDepreciation) = Typed(block, typed::kDepreciation);
  line(kMealsDisallowed) = WholeDollars(meals * kMealsDisallowedShare);
  line(kMealsAllowed) = meals - line(kMealsDisallowed);
  line(kWages) = NonNeg(Typed(block, typed::kWages), Typed(block, typed::kEmploymentCredits));
  line(kOtherExpenses) = Total(block, typed::kOtherExpenses) + line(kAmortization);
  line(kTotalExpenses) = Total(block, typed::kExpenses) + Typed(block, typed::kUtilities) +
                         SumOf(line, {kMealsAllowed, kWages, kOtherExpenses, kDepreciation});
}

void Figure(Block& block) {
  AmountArray& line = block.Amounts;
  FigureIncome(block);
  FigureExpenses(block);
  line(kTentativeProfit) = line(kGrossIncome) - line(kTotalExpenses);
  line(kHomeOffice) = Calc8829(block, line(kTentativeProfit));
  line(kNetProfit) = LimitLoss(line(kTentativeProfit) - line(kHomeOffice), block.C(typed::kAtRisk));
  line(passive::kScheduleCAmounts.current + block.CopyOffset) = line(kNetProfit);
}

}  // namespace schedule_c

namespace schedule_f {

namespace typed {
constexpr int kAccountingMethod = 1018, kUnitLivestockPrice = 1019;
constexpr int kOpeningInventory = 2451, kClosingInventory = 2452;
constexpr int kResales = 2458, kCostOfResales = 2459, kProduceSales = 2460;
// Where a line has a total and a taxable amount, these are the taxable ones.
constexpr int kCooperatives = 2462, kProgramPayments = 2464, kLoansElected = 2465;
constexpr int kLoansForfeited = 2467, kCropInsurance = 2469, kDeferredInsurance = 2470;
constexpr int kCustomHire = 2471, kOtherIncome = 2472;
constexpr Run kExpensesBeforeLabor{2473, 2484}, kExpensesAfterLabor{2487, 2496};
constexpr int kLabor = 2485, kEmploymentCredits = 2486;
constexpr Run kOtherExpenses{2497, 2500};
constexpr int kFifthOtherExpense = 2034, kSixthOtherExpense = 1793;
constexpr Continuation kMoreExpenses{1024, {2501, 2507}};
constexpr int kCapitalized = 1578;  // under section 263A
constexpr int kDepreciation = 1320, kClaimsAmortization = 1022, kAtRisk = 2450;
}  // namespace typed

constexpr int kResaleProfit = 345, kGrossIncome = 346, kDepreciation = 347, kLabor = 348;
constexpr int kOtherExpenses = 349, kTotalExpenses = 350, kNetProfit = 351, kAmortization = 352;
constexpr int kAccrualReceipts = 355, kGoodsAvailable = 356, kGoodsSold = 357;
constexpr int kAccrualIncome = 358, kLastLine = 359;
constexpr int kAmortizationByCopy = 3200;

// What both methods count.
Amount CommonIncome(const Block& block) {
  using namespace typed;
  return Typed(block, {kProduceSales, kCooperatives, kProgramPayments, kLoansElected,
                       kLoansForfeited, kCropInsurance, kCustomHire, kOtherIncome});
}

// Part I.
Amount CashIncome(Block& block) {
  block.Amounts(kResaleProfit) =
      Typed(block, typed::kResales) - Typed(block, typed::kCostOfResales);
  return block.Amounts(kResaleProfit) + CommonIncome(block) +
         Typed(block, typed::kDeferredInsurance);
}

// Part III. Under the unit-livestock-price method a grown inventory is shown as a positive amount
// and added.
Amount AccrualIncome(Block& block) {
  AmountArray& line = block.Amounts;
  line(kAccrualReceipts) = Typed(block, typed::kResales) + CommonIncome(block);
  line(kGoodsAvailable) = Typed(block, {typed::kOpeningInventory, typed::kCostOfResales});
  const Amount sold = line(kGoodsAvailable) - Typed(block, typed::kClosingInventory);
  line(kGoodsSold) = IsY(block.A(typed::kUnitLivestockPrice)) ? Abs(sold) : sold;
  return line(kAccrualIncome) = line(kAccrualReceipts) - sold;
}

void Figure(Block& block) {
  AmountArray& line = block.Amounts;
  ClearRange(line, kResaleProfit, kLastLine);
  const bool accrues = First(block.A(typed::kAccountingMethod)) == 'A';
  line(kGrossIncome) = accrues ? AccrualIncome(block) : CashIncome(block);

  line(kLabor) = NonNeg(Typed(block, typed::kLabor), Typed(block, typed::kEmploymentCredits));
  line(kAmortization) = Amortization(block, typed::kClaimsAmortization, kAmortizationByCopy);
  line(kDepreciation) = Typed(block, typed::kDepreciation);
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
constexpr int kProduceIncome = 957, kCooperatives = 959, kProgramPayments = 961;
constexpr int kLoansElected = 962, kLoansForfeited = 964, kCropInsurance = 966;
constexpr int kDeferredInsurance = 967, kOtherIncome = 968;
constexpr Run kExpensesBeforeLabor{969, 980}, kExpensesAfterLabor{983, 992};
constexpr int kLabor = 981, kEmploymentCredits = 982;
constexpr Run kOtherExpenses{993, 998};
constexpr Continuation kMoreExpenses{367, {2523, 2527}};
constexpr int kCapitalized = 574;  // under section 263A
constexpr int kDepreciation = 1340, kClaimsAmortization = 365, kAtRisk = 1019;
}  // namespace typed

constexpr int kGrossRents = 1077, kDepreciation = 1078, kLabor = 1079, kOtherExpenses = 1080;
constexpr int kTotalExpenses = 1081, kNetIncome = 1082, kCarriedIncome = 1083;
constexpr int kAmortization = 1084, kLastLine = 1085;
constexpr int kAmortizationByCopy = 3424;

// Part I.
Amount GrossRents(const Block& block) {
  using namespace typed;
  return Typed(block, {kProduceIncome, kCooperatives, kProgramPayments, kLoansElected,
                       kLoansForfeited, kCropInsurance, kDeferredInsurance, kOtherIncome});
}

void Figure(Block& block) {
  AmountArray& line = block.Amounts;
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
  line(passive::kForm4835Amounts.current + block.CopyOffset) = line(kCarriedIncome) =
      line(kNetIncome);
}

}  // namespace form_4835
}  // namespace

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
