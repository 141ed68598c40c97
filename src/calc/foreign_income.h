// The cells of Form 2555 that several modules read.
#pragma once

namespace tax95::form2555 {

constexpr int kOwner = 260;  // in A

// The lines, in Amounts.
constexpr int kAllowances = 677;
constexpr int kForeignIncome = 679;
constexpr int kHousingDays = 680;
constexpr int kHousingBase = 681;
constexpr int kHousingAmount = 682;
constexpr int kIncomeCarried = 683;
constexpr int kEmployerShare = 684;
constexpr int kHousingExclusion = 685;
constexpr int kExclusionDays = 687;
constexpr int kIncomeAfterHousing = 692;
constexpr int kIncomeExclusion = 693;
constexpr int kExclusions = 696;
constexpr int kNetExclusion = 697;
constexpr int kHousingNotExcluded = 700;
constexpr int kHousingDeduction = 704;
constexpr int kShortFormAllowed = 2668;

}  // namespace tax95::form2555
