/*
 * Gathers the dependents of a return from its parallel cells and turns them into the texts of a
 * form row or a statement line. DependentIn reads one slot into a Dependent, DependentsOf collects
 * the named ones, and the text functions work on that copy. The two need tests at the end count
 * first, then write through the same title and row helpers. Nothing is kept between calls: each
 * one reads the block anew.
 */
#include "loaders/statements/dependents.h"

#include <algorithm>

#include "loaders/statements/statement.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// A stored number shorter than this counts as not yet given.
constexpr int kSsnDigits = 9;
constexpr int kLivesInMexico = 13;
constexpr int kLivesInCanada = 14;
// The sixth added dependent is the first to call for the statement.
constexpr int kAddedDependentsRoom = 5;

void WriteTitle(Statement& out, int count, const std::string& form, const std::string& line) {
  out.KeepTogether(count + kTitleOnlyAllowance);
  out.Title(
      {form, line, "", "Name                                    SSN      Relationhip  Months"});
}

void WriteDependent(Statement& out, const Dependent& dependent, std::string_view family_name,
                    std::string_view months) {
  // The dashed number is only the text to hand back; NumberOrBirthMonth judges by the stored one.
  const std::string number =
      NumberOrBirthMonth(out.ctx().block, dependent, InDash(dependent.ssn, 'S'));
  out.Line(PadRight(FullName(dependent, family_name), 36) + PadRight(number, 13) +
           PadRight(dependent.relationship, 14) + PadLeft(months, 4));
}

}  // namespace

Dependent DependentIn(const Block& ret, int slot) {
  // The slot is an offset into each group of cells and is not checked here, so callers must stay
  // below dependents::kSlots. Number and relationship alternate in D: slot 0 has 12 and 13, slot 3
  // has 18 and 19.
  return {.first_name = ret.E(dependents::kFirstNames + slot),
          .initial = ret.A(951 + slot),
          .last_name = ret.E(155 + slot),
          .birth_date = ret.C(dependents::kBirthDates + slot),
          .ssn = ret.D(12 + 2 * slot),
          .relationship = ret.D(13 + 2 * slot),
          .months = ret.B(dependents::kMonths + slot),
          .added = IsN(ret.A(33 + slot)),
          .credit_code = First(ret.A(dependents::kCreditCodes + slot))};
}

std::vector<Dependent> DependentsOf(const Block& ret) {
  // Empty slots close up, so a position in the result is not a slot number: with slots 0 and 2
  // filled, slot 2 becomes element 1.
  std::vector<Dependent> dependents;
  for (int slot = 0; slot < dependents::kSlots; ++slot) {
    const Dependent dependent = DependentIn(ret, slot);
    if (!IsBlank(dependent.first_name)) dependents.push_back(dependent);
  }
  return dependents;
}

std::string FullName(const Dependent& dependent, std::string_view family_name) {
  const std::string initial = Present(dependent.initial) ? dependent.initial + ". " : "";
  const std::string last_name = TrimText(dependent.last_name);
  return TrimText(dependent.first_name) + " " + initial +
         (last_name.empty() ? TrimText(family_name) : last_name);
}

std::string NumberOrBirthMonth(const Block& ret, const Dependent& dependent,
                               std::string_view number) {
  // The date is month, day and year in two digits each: "112095" gives "11/95". October 31 itself
  // is not late, and a complete number wins over a late birth.
  const std::string born = PaddedDate(TrimText(Left(dependent.birth_date, 6)));
  const bool born_late = DateToDay(born) > DateToDay("1031" + ret.TaxYear);
  if (!born_late || Length(TrimRight(dependent.ssn)) >= kSsnDigits) return std::string(number);
  return Spaces(3) + Mid(born, 1, 2) + "/" + Mid(born, 5, 2);
}

std::string MonthsOrCountry(const Dependent& dependent) {
  // The months are stored as text and compared as a number; the two codes lie above 12, so they
  // cannot be a count of months.
  const double code = RealOf(dependent.months);
  if (code == kLivesInMexico) return "MX";
  return code == kLivesInCanada ? "CN" : dependent.months;
}

std::string MonthsOrForeign(const Dependent& dependent) {
  return RealOf(dependent.months) == kLivesInMexico ? "F" : dependent.months;
}

bool TestDependents(Context& ctx, int number, const std::string& form, int room) {
  const Block& ret = ctx.block;
  // A first name typed after a blank counts too: Form 1040 lists it, and so does the statement.
  const std::vector<Dependent> dependents = DependentsOf(ret);
  const int count = std::ssize(dependents);
  // Once they exceed the room, all dependents are listed, not just the ones that do not fit.
  return WriteStatementIf(count > room, ctx, number, [&](Statement& out) {
    WriteTitle(out, count, form,
               IsNonresident(ret) ? "Line 7c - Dependents" : "Line 6c - Dependents");
    for (const Dependent& dependent : dependents) {
      WriteDependent(out, dependent, ret.D(kTaxpayer.last_name), MonthsOrCountry(dependent));
    }
  });
}

// A slot that is marked as added takes room even without a name.
bool TestAddedDependents(Context& ctx, int number) {
  const Block& ret = ctx.block;
  int count = 0;
  if (IsY(ret.A(kAddsDependents))) {
    // The flag adds 1 for each marked slot.
    for (int slot = 0; slot < dependents::kSlots; ++slot) count += DependentIn(ret, slot).added;
  }
  return WriteStatementIf(count > kAddedDependentsRoom, ctx, number, [&](Statement& out) {
    WriteTitle(out, count, "Form 1040X", "Line 30 - Dependents Not Claimed on Original Return");
    for (const Dependent& dependent : DependentsOf(ret)) {
      // No family name is passed, so a last name that was not typed stays blank here.
      if (dependent.added) WriteDependent(out, dependent, "", MonthsOrForeign(dependent));
    }
  });
}

}  // namespace tax95
