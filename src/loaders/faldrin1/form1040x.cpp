// Form 1040X, the amended return. The printer fills the amounts as first reported and the correct
// ones; the loader adds the net change between them.
#include "calc/amended_lines.h"
#include "loaders/faldrin1/pages.h"
#include "loaders/frame/preparer_area.h"
#include "loaders/frame/tax_lines.h"
#include "loaders/statements/dependents.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

using namespace form1040x;

constexpr PreparerArea kPreparerArea{80, 87};
// First field of each row. A row spans five fields, name to months, so the rows cover 22 to 26, 27
// to 31, 33 to 37, 38 to 42 and 43 to 47. Field 32 belongs to none of them, which is why the
// starts are listed and not computed.
constexpr int kDependentRows[] = {22, 27, 33, 38, 43};

// Answers in A.
constexpr int kExplanationChoice = 175;
constexpr int kTaxpayerCampaignFund = 176, kSpouseCampaignFund = 177;

// One line's net change. The table a line stands in decides where first_reported is looked up, so
// moving a line from one table to the other also changes what its index means.
struct NetChange {
  int field;
  int correct;         // of Amounts
  int first_reported;  // of Amounts for a computed line, in D for a typed one
};
constexpr NetChange kComputedLines[] = {
    {28, kIncome, kFiledIncome},
    {34, kIncomeAfterDeduction, kFiledIncomeAfterDeduction},
    {40, kTaxableIncome, kFiledTaxableIncome},
    {50, kTaxAfterCredits, kFiledTaxAfterCredits},
    {56, kTotalTax, kFiledTotalTax},
};
constexpr NetChange kTypedLines[] = {
    {31, kDeduction, filed::kDeduction},
    {37, kExemptions, filed::kExemptions},
    {44, kTax, filed::kTax},
    {47, kCredits, filed::kCredits},
    {53, kOtherTaxes, filed::kOtherTaxes},
    {59, kWithheld, filed::kWithheld},
    {62, kEstimates, filed::kEstimates},
    {65, kEarnedIncomeCredit, filed::kEarnedIncomeCredit},
    {68, kOtherPayments, filed::kOtherPayments},
};

// By TaxSource.
constexpr std::string_view kTaxMethodNames[] = {"TAX TABLE", "TRS", "SCH. D", "FORM 8615"};

void FillQuestions(Page& page, const Block& ret) {
  page.MarkIf(IsY(ret.A(169)), 12);
  page.CheckBoxY(ret.A(170), {13, 14});
  page.PutIf(IsYes(ret.A(169)), 15, ret.G(14));
  page.MarkIf(IsY(ret.A(171)), 16);
}

// The boxes lie in the order of the status codes, so the distance from kSingle picks the box: with
// single_box 17, a status two above kSingle marks 19. A code outside the range marks nothing.
void MarkStatusAmong(Page& page, int status, int single_box) {
  page.MarkIf(status >= kSingle && status <= kQualifyingWidow, single_box + status - kSingle);
}

void FillNetChanges(Page& page, const Block& ret) {
  for (const NetChange& line : kComputedLines) {
    const Amount correct = ret.Amounts(line.correct);
    const Amount first_reported = ret.Amounts(line.first_reported);
    // Two figures that both round to zero leave the field alone. Equal figures of 500 still write
    // a change of 0, and 1,200 against 1,500 writes -300.
    if (RoundsToNonZero(correct) || RoundsToNonZero(first_reported)) {
      page.Put(line.field, correct - first_reported);
    }
  }
  for (const NetChange& line : kTypedLines) {
    // No zero test here: the difference is put for each typed line, and the first figure is
    // converted from text.
    page.Put(line.field, ret.Amounts(line.correct) - AmountOf(ret.D(line.first_reported)));
  }
}

// A tax that the credits bring to zero still prints, in either column.
void FillTax(Page& page, const Block& ret) {
  // The enum value serves as the index, so the four names must keep the order of TaxSource.
  page.Put(42, kTaxMethodNames[static_cast<int>(TaxSourceOf(ret))]);
  if (!IsBlank(ret.D(filed::kTax)) || !IsBlank(ret.D(filed::kCredits))) page.DropFirstAttribute(49);
  if (RoundsToNonZero(ret.Amounts(kTax)) || RoundsToNonZero(ret.Amounts(kCredits))) {
    page.DropFirstAttribute(51);
  }
}

void ListAddedDependents(Page& page, const Block& ret) {
  if (TestSup4(page.ctx(), statement::kDependents1040X)) return page.ReferToStatement(22);
  if (!IsY(ret.A(kAddsDependents))) return;

  const int* row = std::begin(kDependentRows);
  for (const Dependent& dependent : DependentsOf(ret)) {
    if (row == std::end(kDependentRows)) break;
    // Dependents who were already on the return use up no row. If the first and third are added,
    // they go to fields 22 and 27.
    if (!dependent.added) continue;
    const int field = *row++;
    page.Put(field, FullName(dependent));
    page.Empty(field + 1);
    page.Put(field + 2, NumberOrBirthMonth(ret, dependent, dependent.ssn));
    page.Put(field + 3, dependent.relationship);
    page.Put(field + 4, MonthsOrForeign(dependent));
  }
}

// Part I.
void FillExemptions(Page& page, const Block& ret) {
  // Without a change of exemptions the whole part is cleared, the dependent rows and field 49
  // included.
  if (!IsYes(ret.A(kExemptionsChanged))) return page.EmptyRange(3, 49);
  page.Put(4, ret.Amounts(kSelfAndSpouse) - AmountOf(ret.A(filed::kSelfAndSpouse)));
  for (int kind = 0; const int field : {7, 10, 13}) {
    // The counter walks the three dependent counts in step with fields 7, 10 and 13, so the fields
    // must stay in the order of the counts.
    page.Put(field, ret.Amounts(kDependentCounts + kind) -
                        AmountOf(ret.B(filed::kDependentCounts + kind)));
    ++kind;
  }
  page.Put(16, ret.Amounts(kExemptionCount) - ret.Amounts(kFiledExemptionCount));
  page.Put(19, ret.Amounts(kExemptionAmount) - ret.Amounts(kFiledExemptionAmount));
  ListAddedDependents(page, ret);
}

}  // namespace

void FillForm1040XPage1(Page& page, const Block& ret) {
  page.Put(1, ret.TaxYear);
  if (!IsJoint(ret)) page.Empty({6, 7});
  page.Put(10, InDash(ret.D(contact::kPhone), 'P'));
  FillQuestions(page, ret);
  MarkStatusAmong(page, IntOf(ret.A(filed::kStatus)), 17);
  MarkStatusAmong(page, ret.FilingStatus, 22);

  FillNetChanges(page, ret);
  FillTax(page, ret);
  page.PutIf(Present(ret.D(filed::kTaxPaid)), 71, ret.D(filed::kTaxPaid));
  page.PutIf(Present(ret.D(filed::kOverpaid)), 73, ret.D(filed::kOverpaid));

  // The first test clears just the date, in field 80; the second clears the whole area, 80 to 87.
  if (!PrintsPreparationDate(ret)) page.Empty(kPreparerArea.first);
  if (OmitsPreparerArea(ret)) page.EmptyRange(kPreparerArea.first, kPreparerArea.last);
}

void FillForm1040XPage2(Page& page, const Block& ret) {
  FillExemptions(page, ret);
  // Must come after FillExemptions, which may clear fields 3 to 49 and would wipe out this mark.
  page.MarkIf(IsY(ret.A(179)), 49);

  // Part II, the explanation of the changes.
  page.MarkIf(IsYes(ret.A(172)), 50);
  // The explanation lines below are cleared so that no text follows the reference.
  if (ret.A(kExplanationChoice) == "1") {
    page.Put(51, "Statement Attached");
    page.EmptyRange(52, 59);
  }

  // Part III, the presidential election campaign fund.
  page.MarkIf(IsYes(ret.A(kTaxpayerCampaignFund)), 60);
  page.MarkIf(IsJoint(ret) && IsYes(ret.A(kSpouseCampaignFund)), 61);
}

}  // namespace tax95
