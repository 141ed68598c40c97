// Form 1040X, the amended return. The printer fills the amounts as first reported and the correct
// ones; the loader adds the net change between them.
#include "loaders/faldrin1/pages.h"
#include "loaders/frame/preparer_area.h"
#include "loaders/frame/tax_lines.h"
#include "loaders/statements/dependents.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

constexpr PreparerArea kPreparerArea{80, 87};
constexpr int kDependentRows[] = {22, 27, 33, 38, 43};

// Answers in A.
constexpr int kFormerFilingStatus = 168;
constexpr int kExemptionsChange = 173;
constexpr int kListsDependents = 174;
constexpr int kExplanationChoice = 175;

constexpr int kTelephone = 9;  // in D

struct NetChange {
  int field;
  int correct;         // of Amounts
  int first_reported;  // of Amounts for a computed line, in D for a typed one
};
constexpr NetChange kComputedLines[] = {
    {28, 94, 108}, {34, 96, 109}, {40, 98, 110}, {50, 101, 111}, {56, 103, 112}};
constexpr NetChange kTypedLines[] = {{31, 95, 56},  {37, 97, 57},  {44, 99, 58},
                                     {47, 100, 59}, {53, 102, 60}, {59, 104, 61},
                                     {62, 105, 62}, {65, 106, 63}, {68, 107, 64}};

// By TaxSource.
constexpr std::string_view kTaxMethodNames[] = {"TAX TABLE", "TRS", "SCH. D", "FORM 8615"};

void FillQuestions(Page& page, const Block& ret) {
  page.MarkIf(IsY(ret.A(169)), 12);
  page.CheckBoxY(ret.A(170), {13, 14});
  page.PutIf(IsYes(ret.A(169)), 15, ret.G(14));
  page.MarkIf(IsY(ret.A(171)), 16);
}

void MarkStatusAmong(Page& page, int status, int single_box) {
  page.MarkIf(status >= kSingle && status <= kQualifyingWidow, single_box + status - kSingle);
}

void FillNetChanges(Page& page, const Block& ret) {
  for (const NetChange& line : kComputedLines) {
    const Amount correct = ret.Amounts(line.correct);
    const Amount first_reported = ret.Amounts(line.first_reported);
    if (RoundsToNonZero(correct) || RoundsToNonZero(first_reported)) {
      page.Put(line.field, correct - first_reported);
    }
  }
  for (const NetChange& line : kTypedLines) {
    page.Put(line.field, ret.Amounts(line.correct) - AmountOf(ret.D(line.first_reported)));
  }
}

// A tax that the credits bring to zero still prints, in either column.
void FillTax(Page& page, const Block& ret) {
  page.Put(42, kTaxMethodNames[static_cast<int>(TaxSourceOf(ret))]);
  if (!IsBlank(ret.D(58)) || !IsBlank(ret.D(59))) page.DropFirstAttribute(49);
  if (RoundsToNonZero(ret.Amounts(99)) || RoundsToNonZero(ret.Amounts(100))) {
    page.DropFirstAttribute(51);
  }
}

void ListAddedDependents(Page& page, const Block& ret) {
  if (TestSup4(page.ctx(), statement::kDependents1040X)) return page.ReferToStatement(22);
  if (!IsY(ret.A(kListsDependents))) return;

  const int* row = std::begin(kDependentRows);
  for (const Dependent& dependent : DependentsOf(ret)) {
    if (row == std::end(kDependentRows)) break;
    if (!dependent.added || !Present(dependent.first_name)) continue;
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
  if (!IsYes(ret.A(kExemptionsChange))) return page.EmptyRange(3, 49);
  page.Put(4, ret.Amounts(122) - AmountOf(ret.A(178)));
  page.Put(7, ret.Amounts(123) - AmountOf(ret.B(73)));
  page.Put(10, ret.Amounts(124) - AmountOf(ret.B(74)));
  page.Put(13, ret.Amounts(125) - AmountOf(ret.B(75)));
  page.Put(16, ret.Amounts(127) - ret.Amounts(126));
  page.Put(19, ret.Amounts(129) - ret.Amounts(128));
  ListAddedDependents(page, ret);
}

}  // namespace

void FillForm1040XPage1(Page& page, const Block& ret) {
  page.Put(1, ret.TaxYear);
  if (!IsJoint(ret)) page.Empty({6, 7});
  page.Put(10, InDash(ret.D(kTelephone), 'P'));
  FillQuestions(page, ret);
  MarkStatusAmong(page, IntOf(ret.A(kFormerFilingStatus)), 17);
  MarkStatusAmong(page, ret.FilingStatus, 22);

  FillNetChanges(page, ret);
  FillTax(page, ret);
  page.PutIf(Present(ret.D(66)), 71, ret.D(66));
  page.PutIf(Present(ret.D(67)), 73, ret.D(67));

  if (!PrintsPreparationDate(ret)) page.Empty(kPreparerArea.first);
  if (OmitsPreparerArea(ret)) page.EmptyRange(kPreparerArea.first, kPreparerArea.last);
}

void FillForm1040XPage2(Page& page, const Block& ret) {
  FillExemptions(page, ret);
  page.MarkIf(IsY(ret.A(179)), 49);

  // Part II, the explanation of the changes.
  page.MarkIf(IsYes(ret.A(172)), 50);
  if (ret.A(kExplanationChoice) == "1") {
    page.Put(51, "Statement Attached");
    page.EmptyRange(52, 59);
  }

  // Part III, the presidential election campaign fund.
  page.MarkIf(IsYes(ret.A(176)), 60);
  page.MarkIf(IsJoint(ret) && IsYes(ret.A(177)), 61);
}

}  // namespace tax95
