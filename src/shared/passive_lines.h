// Where the passive-loss passes leave their results. The numbers are elements of Amounts.
#pragma once

namespace tax95::passive {

// The preparer's choice about Form 8582, in A: "F" forces its worksheets.
constexpr int kForm8582Choice = 415;

// In A: "Y" makes rentals and Schedules K-1 nonpassive, whatever their own answers.
constexpr int kRentalsAndK1sNonpassive = 512;

constexpr int kOtherIncome = 470;  // the part of Form 1040, line 21, that is not passive
constexpr int kModifiedAgi = 1735;
constexpr int kAmtModifiedAgi = 3455;

// K-1 gains that count again once the capital loss is held at its limit.
constexpr int kK1CapitalGains = 1440;
constexpr int kK1Extra4797 = 1441;

// Form 8582 for the regular tax. Its lines 1a to 11 follow one another.
constexpr int kLine1a = 1420;
constexpr int kLine1b = 1421;
constexpr int kLine1c = 1422;
constexpr int kLine1d = 1423;
constexpr int kLine2d = 1427;
constexpr int kLine3 = 1428;
constexpr int kLine9 = 1434;
constexpr int kLine11 = 1436;

// Losses allowed on forms other than the activity's own schedule.
constexpr int kAllowedOnOtherForms = 1437;
constexpr int kAmtAllowedOnOtherForms = 1438;
constexpr int kPriorOverAmt = 1459;

// Passive results by the schedule that reports them. Losses are positive.
struct TypeTotals {
  int losses;
  int income;
};
constexpr TypeTotals kScheduleCTotals{948, 949};
constexpr TypeTotals kScheduleETotals{950, 951};
constexpr TypeTotals kScheduleFTotals{952, 953};
constexpr TypeTotals kSaleTotals{1119, 1124};  // Schedule D and Form 4797

// The Schedule D and Form 4797 amounts through which those forms learn of the limitation.
struct SaleCells {
  int prior_loss;      // allowed losses of earlier years
  int unallowed_loss;  // this year's losses that are added back
};
constexpr SaleCells kShortTermCells{1790, 1792};
constexpr SaleCells kLongTermCells{1791, 1793};

// Lines 24 to 26 of Schedule E.
constexpr int kRentalIncome = 1796;
constexpr int kRentalLosses = 1797;
constexpr int kRentalNet = 1798;

constexpr int kNonpassiveRentals = 344;
constexpr int kAmtPassiveAdjustment = 3822;

// Instance n of a form has its result before the limitation in amount `current + n`, and after it
// in amount `allowed + n`.
struct InstanceAmounts {
  int current;
  int allowed;
  int most_instances;
};
constexpr InstanceAmounts kScheduleCAmounts{1800, 1900, 99};
constexpr InstanceAmounts kScheduleEAmounts{2000, 2100, 99};
constexpr InstanceAmounts kK1Amounts{2200, 2300, 99};
constexpr InstanceAmounts kScheduleFAmounts{2400, 2500, 99};
constexpr InstanceAmounts kForm4835Amounts{3409, 3414, 5};

// A K-1 has two more: add its number.
constexpr int kK1Nonpassive = 3600;
constexpr int kK1Section179 = 3700;

}  // namespace tax95::passive
