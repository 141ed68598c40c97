// FALDRIN4: Form 2848, power of attorney.
#include "loaders/faldrin4/pages.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// In A.
constexpr int kOwner = 64;
constexpr int kHasRepresentatives = 65;
constexpr int kIsForSpecificUse = 66;
// Who gets the notices, in three boxes, and whether an earlier power is retained.
constexpr int kNoticesAndRetention[] = {67, 68, 297, 69};

// One representative's places in the answers and on the two pages. From phone_field on, the phone
// is at +0, the fax at +2, and the marks for a new address and a new telephone at +4 and +5.
struct Representative {
  int phone;              // in D; the fax number follows
  int has_changed;        // in A; two answers, for a new address and a new telephone number
  int designation;        // in A
  int phone_field;        // on page 1
  int designation_field;  // on page 2
};
constexpr Representative kRepresentatives[] = {
    {376, 70, 72, 12, 11}, {380, 73, 75, 20, 13}, {384, 76, 78, 28, 15}};

// A joint power names the taxpayer first.
bool TaxpayerSignsFirst(char owner) { return IsOneOf(owner, "T J"); }

// Both pages use this, so the names stand in the same order on each. The second field is filled
// only for a joint power.
void PutNames(Page& page, const Block& ret, int first_field, int second_field) {
  const char owner = First(ret.A(kOwner));
  page.PutIf(TaxpayerSignsFirst(owner), first_field, ret.HeaderText(header::kTaxpayerName));
  page.PutIf(owner == 'S', first_field, ret.HeaderText(header::kSpouseName));
  page.PutIf(owner == 'J', second_field, ret.HeaderText(header::kSpouseName));
}

void PutDaytimePhone(Page& page, const Block& ret, int field) {
  constexpr int kTypedOnForm = 371;  // in D
  // A number typed for this form comes first for every owner. Without one, a spouse's own power
  // takes the spouse's number and never falls back to the other phones.
  if (IsBlank(ret.D(kTypedOnForm)) && First(ret.A(kOwner)) == 'S') {
    return page.Put(field, InDash(ret.D(contact::kSpousePhone), 'P'));
  }
  // The first number that is not blank wins; if all three are blank the field is left untouched.
  for (const int cell : {kTypedOnForm, contact::kPhone, contact::kOtherPhone}) {
    if (!IsBlank(ret.D(cell))) return page.Put(field, InDash(ret.D(cell), 'P'));
  }
}

void FillRepresentative(Page& page, const Block& ret, const Representative& person) {
  // For the first representative, 0 puts the phone in field 12 and marks field 16, and 1 puts the
  // fax in field 14 and marks field 17.
  for (const int i : {0, 1}) {
    const std::string& number = ret.D(person.phone + i);
    page.PutIf(Present(number), person.phone_field + 2 * i, InDash(number, 'P'));
    page.MarkIf(IsYes(ret.A(person.has_changed + i)), person.phone_field + 4 + i);
  }
}

}  // namespace

void FillForm2848Page1(Page& page, const Block& ret) {
  const char owner = First(ret.A(kOwner));
  page.PutIf(TaxpayerSignsFirst(owner), 1, ret.HeaderText(header::kTaxpayerSsn));
  page.PutIf(owner == 'S', 1, ret.HeaderText(header::kSpouseSsn));
  PutNames(page, ret, 2, 3);
  page.PutIf(owner == 'J', 4, ret.HeaderText(header::kSpouseSsn));
  PutDaytimePhone(page, ret, 8);
  // The answer must be yes before stored representatives are printed. Otherwise their fields are
  // emptied, whatever is still in the cells; page 2 follows the same rule.
  if (IsY(ret.A(kHasRepresentatives))) {
    for (const Representative& person : kRepresentatives) FillRepresentative(page, ret, person);
  } else {
    page.EmptyRange(10, 33);
  }
  page.MarkIf(IsYes(ret.A(kIsForSpecificUse)), 43);
}

void FillForm2848Page2(Page& page, const Block& ret) {
  // The field number advances for each answer, marked or not, so the order of kNoticesAndRetention
  // fixes the boxes: 67, 68, 297 and 69 go to fields 3, 4, 5 and 6.
  for (int field = 3; const int answer : kNoticesAndRetention) {
    page.MarkIf(IsYes(ret.A(answer)), field++);
  }
  PutNames(page, ret, 8, 10);
  if (!IsY(ret.A(kHasRepresentatives))) return page.EmptyRange(11, 16);
  for (const Representative& person : kRepresentatives) {
    const char letter = First(ret.A(person.designation));
    // Only the letters A to H are designations; another entry leaves the field alone. The form
    // shows them in lower case, so "C" is printed as "c".
    if (!IsOneOf(letter, "ABCDEFGH")) continue;
    page.Put(person.designation_field, std::string(1, static_cast<char>(letter - 'A' + 'a')));
  }
}

}  // namespace tax95
