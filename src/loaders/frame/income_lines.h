// The income and adjustment lines that Form 1040 shares with Forms 1040A, 1040EZ and 1040NR.
#pragma once

#include <string>
#include <vector>

#include "loaders/frame/page.h"
#include "shared/amounts.h"

namespace tax95 {

// Amounts that are part of the wages and are named beside them.
struct WageAdditions {
  Shares scholarships;
  Amount care_benefits;                              // taxable dependent care benefits, Form 2441
  Amount first_reimbursement, second_reimbursement;  // the excess of each Form 2106
  bool first_2106_flag, second_2106_flag;
  Shares unreported_tips;        // Form 4137
  Amount moving_reimbursements;  // Form 3903
};
WageAdditions WageAdditionsOf(const Block& ret);

// "SCH" with its amount and "DCB", for those that apply; empty when neither does.
std::string ScholarshipAndCareText(bool has_scholarships, Amount scholarships,
                                   bool has_care_benefits);

// A further form's part of the wages has this width, and may be set off by as many blanks.
constexpr int kWageWriteInWidth = 23;

// The statements that go with the W-2 forms.
void WriteW2Statements(Page& page);

// "CGD": capital gain distributions are the only gains, and no Schedule D is filed.
bool HasOnlyGainDistributions(const Block& ret);
// The other gains come from Form 4684 alone, and no Form 4797 is filed.
bool HasOnlyCasualtyGains(const Block& ret);

// The "a" line of a fully taxable amount stays empty.
struct GrossDistributionFields {
  int ira, pensions;
};
void EmptyGrossIfFullyTaxable(Page& page, const Block& ret, GrossDistributionFields fields);

// Whether the return has anything for Schedule E, its Schedules K-1 aside.
bool HasRentalsOrRoyalties(const Context& ctx);

struct SocialSecurityFields {
  int lived_apart, taxable;
};
void FillSocialSecurity(Page& page, const Block& ret, SocialSecurityFields fields);

// The write-in texts of the other-income line, in the form's order.
struct OtherIncomeStyle {
  bool names_k1_loss;
  bool names_form_2555ez;
};
std::vector<std::string> OtherIncomeTexts(const Block& ret, OtherIncomeStyle style);

struct KeoghFields {
  int defined_benefit, sep;
};
void MarkKeoghPlan(Page& page, const Block& ret, KeoghFields fields);

Amount EarlyWithdrawalPenalty(const Block& ret);

}  // namespace tax95
