// The interest and dividend payers, as Schedule B, Schedule 1 of Form 1040A and their statements
// list them.
#pragma once

#include <string>
#include <vector>

#include "shared/context.h"

namespace tax95 {

// Elements of Amounts.
namespace amount {
constexpr int kFirstInterest = 185;  // the kinds of interest run up to kK1Interest
constexpr int kNomineeInterest = 187;
constexpr int kTaxExemptInterest = 188;
constexpr int kSecondTaxExemptInterest = 189;
constexpr int kK1Interest = 191;
constexpr int kK1Dividends = 197;
constexpr int kListedDividends = 204;
constexpr int kK1TaxExemptInterest = 205;
constexpr int kExemptInterestDividends = 3896;
constexpr int kNomineeDividends = 3897;
constexpr int kDividendPayerCount = 3899;
}  // namespace amount

// The texts are right-trimmed.
struct Payer {
  std::string name, amount;
  bool ends_chain;  // no record follows in the item list
  bool seller_financed = false;
  std::string address = {}, ssn = {};  // the buyer's, of a seller-financed mortgage

  int Lines() const { return seller_financed ? 3 : 1; }
};

// The payers that have an amount. Seller-financed mortgages come first, as the forms ask.
std::vector<Payer> InterestPayers(Context& ctx);
std::vector<Payer> DividendPayers(Context& ctx);

}  // namespace tax95
