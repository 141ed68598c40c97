// Schedule F: profit or loss from farming.
#include "loaders/faldrin3/pages.h"
#include "loaders/frame/entry_rows.h"
#include "loaders/frame/proprietor.h"
#include "loaders/statements/care_and_farm_lists.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/activity_cells.h"
#include "shared/answers.h"
#include "shared/passive_lines.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

using namespace farm_field;

// The rows of line 34: a description, and its amount in the next field.
constexpr int kOtherExpenseRows[] = {48, 51, 53, 56, 60, 63};
// The last row also holds the capitalized costs, as a negative entry.
constexpr int kFirstRow = 48, kLastRow = 63;

// Tells FillNetProfit where this schedule keeps its answers and amounts and which fields take the
// results, so a renumbered field on the form is changed here.
constexpr NetProfitLine kNetProfit{.participates = kParticipates,
                                   .disposed = kDisposed,
                                   .disposed_fully = kDisposedFully,
                                   .not_at_risk = kAtRisk,
                                   .computed = passive::kScheduleFAmounts.current,
                                   .allowed = passive::kScheduleFAmounts.allowed,
                                   .limited_field = 66,
                                   .profit_field = 67,
                                   .disposition_field = 70,
                                   .all_at_risk_box = 68,
                                   .some_not_at_risk_box = 69,
                                   .disposition_text = "Entire Disp of Passive Act"};

// A blank or another letter counts as the cash method.
bool UsesAccrualMethod(const Block& ret) { return First(ret.A(kAccountingMethod)) == 'A'; }

// Fills the rows in order from the entries and leaves spare rows untouched; amortization, when not
// zero, is added at the end.
void ListOtherExpenses(Page& page, const Block& ret) {
  std::vector<Entry> entries = FarmOtherExpenses(ret);
  if (const Amount amortization = FarmAmortization(ret); amortization != 0) {
    entries.push_back({"AMORT. FROM 4562", amortization});
  }
  for (std::size_t n = 0; const int row : kOtherExpenseRows) {
    if (n < entries.size()) PutEntryPair(page, row, entries[n++]);
  }
}

void FillOtherExpenses(Page& page, const Block& ret) {
  const Amount capitalized = AmountOf(ret.C(farm_field::kCapitalized));
  if (TestSup7(page.ctx(), statement::kFarmOtherExpenses)) {
    page.ReferToStatement(kFirstRow);
    // The capitalized costs are added back here because they come off again in the last row: a net
    // 900 with 100 capitalized shows as 1,000 and -100.
    page.PutWithSignBlank(kFirstRow + 1, ret.Amounts(farm_amount::kOtherExpenses) + capitalized);
  } else {
    ListOtherExpenses(page, ret);
  }
  // Applies to the list and the statement alike, and to a typed zero as well as to a larger sum.
  if (NotBlank(ret.C(farm_field::kCapitalized))) {
    PutEntryPair(page, kLastRow, {"263A" + Spaces(14), -capitalized});
  }
}

}  // namespace

void FillScheduleFPage1(Page& page, const Block& ret) {
  PutOwnerName(page, ret, ret.A(kOwner));
  // The same answer decides page 2, which is skipped for the cash method.
  page.MarkYesOrNo(UsesAccrualMethod(ret), {.yes = 6, .no = 5});
  if (UsesAccrualMethod(ret)) page.EmptyRange(10, 26);  // Part I is for the cash method
  page.CheckBoxN(ret.A(kParticipates), {8, 9});
  page.MarkIf(IsY(ret.A(kDefersCropInsurance)), 23);
  page.SuppList("SCHF2", 0, 0, form::kScheduleF);
  page.SuppList("SCHF3", 1, 4, form::kScheduleF);
  page.SuppList("SCHF3", 7, 27, form::kScheduleF);
  FillOtherExpenses(page, ret);
  FillNetProfit(page, ret, kNetProfit);
  page.SuppList("SCHF3", 29, 42, form::kScheduleF);
  page.SuppList("SCHF1", 0, 0, form::kScheduleF);
}

void FillScheduleFPage2(Page& page, const Block& ret) {
  PutOwnerName(page, ret, ret.A(kOwner));
  if (UsesAccrualMethod(ret)) {
    // Produce sales and resales are two cells in the return but one figure on this page.
    page.Put(3, AmountOf(ret.C(kProduceSales)) + AmountOf(ret.C(kResales)));
  } else {
    page.EmptyRange(3, 20);
    page.Skip();
  }
}

}  // namespace tax95
