// The body of Worksheet 6, which divides one activity's unallowed loss among the forms that report
// it. Publicly traded partnerships use it too.
#pragma once

#include <vector>

#include "passive/activity.h"
#include "passive/apportionment.h"
#include "passive/worksheet_pages.h"

namespace tax95::passive {

constexpr int kFormSplitWidth = 72;

class FormSplit {
 public:
  struct Part {
    LossForm form;
    IncomeAndLoss lines;  // 1b and 1a
    Share unallowed{};

    Amount NetLoss() const;  // line 1c
    Amount Allowed() const { return lines.loss - unallowed.amount; }
  };

  // A part for each form that the activity reports on.
  explicit FormSplit(const FormResults& results);

  const std::vector<Part>& parts() const { return parts_; }
  ByLossForm Unallowed() const;

  // Corrections to make before dividing. They do nothing unless the form has a part.
  void AddResult(LossForm form, Amount result);
  void TakeOutResult(LossForm form, Amount result);

  void Divide(Amount unallowed);

  // A table for each form, and the totals.
  void Print(WorksheetPages& pages, const Activity& row) const;

 private:
  Part* Find(LossForm form);

  std::vector<Part> parts_;
  Amount total_net_loss_;
};

}  // namespace tax95::passive
