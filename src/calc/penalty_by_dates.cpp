// ZORVA89: Form 2210 Part IV, Section B. Payments are applied in date order to the oldest unpaid
// installment, and each applied amount bears interest for the days it was late.
#include <algorithm>
#include <vector>

#include "calc/form2210.h"
#include "calc/settlement.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/return_lines.h"

namespace tax95::form2210 {
namespace {

constexpr std::array<std::string_view, kInstallments> kDueDates{"041595", "061595", "091595",
                                                                "011596"};
constexpr std::string_view kEarlyFilingDate = "013196";

struct RatePeriod {
  std::string_view end;  // empty for the last
  Amount rate;
  int days_in_year;
};
constexpr RatePeriod kFirstPeriod{"063095", 0.10_amt, 365};
constexpr RatePeriod kSecondPeriod{"123195", 0.09_amt, 365};
constexpr RatePeriod kThirdPeriod{"", 0.09_amt, 366};

// An installment's interest in one rate period: four day counts in Amounts, then their penalties.
// The fifth and later payments share the last slot.
constexpr int kSlots = 4;
struct InterestBlock {
  int installment;
  std::string_view start;
  RatePeriod period;
  int first_slot;
};
constexpr InterestBlock kBlocks[] = {
    {0, "041595", kFirstPeriod, 4011},  {0, "063095", kSecondPeriod, 4019},
    {0, "123195", kThirdPeriod, 4027},  {1, "061595", kFirstPeriod, 4045},
    {1, "063095", kSecondPeriod, 4053}, {1, "123195", kThirdPeriod, 4061},
    {2, "091595", kSecondPeriod, 4079}, {2, "123195", kThirdPeriod, 4087},
    {3, "011596", kThirdPeriod, 4105},
};

struct Payment {
  int day;
  Amount amount;
};

std::vector<Payment> PaymentsOfTheYear(const Block& ret) {
  const Installments estimates = HasDatedEstimates(ret)
                                     ? DatedEstimates(ret)
                                     : Quarters(ret.Amounts(amount::kEstimatedPayments));
  const Installments withheld = AnyTyped(ret, kTypedWithholding)
                                    ? TypedInstallments(ret, kTypedWithholding)
                                    : Quarters(TaxWithheld(ret));
  std::vector<Payment> payments;
  const auto add = [&](const Installments& amounts, bool on_typed_dates) {
    for (int row = 0; row < kInstallments; ++row) {
      const int due = DateToDay(kDueDates[row]);
      payments.push_back(
          {on_typed_dates ? TypedDayOr(ret, kTypedPaymentDates + row, due) : due, amounts[row]});
    }
  };
  add(estimates, true);
  add(withheld, UsesActualWithholdingDates(ret));
  return payments;
}

// What the year's payments leave of the four installments is paid with the return.
Payment BalancePayment(const Block& ret, const std::vector<Payment>& payments) {
  Amount unpaid;
  for (const int column : kColumns) unpaid += ret.Amounts(column + kRequired);
  for (const Payment& payment : payments) unpaid -= payment.amount;
  return {TypedDayOr(ret, kBalancePaidDate, DateToDay(ReturnDueDate(ret) + "96")), NonNeg(unpaid)};
}

void CountAsLastInstallment(AmountArray& amounts, Amount balance) {
  const int column = kColumns.back();
  const auto line = [&](ColumnLine offset) -> Amount& { return amounts(column + offset); };
  line(kPaid) += balance;
  line(kAvailable) = line(kPaid) + line(kCarriedOverpayment);
  line(kNetPaid) = NonNeg(line(kAvailable), line(kCarriedUnderpayment));
  BalanceColumn(amounts, column);
}

// For each installment, the parts of payments that settle it. Those made by the first due date are
// in the first column already.
std::array<std::vector<Payment>, kInstallments> ApplyPayments(const AmountArray& amounts,
                                                              std::vector<Payment> payments) {
  std::erase_if(payments, [](const Payment& payment) {
    return payment.amount <= 0 || payment.day <= DateToDay(kDueDates.front());
  });
  std::ranges::stable_sort(payments, {}, &Payment::day);

  std::array<std::vector<Payment>, kInstallments> applied;
  auto payment = payments.begin();
  Amount unpaid = -amounts(kColumns.front() + kPaid);
  for (int installment = 0; installment < kInstallments; ++installment) {
    unpaid += amounts(kColumns[installment] + kRequired);
    while (unpaid > 0 && payment != payments.end()) {
      const Amount part = MinAmt(payment->amount, unpaid);
      applied[installment].push_back({payment->day, part});
      unpaid -= part;
      payment->amount -= part;
      if (payment->amount == 0) ++payment;
    }
  }
  return applied;
}

// Fills the block and gives its penalty.
Amount ChargeInterest(AmountArray& amounts, const InterestBlock& block,
                      const std::vector<Payment>& applied) {
  const RatePeriod& period = block.period;
  const int start = DateToDay(block.start);
  int slot = block.first_slot;
  Amount total;
  for (const Payment& payment : applied) {
    if (payment.day <= start) continue;
    const int end = period.end.empty() ? payment.day : std::min(payment.day, DateToDay(period.end));
    const Amount interest = Interest(payment.amount, end - start, period.rate, period.days_in_year);
    amounts(slot) = end - start;
    amounts(slot + kSlots) += interest;
    total += interest;
    slot = std::min(slot + 1, block.first_slot + kSlots - 1);
  }
  return total;
}

}  // namespace

void CalcPenaltyByDates(Block& ret) {
  AmountArray& amounts = ret.Amounts;
  std::vector<Payment> payments = PaymentsOfTheYear(ret);
  const Payment balance = BalancePayment(ret, payments);
  payments.push_back(balance);

  // Filing and paying by January 31 takes the place of the last installment.
  const bool filed_early = balance.day <= DateToDay(kEarlyFilingDate);
  if (filed_early && balance.amount > 0) CountAsLastInstallment(amounts, balance.amount);
  auto applied = ApplyPayments(amounts, payments);
  if (filed_early) applied.back().clear();

  amounts(kPenalty) = 0;
  for (const InterestBlock& block : kBlocks) {
    amounts(kPenalty) += ChargeInterest(amounts, block, applied[block.installment]);
  }
}

}  // namespace tax95::form2210
