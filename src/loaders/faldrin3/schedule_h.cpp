// Schedule H: household employment taxes.
#include "loaders/faldrin3/pages.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/return_lines.h"
#include "shared/state_names.h"

namespace tax95 {
namespace {

// In A.
constexpr int kPaidCashWages = 967, kWithheldTax = 968, kOwesUnemploymentTax = 969;
constexpr int kStateQuestions[] = {298, 299, 300};
constexpr int kNeedsAddress = 966;

constexpr int kState = 38;  // in B

// These two codes are caught before the lookup in PostalStateName, so their wording here wins.
std::string_view StateNameFromCode(std::string_view code) {
  if (code == "DC") return "Washington D.C.";
  return code == "VI" ? "U.S. Virgin Islands" : PostalStateName(code);
}

// Three answers of yes lead to Section A, any other to Section B.
void FillUnemploymentTax(Page& page, const Block& ret) {
  // Starts true and is cleared by one answer other than yes; the loop still goes on, so that all
  // three questions get their boxes, 3-4, 5-6 and 7-8.
  bool uses_section_a = true;
  for (int box = 3; const int question : kStateQuestions) {
    page.CheckBoxY(ret.A(question), {box, box + 1});
    uses_section_a = uses_section_a && IsY(ret.A(question));
    box += 2;
  }
  if (uses_section_a) {
    page.PutIf(Present(ret.B(kState)), 9, StateNameFromCode(TrimText(ret.B(kState))));
    page.EmptyRange(14, 41);
  } else {
    page.EmptyRange(9, 13);
  }
  // Both fields lie in 14 to 41, so this must follow the emptying: with Section A in use they are
  // blank and nothing is dropped.
  for (const int field : {21, 31}) {
    if (RealOf(page.Text(field)) > 0) page.DropFirstAttribute(field + 1);
  }
}

void FillAddress(Page& page, const Block& ret) {
  page.CheckBoxY(ret.A(kNeedsAddress), {.yes = 45, .no = 44});
  if (!IsY(ret.A(kNeedsAddress))) return page.EmptyRange(46, 49);
  page.Put(46, ret.H(contact::kStreet));
  page.Put(48, ret.HeaderText(header::kCityStateZip));
}

}  // namespace

void FillScheduleHPage1(Page& page, const Block& ret) {
  const bool paid_cash_wages = IsY(ret.A(kPaidCashWages));
  page.MarkYesOrNo(paid_cash_wages, {4, 5});
  if (!paid_cash_wages) page.CheckBoxY(ret.A(kWithheldTax), {6, 7});
  // The last question is asked below Part I, or above it when Part I does not apply.
  if (paid_cash_wages || IsY(ret.A(kWithheldTax))) {
    page.CheckBoxY(ret.A(kOwesUnemploymentTax), {.yes = 19, .no = 18});
  } else {
    // Same answer, other boxes: without wages or withheld tax it goes to 8 and 9, and the range
    // emptied next takes in 18 and 19.
    page.CheckBoxY(ret.A(kOwesUnemploymentTax), {.yes = 9, .no = 8});
    page.EmptyRange(10, 19);
  }
  page.SuppList("SCHH1");
}

void FillScheduleHPage2(Page& page, const Block& ret) {
  if (IsY(ret.A(kOwesUnemploymentTax))) {
    FillUnemploymentTax(page, ret);
    FillAddress(page, ret);
  } else {
    page.Skip();
  }
  page.SuppList("SCHH2");
}

}  // namespace tax95
