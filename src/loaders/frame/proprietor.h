// What the schedules of a business and of a farm have in common.
#pragma once

#include <string_view>

#include "loaders/frame/page.h"

namespace tax95 {

// An owner code: blank or "T" the taxpayer, "S" the spouse, any other code both.
constexpr bool IsTaxpayersCode(std::string_view owner) { return IsOneOf(First(owner), " T"); }
constexpr bool IsSpousesCode(std::string_view owner) { return First(owner) == 'S'; }

// The name and the number in fields 1 and 2.
void PutOwnerName(Page& page, const Block& ret, std::string_view owner);
void PutSpouseName(Page& page, const Block& ret);

// The net profit line, with the passive-activity marks beside it and the at-risk boxes below.
struct NetProfitLine {
  int participates;              // in A: "N" makes the activity passive
  int disposed, disposed_fully;  // in A: both "Y" for an entire disposition
  int not_at_risk;               // in C: blank when all investment is at risk
  int computed, allowed;         // of Amounts, less the copy number: before and after Form 8582
  int limited_field, profit_field, disposition_field, all_at_risk_box, some_not_at_risk_box;
  std::string_view disposition_text;
};
void FillNetProfit(Page& page, const Block& ret, const NetProfitLine& line);

}  // namespace tax95
