// ZORVA16, ZORVA17: Form 8814, the parents' election to report a child's interest and dividends.
#include "calc/child_income.h"

#include "calc/gain_lines.h"
#include "calc/pass1_modules.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/form_records.h"

namespace tax95 {
namespace {

using namespace form8814;

constexpr Amount kChildRate = 0.15_amt;

// The totals of the input form's records.
constexpr int kTotalReported = 443;
constexpr int kTotalChildTax = 449;
constexpr int kTotalChildIncome = 612;

struct ChildLines {
  Amount interest, exempt_interest, dividends, income, reported, taxed, tax;
  Amount capital_gain;  // the share that goes to Schedule D instead
};

// The age is taken on January 1 after the tax year, so a child who turns 14 on that day is already
// too old. A blank birth date also fails, before Age is called.
bool IsYoungEnough(const Block& block, std::string_view birth_date) {
  const std::string next_new_year = "0101" + IntText(ToInt32(RealOf(block.TaxYear) + 1));
  return Present(birth_date) && Age(next_new_year, birth_date) < kAgeLimit;
}

ChildLines FigureChild(const FieldArray& fields, int first) {
  const auto value = [&](Entry entry) { return AmountOf(fields(first + entry)); };
  ChildLines lines;
  lines.interest = value(kInterest) + value(kMoreInterest);
  lines.exempt_interest = value(kExemptInterest) + value(kMoreExemptInterest);
  lines.dividends = NonNeg(value(kGrossDividends), value(kNontaxableDistributions));
  lines.income = lines.interest + lines.dividends;
  // From 5,000 of income the function stops here with the first four figures alone; the later ones
  // stay as constructed.
  if (lines.income >= kIncomeLimit) return lines;

  const Amount over_base = NonNeg(lines.income, kBaseAmount);
  // Capital gain distributions take their share of the income over the base to Schedule D, out of
  // the reported amount. With 300 of them in an income of 1,500, the share is 0.2, so 100 of the
  // 500 over the base goes there and 400 is reported.
  if (over_base > 0 && Present(fields(first + kCapitalGainDistributions))) {
    const Amount share = Amount::FromReal(Divide(value(kCapitalGainDistributions), lines.income));
    lines.capital_gain = WholeDollars(share * over_base);
  }
  lines.reported = over_base - lines.capital_gain;
  lines.taxed = NonNeg(lines.income, kAmountNotTaxed);
  // The tax stops at 75, which is 15% of 500. An income of 800 has 300 taxed and gives 45.
  lines.tax = WholeDollars(MinAmt(lines.taxed, kBaseAmount - kAmountNotTaxed) * kChildRate);
  return lines;
}

ChildLines PutChild(Block& block, ChildCells child) {
  const ChildLines lines = FigureChild(block.C, child.entries);
  // The order must follow the Line enum; the final 0 fills the eighth cell.
  PutLines(block.Amounts, child.lines,
           {lines.interest, lines.exempt_interest, lines.dividends, lines.income, lines.reported,
            lines.taxed, lines.tax, 0});
  return lines;
}

ChildLines AddChild(Block& block, ChildCells child) {
  const ChildLines lines = PutChild(block, child);
  block.Amounts(schedule_d::kChildDistributions) += lines.capital_gain;
  ++block.Form8814Count;
  return lines;
}

}  // namespace

void form8814::FigureLines(Block& block, ChildCells child) { PutChild(block, child); }

void Calc8814Children(Context& ctx) {
  Block& block = ctx.block;
  // Starts the capital gain and the form count afresh. Calc8814Forms adds to both, so it has to
  // run after this function or its children are lost.
  block.Amounts(schedule_d::kChildDistributions) = 0;
  block.Form8814Count = 0;
  for (int number = 0; number < kChildrenOnReturn; ++number) {
    const ChildCells child = ChildOnReturn(number);
    // Cleared before the test, so that a child who no longer qualifies leaves no old lines behind.
    ClearRange(block.Amounts, child.lines, child.lines + kLinesPerChild - 1);
    if (IsYoungEnough(block, block.C(child.birth_date)) &&
        CountFilled(block.C, child.entries, child.entries + kCapitalGainDistributions) > 0) {
      AddChild(block, child);
    }
  }
}

void Calc8814Forms(Context& ctx) {
  Block& block = ctx.block;
  AmountArray& amounts = block.Amounts;
  ClearAmounts(amounts, {kTotalReported, kTotalChildTax, kTotalChildIncome});
  FormRecords children(ctx, form::k8814);
  for (const int record : children) {
    const ChildCells child = ChildOfRecord(record);
    if (!IsY(block.A(ElectionFor(record)))) continue;
    if (!IsYoungEnough(block, block.C(child.birth_date))) continue;
    block.CopyOffset = record;
    const ChildLines lines = AddChild(block, child);
    // Each record uses the same entry and line cells, so the totals have to be added up while the
    // record is current.
    amounts(kTotalReported) += lines.reported;
    amounts(kTotalChildTax) += lines.tax;
    amounts(kTotalChildIncome) += lines.income;
  }
  if (children.exists()) block.FieldBuf.Erase();
}

}  // namespace tax95
