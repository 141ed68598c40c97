// FALDRIN8: the forms that ask something of the IRS: Forms 8822 and 9465, and the page "8888".
#include "calc/settlement.h"
#include "loaders/faldrin8/pages.h"
#include "loaders/frame/filer_blocks.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/names.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Typed text wins over the fallback. When both are blank nothing is put, so the field keeps what
// it has.
void PutFirstFilled(Page& page, int field, std::string_view typed, std::string_view otherwise) {
  const std::string_view text = IsBlank(typed) ? otherwise : typed;
  page.PutIf(!IsBlank(text), field, text);
}

// With "Frm" the two longer names stay at ten characters, the length of "Form 1040A". A return
// type outside the table writes nothing.
void PutReturnForm(Page& page, const Block& ret, int field) {
  constexpr std::pair<int, std::string_view> kNames[] = {{kReturn1040, "Form 1040"},
                                                         {kReturn1040A, "Form 1040A"},
                                                         {kReturn1040EZ, "Frm 1040EZ"},
                                                         {kReturn1040NR, "Frm 1040NR"}};
  for (const auto& [form, name] : kNames) page.PutIf(ret.ReturnFormType == form, field, name);
}

// A typed amount goes out as it was typed and ends the work. Otherwise SettlementOf names the cell
// of Amounts that holds the balance owed, and that figure is put.
void PutAmountOwed(Page& page, const Block& ret, int field) {
  constexpr int kTypedAmount = 583;  // in C
  if (!IsBlank(ret.C(kTypedAmount))) return page.Put(field, ret.C(kTypedAmount));
  page.PutWithSignBlank(field, ret.Amounts(SettlementOf(ret).owed));
}

// The whole text is compared, not its last digit, so 11, 12 and 13 fall through to "th" while 21
// gives "st". The day must therefore come without surrounding blanks.
std::string_view OrdinalSuffix(std::string_view day) {
  if (IsOneOf(day, {"1", "21", "31"})) return "st";
  if (IsOneOf(day, {"2", "22"})) return "nd";
  return IsOneOf(day, {"3", "23"}) ? "rd" : "th";
}

// The box number advances for each choice, matched or not, because box++ is an argument and is
// evaluated either way. With choices "TSJ" and first box 8, the answer J marks field 10. An answer
// that is not among the choices marks nothing.
void MarkWideBox(Page& page, char answer, std::string_view choices, int first_box) {
  for (int box = first_box; const char choice : choices) page.PutIf(answer == choice, box++, "XX");
}

// Form 8822: the kinds of return that the change of address affects.
void MarkAffectedReturns(Page& page, const Block& ret) {
  // Each group's particulars are looked at only under its own "yes": box 2 needs the income tax
  // answer as well, and an employer number or a decedent's name left over from a withdrawn answer
  // is not printed.
  constexpr int kIncomeTax = 60, kNowLivesApart = 61, kHouseholdTax = 62,
                kGiftOrEstateTax = 63;                   // in A
  constexpr int kEmployerEin = 366, kDecedentSsn = 370;  // in D
  constexpr int kDecedentName = 264;                     // in G
  if (IsYes(ret.A(kIncomeTax))) {
    page.Mark(1);
    page.MarkIf(IsYes(ret.A(kNowLivesApart)), 2);
  }
  if (IsYes(ret.A(kHouseholdTax))) {
    page.Mark(3);
    page.Put(4, ret.D(kEmployerEin));
  }
  if (IsYes(ret.A(kGiftOrEstateTax))) {
    page.Mark(5);
    page.Put(6, ret.G(kDecedentName));
    page.Put(7, ret.D(kDecedentSsn));
  }
}

// Holds cell numbers and not text. The three parts lie in different arrays, so {132, 26, 367}
// reads H(132), B(26) and D(367), and the order of the initializers matters.
struct CityLine {
  int city, state, zip;  // in H, B and D

  std::string Text(const Block& ret) const { return Csz(ret.H(city), ret.B(state), ret.D(zip)); }
};
constexpr CityLine kOldCity{132, 26, 367}, kSpousesOldCity{134, 27, 368}, kNewCity{136, 28, 369};
constexpr int kNewStreet = 135;  // in H

}  // namespace

// Change of address.
void FillForm8822(Page& page, const Block& ret) {
  MarkAffectedReturns(page, ret);
  PutSpouseIfJoint(page, ret, 10);
  page.Put(14, kOldCity.Text(ret));
  page.Put(17, kSpousesOldCity.Text(ret));
  // The new address is the return's, unless another was typed.
  if (Present(ret.H(kNewStreet))) return page.Put(20, kNewCity.Text(ret));
  // Reached only when no new street was typed. With a typed street, field 19 is not touched here
  // and field 20 gets the typed city line instead.
  page.Put(19, ret.H(contact::kStreet));
  page.Put(20, ret.HeaderText(header::kCityStateZip));
}

// The two answers use neighboring runs of boxes: C and S take fields 6 and 7, then T, S and J take
// 8 to 10.
void FillForm8888(Page& page, const Block& ret) {
  MarkWideBox(page, First(ret.A(617)), "CS", 6);
  MarkWideBox(page, First(ret.A(618)), "TSJ", 8);
}

// Installment agreement request.
void FillForm9465(Page& page, const Block& ret) {
  constexpr int kAddressIsNew = 280;                              // in A
  constexpr int kPaymentDay = 69;                                 // in B
  constexpr int kFirstTypedPhone = 418, kSecondTypedPhone = 416;  // in D
  constexpr int kFirstZip = 280, kSecondZip = 281;                // in D
  constexpr int kCity = 166;                                      // in G
  constexpr int kLongestCityWithComma = 18;
  PutSpouseIfJoint(page, ret, 3);
  page.MarkIf(IsY(ret.A(kAddressIsNew)), 9);
  PutFirstFilled(page, 10, ret.D(kFirstTypedPhone), ret.D(contact::kOtherPhone));
  PutFirstFilled(page, 12, ret.D(kSecondTypedPhone), ret.D(contact::kPhone));

  const std::string city = TrimRight(ret.G(kCity));
  // A city of 18 characters makes 19 with its comma. A longer one is not put, so the field keeps
  // the text it already has, without a comma. Trimming first keeps trailing blanks out of both the
  // count and the text.
  page.PutIf(Length(city) <= kLongestCityWithComma, 19, city + ",");
  page.Put(21, InDash(ret.D(kFirstZip), 'Z'));
  // Reads the field back and adds to it, so the text must be there beforehand, and a second run on
  // the same page would add a second comma.
  page.Put(22, page.Text(22) + ",");
  page.Put(24, InDash(ret.D(kSecondZip), 'Z'));

  PutReturnForm(page, ret, 25);
  // The stored year lacks its century: 95 is printed as 1995.
  page.Put(26, "19" + std::string(ret.TaxYear));
  PutAmountOwed(page, ret, 27);
  // OrdinalSuffix matches whole strings, so "1 " would not be found without the trimming. It
  // answers "th" for an empty day too, which is why the emptiness test guards the field.
  const std::string payment_day = TrimRight(ret.B(kPaymentDay));
  page.PutIf(!payment_day.empty(), 31, OrdinalSuffix(payment_day));
  page.SuppList("9465");
}

}  // namespace tax95
