// The jobs, research and mortgage interest credits, and the minimum tax that limits them.
#include "calc/minimum_tax.h"
#include "calc/settlement.h"
#include "loaders/faldrin6/pages.h"
#include "loaders/frame/business_credit.h"
#include "loaders/frame/tax_lines.h"
#include "loaders/statements/form1040_lists.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr int kElectsReducedCredit = 500;             // in A
constexpr int kHomeAddress = 14, kHomeCityLine = 15;  // in H: the home of Form 8396

}  // namespace

void FillForm5884(Page& page, const Block& ret) {
  FillTaxLiabilityLimit(page, ret, 7);
  page.SuppList("3800", 13, 14);
}

void FillForm6765Page1(Page& page, const Block& ret) {
  page.PutIf(IsY(ret.A(kElectsReducedCredit)), 33, "Sec. 280C");
  const bool orphan_drug_only = RoundsToNonZero(ret.Amounts(amount::kOrphanDrugCredit)) &&
                                ret.Amounts(amount::kResearchCredit) == 0;
  if (orphan_drug_only) page.EmptyRange(3, 21);
  FillTaxLiabilityLimit(page, ret, 22, 17);
}

void FillForm6765Page2(Page& page, const Block& ret) {
  if (ret.Amounts(1443) > 0) return;
  page.EmptyRange(3, 9);
  page.Skip();
}

void FillForm8396(Page& page, const Block& ret) {
  if (Present(ret.H(kHomeAddress)) && Present(ret.H(kHomeCityLine))) {
    page.Put(3, TrimRight(ret.H(kHomeAddress)) + "; " + TrimRight(ret.H(kHomeCityLine)));
  }
  page.PutIf(AmtLimitsMortgageCredit(ret), 14, "AMT Limit");
  page.SuppList("8396");
}

void FillForm6251(Page& page, const Block& ret) {
  // Lines 2 to 5 add back itemized deductions.
  if (!FilesForm1040NR(ret) && ret.Amounts(form6251::kStandardDeduction) > 0) page.EmptyRange(4, 7);
  page.PutIf(ret.Amounts(1332) == 1, 39, "C");
  page.PutIf(ret.Amounts(1335) == 1, 46, "C");
  // A nonresident's gain on a U.S. real property interest.
  page.PutIf(ret.ReturnFormType == kReturn1040NR && ret.Amounts(3478) != 0, 37, "RPI");
  if (Present(ret.C(form6251::kTypedTax))) page.EmptyRange(3, ret.FieldText.upper() - 2);
  page.SuppList("62511");
  page.SuppList("62512");
}

}  // namespace tax95
