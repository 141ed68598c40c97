// The entries of Form 6252 for each kind of sale: the main home, a row of Form 4797, any other.
#pragma once

#include "calc/gain_lines.h"
#include "shared/block.h"

namespace tax95::installment {

// Where the field arrays keep a sale's entries; 0 for an entry that this kind of sale lacks.
struct SaleCells {
  int mortgages, expenses, profit_percent, payments, earlier_payments;  // in C
  int resale_price, first_contract_price, ordinary_income;              // in C
  int resold, resale_exception;                                         // in A
  int resold_on;                                                        // in C
};

namespace home {
constexpr SaleCells kCells{.mortgages = 2565,
                           .expenses = form2119::kExpenseOfSale,
                           .payments = 2566,
                           .resale_price = 2568,
                           .first_contract_price = 2569,
                           .resold = 1035,
                           .resale_exception = 1036,
                           .resold_on = 2567};
constexpr int kAcquired = 2564, kSold = 403;  // in C
constexpr int kRelatedParty = 117;            // in H, two lines
}  // namespace home

namespace business {
constexpr SaleCells kCells{.mortgages = 2575,
                           .expenses = 2576,
                           .profit_percent = 2577,
                           .payments = 2578,
                           .earlier_payments = 2579,
                           .resale_price = 2581,
                           .first_contract_price = 2582,
                           .ordinary_income = 412,
                           .resold = 1042,
                           .resale_exception = 1043,
                           .resold_on = 2580};
constexpr int kRecapture = 411;                         // in C
constexpr int kDestination = 1038, kDefersProfit = 94;  // in A
constexpr int kRelatedParty = 119;                      // in H, two lines
constexpr int kMarketableSecurity = 1041;               // in A
}  // namespace business

namespace general {
constexpr SaleCells kCells{.mortgages = 1156,
                           .expenses = 1159,
                           .profit_percent = 1160,
                           .payments = 1161,
                           .earlier_payments = 1162,
                           .resale_price = 1164,
                           .first_contract_price = 1165,
                           .ordinary_income = 413,
                           .resold = 425,
                           .resale_exception = 426,
                           .resold_on = 1163};
constexpr int kAcquired = 1153, kSold = 1154;                                 // in C
constexpr int kPrice = 1155, kCost = 1157, kDepreciation = 1158;              // in C
constexpr int kToRelatedParty = 420, kDestination = 421, kDefersProfit = 96;  // in A
constexpr int kMarketableSecurity = 424;                                      // in A
constexpr int kDescription = 53;                                              // in F
constexpr int kRelatedParty = 68;                                             // in H, two lines
}  // namespace general

inline bool GoesToScheduleD(const Block& block) {
  return IsOneOf(First(block.A(general::kDestination)), "12");
}

}  // namespace tax95::installment
