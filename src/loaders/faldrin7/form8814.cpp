// Form 8814: the parents' election to report a child's interest and dividends.
#include "loaders/faldrin7/pages.h"
#include "loaders/statements/dependents.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

constexpr int kChildrenOnReturn = 5;
constexpr Amount kBaseAmount = 1'000;
constexpr int kWriteInWidth = 23;
constexpr int kCapitalGainWidth = 16;

struct ChildCells {
  int nominee, exempt_interest, more_exempt_interest, capital_gain;  // in C
  int income, reported;                                              // in Amounts
};
// The child whose input-form record is in the field arrays.
constexpr ChildCells kChildOfRecord{1601, 1603, 1604, 1607, 438, 439};

// The children entered on the return itself, from 0.
constexpr ChildCells ChildOnReturn(int child) {
  const int c = 9 * child;
  return {1255 + c, 1257 + c, 1258 + c, 1261 + c, 1523 + 8 * child, 1524 + 8 * child};
}

// `nominee_before_exempt` labels the nominee distribution when tax-exempt interest follows it.
void PutChildLines(Page& page, const Block& ret, const ChildCells& child,
                   std::string_view nominee_before_exempt) {
  page.MarkIf(ret.Form8814Count > 1, 5);

  const bool has_nominee = NotBlank(ret.C(child.nominee));
  const bool has_exempt =
      NotBlank(ret.C(child.exempt_interest)) || NotBlank(ret.C(child.more_exempt_interest));
  if (has_nominee) {
    const std::string label(has_exempt ? nominee_before_exempt : "ND");
    page.WriteIn(6, {label, AmountOf(ret.C(child.nominee))}, kWriteInWidth);
  }
  if (has_exempt) {
    const Amount exempt = SumFieldAmounts(ret.C, child.exempt_interest, child.more_exempt_interest);
    page.WriteIn(has_nominee ? 8 : 6, {"Tax-Exempt Int.", exempt}, kWriteInWidth);
  }

  const Amount to_schedule_d =
      ret.Amounts(child.income) - ret.Amounts(child.reported) - kBaseAmount;
  if (NotBlank(ret.C(child.capital_gain)) && to_schedule_d > 0) {
    page.WriteIn(14, {"CGD", to_schedule_d}, kCapitalGainWidth);
  }
}

}  // namespace

void FillForm8814ForDependent(Page& page, const Block& ret) {
  const Dependent child = DependentIn(ret, ret.AuxTableD(page.copy()) - 1);
  page.Put(3, FullName(child));
  page.Put(4, child.ssn);
  PutChildLines(page, ret, kChildOfRecord, "ND.");
}

void FillForm8814ForBlock(Page& page, const Block& ret) {
  constexpr int kScreenLinesPerChild = 11;
  const int child = page.instance() - 1;
  if (child < 0 || child >= kChildrenOnReturn) return;
  PutChildLines(page, ret, ChildOnReturn(child), "ND");
  page.SuppList("8814", 4 + kScreenLinesPerChild * child, 11 + kScreenLinesPerChild * child);
}

}  // namespace tax95
