// TREVOND2, BUNDORE2: takes a loss that a worksheet allows to the form that reports it. Worksheets
// that were only forced never change the return.
#pragma once

#include "passive/pass.h"

namespace tax95::passive {

const SaleCells& SaleCellsOf(LossForm form);  // one of kSaleForms

// The worksheet that allows the loss; each has its own rules for Schedule E.
enum class Worksheet { k3, k4, k5, k6 };

struct AllowedLoss {
  Worksheet worksheet;
  LossForm form;
  Amount amount;
};

// Posts the row's share of the special allowance to its own schedule.
void PostSpecialAllowance(Pass& pass, Activity& row);

void PostAllowedLoss(Pass& pass, Activity& row, const FormResults& results, AllowedLoss loss);

}  // namespace tax95::passive
