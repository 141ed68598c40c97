// FALDRIN4: Forms 2210 and 2210-F, underpayment of estimated tax.
#include "calc/form2210.h"

#include "calc/estimated_tax.h"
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

constexpr int kAlwaysPrintsPage2 = 157;  // of SetupFields

// In C: the last of Schedule AI's four periods.
constexpr int kLastPeriodWages = kTypedPeriodWages + kInstallments - 1;
constexpr int kLastPeriodGains = kTypedPeriodGains + kInstallments - 1;

bool UsesForm2210F(const Block& ret) { return IsY(ret.A(kFilesForm2210F)); }
bool AsksForWaiver(const Block& ret) { return NotBlank(ret.C(kWaivedPenalty)); }

// The waived amount goes in parentheses, as a subtraction: 1250 gives "(", the amount in the
// picture's form, and ")".
std::string WaiverText(const Block& ret) {
  return "(" + FormatPicture("#,###,###.", AmountOf(ret.C(kWaivedPenalty))) + ")";
}

// Box 1b and page 3 do not look at quite the same entries.
bool MarksAnnualizedMethod(const Block& ret) {
  // Of the typed gains only the last period counts here, while page 3 asks about typed gains as a
  // group. Keep the two tests apart when changing either.
  return HasAnnualizedIncome(ret) ||
         CountFilled(ret.C, kTypedPeriodWages, kLastPeriodWages + 1) > 0 ||
         Present(ret.C(kLastPeriodGains));
}

bool HasScheduleAIEntries(const Block& ret) {
  return HasAnnualizedIncome(ret) || AnyTyped(ret, kTypedPeriodWages) ||
         AnyTyped(ret, kTypedPeriodGains);
}

// One positive amount out of the three is enough. Page 2, the regular method, is then left out
// unless PrintsPage2Anyway says otherwise.
bool UsesShortMethod(const Block& ret) {
  return ret.Amounts(kPaidInAll) > 0 || ret.Amounts(kYearUnderpayment) > 0 ||
         ret.Amounts(kFullPenalty) > 0;
}

// Either an "F" or "Y" in the setup field or an "F" as the penalty choice forces the page.
bool PrintsPage2Anyway(const Block& ret) {
  return IsOneOf(First(ret.SetupFields(kAlwaysPrintsPage2)), "FY") ||
         First(ret.A(kPenaltyChoice)) == 'F';
}

// Form 2210 passes 9 as the last line and Form 2210-F passes 8. Entries between 6 and that line
// are not written.
void WritePage1Lists(Page& page, int last_line) {
  page.SuppList("22101", 1, 6);
  page.SuppList("22101A");
  page.SuppList("22101", last_line, last_line);
}

void FillReasonsAndShortMethod(Page& page, const Block& ret) {
  page.MarkIf(AsksForWaiver(ret), 3);
  page.MarkIf(MarksAnnualizedMethod(ret), 4);
  page.MarkIf(UsesActualWithholdingDates(ret), 5);
  page.MarkIf(IsY(ret.A(kElectsRegularMethod)), 6);
  // The waiver text needs both a typed waiver and an underpayment for the year; box 3 above needs
  // only the typed waiver.
  if (AsksForWaiver(ret) && HasYearUnderpayment(ret)) page.Put(25, WaiverText(ret));
  if (AnyNonZeroInRange(ret.Amounts, kPaidInAll, kFullPenalty)) {
    TestSup9(page.ctx(), statement::kWaiver2210);
  } else {
    page.Empty(26);
  }
}

// The boxes are marked before the two early returns, so they stay on the form even when no penalty
// is figured. Each return empties only the fields that its test makes pointless.
void FillFarmersPenalty(Page& page, const Block& ret) {
  page.MarkIf(AsksForWaiver(ret), 3);
  page.MarkIf(IsY(ret.A(kElectsRegularMethod)), 4);
  // A balance under the threshold ends the form early, so everything from field 15 on is emptied.
  if (ret.Amounts(kTaxLessWithheld) < kLeastBalanceForEstimates) return page.EmptyRange(15, 22);
  // Withholding that covers the required payment, even exactly, leaves no underpayment; fields 15
  // and 16 stay because they led to that result.
  if (ret.Amounts(kWithheld) >= ret.Amounts(kRequiredPayment)) return page.EmptyRange(17, 22);
  const std::string& paid = ret.C(kBalancePaidDate);
  // Without a typed payment date the line shows the usual due date, 04/15.
  page.Put(19, Present(paid) ? Left(paid, 2) + "/" + Mid(paid, 3, 2) : "04/15");
  page.PutIf(AsksForWaiver(ret) && HasYearUnderpayment(ret), 21,
             "(" + TrimRight(ret.C(kWaivedPenalty)) + ")");
  TestSup9(page.ctx(), statement::kWaiver2210F);
}

}  // namespace

// A filer of Form 2210-F gets this page with fields 7 to 26 emptied, but the lists are written in
// both cases.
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
    // A page printed only because it was asked for loses one field, the last but one, and returns
    // before the waiver text and its statement test.
    return PrintsPage2Anyway(ret) ? page.Empty(ret.FieldText.upper() - 1) : page.Skip();
  }
  if (AsksForWaiver(ret) && HasInstallmentUnderpayment(ret)) page.Put(106, WaiverText(ret));
  TestSup9(page.ctx(), statement::kWaiver2210);
}

// The annualized income installment method.
void FillForm2210Page3(Page& page, const Block& ret) {
  if (UsesForm2210F(ret)) {
    // Skip does not end the function: the fields are still emptied, and the list below is written
    // as well.
    page.Skip();
    page.EmptyRange(3, 123);
  } else if (!HasScheduleAIEntries(ret)) {
    page.Skip();
  } else if (ret.Amounts(amount::kStandardDeduction) == ret.Amounts(amount::kDeduction)) {
    // The deduction taken equals the standard deduction, so nothing was itemized and all four
    // period columns show zero.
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
