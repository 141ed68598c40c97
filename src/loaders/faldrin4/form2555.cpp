// FALDRIN4: Forms 2555 and 2555-EZ, foreign earned income.
#include "calc/foreign_income.h"
#include "loaders/faldrin4/pages.h"
#include "loaders/frame/proprietor.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// In A.
constexpr int kEmployerKind = 262;
constexpr int kFiledBefore = 263;
constexpr int kRevokedExclusion = 266;
constexpr int kSeparateResidence = 264;
constexpr int kQualifyingTest = 249;  // "B" bona fide residence, "P" physical presence
constexpr int kLivingQuarters = 250;
constexpr int kFamilyLivedAbroad = 251;
constexpr int kClaimedNonresidence = 252;
constexpr int kPaysForeignTax = 253;
constexpr int kVisaLimitsStay = 255;
constexpr int kKeptUsHome = 256;
constexpr int kRentedUsHome = 257;
// In C.
constexpr int kResidencePeriod = 447;
constexpr int kFamilyPeriod = 449;
constexpr int kPresencePeriod = 475;
constexpr int kFirstUsVisit = 451;  // under the residence test
constexpr int kFirstTrip = 477;     // under the presence test
// Stay number i, counted from 0, starts at the first cell plus 3 * i, so the third US visit is in
// cells 457 to 459.
constexpr int kCellsPerStay = 3;    // arrival, departure and income earned
// In B.
constexpr int kFirstVisitBusinessDays = 90;
// Trip i reads element 99 + 2 * i: 99, 101, 103 and 105. The nine visits of the residence test
// take 90 to 98, just below.
constexpr int kFirstTripBusinessDays = 99;  // every other element
constexpr int kSeparateResidenceDays = 108;
// In D.
constexpr int kTenantRelationship = 105;
// In E.
constexpr int kOtherEmployerKind = 57;
// In F.
constexpr int kUsHomeAddress = 4, kTenants = 5;
constexpr int kFirstTripCountry = 6;
constexpr int kLastYearFiled = 11;
constexpr int kRevocation = 12;
// In G.
constexpr int kFamilyMembers = 37;
constexpr int kFirstTaxHome = 43, kSecondTaxHome = 44;
constexpr int kSeparateResidenceCity = 45, kSeparateResidenceCountry = 46;

std::string Date(const Block& ret, int cell) { return InDash(ret.C(cell), 'D'); }

bool IsSpousesForm(const Block& ret) { return IsSpousesCode(ret.A(form2555::kOwner)); }
// A blank answer counts as the residence test.
bool UsesResidenceTest(const Block& ret) { return IsOneOf(First(ret.A(kQualifyingTest)), "B "); }

// An owner code that is neither the spouse's nor the taxpayer's puts no name here.
void PutOwner(Page& page, const Block& ret) {
  if (IsSpousesForm(ret)) PutSpouseName(page, ret);
  page.PutIf(IsTaxpayersCode(ret.A(form2555::kOwner)), 1, ret.HeaderText(header::kTaxpayerName));
}

// The beginning and the end stand in consecutive cells, and in consecutive fields.
void PutPeriod(Page& page, const Block& ret, int field, int cell) {
  page.Put(field, Date(ret, cell));
  // A period with no end date is still running, so the second field says "Continues".
  page.Put(field + 1, Present(ret.C(cell + 1)) ? Date(ret, cell + 1) : "Continues");
}

// Unlike PutPeriod, this leaves a missing departure as it is, because a stay is not taken to be
// continuing.
void PutStayDates(Page& page, const Block& ret, int field, int cell) {
  page.Put(field, Date(ret, cell));
  page.Put(field + 1, Date(ret, cell + 1));
}

// Both forms ask the same questions about earlier years but in different fields, so each caller
// passes its own field numbers.
struct EarlierYearFields {
  int last_year_filed, never_filed;
  YesNoBoxes revoked;
  int revocation;
};

// Any answer to "filed before" that is not a yes marks the never-filed box, and the revoked boxes
// are then left alone.
void FillEarlierYears(Page& page, const Block& ret, const EarlierYearFields& fields) {
  if (IsY(ret.A(kFiledBefore))) {
    page.Put(fields.last_year_filed, ret.F(kLastYearFiled));
    page.CheckBoxY(ret.A(kRevokedExclusion), fields.revoked);
  } else {
    page.Mark(fields.never_filed);
  }
  page.PutIf(IsYes(ret.A(kRevokedExclusion)), fields.revocation, ret.F(kRevocation));
}

void WritePage1Lists(Page& page) {
  page.SuppList("2555GENC");
  page.SuppList("25551B");
}

// Line 14 has two columns of four visits.
void FillUsVisits(Page& page, const Block& ret) {
  constexpr int kRows = 4;
  constexpr int kLastUsVisit = kFirstUsVisit + kCellsPerStay * (2 * kRows - 1);
  // Visits run down the left column and then down the right. Row 1 holds the second visit (cell
  // 454, fields 46 and 47) and the sixth (cell 466, fields 50 and 51).
  for (int row = 0; row < kRows; ++row) {
    PutStayDates(page, ret, 38 + 8 * row, kFirstUsVisit + kCellsPerStay * row);
    PutStayDates(page, ret, 42 + 8 * row, kFirstUsVisit + kCellsPerStay * (kRows + row));
  }
  // This test follows the loop because it overwrites field 38. With no visits, "NA" stands there
  // and the rest of the table, through field 69, is emptied.
  if (CountFilled(ret.C, kFirstUsVisit, kLastUsVisit, kCellsPerStay) == 0) {
    page.Put(38, "NA");
    page.EmptyRange(39, 69);
  }
}

// The address, and the tenants if there are any, appear only when a US home was kept. Field 77
// always says then whether the home was rented, and field 78 is used only if it was.
void FillUsHome(Page& page, const Block& ret) {
  page.CheckBoxN(ret.A(kKeptUsHome), {75, 76});
  if (!IsYes(ret.A(kKeptUsHome))) return;
  const bool rented = IsYes(ret.A(kRentedUsHome));
  page.Put(77,
           TrimRight(ret.F(kUsHomeAddress)) + (rented ? "; HOME RENTED TO:" : "; HOME NOT RENTED"));
  page.PutIf(rented, 78,
             TrimRight(ret.F(kTenants)) + "   " + TrimRight(ret.D(kTenantRelationship)));
}

void FillResidenceTest(Page& page, const Block& ret) {
  PutPeriod(page, ret, 25, kResidencePeriod);
  // An answer other than A, B or C marks the last box, field 30.
  if (!page.MarkChoice(First(ret.A(kLivingQuarters)), "ABC", 27)) page.Mark(30);
  page.CheckBoxY(ret.A(kFamilyLivedAbroad), {31, 32});
  // The family members and their period share one field, in the form "names date to date".
  page.PutIf(IsYes(ret.A(kFamilyLivedAbroad)), 33,
             TrimRight(ret.G(kFamilyMembers)) + " " + Date(ret, kFamilyPeriod) + " to " +
                 Date(ret, kFamilyPeriod + 1));
  page.CheckBoxN(ret.A(kClaimedNonresidence), {34, 35});
  page.CheckBoxY(ret.A(kPaysForeignTax), {36, 37});
  // "Yes" on line 13a and "No" on 13b: not a bona fide resident.
  if (IsYes(ret.A(kClaimedNonresidence)) && !IsYes(ret.A(kPaysForeignTax))) {
    // The return matters: the visits, the visa question and the US home all lie in fields 38 to 78
    // and would otherwise be filled again.
    return page.EmptyRange(38, 78);
  }
  FillUsVisits(page, ret);
  page.CheckBoxN(ret.A(kVisaLimitsStay), {73, 74});
  FillUsHome(page, ret);
}

// Case and trailing blanks do not matter, but the rest must match one of these spellings exactly.
// A blank country is not the United States.
bool IsUnitedStates(std::string_view country) {
  return IsOneOf(Upper(TrimRight(country)), {"U.S.", "US", "UNITED STATES", "U.S.A.", "USA",
                                             "AMERICA", "UNITED STATES OF AMERICA"});
}

}  // namespace

void FillForm2555Page1(Page& page, const Block& ret) {
  PutOwner(page, ret);
  page.PutIf(IsSpousesForm(ret), 4, ret.E(kSpouseOccupation));
  const char employer = First(ret.A(kEmployerKind));
  // A blank kind of employer is taken as "1". Anything else outside 1 to 4 marks the "other" box
  // and prints the typed description beside it.
  if (!page.MarkChoice(employer == ' ' ? '1' : employer, "1234", 8)) {
    page.Mark(12);
    page.Put(13, ret.E(kOtherEmployerKind));
  }
  FillEarlierYears(
      page, ret, {.last_year_filed = 14, .never_filed = 15, .revoked = {16, 17}, .revocation = 18});
  page.CheckBoxN(ret.A(kSeparateResidence), {20, 21});
  page.PutIf(IsYes(ret.A(kSeparateResidence)), 22,
             TrimRight(ret.G(kSeparateResidenceCity)) + ", " +
                 TrimRight(ret.G(kSeparateResidenceCountry)) + "; " +
                 TrimRight(ret.B(kSeparateResidenceDays)) + " days");
  // Fields 25 to 78 belong to the residence test alone, so a filer under the presence test gets
  // them empty.
  if (UsesResidenceTest(ret)) {
    FillResidenceTest(page, ret);
  } else {
    page.EmptyRange(25, 78);
  }
  WritePage1Lists(page);
}

void FillForm2555Page2(Page& page, const Block& ret) {
  PutOwner(page, ret);
  // The presence test's fields stay only for an explicit "P". A blank answer, which page 1 reads
  // as the residence test, empties them.
  if (First(ret.A(kQualifyingTest)) != 'P') page.EmptyRange(3, 29);
  page.PutIf(NotBlank(ret.C(491)), 33, TrimRight(ret.H(30)) + "; " + TrimRight(ret.E(56)));
  page.SuppList("25551D");
  page.SuppList("25552");
}

void FillForm2555Page3(Page& page, const Block& ret) {
  PutOwner(page, ret);
  // With no housing amount, or a negative one, the fields that depend on it are emptied on both
  // parts of the page.
  if (ret.Amounts(form2555::kHousingAmount) <= 0) {
    page.EmptyRange(8, 10);
    page.EmptyRange(19, 23);
  }
  page.SuppList("25553");
}

// Only the spouse's name and occupation are put here; for a taxpayer's form this function adds
// neither.
void FillForm2555EZPage1(Page& page, const Block& ret) {
  if (IsSpousesForm(ret)) {
    PutSpouseName(page, ret);
    page.Put(16, ret.E(kSpouseOccupation));
  }
  const bool is_resident = UsesResidenceTest(ret);
  // The two questions get opposite answers, so exactly one test shows "yes", and the period below
  // goes beside that one.
  page.MarkYesOrNo(is_resident, {3, 4});
  page.MarkYesOrNo(!is_resident, {7, 8});
  PutPeriod(page, ret, is_resident ? 5 : 9, is_resident ? kResidencePeriod : kPresencePeriod);
  // One tax home filled in, the first or the second, is enough for a "yes".
  const bool has_foreign_tax_home =
      !IsBlank(ret.G(kFirstTaxHome)) || !IsBlank(ret.G(kSecondTaxHome));
  page.MarkYesOrNo(has_foreign_tax_home, {11, 12});

  const char employer = First(ret.A(kEmployerKind));
  // Codes 2 and 4 share a box here, whereas Form 2555 treats them as separate choices. As there, a
  // blank counts as 1.
  page.MarkIf(IsOneOf(employer, "24"), 26);
  page.MarkIf(IsOneOf(employer, "1 "), 27);
  page.PutIf(employer == '5', 28, ret.E(kOtherEmployerKind));
  page.MarkIf(employer == '5', 29);
  FillEarlierYears(
      page, ret, {.last_year_filed = 30, .never_filed = 31, .revoked = {32, 33}, .revocation = 34});
  WritePage1Lists(page);
}

// The days present in the United States: under the presence test, the trips that led there.
void FillForm2555EZPage2(Page& page, const Block& ret) {
  constexpr int kVisits = 9, kTrips = 4;
  int field = 3;
  // A row takes four fields: arrival, departure, business days and income. The field number
  // advances only when a row is written, so callers can pass over a stay without leaving a gap.
  const auto put_stay = [&](int cell, std::string_view business_days) {
    PutStayDates(page, ret, field, cell);
    page.Put(field + 2, business_days);
    page.Put(field + 3, ret.C(cell + 2));
    field += 4;
  };
  if (UsesResidenceTest(ret)) {
    for (int i = 0; i < kVisits; ++i) {
      put_stay(kFirstUsVisit + kCellsPerStay * i, ret.B(kFirstVisitBusinessDays + i));
    }
    return;
  }
  for (int i = 0; i < kTrips; ++i) {
    // Only trips to the United States are listed, packed from the top. If the first and third
    // qualify, the third reads cells 483 to 485 and element 103 of B, and lands in fields 7 to 10.
    if (!IsUnitedStates(ret.F(kFirstTripCountry + i))) continue;
    put_stay(kFirstTrip + kCellsPerStay * i, ret.B(kFirstTripBusinessDays + 2 * i));
  }
}

}  // namespace tax95
