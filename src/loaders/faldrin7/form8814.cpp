// Form 8814: the parents' election to report a child's interest and dividends.
#include "calc/child_income.h"
#include "loaders/faldrin7/pages.h"
#include "loaders/statements/dependents.h"
#include "platform/number_text.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

using namespace form8814;

// The write-ins in fields 6 and 8 share this width; the one in field 14 has less.
constexpr int kWriteInWidth = 23;
constexpr int kCapitalGainWidth = 16;

// `nominee_before_exempt` labels the nominee distribution when tax-exempt interest follows it.
void PutChildLines(Page& page, const Block& ret, const ChildCells& child,
                   std::string_view nominee_before_exempt) {
  page.MarkIf(ret.Form8814Count > 1, 5);

  const auto typed = [&](form8814::Entry entry) { return ret.C(child.entries + entry); };
  const bool has_nominee = NotBlank(typed(kNomineeInterest));
  // Either of the two entries is enough, and the amount printed is their sum.
  const bool has_exempt = NotBlank(typed(kExemptInterest)) || NotBlank(typed(kMoreExemptInterest));
  if (has_nominee) {
    const std::string label(has_exempt ? nominee_before_exempt : "ND");
    page.WriteIn(6, {label, AmountOf(typed(kNomineeInterest))}, kWriteInWidth);
  }
  if (has_exempt) {
    const Amount exempt = AmountOf(typed(kExemptInterest)) + AmountOf(typed(kMoreExemptInterest));
    // The nominee line has the first claim on field 6. Tax-exempt interest moves to 8 only when
    // that line is present.
    page.WriteIn(has_nominee ? 8 : 6, {"Tax-Exempt Int.", exempt}, kWriteInWidth);
  }

  // What is left of the child's income after the reported part and the base amount. An income of
  // 5,000 with 2,000 reported leaves 3,000 less the base.
  const Amount to_schedule_d =
      ret.Amounts(child.lines + kIncome) - ret.Amounts(child.lines + kReported) - kBaseAmount;
  // Both tests are needed: the remainder can be positive without any such distributions, and a
  // typed entry can leave nothing over.
  if (NotBlank(typed(kCapitalGainDistributions)) && to_schedule_d > 0) {
    page.WriteIn(14, {"CGD", to_schedule_d}, kCapitalGainWidth);
  }
}

}  // namespace

void FillForm8814ForDependent(Page& page, const Block& ret) {
  const int number = ret.AuxTableD(page.copy());
  // The table gives record numbers that count from 1, while DependentIn counts from 0.
  const Dependent child = DependentIn(ret, number - 1);
  page.Put(3, FullName(child));
  page.Put(4, child.ssn);
  PutChildLines(page, ret, ChildOfRecord(number), "ND.");
}

void FillForm8814ForBlock(Page& page, const Block& ret) {
  constexpr int kScreenLinesPerChild = 11;
  const int child = page.instance() - 1;
  // Instances count from 1. One outside the children held on the return writes nothing and asks
  // for no screen lines.
  if (child < 0 || child >= kChildrenOnReturn) return;
  PutChildLines(page, ret, ChildOnReturn(child), "ND");
  page.SuppList("8814", 4 + kScreenLinesPerChild * child, 11 + kScreenLinesPerChild * child);
}

}  // namespace tax95
