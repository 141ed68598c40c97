/*
 * Hands out an amount share by share, keeping running sums of what was given so that one chosen
 * share can take the rest.
 */
#include "passive/apportionment.h"

#include <cmath>

namespace tax95::passive {
namespace {

constexpr double kRatioScale = 100'000;

float ToFiveDecimals(float ratio) {
  return static_cast<float>(std::floor(ratio * kRatioScale + 0.5) / kRatioScale);
}

}  // namespace

Share Apportionment::Next(Amount weight) {
  Share share;
  // Dividing 100 by weights 1, 1 and 1 gives 33 twice, and share 3 takes 34 and the ratio 0.33334.
  if (++count_ == terms_.last_share) {
    share = {ToFiveDecimals(1 - given_.ratio), terms_.amount - given_.amount};
  } else {
    share.ratio = terms_.total_weight == 0
                      ? terms_.ratio_without_weight
                      : ToFiveDecimals(static_cast<float>(Divide(weight, terms_.total_weight)));
    share.amount = WholeDollars(Amount::FromReal(terms_.amount.ToReal() * share.ratio));
  }
  given_.ratio += share.ratio;
  given_.amount += share.amount;
  return share;
}

}  // namespace tax95::passive
