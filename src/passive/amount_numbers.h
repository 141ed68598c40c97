// The elements of Amounts that more than one step of the passive-loss passes uses.
#pragma once

namespace tax95::passive {

constexpr int kModifiedAgi = 1735;
constexpr int kAmtModifiedAgi = 3455;

// K-1 gains that count again once the capital loss is held at its limit.
constexpr int kK1CapitalGains = 1440;
constexpr int kK1Extra4797 = 1441;

// Form 8582 for the regular tax. Its lines 1a to 11 follow one another.
constexpr int kLine1a = 1420;
constexpr int kLine1b = 1421;
constexpr int kLine1c = 1422;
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

constexpr int kNonpassiveRentals = 344;
constexpr int kAmtPassiveAdjustment = 3822;

// Blocks by K-1 instance.
constexpr int kK1Nonpassive = 3600;
constexpr int kK1Section179 = 3700;

}  // namespace tax95::passive
