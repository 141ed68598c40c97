// FALDRIN8: a child's tax (Form 8615) and the credits of Forms 8586 and 8801.
#include "loaders/faldrin8/pages.h"
#include "loaders/frame/business_credit.h"
#include "loaders/statements/additional_form_lists.h"
#include "loaders/statements/form_scan.h"
#include "loaders/statements/k1_shares.h"
#include "loaders/statements/need_tests.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Form 8615, in A.
constexpr int kParentStatus = 456;
constexpr int kParentIncomeIsEstimated = 457;
constexpr int kOtherChildrenAreEstimated = 458;
constexpr int kHasSection644Gain = 459;

constexpr int kForm8814Tax = 579;  // in C
constexpr int kNetInvestmentIncome = 1486;

void FillChildsTax(Page& page, const Block& ret) {
  const char status = First(ret.A(kParentStatus));
  // A blank status counts as 2, so one of the five choices is still marked when the question was
  // left unanswered.
  page.MarkChoice(status == ' ' ? '2' : status, "12345", 5);

  const bool section_644 = IsY(ret.A(kHasSection644Gain));
  // Both notes share field 15, so when both apply they must go out as one text; a second Put would
  // replace the first.
  if (IsYes(ret.A(kParentIncomeIsEstimated))) {
    page.Put(15, section_644 ? "Section 644     Estimated" : "Estimated");
  } else {
    page.PutIf(section_644, 15, "Section 644");
  }
  page.PutIf(IsYes(ret.A(kOtherChildrenAreEstimated)), 17, "Estimated");
  if (const std::string& tax = ret.C(kForm8814Tax); Present(tax)) {
    // Both forms of the line come to the same width: the nine characters of "Sec.644; " and 18 for
    // the rest make the 27 that "Form 8814" has alone.
    page.Put(23, section_644 ? "Sec.644; " + AmtLine("F. 8814", tax, 18)
                             : AmtLine("Form 8814", tax, 27));
  } else {
    page.PutIf(section_644, 23, "Section 644");
  }
  // Tests for a nonzero amount, so a negative one marks the box too.
  page.MarkIf(ret.Amounts(280) != 0, 33);
}

void ListBuildings(Page& page, const Block& ret, int field) {
  if (TestSup9(page.ctx(), statement::kBuildingNumbers)) return page.ReferToStatement(field);
  // Buildings take consecutive fields. Starting from field 8, the third goes to field 10; field 13
  // is used for the flow-through entity.
  for (const std::string& building : BuildingNumbers(ret)) page.Put(field++, building);
}

// The identifying number of the one entity that passes a credit through.
void PutFlowThroughEntity(Page& page, const Block& ret, int field) {
  if (TestSup9(page.ctx(), statement::kFlowThroughCredits)) return page.ReferToStatement(field);
  FormRecords shares(page.ctx(), form::kK1, kFormScan);
  // The record number itself is not needed, since K1KindOf reads the current K-1 from shares as
  // the loop steps through them.
  for ([[maybe_unused]] const int record : shares) {
    const std::optional<Entry> credit = HousingCreditOf(ret, K1KindOf(shares));
    if (credit) page.Put(field, credit->description);
    // Looks at the field and not at the credit, so a K-1 whose credit has a blank description does
    // not end the search and the next one gets its turn.
    if (!IsBlank(page.Text(field))) break;
  }
}

}  // namespace

void FillForm8586(Page& page, const Block& ret) {
  page.MarkYesOrNo(HasBuildingNumber(ret), {6, 7});
  ListBuildings(page, ret, 8);
  PutFlowThroughEntity(page, ret, 13);
  FillTaxLiabilityLimit(page, ret, 17);
  page.SuppList("8586");
}

void FillForm8615(Page& page, const Block& ret) {
  // There are three outcomes. Without a child under 14 the whole range 1 to 35 is emptied; with
  // one but no net investment income above zero, fields 1 to 13 stay; otherwise the tax section is
  // filled. The supplementary lists below are called in each case.
  if (!IsYes(ret.A(answer::kIsChildUnder14))) {
    page.EmptyRange(1, 35);
  } else if (ret.Amounts(kNetInvestmentIncome) <= 0) {
    page.EmptyRange(14, 35);
  } else {
    FillChildsTax(page, ret);
  }
  page.SuppList("8615C");
  page.SuppList("8615", 6, 8);
  page.SuppList("8615B");
  page.SuppList("8615", 11, 15);
}

// Part I stops at the first of two lines that is not above zero.
void FillForm8801(Page& page, const Block& ret) {
  // The first range contains the second, so the second test matters only when amount 1502 is above
  // zero. If 1506 is then zero or less, fields 7 to 12 stay and 13 to 16 are emptied.
  if (ret.Amounts(1502) <= 0) page.EmptyRange(7, 16);
  if (ret.Amounts(1506) <= 0) page.EmptyRange(13, 16);
  page.SuppList("8801");
}

}  // namespace tax95
