// Form 1040, page 1: filing status, exemptions, income and adjustments.
#include "loaders/faldrin1/pages.h"
#include "loaders/frame/filer_blocks.h"
#include "loaders/frame/income_lines.h"
#include "loaders/statements/form1040_lists.h"
#include "loaders/statements/need_tests.h"
#include "shared/answers.h"
#include "shared/field_store.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// These are field numbers of the page, not line numbers of the form.
constexpr FilingStatusFields kFilingStatus{.single = 15,
                                           .joint = 16,
                                           .separate = 17,
                                           .spouse_name = 18,
                                           .head_of_household = 19,
                                           .qualifying_person = 20,
                                           .widow = 21,
                                           .year_spouse_died = 22};
// The six rows are 5, 4, 5, 4 and 5 fields apart, so their numbers are listed rather than
// computed.
constexpr int kDependentRows[] = {27, 32, 36, 41, 45, 50};

constexpr int kLumpSumElection = 108;  // in C
constexpr int kAdjustmentWidth = 14;

// Lines 6a to 6d.
void FillExemptions(Page& page, const Block& ret) {
  // Only a Y leaves the box unmarked, so a blank answer counts as not being claimed.
  page.MarkIf(!IsY(ret.A(answer::kTaxpayerIsClaimed)), 23);
  page.MarkIf(IsJoint(ret) && !IsY(ret.A(answer::kSpouseIsClaimed)), 25);
  // Field 25 serves two cases: the joint return above, and a separate filer who may claim the
  // spouse. Only the second can add "NRA", and only when that is all the spouse's number field
  // holds, trailing blanks aside.
  if (ClaimsSpouseSeparately(ret)) {
    page.Mark(25);
    page.PutIf(TrimRight(ret.D(kSpouse.ssn)) == "NRA", 26, "NRA");  // a nonresident alien
  }
  ListDependents(page, ret, {statement::kDependents, kDependentRows, /*trims_months=*/true});
  page.MarkIf(IsY(ret.A(answer::kPre1985Agreement)), 54);
}

// A person's reimbursement is left out when that person's 2106 flag is set: with 300 and 200 and
// only the second flag set, "Form 2106" shows 300. The order of the entries here is the order in
// which FillWages prints them.
std::vector<Entry> WagesFromOtherForms(const WageAdditions& wages) {
  std::vector<Entry> entries;
  const Amount first = wages.first_2106_flag ? 0 : wages.first_reimbursement;
  const Amount second = wages.second_2106_flag ? 0 : wages.second_reimbursement;
  if (first != 0 || second != 0) entries.push_back({"Form 2106", first + second});
  const auto [taxpayers_tips, spouses_tips] = wages.unreported_tips;
  if (taxpayers_tips != 0 || spouses_tips != 0) {
    entries.push_back({"Form 4137", taxpayers_tips + spouses_tips});
  }
  if (wages.moving_reimbursements != 0)
    entries.push_back({"Form 3903", wages.moving_reimbursements});
  return entries;
}

// Line 7.
void FillWages(Page& page, const Block& ret) {
  constexpr int kFirstField = 56;
  WriteW2Statements(page);
  if (TestSup2(page.ctx(), statement::kWages)) return page.ReferToStatement(57);

  const WageAdditions wages = WageAdditionsOf(ret);
  const Amount scholarships = wages.scholarships.taxpayer + wages.scholarships.spouse;
  // The marks depend on rounded amounts, so a few cents that round to zero do not count as a
  // scholarship or as care benefits.
  const std::string marks = ScholarshipAndCareText(RoundsToNonZero(scholarships), scholarships,
                                                   RoundsToNonZero(wages.care_benefits));
  // Each text takes the next field. The one in field 56 starts at the margin and later ones are
  // indented by the write-in width. With marks present they take 56, and "Form 2106" goes to 57,
  // indented; without them it takes 56 itself.
  int field = kFirstField;
  if (!marks.empty()) page.Put(field++, marks);
  for (const Entry& entry : WagesFromOtherForms(wages)) {
    const std::string indent = Spaces(field == kFirstField ? 0 : kWageWriteInWidth);
    page.Put(field++, indent + AmtLine(entry.description, entry.amount, kWageWriteInWidth));
  }
}

// Line 21.
void FillOtherIncome(Page& page, const Block& ret) {
  if (TestSup1(page.ctx(), statement::kOtherIncome)) {
    // The reference needs one field, so the second is emptied and cannot show text beside it.
    page.ReferToStatement(81);
    page.Empty(82);
    return;
  }
  const OtherIncomeStyle style{.names_k1_loss = true, .names_form_2555ez = true};
  for (int field = 81; const std::string& text : OtherIncomeTexts(ret, style)) {
    page.Put(field++, text);
  }
}

// Lines 7 to 22.
void FillIncome(Page& page, const Block& ret) {
  FillWages(page, ret);
  // List 10403 is added in three spans, 1 to 4, 5 to 10 and 11, between the fields of this
  // section. Together they cover 1 to 11 once, so a change to one bound needs the matching change
  // in its neighbour.
  page.SuppList("10403", 1, 4);

  page.PutIf(HasOnlyGainDistributions(ret), 65, "CGD");
  page.PutIf(HasOnlyCasualtyGains(ret), 67, "Form 4684");

  EmptyGrossIfFullyTaxable(page, ret, {.ira = 69, .pensions = 71});
  // The answer is not used; the call is made for its effect, ahead of the IRA list.
  TestSup1(page.ctx(), statement::kRetirementDistributions);
  page.SuppList("IRA");

  if (HasRentalsOrRoyalties(page.ctx()) || HasFormFile(page.ctx(), form::kK1)) {
    page.DropFirstAttribute(73);
  }
  page.PutIf(NotBlank(ret.C(kLumpSumElection)), 77, "LSE");
  FillSocialSecurity(page, ret, {.lived_apart = 78, .taxable = 79});
  page.SuppList("10403", 5, 10);

  FillOtherIncome(page, ret);
  page.SuppList("10403", 11, 11);
}

// Line 29 has room for one recipient.
void FillAlimonyPaid(Page& page, const Block& ret) {
  if (TestSup1(page.ctx(), statement::kAlimonyPaid)) {
    page.ReferToStatement(94);
    page.Empty(96);
    return;
  }
  // Recipients without an amount are passed over. The others share field 94, so the loop suits a
  // single paid recipient; a list that needs a statement has already returned above.
  for (const AlimonyRecipient& recipient : AlimonyRecipients(ret)) {
    page.PutIf(NotBlank(recipient.amount), 94, recipient.ssn);
  }
}

// Line 30 has room for one write-in, and a coded one comes first.
void FillOtherAdjustment(Page& page, const Block& ret) {
  constexpr int kField = 97;
  if (TestSup1(page.ctx(), statement::kAdjustments)) return page.ReferToStatement(kField);

  const Adjustments adjustments = AdjustmentsOf(ret);
  const auto [taxpayers, spouses] = adjustments.artist_expenses;
  // The first case that applies wins: a coded adjustment, then foreign housing, then artist
  // expenses. A coded entry shows its amount only if it is the performing artist's; any other
  // shows just its description, set to the right of the 14 columns. "Ded. from 2555" fills those
  // 14 exactly.
  if (!adjustments.coded.empty()) {
    const Entry& first = adjustments.coded.front();
    if (first.description == kPerformingArtist)
      return page.WriteIn(kField, first, kAdjustmentWidth);
    page.Put(kField, PadLeft(first.description, kAdjustmentWidth));
  } else if (adjustments.foreign_housing != 0) {
    page.Put(kField, "Ded. from 2555");
  } else if ((adjustments.taxpayer_is_artist && taxpayers != 0) ||
             (adjustments.spouse_is_artist && spouses != 0)) {
    page.Put(kField, AmtLine(kPerformingArtist, taxpayers + spouses, kAdjustmentWidth));
  }
}

// Lines 23 to 30.
void FillAdjustments(Page& page, const Block& ret) {
  MarkKeoghPlan(page, ret, {.defined_benefit = 90, .sep = 91});
  page.PutWithSignBlank(93, EarlyWithdrawalPenalty(ret));
  // On this page list 10404 is taken as 1 to 7, 11 to 19 and 22 to 31; entries 8 to 10, 20 and 21
  // are not asked for.
  page.SuppList("10404", 1, 7);

  FillAlimonyPaid(page, ret);
  page.SuppList("10404", 11, 19);
  page.SuppList("IRA1");

  FillOtherAdjustment(page, ret);
  page.SuppList("10404", 22, 31);
}

}  // namespace

void FillForm1040Page1(Page& page, const Block& ret) {
  PutDeceasedLine(page, ret, 1, WhenBothDied::kBothDates);
  // Field 7 is kept only on a joint return.
  if (!IsJoint(ret)) page.Empty(7);
  MarkCampaignFund(page, ret, {.taxpayer = {11, 12}, .spouse = {13, 14}});
  MarkFilingStatus(page, ret, kFilingStatus);
  FillExemptions(page, ret);
  FillIncome(page, ret);
  FillAdjustments(page, ret);
}

}  // namespace tax95
