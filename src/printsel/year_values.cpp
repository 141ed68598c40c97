#include "printsel/year_values.h"

#include "calc/tax_rates.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Elements of A.
constexpr int kNonresident = 609;
constexpr int kNonresidentDueDate = 611;

// Elements of YearConst.
constexpr int kMarginalPercent = 1;
constexpr int kTaxableIncome = 2;
constexpr int kFirstInstallment = 8;
constexpr int kLastInstallment = 11;
constexpr int kInstallmentTotal = 13;
constexpr int kReturnDueDate = 15;
constexpr int kFirstInstallmentDate = 17;
constexpr int kTotalPayments = 21;

struct CopiedAmount {
  int element, resident, nonresident;
};
constexpr CopiedAmount kCopiedAmounts[] = {
    {kTaxableIncome, 43, 402},
    {3, amount::kAdjustedGrossIncome, 1156},
    {4, amount::kTotalTax, 1164},
    {5, amount::kRefund, 1409},
    {6, amount::kAppliedToEstimate, amount::kAppliedToEstimate},
    {7, amount::kAmountOwed, 1410},
    {kFirstInstallment, 142, 142},
    {9, 143, 143},
    {10, 144, 144},
    {kLastInstallment, 145, 145},
    {12, amount::kEstimatePenalty, 1411},
    {14, 116, 1408},
    {kTotalPayments, amount::kTotalPayments, 1201},
};

constexpr std::string_view kInstallmentDates[] = {"041596", "061796", "091696", "011597"};

// The status whose rate schedule applies. Form 1040NR numbers its own from 1 to 6.
int RateStatus(int status, bool nonresident) {
  if (!nonresident) return status >= kSingle && status <= kQualifyingWidow ? status : kSingle;
  if (status >= 3 && status <= 5) return kMarriedSeparate;
  return status == 6 ? kMarriedJoint : kSingle;
}

}  // namespace

void YearValues(Block& block) {
  const bool nonresident = IsY(block.A(kNonresident));
  AmountArray& values = block.YearConst;
  values.GrowTo(kTotalPayments);
  for (const CopiedAmount& copied : kCopiedAmounts) {
    values(copied.element) = block.Amounts(nonresident ? copied.nonresident : copied.resident);
  }
  values(kMarginalPercent) =
      100 * MarginalRate(RateStatus(block.FilingStatus, nonresident), values(kTaxableIncome));
  values(kInstallmentTotal) = SumRange(values, kFirstInstallment, kLastInstallment);

  const bool due_in_june = nonresident && block.A(kNonresidentDueDate) == "2";
  values(kReturnDueDate) = DateToDay(due_in_june ? "061596" : "041596");
  int element = kFirstInstallmentDate;
  for (const std::string_view date : kInstallmentDates) values(element++) = DateToDay(date);
}

}  // namespace tax95
