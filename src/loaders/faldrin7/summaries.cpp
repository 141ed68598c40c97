// The two-year comparison, the tax summary, and the worksheet of modified adjusted gross income.
#include <span>

#include "calc/gain_lines.h"
#include "loaders/faldrin7/pages.h"
#include "loaders/frame/income_lines.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/comparison_file.h"
#include "shared/passive_lines.h"
#include "shared/return_lines.h"
#include "shared/steps.h"

namespace tax95 {
namespace {

// Which line of last year's block each field shows.
struct PriorField {
  // `line` is an index into the array that ReadPriorComparison returns.
  int field, line;
};
constexpr PriorField kPage1Fields[] = {
    {3, 3},   {5, 4},   {7, 5},   {9, 6},   {11, 7},  {13, 8},  {15, 9},  {17, 11},
    {19, 12}, {21, 13}, {23, 14}, {25, 15}, {27, 16}, {29, 17}, {31, 18}, {33, 19},
    {35, 20}, {37, 21}, {39, 10}, {41, 22}, {43, 23}, {45, 24}, {47, 25}, {49, 26},
    {51, 27}, {53, 28}, {55, 29}, {57, 30}, {59, 31}, {61, 32}, {63, 33}, {65, 34},
    {67, 36}, {69, 35}, {70, 37}, {72, 38}, {74, 39}, {76, 40}, {78, 41},
};
constexpr PriorField kPage2Fields[] = {
    {3, 41},  {5, 42},  {7, 43},  {9, 44},  {11, 45}, {13, 46}, {15, 47}, {17, 48},
    {19, 50}, {21, 51}, {23, 52}, {25, 53}, {27, 54}, {29, 55}, {31, 56}, {34, 57},
    {36, 58}, {38, 59}, {40, 60}, {42, 61}, {44, 62}, {46, 65}, {48, 64}, {50, 66},
    {52, 67}, {56, 69}, {58, 68}, {62, 70}, {64, 79},
};
// Also shown through the table above; it is named here because it decides where the penalty goes.
constexpr int kPriorOverpaidLine = 67;
constexpr int kPriorPenaltyLine = 71;

// The summary has shorter names for two of the statuses.
struct StatusName {
  int status;
  std::string_view on_comparison, on_summary;
};
constexpr StatusName kStatusNames[] = {
    {kSingle, "Single", "Single"},
    {kMarriedJoint, "MFJ", "MFJ"},
    {kMarriedSeparate, "MFS", "MFS"},
    {kHeadOfHousehold, "Head/Household", "HOH"},
    {kQualifyingWidow, "Qual. Widow(er)", "Qual. Wid."},
};

// Returns the lines as well, so that page 2 can place those that need more than a fixed field. A
// line that last year's block lacks leaves its field alone.
Array<std::string> PutLastYear(Page& page, const Block& ret, std::span<const PriorField> fields) {
  const Array<std::string> lines =
      ReadPriorComparison(page.ctx().disk, ret.ClientBasePath, ret.TaxYear);
  for (const auto& [field, line] : fields) {
    if (lines.Has(line)) page.Put(field, lines(line));
  }
  return lines;
}

// Sums what stands on the page at the time of the call, so a field put later is missed.
Amount SumOfFields(const Page& page, const std::vector<int>& fields) {
  Amount total;
  for (const int field : fields) total += page.Value(field);
  return total;
}

// Capital and other gains, with the passive losses among them put back and the passive gains out.
void PutNonpassiveGains(Page& page, const AmountArray& amounts) {
  using namespace form4797;
  using passive::kLongTermCells, passive::kSaleTotals, passive::kShortTermCells;
  // The two limits are taken off by size, whichever sign they are stored with.
  const Amount losses =
      SumOf(amounts, {kPartIPassiveCarryover, kPartIIPassiveCarryover, kShortTermCells.prior_loss,
                      kLongTermCells.prior_loss, kSaleTotals.losses}) -
      Abs(amounts(kPartIPassiveLimit)) - Abs(amounts(kPartIIPassiveLimit));
  const Amount gains = SumOf(
      amounts, {kShortTermCells.unallowed_loss, kLongTermCells.unallowed_loss, kSaleTotals.income});
  const Amount all = SumOf(amounts, {amount::kCapitalGain, amount::kOtherGains});
  page.PutWithSignBlank(18, all);
  page.PutWithSignBlank(19, losses);
  page.PutWithSignBlank(20, gains);
  // Gains of 5,000 with 1,200 of passive losses and 700 of passive gains come to 5,500.
  page.PutWithSignBlank(21, all + losses - gains);
}

// A result of 3,000 that includes 1,000 of passive income and 400 of passive losses becomes 2,400.
Amount Nonpassive(const AmountArray& amounts, int result, passive::TypeTotals totals) {
  return amounts(result) - amounts(totals.income) + amounts(totals.losses);
}

}  // namespace

void FillComparisonPage1(Page& page, const Block& ret) {
  PutLastYear(page, ret, kPage1Fields);
  // Stands beside last year's figure, which the table puts in field 47.
  page.Put(48, EarlyWithdrawalPenalty(ret));
}

void FillComparisonPage2(Page& page, const Block& ret) {
  const Array<std::string> prior = PutLastYear(page, ret, kPage2Fields);

  // The estimated-tax penalty stands under the overpayment or under the amount owed.
  if (prior.Has(kPriorPenaltyLine)) {
    // Last year's overpayment decides: 250 puts the penalty in field 54, and 0 puts it in field
    // 60.
    page.Put(RealOf(prior(kPriorOverpaidLine)) > 0 ? 54 : 60, prior(kPriorPenaltyLine));
  }
  // This year's own overpayment decides here, so the two penalties may stand in different places.
  page.Put(ret.Amounts(amount::kOverpaid) != 0 ? 55 : 61, ret.Amounts(amount::kEstimatePenalty));

  // Without a status from last year the text is empty and matches no name, so field 66 is not set.
  const std::string prior_status =
      prior.Has(kComparisonStatusLine) ? TrimText(prior(kComparisonStatusLine)) : "";
  for (const StatusName& name : kStatusNames) {
    page.PutIf(prior_status == IntText(name.status), 66, name.on_comparison);
    page.PutIf(ret.FilingStatus == name.status, 67, name.on_comparison);
  }
}

void FillTaxSummary(Page& page, const Block& ret) {
  page.Put(43, EarlyWithdrawalPenalty(ret));
  for (const StatusName& name : kStatusNames) {
    // At most one name matches; an unknown status leaves the field as it was.
    page.PutIf(ret.FilingStatus == name.status, 73, name.on_summary);
  }
}

// The income that limits the special allowance of Form 8582.
void FillModifiedAgi(Page& page, const Block& ret) {
  using namespace passive;
  const AmountArray& amounts = ret.Amounts;
  page.PutWithSignBlank(7, amounts(amount::kTaxableIra));
  page.PutWithSignBlank(10, SumOf(amounts, {kOtherIncome, amount::kK1OtherIncome}));
  // Schedule C's passive income is added here, not taken out as that of Schedules E and F is.
  page.PutWithSignBlank(17, SumOf(amounts, {amount::kBusinessIncome, kScheduleCTotals.losses,
                                            kScheduleCTotals.income}));
  // Fills fields 18 to 21, the last of which goes into the sum in field 30, so it must run before
  // that.
  PutNonpassiveGains(page, amounts);
  page.PutWithSignBlank(25, Nonpassive(amounts, amount::kScheduleEIncome, kScheduleETotals));
  page.PutWithSignBlank(29, Nonpassive(amounts, amount::kFarmIncome, kScheduleFTotals));
  // The second range is fields 13, 17, 21, 25 and 29, the result of each group. Adding the fields
  // between them would count their parts twice.
  page.PutWithSignBlank(30, SumOfFields(page, Steps(3, 10)) + SumOfFields(page, Steps(13, 29, 4)));

  page.PutWithSignBlank(33, EarlyWithdrawalPenalty(ret));
  page.PutWithSignBlank(35, AmountOf(ret.C(1371)) + AmountOf(ret.C(1372)));
  // Fields 33 and 35 have to be in place by now, as they lie within the range summed.
  page.PutWithSignBlank(37, SumOfFields(page, Steps(31, 36)));
}

}  // namespace tax95
