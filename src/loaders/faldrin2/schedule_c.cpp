// Schedules C and C-EZ, profit or loss from a business.
#include "loaders/faldrin2/pages.h"
#include "loaders/frame/entry_rows.h"
#include "loaders/frame/proprietor.h"
#include "loaders/statements/business_lists.h"
#include "loaders/statements/need_tests.h"
#include "shared/activity_cells.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/passive_lines.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// In A.
constexpr int kAccountingMethod = 792;
constexpr int kInventoryMethod = 793;
constexpr int kInventoryChanged = 794;
constexpr int kStatutoryEmployee = 796;
constexpr int kHasOtherVehicle = 281, kVehicleOffDuty = 282;
constexpr int kHasEvidence = 283, kEvidenceIsWritten = 284;

// In E.
constexpr int kPrincipalBusiness = 142, kProduct = 143, kOtherMethod = 144;

// Part III.
constexpr int kFirstCostOfGoodsCell = 2044;

constexpr int kBusinessField = 3;

// Tells FillNetProfit which answers, amounts and fields belong to Schedule C, so the rules for the
// net profit line need no knowledge of this form. Fields 59 to 63 are written through this table
// alone.
constexpr NetProfitLine kNetProfit{.participates = business_field::kParticipates,
                                   .disposed = business_field::kDisposed,
                                   .disposed_fully = business_field::kDisposedFully,
                                   .not_at_risk = business_field::kAtRisk,
                                   .computed = passive::kScheduleCAmounts.current,
                                   .allowed = passive::kScheduleCAmounts.allowed,
                                   .limited_field = 59,
                                   .profit_field = 60,
                                   .disposition_field = 61,
                                   .all_at_risk_box = 62,
                                   .some_not_at_risk_box = 63,
                                   .disposition_text = "Entire Disp of Passive Activity"};

// Binds the list to Schedule C. Calls that leave out the range pass zero for both bounds.
void ListItemized(Page& page, std::string_view screen, int from = 0, int to = 0) {
  page.SuppList(screen, from, to, form::kScheduleC);
}

// Line A arrives with the principal business.
void AppendProduct(Page& page, const Block& ret) {
  // Works on the text already on the page, so "Retail" with the product "Shoes" becomes "Retail /
  // Shoes". A slash in the text stops it, which keeps a second call from adding the product again.
  // An empty line is left to the caller.
  const std::string business = TrimRight(page.Text(kBusinessField));
  if (!Present(ret.E(kProduct)) || business.empty() || Contains(business, "/")) return;
  page.Put(kBusinessField, business + " / " + TrimRight(ret.E(kProduct)));
}

// Line F.
void MarkAccountingMethod(Page& page, const Block& ret) {
  const char method = First(ret.A(kAccountingMethod));
  // A blank answer counts as cash. Any letter other than C or A marks the box for other methods,
  // with its typed description beside it.
  if (IsOneOf(method, " C")) return page.Mark(9);
  if (method == 'A') return page.Mark(10);
  page.Mark(11);
  page.Put(12, ret.E(kOtherMethod));
}

// Line G: cost, lower of cost or market, other, or "does not apply".
void MarkInventoryMethod(Page& page, char method) {
  // The letters C, L and O have their boxes from field 13 on. Another letter, such as D, falls
  // through to field 16, and a blank marks nothing.
  if (method != ' ' && !page.MarkChoice(method, "CLO", 13)) page.Mark(16);
}

// Lines F to J, and the box of line 1.
void AnswerQuestions(Page& page, const Block& ret) {
  const char inventory = First(ret.A(kInventoryMethod));
  // A statutory employee skips the accounting method, the inventory method and the participation
  // question, and gets the box in field 22 instead.
  if (!IsY(ret.A(kStatutoryEmployee))) {
    MarkAccountingMethod(page, ret);
    MarkInventoryMethod(page, inventory);
    page.CheckBoxN(ret.A(business_field::kParticipates), {19, 20});
  }
  // A change of inventory method is answered only if there is a method: blank and D both mean
  // there is none.
  if (!IsOneOf(inventory, " D")) page.CheckBoxY(ret.A(kInventoryChanged), {17, 18});
  page.MarkIf(IsY(ret.A(business_field::kStartedThisYear)), 21);
  page.MarkIf(IsY(ret.A(kStatutoryEmployee)), 22);
}

// Four pairs of boxes from `field` on.
void AnswerVehicleQuestions(Page& page, const Block& ret, int field) {
  for (const int question : {kHasOtherVehicle, kVehicleOffDuty, kHasEvidence}) {
    if (Present(ret.A(question))) page.CheckBoxY(ret.A(question), {field, field + 1});
    // The field moves on even if the question is unanswered, so each question keeps its own pair.
    // Starting from 16, the pairs are 16, 18 and 20, and the last question lands on 22.
    field += 2;
  }
  // Whether the evidence is written matters only once there is evidence.
  if (IsY(ret.A(kHasEvidence))) page.CheckBoxY(ret.A(kEvidenceIsWritten), {field, field + 1});
}

// One of these conditions is enough to keep the page; if all fail, FillScheduleCPage2 skips it
// before writing anything.
bool HasPage2(const Block& ret) {
  return SumFieldAmounts(ret.C, kFirstCostOfGoodsCell, business_field::kClosingInventory) != 0 ||
         AnyNonZero(ret.Amounts, {business_amount::kOtherExpenses, business_amount::kOtherCosts,
                                  business_amount::kGoodsAvailable, business_amount::kGoodsSold}) ||
         IsY(ret.A(1015));
}

// Page 2 arrives with the taxpayer's name and number.
void PutOwnerOnPage2(Page& page, const Block& ret) {
  const std::string& owner = ret.A(business_field::kOwner);
  // Three cases: the spouse's code replaces the name and number, the taxpayer's leaves the page as
  // it arrives, and any other code puts the names of the return in field 1.
  if (IsSpousesCode(owner)) return PutSpouseName(page, ret);
  if (!IsTaxpayersCode(owner)) page.Put(1, ret.HeaderText(header::kNames));
}

void DescribeOtherCosts(Page& page, const Block& ret) {
  if (TestSup4(page.ctx(), statement::kBusinessOtherCosts)) return page.ReferToStatement(7);
  const std::string description = FirstOtherCostDescription(ret);
  if (!description.empty()) page.Put(7, description);
}

// Part V.
void ListOtherExpenses(Page& page, const Block& ret) {
  int field = 24;
  if (TestSup4(page.ctx(), statement::kBusinessOtherExpenses)) return page.ReferToStatement(field);
  // Entries take two fields each, so they start at 24, 26, 28 and so on. The loop has no bound of
  // its own: how many entries may reach it rests on the need test above.
  for (const Entry& entry : BusinessOtherExpenses(ret, "Amort. from 4562")) {
    PutEntryPair(page, field, entry);
    field += 2;
  }
}

}  // namespace

void FillScheduleCPage1(Page& page, const Block& ret) {
  PutOwnerName(page, ret, ret.A(business_field::kOwner));
  AppendProduct(page, ret);
  // AppendProduct leaves an empty line A alone, so a product without a principal business is put
  // there by itself.
  if (Present(ret.E(kProduct)) && !Present(ret.E(kPrincipalBusiness))) {
    page.Put(kBusinessField, ret.E(kProduct));
  }
  AnswerQuestions(page, ret);

  ListItemized(page, "SCHC2", 1, 4);
  if (TestSup4(page.ctx(), statement::kBusinessOtherIncome)) page.Put(28, "See Att");
  ListItemized(page, "SCHC2", 5, 5);
  ListItemized(page, "SCHC3", 1, 3);
  ListItemized(page, "SCHC3", 6, 7);
  ListItemized(page, "SCHC3", 10, 27);
  ListItemized(page, "SCHC1");

  FillNetProfit(page, ret, kNetProfit);
  if (ret.PrintFlagB != kSet) page.Empty(64);
  ListItemized(page, "SCHC1A");
}

void FillScheduleCPage2(Page& page, const Block& ret) {
  if (!HasPage2(ret)) return page.Skip();
  PutOwnerOnPage2(page, ret);
  ListItemized(page, "SCHC2", 7, 10);
  DescribeOtherCosts(page, ret);
  ListItemized(page, "SCHC2", 11, 13);
  AnswerVehicleQuestions(page, ret, 16);
  ListOtherExpenses(page, ret);
}

// The page arrives with the return's name line and the taxpayer's number.
void FillScheduleCEZ(Page& page, const Block& ret) {
  const std::string& owner = ret.A(business_field::kOwner);
  // The reverse of page 2 of Schedule C: here the taxpayer's code needs a new name, and a code
  // that is neither spouse's leaves the name line as it arrives.
  if (IsTaxpayersCode(owner)) page.Put(1, ret.HeaderText(header::kTaxpayerName));
  if (IsSpousesCode(owner)) PutSpouseName(page, ret);
  AppendProduct(page, ret);
  page.MarkIf(IsY(ret.A(kStatutoryEmployee)), 9);
  AnswerVehicleQuestions(page, ret, 17);
  ListItemized(page, "SCHC2", 1, 1);
}

}  // namespace tax95
