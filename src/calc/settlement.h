// The bottom lines of the return. Form 1040 and Form 1040NR settle alike, on different amounts.
#pragma once

#include "shared/answers.h"
#include "shared/block.h"
#include "shared/return_lines.h"

namespace tax95 {

struct SettlementLines {
  int total_tax, payments, penalty, overpaid, refund, owed;
};
inline constexpr SettlementLines kForm1040Settlement{.total_tax = amount::kTotalTax,
                                                     .payments = amount::kTotalPayments,
                                                     .penalty = amount::kEstimatePenalty,
                                                     .overpaid = amount::kOverpaid,
                                                     .refund = amount::kRefund,
                                                     .owed = amount::kAmountOwed};
inline constexpr SettlementLines kForm1040NRSettlement{.total_tax = 1164,
                                                       .payments = 1201,
                                                       .penalty = 1411,
                                                       .overpaid = 1408,
                                                       .refund = 1409,
                                                       .owed = 1410};

// The preparer's own answer, since ReturnFormType is not chosen until the end of the calculation.
inline bool FilesForm1040NR(const Block& ret) { return IsY(ret.A(609)); }

inline const SettlementLines& SettlementOf(const Block& ret) {
  return FilesForm1040NR(ret) ? kForm1040NRSettlement : kForm1040Settlement;
}

// Income tax withheld, with the excess social security tax that counts as such.
inline Amount TaxWithheld(const Block& ret) {
  return ret.Amounts(amount::kTaxWithheld) + ret.Amounts(amount::kExcessSocialSecurity);
}

// Form 8453 repeats five lines of the return, in Amounts from this one on.
constexpr int kFirstDeclarationLine = 1414;
constexpr int kDeclaredRefund = kFirstDeclarationLine + 3;

// The payment that the preparer typed as sent with Form 4868, in C.
constexpr int kTypedExtensionPayment = 2447;

}  // namespace tax95
