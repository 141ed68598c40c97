// ZORVA16, ZORVA17: Form 8814, the parents' election to report a child's interest and dividends.
#include "calc/gain_lines.h"
#include "calc/pass1_modules.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/form_records.h"

namespace tax95 {
namespace {

constexpr int kAgeLimit = 14;
constexpr int kIncomeLimit = 5'000;
constexpr int kBaseAmount = 1'000;
constexpr int kAmountNotTaxed = 500;
constexpr Amount kChildRate = 0.15_amt;

// A child's entries, by their distance from the first.
enum Entry {
  kInterest = 0,
  kMoreInterest = 2,
  kExemptInterest,
  kMoreExemptInterest,
  kGrossDividends,
  kNontaxableDistributions,
  kCapitalGainDistributions,
};
constexpr int kLinesPerChild = 8;

// The children entered on the return itself: a birth date, followed by the entries.
constexpr int kChildrenOnReturn = 5;
constexpr int kFirstBirthDate = 1253;
constexpr int kFieldsPerChild = 9;
constexpr int kFirstChildLines = 1520;

// Record n of the input form belongs to the n-th dependent.
constexpr int kElections = 17;  // in A
constexpr int kBirthDates = 3;  // in C
constexpr int kRecordEntries = 1600;
constexpr int kRecordLines = 435;
constexpr int kTotalReported = 443;
constexpr int kTotalChildTax = 449;
constexpr int kTotalChildIncome = 612;

struct ChildLines {
  Amount interest, exempt_interest, dividends, income, reported, taxed, tax;
  Amount capital_gain;  // the share that goes to Schedule D instead
};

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
  if (lines.income >= kIncomeLimit) return lines;

  const Amount over_base = NonNeg(lines.income, kBaseAmount);
  if (over_base > 0 && Present(fields(first + kCapitalGainDistributions))) {
    const Amount share = Amount::FromReal(Divide(value(kCapitalGainDistributions), lines.income));
    lines.capital_gain = WholeDollars(share * over_base);
  }
  lines.reported = over_base - lines.capital_gain;
  lines.taxed = NonNeg(lines.income, kAmountNotTaxed);
  lines.tax = WholeDollars(MinAmt(lines.taxed, kBaseAmount - kAmountNotTaxed) * kChildRate);
  return lines;
}

ChildLines AddChild(Block& block, int first_entry, int first_line) {
  const ChildLines lines = FigureChild(block.C, first_entry);
  PutLines(block.Amounts, first_line,
           {lines.interest, lines.exempt_interest, lines.dividends, lines.income, lines.reported,
            lines.taxed, lines.tax, 0});
  block.Amounts(schedule_d::kChildDistributions) += lines.capital_gain;
  ++block.Form8814Count;
  return lines;
}

}  // namespace

void Calc8814Children(Context& ctx) {
  Block& block = ctx.block;
  ClearRange(block.Amounts, kFirstChildLines,
             kFirstChildLines + kChildrenOnReturn * kLinesPerChild - 1);
  block.Amounts(schedule_d::kChildDistributions) = 0;
  block.Form8814Count = 0;
  for (int child = 0; child < kChildrenOnReturn; ++child) {
    const int birth_date = kFirstBirthDate + kFieldsPerChild * child;
    const int first = birth_date + 1;
    if (IsYoungEnough(block, block.C(birth_date)) &&
        CountFilled(block.C, first, first + kCapitalGainDistributions) > 0) {
      AddChild(block, first, kFirstChildLines + kLinesPerChild * child);
    }
  }
}

void Calc8814Forms(Context& ctx) {
  Block& block = ctx.block;
  AmountArray& amounts = block.Amounts;
  ClearAmounts(amounts, {kTotalReported, kTotalChildTax, kTotalChildIncome});
  FormRecords children(ctx, form::k8814);
  for (const int child : children) {
    if (!IsY(block.A(kElections + child))) continue;
    if (!IsYoungEnough(block, block.C(kBirthDates + child))) continue;
    block.CopyOffset = child;
    const ChildLines lines = AddChild(block, kRecordEntries, kRecordLines);
    amounts(kTotalReported) += lines.reported;
    amounts(kTotalChildTax) += lines.tax;
    amounts(kTotalChildIncome) += lines.income;
  }
  if (children.exists()) block.FieldBuf.Erase();
}

}  // namespace tax95
