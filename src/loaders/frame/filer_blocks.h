// The blocks about the filers and their family that Form 1040 and its relatives share. Each form
// passes its own field numbers.
#pragma once

#include <span>
#include <string>

#include "loaders/frame/page.h"
#include "shared/return_lines.h"

namespace tax95 {

constexpr int kYearSpouseDied = 2;  // in B

// `age` is kTaxpayerAge or kSpouseAge.
inline bool Is65OrOlder(const Block& ret, int age) { return ret.ReturnOptions(age) >= 65; }

// A separate filer takes the exemption of a spouse who has no income.
bool ClaimsSpouseSeparately(const Block& ret);

// "DECEASED; John Smith; 03/15/95", or empty when both filers are living.
enum class WhenBothDied { kBothDates, kTaxpayersDate };
std::string DeceasedLine(const Block& ret, WhenBothDied dates);
// The same across the top of the page; blanks when both are living.
void PutDeceasedLine(Page& page, const Block& ret, int field, WhenBothDied dates);

// The spouse's name and, in the next field, social security number.
void PutSpouseIfJoint(Page& page, const Block& ret, int name_field);

struct CampaignFundBoxes {
  YesNoBoxes taxpayer, spouse;
};
void MarkCampaignFund(Page& page, const Block& ret, const CampaignFundBoxes& boxes);

struct FilingStatusFields {
  int single, joint;
  int separate, spouse_name;
  int head_of_household, qualifying_person;
  int widow, year_spouse_died;
};
void MarkFilingStatus(Page& page, const Block& ret, const FilingStatusFields& fields);

// A row is four fields: name, number, relationship and months in the home. Every dependent with a
// name takes a row, a first name typed after a blank too, as the statement lists them all.
struct DependentRows {
  int statement;                      // that takes them all when they do not fit
  std::span<const int> first_fields;  // of each row
  bool trims_months = false;          // months typed after a blank
};
void ListDependents(Page& page, const Block& ret, const DependentRows& rows);

struct AgeAndBlindnessBoxes {
  int taxpayer_65, taxpayer_blind, spouse_65, spouse_blind;
};
void MarkAgeAndBlindness(Page& page, const Block& ret, const AgeAndBlindnessBoxes& boxes);

}  // namespace tax95
