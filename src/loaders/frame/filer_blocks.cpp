/*
 * Copies names, dates and answers from the return into the fields that the caller names, and holds
 * the spouse's entries back until the filing status allows them. A branch that is not taken leaves
 * its fields with their earlier text. The deceased line is built as text by one function and put
 * on the page by another. The age and blindness boxes also open to a separate filer who claims the
 * spouse, which the spouse's name and campaign fund fields do not.
 */
#include "loaders/frame/filer_blocks.h"

#include "loaders/statements/dependents.h"
#include "loaders/statements/need_tests.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr int kDeceasedLineWidth = 75;
constexpr int kQualifyingPerson = 11;  // in D

// Answers in A.
constexpr int kTaxpayerCampaignFund = 6;
constexpr int kSpouseCampaignFund = 11;

std::string DateOfDeath(const Block& ret, const PersonCells& person) {
  return InDash(ret.C(person.death_date), 'D');
}

// Months left blank count as the whole year: they give 12 at once and never reach the trimming.
std::string MonthsInHome(const Dependent& dependent, const DependentRows& rows) {
  if (!Present(dependent.months)) return "12";
  const std::string months = MonthsOrCountry(dependent);
  return rows.trims_months ? TrimText(months) : months;
}

}  // namespace

bool ClaimsSpouseSeparately(const Block& ret) {
  return ret.FilingStatus == kMarriedSeparate && IsY(ret.A(answer::kClaimsSpouse));
}

// When both have died, kBothDates gives the joint names, the taxpayer's date, a comma and the
// spouse's date, while kTaxpayersDate stops after the first date. With one death `dates` has no
// effect.
std::string DeceasedLine(const Block& ret, WhenBothDied dates) {
  const auto line = [&](int name, const PersonCells& person) {
    return "DECEASED; " + ret.HeaderText(name) + "; " + DateOfDeath(ret, person);
  };
  const bool spouse_died = IsYes(ret.A(kSpouse.deceased));
  if (!IsYes(ret.A(kTaxpayer.deceased)))
    return spouse_died ? line(header::kSpouseName, kSpouse) : "";
  if (!spouse_died) return line(header::kTaxpayerName, kTaxpayer);
  const std::string both = line(header::kNames, kTaxpayer);
  return dates == WhenBothDied::kBothDates ? both + ", " + DateOfDeath(ret, kSpouse) : both;
}

void PutDeceasedLine(Page& page, const Block& ret, int field, WhenBothDied dates) {
  const std::string line = DeceasedLine(ret, dates);
  // The blanks overwrite whatever the field held; skipping the Put would leave that text standing.
  page.Put(field, line.empty() ? Spaces(kDeceasedLineWidth) : line);
}

void PutSpouseIfJoint(Page& page, const Block& ret, int name_field) {
  if (!IsJoint(ret)) return;
  page.Put(name_field, ret.HeaderText(header::kSpouseName));
  page.Put(name_field + 1, ret.HeaderText(header::kSpouseSsn));
}

void MarkCampaignFund(Page& page, const Block& ret, const CampaignFundBoxes& boxes) {
  page.CheckBoxIfAnswered(ret.A(kTaxpayerCampaignFund), boxes.taxpayer);
  if (IsJoint(ret)) page.CheckBoxIfAnswered(ret.A(kSpouseCampaignFund), boxes.spouse);
}

void MarkFilingStatus(Page& page, const Block& ret, const FilingStatusFields& fields) {
  // Status 0 prints as single, and a code that no case names ends in the widow branch.
  switch (ret.FilingStatus) {
    case 0:  // not entered
    case kSingle:
      return page.Mark(fields.single);
    case kMarriedJoint:
      return page.Mark(fields.joint);
    case kMarriedSeparate:
      page.Mark(fields.separate);
      return page.Put(fields.spouse_name, ret.HeaderText(header::kSpouseName));
    case kHeadOfHousehold:
      page.Mark(fields.head_of_household);
      return page.Put(fields.qualifying_person, ret.D(kQualifyingPerson));
    default:
      page.Mark(fields.widow);
      return page.Put(fields.year_spouse_died, ret.B(kYearSpouseDied));
  }
}

void ListDependents(Page& page, const Block& ret, const DependentRows& rows) {
  // Only the first row's field takes the reference; the other rows are not touched. `first_fields`
  // must not be empty, as front() needs an element.
  if (TestSup1(page.ctx(), rows.statement)) return page.ReferToStatement(rows.first_fields.front());

  auto row = rows.first_fields.begin();
  for (const Dependent& dependent : DependentsOf(ret)) {
    // Tested before `row` is read, so dependents beyond the last row are passed over. A row that
    // starts at field 40 fills 40 to 43.
    if (row == rows.first_fields.end()) break;
    const int field = *row++;
    page.Put(field, FullName(dependent, ret.D(kTaxpayer.last_name)));
    page.Put(field + 1, NumberOrBirthMonth(ret, dependent, dependent.ssn));
    page.Put(field + 2, dependent.relationship);
    page.Put(field + 3, MonthsInHome(dependent, rows));
  }
}

void MarkAgeAndBlindness(Page& page, const Block& ret, const AgeAndBlindnessBoxes& boxes) {
  page.MarkIf(Is65OrOlder(ret, kTaxpayerAge), boxes.taxpayer_65);
  page.MarkIf(IsY(ret.A(answer::kTaxpayerIsBlind)), boxes.taxpayer_blind);

  if (!IsJoint(ret) && !ClaimsSpouseSeparately(ret)) return;
  page.MarkIf(Is65OrOlder(ret, kSpouseAge), boxes.spouse_65);
  page.MarkIf(IsY(ret.A(answer::kSpouseIsBlind)), boxes.spouse_blind);
}

}  // namespace tax95
