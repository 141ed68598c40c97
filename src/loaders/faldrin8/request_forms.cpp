// FALDRIN8: the forms that ask something of the IRS: Forms 8822 and 9465, and the page "8888".
#include "loaders/faldrin8/pages.h"
#include "loaders/frame/filer_blocks.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/names.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

void PutFirstFilled(Page& page, int field, std::string_view typed, std::string_view otherwise) {
  const std::string_view text = IsBlank(typed) ? otherwise : typed;
  page.PutIf(!IsBlank(text), field, text);
}

void PutReturnForm(Page& page, const Block& ret, int field) {
  constexpr std::pair<int, std::string_view> kNames[] = {{kReturn1040, "Form 1040"},
                                                         {kReturn1040A, "Form 1040A"},
                                                         {kReturn1040EZ, "Frm 1040EZ"},
                                                         {kReturn1040NR, "Frm 1040NR"}};
  for (const auto& [form, name] : kNames) page.PutIf(ret.ReturnFormType == form, field, name);
}

void PutAmountOwed(Page& page, const Block& ret, int field) {
  constexpr int kTypedAmount = 583;    // in C
  constexpr int kIsNonresident = 609;  // in A
  constexpr int kOwedOnForm1040NR = 1410;
  if (!IsBlank(ret.C(kTypedAmount))) return page.Put(field, ret.C(kTypedAmount));
  page.PutWithSignBlank(
      field, ret.Amounts(IsY(ret.A(kIsNonresident)) ? kOwedOnForm1040NR : amount::kAmountOwed));
}

std::string_view OrdinalSuffix(std::string_view day) {
  if (IsOneOf(day, {"1", "21", "31"})) return "st";
  if (IsOneOf(day, {"2", "22"})) return "nd";
  return IsOneOf(day, {"3", "23"}) ? "rd" : "th";
}

void MarkWideBox(Page& page, char answer, std::string_view choices, int first_box) {
  for (int box = first_box; const char choice : choices) page.PutIf(answer == choice, box++, "XX");
}

}  // namespace

// Change of address.
void FillForm8822(Page& page, const Block& ret) {
  page.MarkIf(IsYes(ret.A(60)), 1);
  page.MarkIf(IsYes(ret.A(60)) && IsYes(ret.A(61)), 2);
  if (IsYes(ret.A(62))) {
    page.Mark(3);
    page.Put(4, ret.D(366));
  }
  if (IsYes(ret.A(63))) {
    page.Mark(5);
    page.Put(6, ret.G(264));
    page.Put(7, ret.D(370));
  }
  PutSpouseIfJoint(page, ret, 10);
  page.Put(14, Csz(ret.H(132), ret.B(26), ret.D(367)));
  page.Put(17, Csz(ret.H(134), ret.B(27), ret.D(368)));
  // The new address is the return's, unless another was typed.
  if (Present(ret.H(135))) return page.Put(20, Csz(ret.H(136), ret.B(28), ret.D(369)));
  page.Put(19, ret.H(1));
  page.Put(20, ret.HeaderText(header::kCityStateZip));
}

void FillForm8888(Page& page, const Block& ret) {
  MarkWideBox(page, First(ret.A(617)), "CS", 6);
  MarkWideBox(page, First(ret.A(618)), "TSJ", 8);
}

// Installment agreement request.
void FillForm9465(Page& page, const Block& ret) {
  constexpr int kLongestCityWithComma = 18;
  PutSpouseIfJoint(page, ret, 3);
  page.MarkIf(IsY(ret.A(280)), 9);
  PutFirstFilled(page, 10, ret.D(418), ret.D(255));
  PutFirstFilled(page, 12, ret.D(416), ret.D(9));

  const std::string city = TrimRight(ret.G(166));
  page.PutIf(Length(city) <= kLongestCityWithComma, 19, city + ",");
  page.Put(21, InDash(ret.D(280), 'Z'));
  page.Put(22, page.Text(22) + ",");
  page.Put(24, InDash(ret.D(281), 'Z'));

  PutReturnForm(page, ret, 25);
  page.Put(26, "19" + std::string(ret.TaxYear));
  PutAmountOwed(page, ret, 27);
  const std::string payment_day = TrimRight(ret.B(69));
  page.PutIf(!payment_day.empty(), 31, OrdinalSuffix(payment_day));
  page.SuppList("9465");
}

}  // namespace tax95
