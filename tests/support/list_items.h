// Short ways to write payers and sales into a test return, and the lines they are expected to give.
#pragma once

#include <string>

#include "support/fixture.h"

namespace tax95 {

// `left` and `right` at the two ends of a line.
inline std::string EndToEnd(const std::string& left, const std::string& right, int width = 74) {
  // The gap is whatever the two texts leave of `width`: "Bank" and "40" at width 74 get 74 - 4 - 2
  // = 68 spaces. They must fit in it together.
  return left + Spaces(width - Length(left) - Length(right)) + right;
}

// Gives no kind, unlike the item that AddSellerFinanced writes to the same list.
inline void AddInterest(TestReturn& ret, const std::string& payer, const std::string& amount) {
  ret.AddItem(kInterestList, {{interest_item::kPayer, payer}, {interest_item::kAmount, amount}});
}

// The address and number are fixed, so a test can expect them word for word.
inline void AddSellerFinanced(TestReturn& ret, const std::string& buyer,
                              const std::string& amount) {
  ret.AddItem(kInterestList, {{interest_item::kPayer, buyer},
                              {interest_item::kKind, "S"},
                              {interest_item::kAmount, amount},
                              {interest_item::kBuyerAddress, "12 Elm St"},
                              {interest_item::kBuyerNumber, "123456789"}});
}

inline void AddDividend(TestReturn& ret, const std::string& payer, const std::string& amount) {
  ret.AddItem(kDividendList, {{dividend_item::kPayer, payer}, {dividend_item::kAmount, amount}});
}

// Only the description has no default. Values without names go in as description, price, cost,
// term. The dates don't follow from the term, so a test that changes one sets the other itself.
struct TestSale {
  std::string description, price = "", cost = "", term = "S";
  std::string acquired = "010595", sold = "060195";
};

// Writes all six fields, so a price or cost left out becomes an empty text.
inline void AddSale(TestReturn& ret, const TestSale& sale) {
  ret.AddItem(kGainList, {{gain_item::kDescription, sale.description},
                          {gain_item::kAcquired, sale.acquired},
                          {gain_item::kSold, sale.sold},
                          {gain_item::kSalesPrice, sale.price},
                          {gain_item::kCost, sale.cost},
                          {gain_item::kTerm, sale.term}});
}

}  // namespace tax95
