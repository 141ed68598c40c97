// Form 1040EZ.
#include "loaders/faldrin1/earned_income.h"
#include "loaders/faldrin1/pages.h"
#include "loaders/frame/filer_blocks.h"
#include "loaders/frame/income_lines.h"
#include "loaders/frame/preparer_area.h"
#include "loaders/frame/tax_lines.h"
#include "loaders/statements/need_tests.h"
#include "shared/answers.h"
#include "shared/names.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// First and last field of the area, shared by the two preparer calls at the end of FillForm1040EZ.
constexpr PreparerArea kPreparerArea{35, 41};

constexpr int kAllTaxExemptInterest = 5;  // of Amounts

// The standard deduction and the exemptions of filers whom nobody can claim.
constexpr Amount kSingleAllowance = 6'400;
constexpr Amount kJointAllowance = 11'550;

void FillNamesAndAddress(Page& page, const Block& ret) {
  PutDeceasedLine(page, ret, 1, WhenBothDied::kTaxpayersDate);
  page.PutIf(IsJoint(ret), 3, ret.HeaderText(header::kSpouseName));
  page.Put(6, CszLimit(ret.G(contact::kCity), ret.B(contact::kState), ret.D(contact::kZip), 37));
  page.PutIf(IsJoint(ret), 7, ret.HeaderText(header::kSpouseSsn));
  MarkCampaignFund(page, ret, {.taxpayer = {8, 9}, .spouse = {10, 11}});
}

// Lines 1 to 4.
void FillIncome(Page& page, const Block& ret) {
  // One share above zero is enough to print the mark; the scholarship amount itself is not written
  // here.
  const Shares scholarships = WageAdditionsOf(ret).scholarships;
  page.PutIf(scholarships.taxpayer > 0 || scholarships.spouse > 0, 12, "SCH");
  page.WriteInIfNonZero(14, {"TEI", ret.Amounts(kAllTaxExemptInterest)}, 15);
  page.SuppList("10403", 5, 10);
}

// Line 5: "Can your parents (or someone else) claim you on their return?"
void FillAllowance(Page& page, const Block& ret) {
  const bool is_claimed =
      IsY(ret.A(answer::kTaxpayerIsClaimed)) || IsY(ret.A(answer::kSpouseIsClaimed));
  page.MarkYesOrNo(is_claimed, {18, 19});
  // A filer who can be claimed gets the computed deduction plus exemptions, as the fixed
  // allowances do not apply to them. Otherwise a joint return gets 11,550 and a single one 6,400;
  // with another status field 20 is left as it is.
  if (is_claimed) {
    page.Put(20, ret.Amounts(amount::kStandardDeduction) + ret.Amounts(amount::kExemptions));
  } else if (IsJoint(ret)) {
    page.Put(20, kJointAllowance);
  } else if (ret.FilingStatus == kSingle) {
    page.Put(20, kSingleAllowance);
  }
}

// Line 8.
void FillEarnedIncomeCredit(Page& page, const Block& ret) {
  // The branches exclude each other. The need test runs only if the credit is claimed, and when it
  // asks for a statement, field 24 holds the reference and 25 the computed total. Without a
  // statement the typed description and amount go there, and with no typed income both fields stay
  // untouched.
  if (!ClaimsEarnedIncomeCredit(ret)) {
    page.Put(26, "NO");
  } else if (TestSup5(page.ctx(), statement::kNontaxableEarned1040EZ)) {
    page.ReferToStatement(24);
    page.Put(25, ret.Amounts(amount::kNontaxableEarnedIncome));
  } else if (const auto income = TypedNontaxableIncome(ret)) {
    page.Put(24, income->description);
    page.Put(25, income->typed);
  }
}

// Lines 7 to 9.
void FillPayments(Page& page, const Block& ret) {
  page.PutIf(HasForm1099Withholding(ret), 22, "Form 1099");
  FillEarnedIncomeCredit(page, ret);
  page.WriteInIfNonZero(28, {"Form 4868", ret.Amounts(amount::kPaidWithExtension)}, 18);
}

}  // namespace

void FillForm1040EZ(Page& page, const Block& ret) {
  FillNamesAndAddress(page, ret);
  FillIncome(page, ret);
  FillAllowance(page, ret);
  FillPayments(page, ret);
  ShowZeroBalance(page, ret, {.refund = 31, .owed = 32});
  page.PutIf(IsJoint(ret), 34, ret.E(kSpouseOccupation));
  FillPreparerArea(page, ret, kPreparerArea);
  // Must follow FillPreparerArea: it clears the area for an unpaid preparer, and in the reverse
  // order the fill could put text back.
  EmptyIfPreparerIsUnpaid(page, ret, kPreparerArea);
  WriteW2Statements(page);
}

}  // namespace tax95
