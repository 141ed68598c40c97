// Where Form 8814 keeps a child's entries and lines.
#pragma once

#include "shared/block.h"

namespace tax95::form8814 {

constexpr int kAgeLimit = 14;
constexpr int kAmountNotTaxed = 500;
constexpr int kBaseAmount = 1'000;
constexpr int kIncomeLimit = 5'000;

// A child's entries and lines, by their distance from the first.
enum Entry {
  kInterest,
  kNomineeInterest,
  kMoreInterest,
  kExemptInterest,
  kMoreExemptInterest,
  kGrossDividends,
  kNontaxableDistributions,
  kCapitalGainDistributions,
};
enum Line { kIncome = 3, kReported, kTaxed, kTax };
constexpr int kLinesPerChild = 8;

struct ChildCells {
  int birth_date, entries;  // in C
  int lines;                // in Amounts
};

// The children entered on the return itself, from 0.
constexpr int kChildrenOnReturn = 5;
constexpr ChildCells ChildOnReturn(int child) {
  return {.birth_date = 1253 + 9 * child,
          .entries = 1254 + 9 * child,
          .lines = 1520 + kLinesPerChild * child};
}

// Record n of the input form belongs to the n-th of the dependents, who count from 1.
constexpr int kDependents = 15;
constexpr ChildCells ChildOfRecord(int n) {
  return {.birth_date = 3 + n, .entries = 1600, .lines = 435};
}
constexpr int ElectionFor(int n) { return 17 + n; }  // in A

// Puts the child's lines into Amounts, and posts nothing to the return.
void FigureLines(Block& block, ChildCells child);

}  // namespace tax95::form8814
