// FALDRIN4: multiple support (Form 2120), a further extension (Form 2688) and tips (Form 4137).
#include "loaders/faldrin4/pages.h"
#include "loaders/frame/filer_blocks.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/formatting.h"
#include "shared/names.h"
#include "shared/practice.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Writes three short forms from the typed entries, header and setup fields of a return. Forms 2120
// and 4137 first look at the page's instance and leave the page alone when it is out of range. The
// helpers write to fixed field numbers and keep nothing between calls, so order matters only
// within a page, where a later step can write a field again.
constexpr int kSupportDeclarations = 4;

// The filer signs the declaration for someone else, who claims the dependent.
void FillDeclarationForAnother(Page& page, const Block& ret) {
  constexpr int kDependentName = 121, kClaimantName = 122, kClaimantAddress = 123;  // in H
  constexpr int kClaimantSsn = 412;                                                 // in D
  page.Put(1, ret.H(kClaimantName));
  page.Put(2, InDash(ret.D(kClaimantSsn), 'S'));
  page.Put(4, ret.H(kDependentName));
  page.Put(5, ret.H(kClaimantName));
  page.Put(6, ret.H(kClaimantAddress));
  // From here on the entries are the filer's own, after those of the claimant and the dependent.
  page.Put(7, ret.HeaderText(header::kTaxpayerSsn));
  page.Put(8, ret.H(contact::kStreet));
  page.Put(9, ret.HeaderText(header::kCityStateZip));
}

// The date starts with two digits each for month and day: "0805" gives "August 5". A blank date
// gives October 15, and a month outside 01 to 12 leaves the field as it was.
void PutExtendedDueDate(Page& page, int field, std::string_view date) {
  if (!Present(date)) return page.Put(field, "October 15");
  const std::string month = Left(date, 2);
  // The bounds compare text, so the second character needs its own test: "0A" sorts between "01"
  // and "12".
  if (!IsDigit(First(Right(month, 1))) || month < "01" || month > "12") return;
  // Only the month's name is wanted, so the first day of the month in a fixed year will do.
  const int first_of_month = DateToDay(month + "0195");
  page.Put(field, TrimRight(MonthName(first_of_month)) + " " + IntText(IntOf(Mid(date, 3, 2))));
}

// Where the IRS sends its answer.
void FillReturnAddress(Page& page, const Block& ret) {
  constexpr int kGoesToFirm = 537;                     // in A
  constexpr int kName = 152, kStreet = 153;            // in H
  constexpr int kCity = 100, kState = 71, kZip = 364;  // in G, B and D
  // An answer other than yes takes the typed name and address below.
  if (IsY(ret.A(kGoesToFirm))) {
    page.Put(20, ret.SetupFields(setup::kFirm));
    page.Put(21, ret.SetupFields(setup::kAddress));
    page.Put(22, Csz(ret.SetupFields(setup::kCity), ret.SetupFields(setup::kState),
                     ret.SetupFields(setup::kZip)));
  } else {
    page.Put(20, ret.H(kName));
    page.Put(21, ret.H(kStreet));
    page.Put(22, Csz(ret.G(kCity), ret.B(kState), ret.D(kZip)));
  }
}

// The taxpayer's Form 4137, and the spouse's.
struct TipsForm {
  int medicare_only_tips;  // of Amounts
  int text;                // in E
  std::string_view screen;
};
// The order matters, as the page's instance selects the entry.
constexpr TipsForm kTipsForms[] = {{3804, 88, "41371"}, {3809, 89, "41372"}};

}  // namespace

void FillForm2120(Page& page, const Block& ret) {
  constexpr int kFilerClaimsDependent = 17;  // in A
  if (page.instance() < 1 || page.instance() > kSupportDeclarations) return;
  page.Put(3, ret.TaxYear);
  // The limit of 35 covers city, state and ZIP code, not the street before them.
  page.Put(6, TrimRight(ret.H(contact::kStreet)) + " " +
                  CszLimit(TrimRight(ret.G(contact::kCity)), TrimRight(ret.B(contact::kState)),
                           TrimRight(ret.D(contact::kZip)), 35));
  // This comes last because it writes field 6 again, with the claimant's address in place of the
  // filer's. It happens on the first sheet only, and only on an explicit no.
  if (page.instance() == 1 && IsN(ret.A(kFilerClaimsDependent))) {
    FillDeclarationForAnother(page, ret);
  }
}

void FillForm2688(Page& page, const Block& ret) {
  constexpr int kRequestedDate = 19;                        // in C
  constexpr int kFiledForm4868 = 535, kGiftTaxFiler = 536;  // in A
  PutSpouseIfJoint(page, ret, 3);
  PutExtendedDueDate(page, 7, ret.C(kRequestedDate));
  // The tax year is text and is made a number first: "1995" gives 1996.
  page.Put(8, AmountOf(ret.TaxYear) + 1);
  page.CheckBoxN(ret.A(kFiledForm4868), {16, 17});
  // The letter J is in both lists, so it marks 18 and 19; T marks only 18 and S only 19.
  page.MarkIf(IsOneOf(First(ret.A(kGiftTaxFiler)), "TJ"), 18);
  page.MarkIf(IsOneOf(First(ret.A(kGiftTaxFiler)), "SJ"), 19);
  FillReturnAddress(page, ret);
}

void FillForm4137(Page& page, const Block& ret) {
  const TipsForm* form = InstanceOf(page, kTipsForms);
  if (form == nullptr) return;
  page.WriteInIfNonZero(13, {"1.45% tips", ret.Amounts(form->medicare_only_tips)}, 20);
  page.PutIf(Present(ret.E(form->text)), 21, ret.E(form->text));
  page.SuppList(form->screen);
}

}  // namespace tax95
