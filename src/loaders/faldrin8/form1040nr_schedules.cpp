// Form 1040NR, pages 3 to 5: the itemized deductions, the income that is not connected with a U.S.
// trade or business, and the other information.
#include "calc/gain_term.h"
#include "loaders/faldrin8/pages.h"
#include "loaders/frame/entry_rows.h"
#include "loaders/statements/deduction_lists.h"
#include "loaders/statements/gain_statements.h"
#include "loaders/statements/need_tests.h"
#include "loaders/statements/nonresident_income.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/item_lists.h"

namespace tax95 {
namespace {

// Tells the shared entry helpers which form the deductions are being listed on.
constexpr ListedOn kHere = ListedOn::kForm1040NR;
constexpr int kGiftsWidth = 19;
constexpr int kExpensesWidth = 30;
constexpr int kOtherDeductionsWidth = 45;

// The cell holds a code and not the address itself; PutServiceCenter turns it into the text for
// page 5.
constexpr int kServiceCenterCode = 49;  // in B
struct ServiceCenter {
  int code;
  std::string_view address;
};
// Each row carries its own code, so the order of the rows does not matter, but the codes must stay
// distinct. A code that is not in the table, such as 0 or 11, leaves the field unwritten.
constexpr ServiceCenter kServiceCenters[] = {
    {1, "Atlanta, GA  39901"},     {2, "Holtsville, NY  00501"},   {3, "Andover, MA  05501"},
    {4, "Kansas City, MO  64999"}, {5, "Philadelphia, PA  19255"}, {6, "Cincinnati, OH  45999"},
    {7, "Austin, TX  73301"},      {8, "Ogden, UT  84201"},        {9, "Fresno, CA  93888"},
    {10, "Memphis, TN  37501"}};

// Line 4.
void FillGifts(Page& page, const Block& ret) {
  // At most one of the three cases is written. A statement comes before everything else, and cash
  // gifts come before the K-1 amount, which is looked up only when there are none. The K-1 amount
  // also has its own field, 7, while the other two cases share field 6.
  if (TestSup2(page.ctx(), statement::kCashContributions)) {
    page.ReferToStatement(6);
  } else if (const auto cash = CashGifts(ret, kHere)) {
    page.WriteIn(6, {"Cash/Check", *cash}, kGiftsWidth);
  } else if (const auto from_k1 = K1Gifts(ret)) {
    page.WriteIn(7, {"From K-1(s)", *from_k1}, kGiftsWidth);
  }
}

// Line 9.
void FillEmployeeExpenses(Page& page, const Block& ret) {
  // The test comes first because a statement replaces the write-in: the field then holds the
  // reference and no entry.
  if (TestSup2(page.ctx(), statement::kEmployeeExpenses)) return page.ReferToStatement(13);
  const std::vector<Entry> entries = EmployeeExpenseEntries(ret, kHere);
  // Only the first entry is written on the line. The check for an empty list must stay, since
  // front() on an empty vector is undefined.
  if (!entries.empty()) page.WriteIn(13, entries.front(), kExpensesWidth);
}

// Line 11.
void FillTwoPercentExpenses(Page& page, const Block& ret) {
  if (TestSup2(page.ctx(), statement::kLimitedMiscDeductions)) return page.ReferToStatement(17);
  // Unlike the employee expenses above, the whole list of entries is handed on here, starting at
  // field 17.
  page.WriteInEach(17, TwoPercentEntries(ret, kHere), kExpensesWidth);
}

// The other miscellaneous deductions.
void FillOtherDeductions(Page& page, const Block& ret) {
  if (TestSup2(page.ctx(), statement::kOtherMiscDeductions)) return page.ReferToStatement(27);
  page.WriteInEach(27, OtherDeductionEntries(ret, kHere), kOtherDeductionsWidth);
}

// Line 76.
void DescribeOtherIncome(Page& page) {
  // The descriptions are gathered only when no statement takes them, and of those just the first
  // is put in field 78.
  if (TestSup9(page.ctx(), statement::kNonresidentIncome)) return page.ReferToStatement(78);
  const std::vector<std::string> descriptions = NonresidentIncomeDescriptions(page.ctx());
  if (!descriptions.empty()) page.Put(78, descriptions.front());
}

// Line 81.
void ListCapitalGains(Page& page) {
  // Serves both as the place of the statement reference and as the start of the first row.
  constexpr int kFirstField = 97;
  if (TestSup9(page.ctx(), statement::kNonresidentGains)) return page.ReferToStatement(kFirstField);
  int row = 0;
  for (const ItemRecord& item : ReadItemList(page.ctx(), kGainList)) {
    // The statement counts no item without a description or amounts, so none takes a row here.
    if (IsEmptyGainItem(item) || IsScheduleDItem(item)) continue;
    // The row number advances only for an item that is printed, so skipped items leave no gap. The
    // first printed item starts at field 97 and the next one kFieldsInGainRow fields later.
    PutGainOrLossRow(page, kFirstField + row * kFieldsInGainRow, GainRowOf(item));
    // Ends the list once the table is full; a further row would run into the fields that follow
    // it.
    if (++row == kNonresidentGainRows) return;
  }
}

// Where the filer sent the last return.
void PutServiceCenter(Page& page, std::string_view code, int field) {
  // The code is compared as a number, so "5" finds Philadelphia. The loop does not stop at a
  // match, but because the codes are distinct no second address can overwrite the first.
  for (const ServiceCenter& center : kServiceCenters) {
    page.PutIf(RealOf(code) == center.code, field, center.address);
  }
}

}  // namespace

// The write-ins are placed between stretches of the supplementary lists, in the order of the
// form's lines.
void FillForm1040NRPage3(Page& page, const Block& ret) {
  page.SuppList("SCHA", 1, 10);
  page.SuppList("SCHA1", 1, 1);
  page.SuppList("SCHA1", 3, 7);
  FillGifts(page, ret);
  page.SuppList("SCHA1", 8, 15);

  FillEmployeeExpenses(page, ret);
  page.SuppList("SCHA2", 2, 7);
  FillTwoPercentExpenses(page, ret);
  page.SuppList("SCHA2", 7, 12);
  // A two-percent total of zero or below empties fields 23 to 25.
  if (ret.Amounts(amount::kTwoPercentTotal) <= 0) page.EmptyRange(23, 25);

  FillOtherDeductions(page, ret);
  page.SuppList("SCHA2", 15, 19);
  // The answer is not used, as no field set here refers to this statement; the call is made only
  // for what the test itself does.
  TestSup2(page.ctx(), statement::kHomeAndVacationAmounts);
}

// The return is left unnamed because this page reads through page.ctx(); the parameter is there to
// fit the signature that the page table expects.
void FillForm1040NRPage4(Page& page, const Block&) {
  page.SuppList("NR6");
  DescribeOtherIncome(page);
  ListCapitalGains(page);
}

// Some questions are answered "yes" by giving the particulars that they ask for.
void FillForm1040NRPage5(Page& page, const Block& ret) {
  page.CheckBoxY(ret.A(612), {4, 5});
  // The three cells are joined so that text in any one of them answers "yes"; only when all are
  // blank is the answer "no".
  page.MarkYesOrNo(!IsBlank(ret.G(129) + ret.G(130) + ret.G(131)), {6, 7});
  page.CheckBoxY(ret.A(620), {21, 22});
  page.MarkYesOrNo(!IsBlank(ret.C(1679)), {45, 46});
  page.CheckBoxY(ret.A(613), {49, 50});
  page.CheckBoxY(ret.A(614), {51, 52});
  // Here the particulars are split between two arrays, and either cell alone is enough for "yes".
  page.MarkYesOrNo(!IsBlank(ret.B(48) + ret.D(407)), {57, 58});
  page.CheckBoxY(ret.A(615), {64, 65});
  PutServiceCenter(page, ret.B(kServiceCenterCode), 67);
  page.SuppList("NR3");
  page.SuppList("NR4");
}

}  // namespace tax95
