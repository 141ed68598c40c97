// FALDRIN4: Forms 2210 and 2210-F, underpayment of estimated tax.
#include <algorithm>

#include "loaders/faldrin4/pages.h"
#include "loaders/statements/additional_form_lists.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

using namespace form2210;

constexpr int kDatePaid = 430;  // in C

// In Amounts.
constexpr int kFirstShortMethodLine = 584;
constexpr int kLastShortMethodLine = 586;
constexpr int kWithheld = 579;
constexpr int kTaxLessWithheld = 580;
constexpr int kRequiredPayment = 581;

constexpr int kLeastTaxForPenalty = 500;

bool UsesForm2210F(const Block& ret) { return IsY(ret.A(kFilesForm2210F)); }
bool AsksForWaiver(const Block& ret) { return NotBlank(ret.C(kWaivedPenalty)); }

bool WaivesAnyOf(const Block& ret, std::initializer_list<int> penalties) {
  return AsksForWaiver(ret) && std::ranges::any_of(penalties, [&](int number) {
           return RoundsToNonZero(ret.Amounts(number));
         });
}

std::string WaiverText(const Block& ret) {
  return "(" + FormatPicture("#,###,###.", AmountOf(ret.C(kWaivedPenalty))) + ")";
}

bool HasEntries(const Block& ret, int first, int last) {
  return CountFilled(ret.C, first, last) > 0;
}

bool UsesShortMethod(const Block& ret) {
  return ret.Amounts(kFirstShortMethodLine) > 0 || ret.Amounts(kPenalty) > 0 ||
         ret.Amounts(kLastShortMethodLine) > 0;
}

bool PrintsPage2Anyway(const Block& ret) {
  return IsOneOf(First(ret.SetupFields(157)), "FY") || First(ret.A(243)) == 'F';
}

void WritePage1Lists(Page& page, int last_line) {
  page.SuppList("22101", 1, 6);
  page.SuppList("22101A");
  page.SuppList("22101", last_line, last_line);
}

void FillReasonsAndShortMethod(Page& page, const Block& ret) {
  page.MarkIf(AsksForWaiver(ret), 3);
  const bool annualizes =
      HasEntries(ret, 47, 66) || HasEntries(ret, 100, 104) || Present(ret.C(425));
  page.MarkIf(annualizes, 4);
  page.MarkIf(IsY(ret.A(577)), 5);
  page.MarkIf(IsY(ret.A(484)), 6);
  if (WaivesAnyOf(ret, {kPenalty})) page.Put(25, WaiverText(ret));
  if (AnyNonZeroInRange(ret.Amounts, kFirstShortMethodLine, kLastShortMethodLine)) {
    TestSup9(page.ctx(), statement::kWaiver2210);
  } else {
    page.Empty(26);
  }
}

void FillFarmersPenalty(Page& page, const Block& ret) {
  page.MarkIf(AsksForWaiver(ret), 3);
  page.MarkIf(IsY(ret.A(484)), 4);
  if (ret.Amounts(kTaxLessWithheld) < kLeastTaxForPenalty) return page.EmptyRange(15, 22);
  if (ret.Amounts(kWithheld) >= ret.Amounts(kRequiredPayment)) return page.EmptyRange(17, 22);
  const std::string& paid = ret.C(kDatePaid);
  page.Put(19, Present(paid) ? Left(paid, 2) + "/" + Mid(paid, 3, 2) : "04/15");
  page.PutIf(WaivesAnyOf(ret, {kPenalty}), 21, "(" + TrimRight(ret.C(kWaivedPenalty)) + ")");
  TestSup9(page.ctx(), statement::kWaiver2210F);
}

}  // namespace

void FillForm2210Page1(Page& page, const Block& ret) {
  if (UsesForm2210F(ret)) {
    page.EmptyRange(7, 26);
  } else {
    FillReasonsAndShortMethod(page, ret);
  }
  WritePage1Lists(page, 9);
}

// The regular method.
void FillForm2210Page2(Page& page, const Block& ret) {
  if (UsesForm2210F(ret)) return page.EmptyRange(3, 88);
  if (UsesShortMethod(ret)) {
    return PrintsPage2Anyway(ret) ? page.Empty(ret.FieldText.upper() - 1) : page.Skip();
  }
  if (WaivesAnyOf(ret, {4008, 4042, 4076, 4102})) page.Put(106, WaiverText(ret));
  TestSup9(page.ctx(), statement::kWaiver2210);
}

// The annualized income installment method.
void FillForm2210Page3(Page& page, const Block& ret) {
  if (UsesForm2210F(ret)) {
    page.Skip();
    page.EmptyRange(3, 123);
  } else if (!HasEntries(ret, 47, 66) && !HasEntries(ret, 100, 103) && !HasEntries(ret, 422, 425)) {
    page.Skip();
  } else if (ret.Amounts(amount::kStandardDeduction) == ret.Amounts(amount::kDeduction)) {
    for (const int itemized_deductions : {11, 12, 13, 14}) page.Put(itemized_deductions, "0");
  }
  page.SuppList("22102");
}

void FillForm2210F(Page& page, const Block& ret) {
  if (UsesForm2210F(ret)) {
    FillFarmersPenalty(page, ret);
  } else {
    page.EmptyRange(5, 18);
  }
  WritePage1Lists(page, 8);
}

}  // namespace tax95
