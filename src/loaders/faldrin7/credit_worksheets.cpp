// The worksheets of the excess social security tax and of the earned income credit.
#include <algorithm>

#include "calc/earned_income_credit.h"
#include "calc/social_security.h"
#include "loaders/faldrin7/pages.h"
#include "loaders/frame/proprietor.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"
#include "shared/steps.h"

namespace tax95 {
namespace {

constexpr std::string_view kCreditScreen = "SCHEIC";
constexpr int kChildNames[] = {41, 42};  // in E
// The last slot itself, not one past it: the search in HasQualifyingChild includes it.
constexpr int kLastCreditCode = dependents::kCreditCodes + dependents::kSlots - 1;

enum class Whose { kTaxpayer, kSpouse };
// The worksheet for one person caps the tax of each employer before adding it up. The worksheet
// for both adds it uncapped.
enum class EachEmployer { kUpToMaximum, kInFull };

// A slot counts when its owner code fits the person asked for and it names an employer, so tax
// typed without an employer is left out.
Amount WithheldByEmployers(const Block& ret, Whose whose, EachEmployer each) {
  Amount total;
  for (int n = 0; n < kWageSlots; ++n) {
    const WageSlot slot = WageSlotAt(n);
    const bool spouses = IsSpousesCode(ret.A(slot.owner));
    if (spouses != (whose == Whose::kSpouse) || !Present(ret.D(slot.employer))) continue;
    const Amount tax = AmountOf(ret.B(slot.social_security_tax));
    total += each == EachEmployer::kInFull ? tax : MinAmt(tax, kMaximumSocialSecurityTax);
  }
  return total;
}

// The step lets two persons share a page. A first field of 3 with step 1 fills 3, 4, 5 and 6. With
// step 2 the taxpayer gets 3, 5, 7 and 9, and the spouse, from 4, gets 6, 8 and 10 as well.
void PutExcessTax(Page& page, const Block& ret, Whose whose, EachEmployer each, int first,
                  int step) {
  const OtherSocialSecurity& other = whose == Whose::kSpouse ? kSpouseOtherTax : kTaxpayerOtherTax;
  const Amount withheld = WithheldByEmployers(ret, whose, each) + ret.PersonAmounts(other.tax);
  const Amount uncollected = AmountOf(ret.C(other.typed_tax));
  const Amount total = withheld + uncollected;
  // The last of the four is the part of the total above the maximum, zero when the total does not
  // reach it, in whole dollars.
  page.PutLines(
      first, {withheld, uncollected, total, WholeDollars(NonNeg(total, kMaximumSocialSecurityTax))},
      step);
}

// A child named on Schedule EIC, or a dependent who is marked for the credit.
bool HasQualifyingChild(const Block& ret) {
  const auto is_named = [&](int cell) { return !IsBlank(ret.E(cell)); };
  // Only the first letter of the code is looked at: a space or N does not mark the dependent,
  // another letter does.
  const auto is_marked = [&](int cell) { return !IsOneOf(First(ret.A(cell)), " N"); };
  return std::ranges::any_of(kChildNames, is_named) ||
         std::ranges::any_of(Steps(dependents::kCreditCodes, kLastCreditCode), is_marked);
}

// The question whether the table must be read for the adjusted gross income as well.
void MarkIncomeUnderLimit(Page& page, const Block& ret, bool with_child, YesNoBoxes boxes) {
  // One qualifying child is enough to choose the column; a second does not change the limit.
  const Amount limit = EicColumnFor(with_child ? 1 : 0).worksheet_limit;
  // The comparison is strict, so an income equal to the limit is answered no.
  page.MarkYesOrNo(ret.Amounts(eic::kGrossIncome) < limit, boxes);
}

}  // namespace

void FillExcessSocialSecurityForOne(Page& page, const Block& ret) {
  PutExcessTax(page, ret, Whose::kTaxpayer, EachEmployer::kUpToMaximum, 3, 1);
}

void FillExcessSocialSecurityForBoth(Page& page, const Block& ret) {
  PutExcessTax(page, ret, Whose::kTaxpayer, EachEmployer::kInFull, 3, 2);
  // The even fields stay untouched unless the return is joint.
  if (IsJoint(ret)) PutExcessTax(page, ret, Whose::kSpouse, EachEmployer::kInFull, 4, 2);
}

void FillEarnedIncomeCredit1040(Page& page, const Block& ret) {
  MarkIncomeUnderLimit(page, ret, HasQualifyingChild(ret), {11, 12});
  page.SuppList(kCreditScreen);
}

void FillEarnedIncomeCreditShortForms(Page& page, const Block& ret) {
  const bool form_1040a = ret.ReturnFormType == kReturn1040A;
  if (form_1040a || ret.ReturnFormType == kReturn1040EZ) {
    // On a 1040EZ the children are not looked at and the limit is the one without a child. The
    // boxes are one field lower than on the 1040 worksheet.
    MarkIncomeUnderLimit(page, ret, form_1040a && HasQualifyingChild(ret), {10, 11});
  }
  page.SuppList(kCreditScreen);
}

}  // namespace tax95
