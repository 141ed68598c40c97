// The simplified general rule for annuities, the IRA deduction worksheets, and Form 8606.
#include <algorithm>

#include "calc/annuity.h"
#include "loaders/faldrin7/pages.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/form_records.h"
#include "shared/return_lines.h"
#include "shared/steps.h"

namespace tax95 {
namespace {

// A "Y" leaves out the last three fields of the simplified method, which show how the cost is made
// up.
constexpr int kOmitCostDetail = 528;  // in A

// Contributions are in B and the deductions allowed in Amounts.
struct IraCells {
  // The two cells lie in different arrays, so they cannot be swapped.
  int contribution, deduction;
};
constexpr IraCells kTaxpayerIra{.contribution = kTaxpayerIraContribution, .deduction = 4288};
constexpr IraCells kSpouseIra{.contribution = kSpouseIraContribution, .deduction = 3846};
// Also the fixed limit of the long worksheet A.
constexpr Amount kIraPhaseOutRange = 10'000;

struct IraLayout {
  // Steps of two from the lower bound: {4, 8} means fields 4, 6 and 8 for the spouse, and 3, 5 and
  // 7 for the taxpayer.
  Bounds spouse_column;  // every other field, each right behind the taxpayer's
  Bounds spousal_ira_lines;
  Bounds all_lines;
};
constexpr IraLayout kIraShort{{4, 8}, {9, 13}, {3, 13}};
constexpr IraLayout kIraLongA{{8, 14}, {15, 24}, {3, 23}};
constexpr IraLayout kIraLongB{{10, 16}, {17, 26}, {3, 25}};

// Copy k belongs to the k-th distribution under the simplified rule; 0 when there are fewer.
int SimplifiedRuleRow(const Block& ret, int copy) {
  for (int row = 1; row <= kDistributionRows; ++row) {
    // The kind is tested first, so `copy` counts down on matching rows only. With matches in rows
    // 1 and 4, copy 2 gives row 4.
    if (First(ret.A(DistributionRow(row).kind)) == kSimplifiedRuleKind && --copy == 0) return row;
  }
  return 0;
}

// A cost of 26,000 over 260 payments gives 100 a month, or 1,200 for 12 months.
void PutSimplifiedMethodLines(Page& page, Amount received, const Annuity& annuity) {
  const int payments = ExpectedPayments(annuity.age);
  const Amount monthly = Amount::FromReal(Divide(annuity.cost, payments));
  const Amount yearly = WholeDollars(monthly * annuity.months);
  // Starts from the full yearly amount, which stands for annuities that began before the limit
  // date; their recovery lines print as 0.
  Amount recovered, unrecovered, tax_free = yearly, recovered_now, left;
  // From this date on no more than the cost comes back tax-free. With 25,500 of 26,000 recovered,
  // only 500 of a yearly 1,200 is tax-free, and nothing is left.
  if (annuity.starting_day >= DateToDay(kCostLimitDate)) {
    recovered = annuity.recovered;
    unrecovered = annuity.cost - recovered;
    tax_free = MinNonNeg(yearly, unrecovered);
    recovered_now = recovered + tax_free;
    left = annuity.cost - recovered_now;
  }
  const Amount taxable = NonNeg(WholeDollars(received - tax_free));
  page.PutLines(5, {received, annuity.cost, payments, monthly, yearly, recovered, unrecovered,
                    tax_free, taxable, recovered_now, left});
}

// Clears the text as well, so that no figure stays behind in a dropped field.
void Suppress(Page& page, int field) {
  page.Empty(field);
  page.AddZAttribute(field);
}

// Column code "1" or blank drops the lines of a spousal IRA. "2" keeps the taxpayer's column alone,
// and "3" puts the spouse's in its place.
void ShapeIraColumns(Page& page, const Block& ret, const IraLayout& layout) {
  const char code = First(ret.A(answer::kIraColumnCode));
  if (IsOneOf(code, " 1")) {
    for (const int field : Steps(layout.spousal_ira_lines.lower, layout.spousal_ira_lines.upper)) {
      Suppress(page, field);
    }
  } else if (IsOneOf(code, "23")) {
    for (const int field : Steps(layout.spouse_column.lower, layout.spouse_column.upper, 2)) {
      // The copy must come before Suppress, which empties the spouse's field.
      if (code == '3') page.Put(field - 1, page.Text(field));
      Suppress(page, field);
    }
  }
  // Comes last, as it clears the whole worksheet whichever columns were kept.
  if (!AnyNonZeroInRange(ret.Amounts, 988, 990)) {
    page.EmptyRange(layout.all_lines.lower, layout.all_lines.upper);
  }
}

bool HasForm8606Distribution(const Block& ret) {
  return std::ranges::any_of(Steps(1, kDistributionRows), [&](int row) {
    return First(ret.A(DistributionRow(row).kind)) == kForm8606IraKind;
  });
}

void PutNondeductible(Page& page, int field, const Block& ret, const IraCells& ira) {
  // Contributions of 2,000 with 1,200 deducted leave 800. When the two are equal the field is not
  // touched.
  const Amount nondeductible = AmountOf(ret.B(ira.contribution)) - ret.Amounts(ira.deduction);
  if (nondeductible != 0) page.Put(field, nondeductible);
}

// The worksheet stops behind `limit_field` when that exceeds the limit.
void FillIraLong(Page& page, const Block& ret, const IraLayout& layout, int limit_field,
                 Amount limit) {
  if (ret.Amounts(3848) == 0 && ret.Amounts(3842) == kIraPhaseOutRange) page.Empty(8);
  if (HasForm8606Distribution(ret)) {
    page.Put(4, SumOf(ret.Amounts, {3847, 3857}));
    // The last pair of the spouse's column bounds takes these, fields 13 and 14 on worksheet A.
    // They go in before ShapeIraColumns, which may move the spouse's figure into the taxpayer's
    // field.
    PutNondeductible(page, layout.spouse_column.upper - 1, ret, kTaxpayerIra);
    if (IsJoint(ret)) PutNondeductible(page, layout.spouse_column.upper, ret, kSpouseIra);
    // Read from the page, not from the return. It follows the puts above, so the nondeductible
    // amounts are cleared too when the worksheet stops early.
    if (page.Value(limit_field) > limit) page.EmptyRange(limit_field + 1, layout.all_lines.upper);
  }
  ShapeIraColumns(page, ret, layout);
}

}  // namespace

void FillSimplifiedMethod(Page& page, const Block& ret) {
  // Worksheet records are numbered by distribution row, not by copy: a second copy that belongs to
  // row 4 loads record 4. The annuity is read only after that load.
  FormRecords worksheets(page.ctx(), form::kAnnuityWorksheet,
                         {.after = AfterWalk::kReopenIfWasSelected});
  const int row = SimplifiedRuleRow(ret, page.copy());
  if (!worksheets.exists() || row == 0) return;
  worksheets.Load(row);
  const Annuity annuity = ReadAnnuity(ret);
  page.Put(3, TrimText(ret.E(DistributionRow(row).payer)));
  page.Put(4, TrimText(ret.C(annuity_field::kStartingDate)));
  PutSimplifiedMethodLines(page, AmountOf(ret.C(DistributionRow(row).gross)), annuity);
  if (IsY(ret.A(kOmitCostDetail))) return;
  page.Put(16, TrimText(ret.C(annuity_field::kCostInPlan)));
  page.Put(17, TrimText(ret.C(annuity_field::kDeathBenefitExclusion)));
  page.Put(18, annuity.cost);
}

void FillIraShort(Page& page, const Block& ret) { ShapeIraColumns(page, ret, kIraShort); }

void FillIraLongA(Page& page, const Block& ret) {
  FillIraLong(page, ret, kIraLongA, 5, kIraPhaseOutRange);
}

void FillIraLongB(Page& page, const Block& ret) {
  // The limit varies with the return here, and is compared with field 6 instead of 5.
  FillIraLong(page, ret, kIraLongB, 6, ret.Amounts(3839));
}

void FillForm8606(Page& page, const Block&) {
  // Each of the first two instances has a list of its own; a further one would get none.
  if (page.instance() == 1) page.SuppList("86061");
  if (page.instance() == 2) page.SuppList("86062");
}

}  // namespace tax95
