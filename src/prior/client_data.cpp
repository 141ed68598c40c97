#include "prior/client_data.h"

#include <algorithm>

#include "platform/text_file.h"
#include "prior/carry_rules.h"
#include "prior/field_maps.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/comparison_file.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr std::string_view kNewClientId = "000000";
constexpr int kSecondNameLine = 3;
constexpr int kFilingStatusLine = 8;

// Last year's summary is the home of the name and the address. It only repeats the filing status,
// and the name of a business in its third line.
LastYear WithSummary(const ClientFile& prior, char type) {
  LastYear last{prior.fields, prior.amounts};
  for (int line = 2; line <= kPriorSummaryLines; ++line) {
    if (line == kFilingStatusLine || (line == kSecondNameLine && IsOneOf(type, "CSP"))) continue;
    if (const auto cell = SummaryCell(type, line)) {
      StoreIfHeld(last.fields, *cell, prior.summary(line));
    }
  }
  return last;
}

// Two lines of a corporation's comparison that its calculation does not keep.
void DeriveCorporationAmounts(LastYear& last) {
  if (last.amounts.Has(916)) last.amounts(916) = MinNonNeg(last.Amt(686), last.Amt(465));
  if (last.amounts.Has(400)) last.amounts(400) = last.Value(cell::D(27));
}

// The blocks of earlier years, ready for one more line.
std::string EarlierComparisons(const ClientJob& job) {
  if (!job.HasPrior(kComparisonExtension)) return "";
  std::string text = UpToEndMark(job.ctx.disk.ReadFile(job.PriorPath(kComparisonExtension)));
  if (!text.empty() && !text.ends_with('\n')) text += kLineEnd;
  return text;
}

void AddComparison(ClientJob& job, LastYear& last) {
  if (job.type() == return_type::kBenefitPlan || !last.amounts.Has(1)) return;
  if (job.type() == return_type::kCorporation) DeriveCorporationAmounts(last);
  job.files[std::string(kComparisonExtension)] =
      EarlierComparisons(job) +
      ComparisonBlock(job.type(), job.PriorYear(), last.fields, last.amounts);
}

// The new return has as many amounts as last year's used, all zero until it is calculated.
std::string NewClientText(const Block& block, char type, const LastYear& last) {
  ClientFile file{.summary = SummaryOf(block, type, kNewClientId, kPriorSummaryLines),
                  .aux_flags{" "},
                  .fields = block,
                  .amounts{0, std::max(LastUsedAmount(last.amounts), 1)}};
  for (int number = 1; number <= block.FormSelect.upper(); ++number) {
    const FormSelectRow& row = block.FormSelect(number);
    file.selection.push_back({row.SelectFlag.str(), row.SelectFlag2.str()});
  }
  TextWriter closing;
  closing.NumberLine(0);
  return ClientFileText(file) + closing.text();
}

}  // namespace

std::string ConvertClientData(ClientJob& job) {
  Block& block = job.ctx.block;
  LastYear last = WithSummary(job.prior, job.type());
  DimensionArrays(block, job.maxima);
  ApplyClientDataMap(job.ctx, last);
  ApplyCarryRules(block, job.type(), last);
  AddComparison(job, last);
  return NewClientText(block, job.type(), last);
}

bool ShowsDeceased(const ClientJob& job) {
  const auto died = [&](const PersonCells& person) {
    return IsY(CellOrBlank(job.prior.fields, cell::A(person.deceased)));
  };
  return job.IsIndividual() && (died(kTaxpayer) || died(kSpouse));
}

}  // namespace tax95
