// Schedule EIC: the two qualifying children.
#include "loaders/faldrin3/pages.h"
#include "loaders/statements/dependents.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// The columns interleave: the first child has the odd fields 3 to 15, the second the even fields 4
// to 16, so each step down a column adds 2.
constexpr int kColumns = 2;
constexpr int kFirstNameField = 3;
constexpr int kOldestChild = 18;
constexpr int kTooOldForStudent = 24;

struct QualifyingChild {
  Dependent person;
  bool student, disabled;
};

// One of the two children on the credit's own screen.
QualifyingChild ChildIn(const Block& ret, int slot) {
  // The cells stand at different strides: slot 1 has its ssn in D(236) and relationship in D(237),
  // and its student and disabled answers in A(516) and A(520).
  Dependent person{};
  person.first_name = ret.E(41 + slot);
  person.initial = ret.A(115 + slot);
  person.last_name = ret.E(38 + slot);
  person.birth_date = ret.C(1338 + slot);
  person.ssn = ret.D(234 + 2 * slot);
  person.relationship = ret.D(235 + 2 * slot);
  person.months = ret.B(23 + 2 * slot);
  return {person, IsY(ret.A(504 + 12 * slot)), IsY(ret.A(508 + 12 * slot))};
}

// The credit's own children come before the dependents.
std::vector<QualifyingChild> QualifyingChildren(const Block& ret) {
  std::vector<QualifyingChild> children;
  for (int slot = 0; slot < kColumns; ++slot) {
    const QualifyingChild child = ChildIn(ret, slot);
    if (!IsBlank(child.person.first_name)) children.push_back(child);
  }
  for (const Dependent& dependent : DependentsOf(ret)) {
    const char code = dependent.credit_code;
    // A blank or N code keeps a dependent out, and once both columns are taken the remaining
    // dependents are passed over.
    if (IsOneOf(code, " N") || children.size() == kColumns) continue;
    // Code B sets both marks, S and D one each.
    children.push_back({dependent, IsOneOf(code, "SB"), IsOneOf(code, "DB")});
  }
  return children;
}

void FillColumn(Page& page, const Block& ret, int first, const QualifyingChild& child) {
  const std::string birth_year = Mid(child.person.birth_date, 5, 2);
  page.Put(first, FullName(child.person, ret.D(kTaxpayer.last_name)));
  page.Put(first + 2, birth_year);
  // Both years have two digits: 95 less 76 is 19, past 18, so the student and disabled boxes come
  // into play. From 24 on student no longer counts, and at 18 or less neither box is marked.
  if (const double age = RealOf(ret.TaxYear) - RealOf(birth_year); age > kOldestChild) {
    page.MarkIf(child.student && age < kTooOldForStudent, first + 4);
    page.MarkIf(child.disabled, first + 6);
  }
  page.Put(first + 8, NumberOrBirthMonth(ret, child.person, child.person.ssn));
  page.Put(first + 10, child.person.relationship);
  page.Put(first + 12, MonthsOrForeign(child.person));
}

}  // namespace

void FillScheduleEic(Page& page, const Block& ret) {
  for (int first = kFirstNameField; const QualifyingChild& child : QualifyingChildren(ret)) {
    FillColumn(page, ret, first++, child);
  }
}

}  // namespace tax95
