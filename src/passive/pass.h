// The state of one passive-loss pass, for the regular or for the minimum tax.
#pragma once

#include <vector>

#include "passive/activity.h"
#include "passive/worksheet_pages.h"
#include "shared/carryforward_file.h"
#include "shared/context.h"

namespace tax95::passive {

enum class Tax { kRegular, kMinimum };

// The most that rental real estate with active participation may lose beyond the passive income.
constexpr Amount kSpecialAllowance = 25'000;
constexpr Amount kSeparateSpecialAllowance = 12'500;

struct CollectionTotals {
  int passive_count = 0;
  int rental_active_count = 0;
  Amount rental_active_net;
  Amount rental_losses;  // negative
  Amount prior_unallowed;
  Amount net_passive;
  Amount nonpassive_gains;  // of complete dispositions that stay off Form 8582
  Amount royalty_losses;    // of Schedule E properties outside the limitation
  Amount amt_only_sales;
};

enum class Form8582Need { kNone, kForcedWorksheets, kRequired };

struct Pass {
  Pass(Context& context, Tax which) : ctx(context), block(context.block), tax(which) {}

  bool IsAmt() const { return tax == Tax::kMinimum; }
  bool IsForced() const { return need == Form8582Need::kForcedWorksheets; }

  Amount& At(int number) { return block.Amounts(number); }
  Amount Typed(int field) const;  // the value of an element of C

  // The return's amounts of an activity, before and after the regular limitation.
  Amount BeforeLimit(const Activity& row) const;
  Amount& AfterLimit(const Activity& row);
  // Where this pass keeps the activity's amount after the limitation.
  Amount& Allowed(Activity& row) { return IsAmt() ? row.amt_allowed : AfterLimit(row); }
  Amount& AllowedOnOtherForms() {
    return At(IsAmt() ? kAmtAllowedOnOtherForms : kAllowedOnOtherForms);
  }

  // The row's overall result as the tests for a gain or loss on a complete disposition take it. The
  // minimum-tax pass has the Form 4797 amount in the current result already.
  Amount OverallOnSale(const Activity& row) const {
    return IsAmt() ? row.overall : row.overall + row.extra_4797;
  }
  // The part of the row's current result that does not belong to its own schedule.
  Amount Included4797(const Activity& row) const { return IsAmt() ? row.extra_4797 : 0; }

  Context& ctx;
  Block& block;
  Tax tax;

  std::vector<Activity> activities;
  CollectionTotals totals;
  Form8582Need need = Form8582Need::kNone;
  bool has_worksheet1 = false;
  bool has_worksheet2 = false;

  WorksheetPages worksheets{block};
  WorksheetPages ptp_worksheets{block};
  CarryforwardFile carryforwards;
};

// Married filing separately, and not living apart all year: there is no special allowance.
bool LivedWithSpouseFilingSeparately(const Block& block);

// The preparer wants the worksheets whether or not the limitation applies.
bool WorksheetsAskedFor(const Block& block);

// Adds a loss to the total of losses, and anything else to the total of income.
void AddToTotals(AmountArray& amounts, TypeTotals totals, Amount result);

}  // namespace tax95::passive
