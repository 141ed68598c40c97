// The child and dependent care credit, as Form 2441 and Form 1040A's Schedule 2 both show it.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

struct CareFields {
  int statement;
  int typed_amount;         // C(579), which goes to page 2 when there is one
  int prior_year_expenses;  // the "PYE" write-in
  bool copies_odd_numbers;  // a provider's number that begins with no digit is copied as stored
};

// Page 1: the providers or the reference to their statement, and the two single fields.
void FillCareProviders(Page& page, const Block& ret, const CareFields& fields);

// Page 2, which only an employer's dependent care benefits call for.
void FillCareBenefitsPage(Page& page, const Block& ret);

}  // namespace tax95
