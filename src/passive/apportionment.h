// The worksheets' way of dividing an amount: by ratios of five decimals, in whole dollars.
#pragma once

#include "platform/amount.h"

namespace tax95::passive {

struct Share {
  float ratio = 0;
  Amount amount;
};

class Apportionment {
 public:
  struct Terms {
    Amount amount;        // what is divided
    Amount total_weight;  // the divisor of the ratios
    // The share of this number, from 1, takes what the earlier ones left of the ratio 1 and of the
    // amount, so that both columns add up. With 0 none does.
    int last_share = 0;
    float ratio_without_weight = 0;  // when the divisor is 0
  };
  explicit Apportionment(const Terms& terms) : terms_(terms) {}

  Share Next(Amount weight);

 private:
  Terms terms_;
  int count_ = 0;
  Share given_;
};

}  // namespace tax95::passive
