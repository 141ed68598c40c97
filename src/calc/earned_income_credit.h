// The 1995 earned income credit table and the lines of its worksheet.
#pragma once

#include "platform/amount.h"

namespace tax95 {

// Elements of Amounts.
namespace eic {
constexpr int kWages = 3480;
constexpr int kNontaxableIncome = 3481;
constexpr int kSelfEmployment = 3482;
constexpr int kEarnedIncome = 3483;
constexpr int kComputedCredit = 3484;  // before the preparer's override
constexpr int kCreditOnEarnedIncome = 3485;
constexpr int kGrossIncome = 3486;
constexpr int kCreditOnGrossIncome = 3487;
constexpr int kCredit = 3488;
constexpr int kNextYearsCredits = 624;  // the estimate worksheet's total, which the credit joins

// In C.
constexpr int kTypedExcludedWages = 535;  // marked "CLERGY" on Form 1040
constexpr int kFirstNontaxable = 2089, kLastNontaxable = 2097, kFurtherNontaxable = 2553;
}  // namespace eic

// In A: "Y" when the list of nontaxable earned income is in use.
constexpr int kListsNontaxableIncome = 975;

// One column of the table.
struct EicColumn {
  Amount phase_in_rate, base;
  Amount maximum_from, maximum;
  Amount phase_out_start, phase_out_rate;
  Amount end, last_row_width, last_row_credit;
  Amount second_lookup_from;  // the gross income from which the table is read for it as well
  Amount worksheet_limit;     // the same limit as the worksheet prints it
};

// By qualifying children: none, one, two or more.
// clang-format off
inline constexpr EicColumn kEicColumns[] = {
    {0.0765_amt, 4'100,   4'100,   314,    5'130, 0.0765_amt,    9'230, 30, 1,    5'000,  5'150},
    {0.34_amt,   6'160,   6'160, 2'094,   11'290, 0.1598_amt,   24'396, 21, 4,   11'000, 11'300},
    {0.36_amt,   8'640,   8'625, 3'110,   11'290, 0.2022_amt,   26'673, 23, 2,   11'000, 11'300},
};
// clang-format on

constexpr const EicColumn& EicColumnFor(int children) {
  return kEicColumns[children <= 0 ? 0 : children == 1 ? 1 : 2];
}

Amount EicTableCredit(int children, Amount income);

}  // namespace tax95
