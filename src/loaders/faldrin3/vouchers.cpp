// Form 1040-ES: the estimated-tax payment vouchers.
#include "loaders/faldrin3/pages.h"
#include "platform/text.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr char kBlankVouchers = '5';
constexpr int kFirstSetupLine = 35;  // of SetupFields, which has three for the vouchers

// The form printer gives the first place to the taxpayer and the second to the spouse. A place is
// two fields: the number, then the name.
struct NameBlock {
  int first_place, second_place;
};

void FillNames(Page& page, const Block& ret, std::initializer_list<NameBlock> blocks,
               int last_field) {
  const bool taxpayer_died = IsJoint(ret) && IsYes(ret.A(kTaxpayer.deceased));
  const bool has_spouse = IsJoint(ret) && !IsYes(ret.A(kSpouse.deceased));
  if (taxpayer_died && !has_spouse) return page.EmptyRange(1, last_field);
  for (const auto [first, second] : blocks) {
    if (taxpayer_died || !has_spouse) page.Empty({second, second + 1});
    page.PutIf(taxpayer_died, first, ret.HeaderText(header::kSpouseSsn));
    page.PutIf(taxpayer_died, first + 1, ret.HeaderText(header::kSpouseName));
  }
}

void PutSetupLines(Page& page, const Block& ret, std::initializer_list<int> fields) {
  for (int line = kFirstSetupLine; const int field : fields) {
    page.Put(field, TrimRight(ret.SetupFields(line++)));
  }
}

}  // namespace

void FillVouchersPage1(Page& page, const Block& ret) {
  if (First(ret.A(answer::kEstimateMethod)) == kBlankVouchers) {
    page.EmptyRange(1, 15);
    page.EmptyRange(24, 38);
    page.Empty(56);
  }
  FillNames(page, ret, {{17, 19}, {40, 42}, {47, 50}}, 56);
  PutSetupLines(page, ret, {49, 52, 54});
  page.SuppList("SCHES");
}

void FillVouchersPage2(Page& page, const Block& ret) {
  if (First(ret.A(answer::kEstimateMethod)) == kBlankVouchers) page.Empty({10, 20, 30});
  FillNames(page, ret, {{1, 4}, {11, 14}, {21, 24}}, 30);
  PutSetupLines(page, ret, {3, 6, 8});
  PutSetupLines(page, ret, {13, 16, 18});
  PutSetupLines(page, ret, {23, 26, 28});
}

}  // namespace tax95
