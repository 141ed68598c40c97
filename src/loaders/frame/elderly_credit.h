// The credit for the elderly or the disabled, as Schedule R and Form 1040A's Schedule 3 both show
// it.
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

// In A: whether a physician's statement was filed for an earlier year.
constexpr int kTaxpayerFiledDisability = 1028;
constexpr int kSpouseFiledDisability = 547;

constexpr int kEarlierStatementField = 12;  // the box of Part II

// Marks the one box of Part I that fits filing status, age and disability, if any does. Answers
// whether that box rests on a disability, and so calls for Part II.
bool MarkElderlyOrDisabledBox(Page& page, const Block& ret);

}  // namespace tax95
