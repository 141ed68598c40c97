/*
 * Lines up an activity's current and earlier results by the form that reports them, and supplies
 * the texts for those forms. The constructor of FormResults fills both arrays once; Count and
 * First then rely on Has alone.
 */
#include "passive/activity.h"

#include <algorithm>

#include "platform/arrays.h"

namespace tax95::passive {
namespace {

constexpr Bounds kActivityForms{form::kScheduleC, form::k4835};
// The order must follow the form numbers, since ScheduleOf uses a form's offset as the index.
constexpr Schedule kSchedules[] = {
    {kScheduleCAmounts, "Schedule C", "Sch C P1"}, {kScheduleEAmounts, "Schedule E", "Sch E P1"},
    {kK1Amounts, "Schedule K-1", "Sch E P2"},      {kScheduleFAmounts, "Schedule F", "Sch F"},
    {kForm4835Amounts, "Form 4835", "Form 4835"},
};

constexpr std::string_view kOtherFormCodes[] = {"Sch D ST", "Sch D LT", "4797 P I", "4797 P II",
                                                "Pass Int"};

}  // namespace

const Schedule& ScheduleOf(int form) { return kSchedules[kActivityForms.OffsetOf(form)]; }

std::string_view ReportOn(const Activity& row, LossForm form) {
  // k4797PartI is 3 and kShortTerm is 1, so index 2 gives "4797 P I".
  return form == kOwnSchedule ? ScheduleOf(row.form).report_on : kOtherFormCodes[form - kShortTerm];
}

FormResults::FormResults(const Activity& row) : extra_4797(row.extra_4797) {
  if (row.sale_total != 0) current = row.sale;
  // Set after the sale results, whose copy would overwrite this entry.
  current[kOwnSchedule] = row.current;
  if (row.prior_total != 0) std::ranges::transform(row.prior, prior.begin(), Abs);
  // Passive interest is counted with the earlier losses, even when prior_total is zero.
  prior[kPassiveInterest] += Abs(row.passive_interest);
}

bool FormResults::Has(LossForm form) const {
  return current[form] != 0 || prior[form] != 0 || (form == k4797PartI && extra_4797 != 0);
}

int FormResults::Count() const {
  return static_cast<int>(std::ranges::count_if(kLossForms, [&](LossForm f) { return Has(f); }));
}

LossForm FormResults::First() const {
  const auto first = std::ranges::find_if(kLossForms, [&](LossForm form) { return Has(form); });
  return first == kLossForms.end() ? kOwnSchedule : *first;
}

}  // namespace tax95::passive
