// The social security figures of 1995, and where the return keeps its wage statements.
#pragma once

#include "platform/amount.h"

namespace tax95 {

constexpr Amount kWageBase = 61'200;
constexpr Amount kMaximumSocialSecurityTax = 3'794.40_amt;  // 6.2% of the wage base

// The two halves of the self-employment tax.
constexpr Amount kSelfEmployedSocialSecurityRate = 0.124_amt;
constexpr Amount kSelfEmployedMedicareRate = 0.029_amt;

// The cells of one Form W-2.
struct WageSlot {
  int owner, code, has_other_state;                                     // in A
  int social_security_wages, social_security_tax, medicare_tax, state;  // in B
  int wages, medicare_wages, federal_tax, state_tax, local_tax;         // in C
  int employer;                                                         // in D
};

constexpr int kWageSlots = 24;

// Slots count from 0.
constexpr WageSlot WageSlotAt(int slot) {
  return {.owner = 1045 + 4 * slot,
          .code = 1046 + 4 * slot,
          .has_other_state = 1047 + 4 * slot,
          .social_security_wages = 222 + 4 * slot,
          .social_security_tax = 223 + 4 * slot,
          .medicare_tax = 224 + 4 * slot,
          .state = 225 + 4 * slot,
          .wages = 2587 + 5 * slot,
          .medicare_wages = 2588 + 5 * slot,
          .federal_tax = 2589 + 5 * slot,
          .state_tax = 2590 + 5 * slot,
          .local_tax = 2591 + 5 * slot,
          .employer = 332 + slot};
}

// What a person paid beside the wage statements.
struct OtherSocialSecurity {
  int typed_tax;   // in C
  int tax, wages;  // in PersonAmounts
};
constexpr OtherSocialSecurity kTaxpayerOtherTax{.typed_tax = 111, .tax = 70, .wages = 69};
constexpr OtherSocialSecurity kSpouseOtherTax{.typed_tax = 112, .tax = 74, .wages = 73};

}  // namespace tax95
