// Schedule A, itemized deductions, and its worksheet for the business use of a home.
#include "loaders/faldrin2/pages.h"
#include "loaders/frame/proprietor.h"
#include "loaders/statements/deduction_lists.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr ListedOn kHere = ListedOn::kScheduleA;
constexpr int kLineWidth = 35, kFullLineWidth = 47;

constexpr int kFirstGiftAmount = 165, kLastGiftAmount = 167, kAllowedGifts = 168;
constexpr int kHomeOfficeOwner = 597;  // in A

// Answers whether the list went to its statement.
bool ReferIfNeeded(Page& page, int statement, int field) {
  // Callers write their entries only on false, so the reference and the entries never compete for
  // the same field.
  const bool needed = TestSup2(page.ctx(), statement);
  if (needed) page.ReferToStatement(field);
  return needed;
}

// Line 1.
void FillMedical(Page& page, const Block& ret) {
  if (ReferIfNeeded(page, statement::kMedicalExpenses, 3)) return;
  const std::optional<Amount> expense = MedicalExpense(ret, kHere);
  const std::vector<Entry> entries = MedicalEntries(ret, kHere);
  // The expense has field 3 to itself and the entries start at 4, even if there is no expense.
  // Only when both are missing is the block from 3 to 8 cleared.
  if (expense) page.Put(3, AmtLine("", *expense, 20));
  page.WriteInEach(4, entries, kLineWidth);
  if (!expense && entries.empty()) page.EmptyRange(3, 8);
}

// An income of zero or less is written out, and so is the share of it in the next field.
void ShowIncomeUnlessPositive(Page& page, const Block& ret, int field) {
  const Amount income = ret.Amounts(amount::kAdjustedGrossIncome);
  if (income > 0) return;
  page.Put(field, income);
  page.DropFirstAttribute(field);
  page.DropFirstAttribute(field + 1);
}

// Lines 5 to 9.
void FillTaxes(Page& page, const Block& ret) {
  page.SuppList("SCHA", 1, 6);
  if (!ReferIfNeeded(page, statement::kOtherTaxesPaid, 15)) {
    page.WriteInEach(15, OtherTaxEntries(ret, kHere), kLineWidth);
  }
  page.SuppList("SCHA", 7, 10);
}

// Lines 10 to 14.
void FillInterest(Page& page, const Block& ret) {
  page.SuppList("SCHA1", 1, 1);
  const std::vector<MortgagePayee> payees = MortgagePayees(ret);
  // The need test stands first so that it runs even without payees, and the check for an empty
  // list protects front(). Just the first payee is printed here.
  if (!ReferIfNeeded(page, statement::kMortgageInterest, 19) && !payees.empty()) {
    const MortgagePayee& payee = payees.front();
    page.Put(19, payee.name);
    page.Put(20, payee.address);
    page.Put(21, (payee.has_ein ? "EIN:  " : "SSN:  ") + payee.number);
  }
  page.SuppList("SCHA1", 3, 5);
  page.SuppList("SCHA1B");
  page.SuppList("SCHA1", 7, 7);
}

// Lines 15 to 18.
void FillGifts(Page& page, const Block& ret) {
  if (!ReferIfNeeded(page, statement::kCashContributions, 26)) {
    if (const auto cash = CashGifts(ret, kHere)) page.Put(26, AmtLine("", *cash, 23));
    page.WriteInEach(27, GiftEntries(ret, kHere), kLineWidth);
  }
  // The part of the gifts that the limit cuts off. With gifts of 30,000 in the range and 25,000
  // allowed, the difference of 5,000 is written in beside the line; at zero difference field 33
  // stays as it is.
  const Amount disallowed =
      SumRange(ret.Amounts, kFirstGiftAmount, kLastGiftAmount) - ret.Amounts(kAllowedGifts);
  if (disallowed != 0) {
    const std::string figure = TrimLeft(FormatPicture("#,###,###.", disallowed));
    page.Put(33, PadLeft("Less AGI Limit (" + figure + ")", 27));
    page.DropFirstAttribute(34);
  }
  page.SuppList("SCHA1", 8, 15);
}

// Lines 20 to 27.
void FillMiscellaneous(Page& page, const Block& ret) {
  if (!ReferIfNeeded(page, statement::kEmployeeExpenses, 36)) {
    page.WriteInEach(36, EmployeeExpenseEntries(ret, kHere), kLineWidth);
  }
  page.SuppList("SCHA2", 2, 7);
  if (!ReferIfNeeded(page, statement::kLimitedMiscDeductions, 42)) {
    page.WriteInEach(42, TwoPercentEntries(ret, kHere), kLineWidth);
  }
  page.SuppList("SCHA2", 7, 12);
  if (!ReferIfNeeded(page, statement::kOtherMiscDeductions, 50)) {
    page.WriteInEach(50, OtherDeductionEntries(ret, kHere), kFullLineWidth);
  }
  // This order matters: the income goes into field 46 first, and the range 45 to 47 is cleared
  // last. Without a positive two percent total, the income must not remain on the page.
  ShowIncomeUnlessPositive(page, ret, 46);
  page.SuppList("SCHA2", 15, 19);
  if (ret.Amounts(amount::kTwoPercentTotal) <= 0) page.EmptyRange(45, 47);
}

}  // namespace

void FillScheduleA(Page& page, const Block& ret) {
  FillMedical(page, ret);
  // Must follow FillMedical, which may clear fields 3 to 8; run earlier, the income put in field 7
  // could be lost.
  ShowIncomeUnlessPositive(page, ret, 7);
  FillTaxes(page, ret);
  FillInterest(page, ret);
  FillGifts(page, ret);
  FillMiscellaneous(page, ret);
  // The answer is dropped because no field of this page refers to that statement.
  TestSup2(page.ctx(), statement::kHomeAndVacationAmounts);
}

void FillEmployeeHomeOffice(Page& page, const Block& ret) {
  // Any code that is not the taxpayer's counts as the spouse's here. Schedule C differs: it tests
  // for both codes and treats the remaining ones as a case of their own.
  if (!IsTaxpayersCode(ret.A(kHomeOfficeOwner))) PutSpouseName(page, ret);
  page.SuppList("SCHA2B");
}

}  // namespace tax95
