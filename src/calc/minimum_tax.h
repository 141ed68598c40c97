// The lines of Form 6251 that its page, its worksheets and their print rules read.
#pragma once

namespace tax95::form6251 {

// Elements of Amounts.
constexpr int kStandardDeduction = 1312;
constexpr int kIncome = 1333;  // alternative minimum taxable income
constexpr int kTaxBeforeForeignCredit = 1337;
constexpr int kTentativeTax = 1342;
constexpr int kRegularTax = 1343;

constexpr int kTypedTax = 1152;  // in C: stands in for the whole form

}  // namespace tax95::form6251
