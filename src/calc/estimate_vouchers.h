// The preparer's choices for next year's estimated tax, as the vouchers and Form 1040X read them.
#pragma once

#include "platform/number_text.h"
#include "shared/block.h"

namespace tax95 {

constexpr int kApplicationCode = 1010;     // in A
constexpr int kTypedAmountToApply = 2443;  // in C

// How the overpayment is credited to next year, by its code. Any higher code is kTypedAmount too.
enum class Application { kNone = 1, kInOrder, kFirstVoucher, kEvenly, kTypedAmount };

inline Application ApplicationOf(const Block& ret) {
  const int code = IntOf(ret.A(kApplicationCode));
  return code == 0 ? Application::kNone : static_cast<Application>(code);
}

}  // namespace tax95
