// Form 1040A, pages 1 and 2.
#include "calc/earned_income_credit.h"
#include "calc/tax_rates.h"
#include "loaders/faldrin1/earned_income.h"
#include "loaders/faldrin1/pages.h"
#include "loaders/frame/filer_blocks.h"
#include "loaders/frame/income_lines.h"
#include "loaders/frame/preparer_area.h"
#include "loaders/frame/tax_lines.h"
#include "loaders/statements/form1040_lists.h"
#include "loaders/statements/need_tests.h"
#include "shared/answers.h"
#include "shared/practice.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr FilingStatusFields kFilingStatus{.single = 12,
                                           .joint = 13,
                                           .separate = 14,
                                           .spouse_name = 15,
                                           .head_of_household = 16,
                                           .qualifying_person = 17,
                                           .widow = 18,
                                           .year_spouse_died = 19};
// Seven rows here, one more than on Form 1040, and again unevenly spaced: 5, 4, 4, 4, 5 and 4
// fields.
constexpr int kDependentRows[] = {23, 28, 32, 36, 40, 45, 49};
constexpr PreparerArea kPreparerArea{43, 50};

constexpr int kUnusedStatement = 29;  // never needed; asking clears its flag

// Lines 6a to 6d.
void FillExemptions(Page& page, const Block& ret) {
  page.MarkIf(!IsYes(ret.A(answer::kTaxpayerIsClaimed)), 20);
  // Field 22 is the spouse's box for both a joint return and a separate filer who may claim the
  // spouse. The two tests are independent, and either one marks it.
  page.MarkIf(IsJoint(ret) && !IsYes(ret.A(answer::kSpouseIsClaimed)), 22);
  page.MarkIf(ClaimsSpouseSeparately(ret), 22);
  ListDependents(page, ret, {statement::kDependents1040A, kDependentRows});
  page.MarkIf(IsYes(ret.A(answer::kPre1985Agreement)), 54);
}

// Lines 7 to 14.
void FillIncome(Page& page, const Block& ret) {
  page.PutIf(ret.Amounts(amount::kTaxableCareBenefits) != 0, 56, "DCB");
  WriteW2Statements(page);
  page.SuppList("10403", 1, 4);

  EmptyGrossIfFullyTaxable(page, ret, {.ira = 61, .pensions = 63});
  // Neither test's answer is used. Both calls are made for their effect on the statements and come
  // before the IRA list is added.
  TestSup1(page.ctx(), statement::kRetirementDistributions);
  TestSup4(page.ctx(), kUnusedStatement);
  page.SuppList("IRA");

  FillSocialSecurity(page, ret, {.lived_apart = 67, .taxable = 68});
  // With the earlier span of 1 to 4 this completes list 10403, entries 1 to 11.
  page.SuppList("10403", 5, 11);
}

// Line 15.
void ListAdjustments(Page& page) {
  // Two lists are interleaved here, so the order of the four calls matters. List 10404 is covered
  // whole, 1 to 5 and then 6 to 31, while entries 7 and 8 of IRA1 are passed over, as are those
  // before 3.
  page.SuppList("IRA1", 3, 6);
  page.SuppList("10404", 1, 5);
  page.SuppList("IRA1", 9, 14);
  page.SuppList("10404", 6, 31);
}

// Lines 18 and 19.
void FillStandardDeduction(Page& page, const Block& ret) {
  MarkAgeAndBlindness(page, ret,
                      {.taxpayer_65 = 4, .taxpayer_blind = 5, .spouse_65 = 6, .spouse_blind = 7});
  page.MarkIf(IsY(ret.A(answer::kTaxpayerIsClaimed)), 9);
  // A separate filer whose spouse itemizes gets no standard deduction, so a zero is written beside
  // the box instead of leaving the field to its former content.
  if (ret.FilingStatus == kMarriedSeparate && IsYes(ret.A(answer::kSpouseItemizes))) {
    page.Mark(10);
    page.Put(11, "0");
  }
}

// Lines 23 to 28.
void FillTax(Page& page, const Block& ret) {
  // Exactly one of two boxes is marked: 16 for the Form 8615 method, 15 for every other method.
  page.Mark(ret.TaxMethod == kForm8615Method ? 16 : 15);
  // The minimum tax has no line of its own here, so it is written in as "AMT" with its amount,
  // within 17 columns, and only when it is not zero.
  page.WriteInIfNonZero(24, {"AMT", ret.Amounts(amount::kMinimumTax)}, 17);
  page.SuppList("10405", 1, 10);
  page.SuppList("10405A");
  page.SuppList("10405", 12, 13);
}

// Line 29c. "NO" is written only for a filer who has earned income.
void FillEarnedIncomeCredit(Page& page, const Block& ret) {
  // Without the credit, field 31 is emptied and 29 gets "NO" or an empty text, depending on earned
  // income. With it, field 32 gets a statement reference or a description; unlike page 2 of Form
  // 1040, this page does not write the income's amount here.
  if (!ClaimsEarnedIncomeCredit(ret)) {
    page.Put(29, ret.Amounts(eic::kEarnedIncome) != 0 ? "NO" : "");
    page.Empty(31);
  } else if (TestSup5(page.ctx(), statement::kNontaxableEarned1040A)) {
    page.ReferToStatement(32);
  } else if (const auto income = NontaxableIncome(ret)) {
    page.Put(32, income->description);
  }
}

// Lines 29a to 29d.
void FillPayments(Page& page, const Block& ret) {
  page.MarkIf(HasForm1099Withholding(ret), 26);
  page.SuppList("10406");
  FillEarnedIncomeCredit(page, ret);
  // Field 33 holds either the reference or the first write-in, so the return keeps the payments
  // from being written over the reference.
  if (TestSup1(page.ctx(), statement::kOtherPayments1040A)) return page.ReferToStatement(33);
  page.WriteInEach(33, OtherPayments(ret), 20);
}

// The firm's city prints even where the practice omits the rest of the area.
void FillPreparer(Page& page, const Block& ret) {
  // The order of the steps decides what prints. The city follows FillPreparerArea, so that an
  // omitted area does not remove it, and comes before the last call, so that an unpaid preparer's
  // page loses it too. "Omaha" and "NE" give "Omaha, NE"; if either is blank, field 49 stays as
  // the first call left it.
  FillPreparerArea(page, ret, kPreparerArea);
  const std::string city = TrimText(ret.SetupFields(setup::kCity));
  const std::string state = TrimRight(ret.SetupFields(setup::kState));
  page.PutIf(!city.empty() && !state.empty(), 49, city + ", " + state);
  EmptyIfPreparerIsUnpaid(page, ret, kPreparerArea);
}

}  // namespace

void FillForm1040APage1(Page& page, const Block& ret) {
  const std::string deceased = DeceasedLine(ret, WhenBothDied::kTaxpayersDate);
  // Field 1 is written only when there is a death to report; otherwise it keeps its content.
  page.PutIf(!deceased.empty(), 1, deceased);
  if (!IsJoint(ret)) page.Empty(4);
  MarkCampaignFund(page, ret, {.taxpayer = {8, 9}, .spouse = {10, 11}});
  MarkFilingStatus(page, ret, kFilingStatus);
  FillExemptions(page, ret);
  FillIncome(page, ret);
  ListAdjustments(page);
}

void FillForm1040APage2(Page& page, const Block& ret) {
  FillStandardDeduction(page, ret);
  FillTax(page, ret);
  // Payments are filled before the zero balance is shown, in the order of the form's lines, and
  // the preparer's area comes last.
  FillPayments(page, ret);
  ShowZeroBalance(page, ret, {.refund = 36, .owed = 38});
  MarkPenaltyWaiver(page, ret, 39);
  FillPreparer(page, ret);
}

}  // namespace tax95
