// Form 1040NR, page 1: addresses, filing status, exemptions, and the income that is connected with
// a U.S. trade or business.
#include <optional>

#include "loaders/faldrin8/pages.h"
#include "loaders/frame/filer_blocks.h"
#include "loaders/frame/income_lines.h"
#include "loaders/statements/need_tests.h"
#include "shared/answers.h"
#include "shared/field_store.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Listed one by one because the rows are unevenly spaced, four or five fields apart.
constexpr int kDependentRows[] = {34, 39, 43, 47, 52, 56};

// An address abroad. Its three lines are every other field, as the two addresses stand side by
// side.
struct ForeignAddress {
  // The field of the street line; the city line is two further on and the country line four.
  int field;
  int street, city, state, zip, country;  // in H, G, B, D and F
};
// Takes fields 12, 14 and 16, while the permanent address takes 13, 15 and 17.
constexpr ForeignAddress kRefundAddress{12, 154, 19, 42, 402, 37};
constexpr ForeignAddress kPermanentAddress{13, 155, 20, 43, 403, 38};

// Lines 1 to 6, each with the exemption boxes of columns 7a and 7b. Field 0 is no box.
struct StatusRow {
  // Only two of the lines have a box for the spouse.
  int status, box, yourself, spouse = 0;
};
constexpr int kWidowStatus = 6;
// A status of 0, none chosen, marks the same boxes as status 1.
constexpr StatusRow kStatusRows[] = {{0, 18, 19},           {1, 18, 19},     {2, 20, 21},
                                     {3, 22, 23, 24},       {4, 25, 26, 27}, {5, 28, 29},
                                     {kWidowStatus, 30, 32}};

void FillAddress(Page& page, const Block& ret, const ForeignAddress& address) {
  const std::string street = TrimRight(ret.H(address.street));
  // Only the street is tested. Without one, "SAME" stands on the first line and the other two are
  // not touched, even if a city was typed.
  if (street.empty()) return page.Put(address.field, Spaces(7) + "SAME");
  page.Put(address.field, street);
  page.Put(address.field + 2, TrimRight(ret.G(address.city)) + ", " +
                                  TrimRight(ret.B(address.state)) + "  " +
                                  InDash(ret.D(address.zip), 'Z'));
  page.Put(address.field + 4, TrimRight(ret.F(address.country)));
}

void MarkStatusAndExemptions(Page& page, const Block& ret) {
  for (const StatusRow& row : kStatusRows) {
    // Each status has one row, so at most one status box gets marked.
    if (ret.Amounts(amount::kNonresidentStatus) != row.status) continue;
    page.Mark(row.box);
    page.PutIf(row.status == kWidowStatus, 31, TrimRight(ret.B(kYearSpouseDied)));
    // Someone claimed on another return gets no exemption: the status box is marked, but neither
    // exemption box is.
    if (IsY(ret.A(answer::kTaxpayerIsClaimed))) return;
    page.Mark(row.yourself);
    // A spouse counts only in a row that has the box, and not when filing separately.
    page.MarkIf(row.spouse != 0 && ret.FilingStatus != kMarriedSeparate, row.spouse);
  }
}

// Gives the first source that applies, in the order Form 2106, 4137, 3903; the later ones are then
// left out.
std::optional<Entry> FirstWagesFromOtherForm(const WageAdditions& wages) {
  const bool has_first = wages.first_2106_flag && RoundsToNonZero(wages.first_reimbursement);
  const bool has_second = wages.second_2106_flag && RoundsToNonZero(wages.second_reimbursement);
  // Each reimbursement needs both its flag and an amount. With 300 flagged and 200 not, the entry
  // shows 300.
  if (has_first || has_second) {
    return Entry{"Form 2106", (has_first ? wages.first_reimbursement : 0) +
                                  (has_second ? wages.second_reimbursement : 0)};
  }
  const auto [taxpayers_tips, spouses_tips] = wages.unreported_tips;
  // One person's tips are enough to choose this entry, which then shows the sum of both.
  if (RoundsToNonZero(taxpayers_tips) || RoundsToNonZero(spouses_tips)) {
    return Entry{"Form 4137", taxpayers_tips + spouses_tips};
  }
  if (wages.moving_reimbursements != 0) return Entry{"Form 3903", wages.moving_reimbursements};
  return std::nullopt;
}

// Line 8 has room for one write-in.
void FillWages(Page& page, const Block& ret) {
  constexpr int kField = 59;
  WriteW2Statements(page);
  // A statement takes the whole line, so no write-in is worked out after it.
  if (TestSup2(page.ctx(), statement::kWages)) return page.ReferToStatement(kField);

  const WageAdditions wages = WageAdditionsOf(ret);
  const auto [taxpayers, spouses] = wages.scholarships;
  const bool has_scholarships = RoundsToNonZero(taxpayers) || RoundsToNonZero(spouses);
  // Beside scholarships, care benefits must round to at least a dollar to be named; alone, even a
  // few cents count.
  const bool has_care_benefits =
      has_scholarships ? RoundsToNonZero(wages.care_benefits) : wages.care_benefits != 0;
  const std::string marks =
      ScholarshipAndCareText(has_scholarships, taxpayers + spouses, has_care_benefits);
  page.PutIf(!marks.empty(), kField, marks);

  // Scholarships and care benefits come first: another form's entry goes in only if they left the
  // field blank.
  if (const auto entry = FirstWagesFromOtherForm(wages); entry && IsBlank(page.Text(kField))) {
    page.Put(kField, Spaces(kWageWriteInWidth) +
                         AmtLine(entry->description, entry->amount, kWageWriteInWidth));
  }
}

// Line 21 has room for one write-in, too.
void FillOtherIncome(Page& page, const Block& ret) {
  // The reference stands in field 79, and field 80 is cleared so that no write-in appears beside
  // it.
  if (TestSup1(page.ctx(), statement::kOtherIncome)) {
    page.ReferToStatement(79);
    page.Empty(80);
    return;
  }
  const std::vector<std::string> texts =
      OtherIncomeTexts(ret, {.names_k1_loss = false, .names_form_2555ez = false});
  // Further texts are dropped here; the line shows just the first.
  if (!texts.empty()) page.Put(80, texts.front());
}

// Lines 8 to 23.
void FillIncome(Page& page, const Block& ret) {
  FillWages(page, ret);
  page.SuppList("10403", 1, 4);

  page.PutIf(HasOnlyGainDistributions(ret), 67, "CGD");
  page.PutIf(HasOnlyCasualtyGains(ret), 69, "Form 4684");

  EmptyGrossIfFullyTaxable(page, ret, {.ira = 71, .pensions = 73});
  // The answer is not used, unlike that for wages or other income: no field refers to this
  // statement.
  TestSup1(page.ctx(), statement::kRetirementDistributions);
  page.SuppList("IRA");

  // Field 75 keeps its first attribute only when there are K-1 forms and neither rentals nor
  // royalties.
  if (HasRentalsOrRoyalties(page.ctx()) || !HasFormFile(page.ctx(), form::kK1)) {
    page.DropFirstAttribute(75);
  }
  page.SuppList("10403", 5, 10);

  FillOtherIncome(page, ret);
  page.SuppList("10403", 11, 11);
}

// Lines 24 to 30.
void FillAdjustments(Page& page, const Block& ret) {
  MarkKeoghPlan(page, ret, {.defined_benefit = 87, .sep = 88});
  // Put with the sign blank form, as on the worksheet of modified adjusted gross income.
  page.PutWithSignBlank(90, EarlyWithdrawalPenalty(ret));
  page.SuppList("10404", 1, 7);
  page.SuppList("10404", 11, 19);
  page.SuppList("IRA1");
  page.SuppList("NR1", 1, 1);
  // The amounts themselves stay as they are; only this note points to the statement.
  if (TestSup1(page.ctx(), statement::kAdjustments)) page.Put(92, "Stmt Attchd");
  page.SuppList("10404", 22, 31);
}

}  // namespace

// Works down the page from the addresses to the adjustments. The two addresses are independent, so
// either may read "SAME".
void FillForm1040NRPage1(Page& page, const Block& ret) {
  page.Mark(6);  // an individual, not an estate or trust
  FillAddress(page, ret, kRefundAddress);
  FillAddress(page, ret, kPermanentAddress);
  MarkStatusAndExemptions(page, ret);
  page.MarkIf(IsY(ret.A(answer::kPre1985Agreement)), 57);
  ListDependents(page, ret, {statement::kDependents, kDependentRows});
  FillIncome(page, ret);
  FillAdjustments(page, ret);
}

}  // namespace tax95
