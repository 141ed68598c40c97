#include "diagnostics/instance_totals.h"

#include <initializer_list>

#include "calc/child_income.h"
#include "calc/rental.h"
#include "diagnostics/home_office.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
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

// Continuation entries count only when their question is answered "Y".
Amount ContinuedIfY(const Block& block, int question, int first, int last) {
  return IsY(block.A(question)) ? SumFields(block.C, first, last) : 0;
}

// Form 4562 leaves each instance's amortization; an instance that does not ask for it loses it.
Amount Amortization(Block& block, int question, int before_first_instance) {
  Amount& amortization = block.Amounts(before_first_instance + block.CopyOffset);
  if (!IsY(block.A(question))) amortization = 0;
  return amortization;
}

namespace schedule_c {

constexpr int kNetReceipts = 210, kCostOfGoods = 211, kGrossProfit = 212, kOtherIncome = 213;
constexpr int kGrossIncome = 214, kDepreciation = 215, kAmortization = 216;
constexpr int kMealsDisallowed = 217, kMealsAllowed = 218, kWages = 219, kOtherExpenses = 220;
constexpr int kTotalExpenses = 221, kNetProfit = 222, kTentativeProfit = 223, kHomeOffice = 224;
constexpr int kOtherCosts = 225, kGoodsAvailable = 226, kGoodsSold = 227;
constexpr int kNetProfitByCopy = 1800, kAmortizationByCopy = 2700;
constexpr int kAtRisk = 2035;  // in C
constexpr Amount kMealsDisallowedShare = 0.5_amt;

// Parts I and III.
void FigureIncome(Block& block) {
  AmountArray& line = block.Amounts;
  const Amount further_costs = ContinuedIfY(block, 798, 2057, 2061);
  line(kOtherCosts) = Typed(block, 2048) + further_costs;
  line(kGoodsAvailable) = SumFields(block.C, 2044, 2048) + further_costs;
  line(kGoodsSold) = NonNeg(line(kGoodsAvailable), Typed(block, 2049));

  line(kNetReceipts) = NonNeg(Typed(block, 2041), Typed(block, 2042));
  line(kCostOfGoods) = line(kGoodsSold);
  line(kGrossProfit) = line(kNetReceipts) - line(kCostOfGoods);
  line(kOtherIncome) = Typed(block, 2043);
  // Further income counts whatever the answer to its question, unless that was never stored.
  if (First(block.A(797)) != '\0') line(kOtherIncome) += SumFields(block.C, 2052, 2056);
  line(kGrossIncome) = line(kGrossProfit) + line(kOtherIncome);
}

// Parts II and V.
void FigureExpenses(Block& block) {
  AmountArray& line = block.Amounts;
  const Amount meals = Typed(block, 2080);
  line(kAmortization) = Amortization(block, 799, kAmortizationByCopy);
  line(kDepreciation) = Typed(block, 1348);
  line(kMealsDisallowed) = WholeDollars(meals * kMealsDisallowedShare);
  line(kMealsAllowed) = meals - line(kMealsDisallowed);
  line(kWages) = NonNeg(Typed(block, 2082), Typed(block, 2083));
  line(kOtherExpenses) = ContinuedIfY(block, 801, 67, 86) + line(kAmortization);
  line(kTotalExpenses) = SumFields(block.C, 2062, 2079) + Typed(block, 2081) +
                         SumOf(line, {kMealsAllowed, kWages, kOtherExpenses, kDepreciation});
}

void Figure(Block& block) {
  AmountArray& line = block.Amounts;
  FigureIncome(block);
  FigureExpenses(block);
  line(kTentativeProfit) = line(kGrossIncome) - line(kTotalExpenses);
  line(kHomeOffice) = Calc8829(block, line(kTentativeProfit));
  line(kNetProfit) = LimitLoss(line(kTentativeProfit) - line(kHomeOffice), block.C(kAtRisk));
  line(kNetProfitByCopy + block.CopyOffset) = line(kNetProfit);
}

}  // namespace schedule_c

namespace schedule_f {

constexpr int kResaleProfit = 345, kGrossIncome = 346, kDepreciation = 347, kLabor = 348;
constexpr int kOtherExpenses = 349, kTotalExpenses = 350, kNetProfit = 351, kAmortization = 352;
constexpr int kAccrualReceipts = 355, kGoodsAvailable = 356, kGoodsSold = 357;
constexpr int kAccrualIncome = 358, kLastLine = 359;
constexpr int kAmortizationByCopy = 3200;
constexpr int kAccountingMethod = 1018, kUnitLivestockPrice = 1019;  // in A
constexpr int kAtRisk = 2450;                                        // in C

// Part I.
Amount CashIncome(Block& block) {
  block.Amounts(kResaleProfit) = Typed(block, 2458) - Typed(block, 2459);
  return block.Amounts(kResaleProfit) +
         Typed(block, {2460, 2462, 2464, 2465, 2467, 2469, 2470, 2471, 2472});
}

// Part III. Under the unit-livestock-price method a grown inventory is shown as a positive amount
// and added.
Amount AccrualIncome(Block& block) {
  AmountArray& line = block.Amounts;
  line(kAccrualReceipts) = Typed(block, {2458, 2460, 2462, 2464, 2465, 2467, 2469, 2471, 2472});
  line(kGoodsAvailable) = Typed(block, {2451, 2459});
  const Amount sold = line(kGoodsAvailable) - Typed(block, 2452);
  line(kGoodsSold) = IsY(block.A(kUnitLivestockPrice)) ? Abs(sold) : sold;
  return line(kAccrualIncome) = line(kAccrualReceipts) - sold;
}

void Figure(Block& block) {
  AmountArray& line = block.Amounts;
  ClearRange(line, kResaleProfit, kLastLine);
  const bool accrues = First(block.A(kAccountingMethod)) == 'A';
  line(kGrossIncome) = accrues ? AccrualIncome(block) : CashIncome(block);

  line(kLabor) = NonNeg(Typed(block, 2485), Typed(block, 2486));
  line(kAmortization) = Amortization(block, 1022, kAmortizationByCopy);
  line(kDepreciation) = Typed(block, 1320);
  line(kOtherExpenses) = SumFieldAmounts(block.C, 2497, 2500) + Typed(block, {2034, 1793}) +
                         ContinuedIfY(block, 1024, 2501, 2507) - Abs(Typed(block, 1578)) +
                         line(kAmortization);
  line(kTotalExpenses) = SumFields(block.C, 2473, 2484) + SumFields(block.C, 2487, 2496) +
                         SumOf(line, {kLabor, kOtherExpenses, kDepreciation});
  line(kNetProfit) = LimitLoss(line(kGrossIncome) - line(kTotalExpenses), block.C(kAtRisk));
}

}  // namespace schedule_f

namespace form_4835 {

constexpr int kGrossRents = 1077, kDepreciation = 1078, kLabor = 1079, kOtherExpenses = 1080;
constexpr int kTotalExpenses = 1081, kNetIncome = 1082, kCarriedIncome = 1083;
constexpr int kAmortization = 1084, kLastLine = 1085;
constexpr int kNetIncomeByCopy = 3409, kAmortizationByCopy = 3424;
constexpr int kAtRisk = 1019;  // in C

void Figure(Block& block) {
  AmountArray& line = block.Amounts;
  ClearRange(line, kGrossRents, kLastLine);
  line(kGrossRents) = Typed(block, {957, 959, 961, 962, 964, 966, 967, 968});
  line(kLabor) = NonNeg(Typed(block, 981), Typed(block, 982));
  line(kAmortization) = Amortization(block, 365, kAmortizationByCopy);
  line(kDepreciation) = Typed(block, 1340);
  line(kOtherExpenses) = SumFields(block.C, 993, 998) + ContinuedIfY(block, 367, 2523, 2527) +
                         line(kAmortization) - Abs(Typed(block, 574));
  line(kTotalExpenses) = SumFields(block.C, 969, 980) + SumFields(block.C, 983, 992) +
                         SumOf(line, {kLabor, kOtherExpenses, kDepreciation});
  line(kNetIncome) = LimitLoss(line(kGrossRents) - line(kTotalExpenses), block.C(kAtRisk));
  line(kNetIncomeByCopy + block.CopyOffset) = line(kCarriedIncome) = line(kNetIncome);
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
