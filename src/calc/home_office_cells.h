// The entries of Form 8829, which are part of a Schedule C record, and its lines.
#pragma once

namespace tax95::form8829 {

// In A.
constexpr int kHasHomeOffice = 802, kQualifies = 804, kExclusiveUse = 805, kDayCare = 806;
constexpr int kKeepsOffScheduleA = 807;

// In B.
constexpr int kDayCareHours = 191, kHoursAvailable = 192;
constexpr double kHoursInYear = 8'760;

// In C. A direct expense is followed by its indirect one.
constexpr int kBusinessArea = 21, kTotalArea = 22, kIncomeOverride = 23;
constexpr int kCasualtyLoss = 24, kMortgageInterest = 26, kOtherMortgageInterest = 28;
constexpr int kLastDeductibleAnyway = 30;
constexpr int kFirstOperating = 32, kLastOperating = 40, kOperatingBroughtOver = 42;
constexpr int kExcessCasualty = 43, kLandValue = 44;
constexpr int kOtherDepreciation = 45, kDepreciationBroughtOver = 46;
constexpr int kHomeDepreciation = 1345, kOperatingCarriedText = 1349, kExcessCarriedText = 1350;

// The form's lines in Amounts.
enum Line {
  kAreaPercent = 1738,
  kHours,
  kShareOfHours,
  kBusinessPercent,
  kIncome,
  kDirectDeductible,
  kIndirectDeductible,
  kBusinessDeductible,
  kTotalDeductible,
  kOperatingLimit,
  kDirectOperating,
  kIndirectOperating,
  kBusinessOperating,
  kTotalOperating,
  kOperatingAllowed,
  kExcessLimit,
  kDepreciation,
  kTotalExcess,
  kExcessAllowed,
  kTotalAllowed,
  kCasualtyPortion,
  kDeduction,
  kOperatingCarried = 1764,
  kExcessCarried,
};

}  // namespace tax95::form8829
