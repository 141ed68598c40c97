// ActivityRecord: one business, rental, K-1 or farm of the return, as both passive-loss passes see
// it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/amount.h"
#include "shared/carryforward_file.h"
#include "shared/passive_lines.h"

namespace tax95::passive {

// One of the five input forms that hold activities.
struct Schedule : InstanceAmounts {
  std::string_view name;
  std::string_view report_on;
};

const Schedule& ScheduleOf(int form);

// The forms on which an activity's gains and losses are reported.
enum LossForm { kOwnSchedule, kShortTerm, kLongTerm, k4797PartI, k4797PartII, kPassiveInterest };

using ByLossForm = std::array<Amount, kCarryforwardAmounts>;

inline constexpr std::array kLossForms{kOwnSchedule, kShortTerm,  kLongTerm,
                                       k4797PartI,   k4797PartII, kPassiveInterest};
inline constexpr std::array kSaleForms{kShortTerm, kLongTerm, k4797PartI, k4797PartII};

// Income and losses side by side, both as positive amounts.
struct IncomeAndLoss {
  Amount income;
  Amount loss;

  void Add(Amount result) { (result > 0 ? income : loss) += Abs(result); }
};

// The `form` of a passive income item of Form 1040 itself.
constexpr int kNoSchedule = 0;
constexpr int kActivityNameWidth = 25;

struct Activity {
  std::string name{};
  int form = kNoSchedule;  // the FormTable entry
  int instance = 0;

  bool passive = false;
  bool rental_active = false;  // rental real estate with active participation
  bool ptp = false;            // a publicly traded partnership
  bool disposed = false;
  bool disposed_in_full = false;
  bool loss_allowed_in_full = false;
  bool allowed_posted = false;

  Amount current{};     // this year's result on the activity's own schedule
  Amount extra_4797{};  // a K-1's further result for Form 4797 Part I
  Amount passive_interest{};
  std::optional<Amount> loss_limit{};

  ByLossForm sale{};       // the results of a disposition
  Amount amt_only_sale{};  // its fifth result, which only the minimum tax knows
  Amount sale_total{};

  ByLossForm prior{};  // unallowed losses of earlier years
  Amount prior_total{};
  Amount prior_over_amt{};  // how far those on other forms exceed their minimum-tax twins

  Amount overall{};
  Amount net_for_allowance{};

  // The minimum-tax pass keeps its result here; the regular pass has the return's amounts for it.
  Amount amt_allowed{};

  IncomeAndLoss this_year{};                    // Worksheet 1 or 2, columns (a) and (b)
  Amount worksheet_net{};                       // and column (d) or (e)
  Amount special_allowance{};                   // Worksheet 3, column (c)
  Amount beyond_allowance{};                    // and (a) - (c)
  Amount loss_to_limit{};                       // Worksheet 4, column (a)
  Amount unallowed{};                           // and column (c)
  std::optional<ByLossForm> carried_forward{};  // from Worksheet 5 or 6

  // Whether Worksheets 2 to 6 have anything to say about the activity.
  bool IsLimited() const { return passive && !loss_allowed_in_full && !ptp; }
  Amount PriorOnOtherForms() const { return prior_total - prior[kOwnSchedule]; }
};

// The text of the worksheets' "Report On" column.
std::string_view ReportOn(const Activity& row, LossForm form);

// What an activity reports on each form.
struct FormResults {
  explicit FormResults(const Activity& row);

  bool Has(LossForm form) const;
  int Count() const;
  LossForm First() const;  // the own schedule when there is nothing on any form

  ByLossForm current{};
  ByLossForm prior{};  // positive
  Amount extra_4797;
};

}  // namespace tax95::passive
