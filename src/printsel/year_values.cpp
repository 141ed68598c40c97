/*
 * Fills YearConst with last-calculated amounts, the marginal rate in percent and the due dates as
 * day numbers. The amounts are copied first through a table with one source for residents and one
 * for Form 1040NR. The rate and the installment total come after that, because they are worked out
 * from the copied elements.
 */
#include "printsel/year_values.h"

#include "calc/amended_lines.h"
#include "calc/form2210.h"
#include "calc/settlement.h"
#include "calc/tax_rates.h"
#include "shared/amounts.h"
#include "shared/dates.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Elements of YearConst.
constexpr int kMarginalPercent = 1;
constexpr int kTaxableIncome = 2;
constexpr int kAdjustedGrossIncome = 3;
constexpr int kTotalTax = 4;
constexpr int kRefund = 5;
constexpr int kAppliedToEstimate = 6;
constexpr int kAmountOwed = 7;
// Elements 8 to 11 must stay together, because the installment total is a sum over that range.
constexpr int kFirstInstallment = 8;
constexpr int kLastInstallment = 11;
constexpr int kEstimatePenalty = 12;
constexpr int kInstallmentTotal = 13;
constexpr int kOverpaid = 14;
constexpr int kReturnDueDate = 15;
constexpr int kFirstInstallmentDate = 17;
constexpr int kTotalPayments = 21;

// The second and third members are numbers in Block::Amounts; the kind of return chooses between
// them.
struct CopiedAmount {
  int element, resident, nonresident;
};
constexpr CopiedAmount kCopiedAmounts[] = {
    {kTaxableIncome, amount::kTaxableIncome, 402},
    {kAdjustedGrossIncome, amount::kAdjustedGrossIncome, 1156},
    {kTotalTax, amount::kTotalTax, kForm1040NRSettlement.total_tax},
    {kRefund, amount::kRefund, kForm1040NRSettlement.refund},
    {kAppliedToEstimate, amount::kAppliedToEstimate, amount::kAppliedToEstimate},
    {kAmountOwed, amount::kAmountOwed, kForm1040NRSettlement.owed},
    {kFirstInstallment, 142, 142},
    {kFirstInstallment + 1, 143, 143},
    {kFirstInstallment + 2, 144, 144},
    {kLastInstallment, 145, 145},
    {kEstimatePenalty, amount::kEstimatePenalty, kForm1040NRSettlement.penalty},
    {kOverpaid, form1040x::kOverpaidOnReturn, kForm1040NRSettlement.overpaid},
    {kTotalPayments, amount::kTotalPayments, kForm1040NRSettlement.payments},
};

constexpr std::string_view kInstallmentDates[] = {"041596", "061796", "091696", "011597"};

// The status whose rate schedule applies. Form 1040NR numbers its own from 1 to 6.
int RateStatus(int status, bool nonresident) {
  // A resident's status outside the known range is treated as single.
  if (!nonresident) return status >= kSingle && status <= kQualifyingWidow ? status : kSingle;
  // Here 3, 4 and 5 share the separate schedule, 6 takes the joint one, and the rest are single.
  if (status >= 3 && status <= 5) return kMarriedSeparate;
  return status == 6 ? kMarriedJoint : kSingle;
}

}  // namespace

void YearValues(Block& block) {
  const bool nonresident = FilesForm1040NR(block);
  AmountArray& values = block.YearConst;
  // Element 21 is the highest one stored below, so the array is grown once, before anything is
  // written.
  values.GrowTo(kTotalPayments);
  for (const CopiedAmount& copied : kCopiedAmounts) {
    values(copied.element) = block.Amounts(nonresident ? copied.nonresident : copied.resident);
  }
  // MarginalRate gives a fraction, so 0.28 is stored as 28.
  values(kMarginalPercent) =
      100 * MarginalRate(RateStatus(block.FilingStatus, nonresident), values(kTaxableIncome));
  values(kInstallmentTotal) = SumRange(values, kFirstInstallment, kLastInstallment);

  // The June date needs both Form 1040NR and a "2" in the field; a resident's field is not looked
  // at.
  const bool due_in_june = nonresident && block.A(form2210::kNonresidentDueDate) == "2";
  values(kReturnDueDate) = DateToDay(due_in_june ? "061596" : "041596");
  // The four dates go into elements 17 to 20 in the order of kInstallmentDates.
  int element = kFirstInstallmentDate;
  for (const std::string_view date : kInstallmentDates) values(element++) = DateToDay(date);
}

}  // namespace tax95
