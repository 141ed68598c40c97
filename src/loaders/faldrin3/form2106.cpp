// Forms 2106 and 2106-EZ: employee business expenses, with their home-office pages.
#include "loaders/faldrin3/pages.h"
#include "loaders/frame/proprietor.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// These numbers are the first form's. In A:
constexpr int kHasOtherVehicle = 201, kPersonalUseAllowed = 202;
constexpr int kHasEvidence = 203, kEvidenceIsWritten = 204;

// Gives the first form's numbers for one vehicle; they reach the return through Instance, which
// adds the offset of the form in hand, while the field numbers are the same on both forms.
struct Vehicle {
  int method;                          // in A: "S" for the standard mileage rate
  int mileage, standard_rate, actual;  // of Amounts
  int mileage_field;
  int first_actual_field, last_actual_field;  // Sections C and D: every other field
};
// The two vehicles' actual-cost fields interleave: odd fields 27 to 63 are the first's, even
// fields 28 to 64 the second's, hence the step of 2 in FillVehicles.
constexpr Vehicle kVehicles[] = {{207, 491, 493, 498, 9, 27, 63}, {210, 508, 510, 515, 10, 28, 64}};

// One of the two forms that a return can hold.
struct Instance {
  // Added to a first-form number to reach the same cell for this form: on the second, answer 201
  // becomes 222 and amount 491 becomes 525.
  int answer_offset, amount_offset;
  std::string_view page1_screen, page2_screen;

  const std::string& Answer(const Block& ret, int cell) const {
    return ret.A(cell + answer_offset);
  }
  Amount Figure(const Block& ret, int number) const { return ret.Amounts(number + amount_offset); }
  const std::string& Owner(const Block& ret) const {
    return Answer(ret, answer::kFirstForm2106Owner);
  }
};
constexpr Instance kInstances[] = {{0, 0, "21061", "21062"}, {21, 34, "21063", "21064"}};

// Decides whether page 2 is filled or skipped. Mileage alone does not count; a vehicle needs an
// amount at the standard rate or at actual cost.
bool HasVehicleExpenses(const Block& ret, const Instance& form) {
  for (const Vehicle& vehicle : kVehicles) {
    if (form.Figure(ret, vehicle.standard_rate) != 0) return true;
    if (form.Figure(ret, vehicle.actual) != 0) return true;
  }
  return false;
}

void MarkVehicleQuestions(Page& page, const Block& ret, const Instance& form) {
  page.CheckBoxN(form.Answer(ret, kHasOtherVehicle), {17, 18});
  const std::string& personal_use = form.Answer(ret, kPersonalUseAllowed);
  page.CheckBoxIfAnswered(personal_use, {19, 20});
  page.MarkIf(IsOneOf(First(personal_use), "D "), 21);  // does not apply
  page.CheckBoxN(form.Answer(ret, kHasEvidence), {22, 23});
  // A no on evidence leaves boxes 24 and 25 alone; a blank answer still lets the second question
  // through.
  if (!IsN(form.Answer(ret, kHasEvidence))) {
    page.CheckBoxN(form.Answer(ret, kEvidenceIsWritten), {24, 25});
  }
}

void FillVehicles(Page& page, const Block& ret, const Instance& form) {
  Amount at_standard_rate;
  for (const Vehicle& vehicle : kVehicles) {
    const Amount mileage = form.Figure(ret, vehicle.mileage);
    if (mileage != 0) page.Put(vehicle.mileage_field, mileage);
    const Amount standard = form.Figure(ret, vehicle.standard_rate);
    at_standard_rate += standard;
    // A nonzero amount at the standard rate counts as choosing it even when the typed method is
    // not S, so the actual-cost fields are cleared.
    if (First(form.Answer(ret, vehicle.method)) == 'S' || RoundsToNonZero(standard)) {
      page.EmptyRange(vehicle.first_actual_field, vehicle.last_actual_field, 2);
    }
  }
  page.Put(26, at_standard_rate);
}

void PutEmployeeName(Page& page, const Block& ret, bool is_spouse) {
  PutOwnerName(page, ret, is_spouse ? "S" : "T");
}

// On the home-office pages a joint owner code counts as the spouse.
bool IsTaxpayers(const Block& ret, const Instance& form) {
  return IsTaxpayersCode(form.Owner(ret));
}

}  // namespace

void FillForm2106EZ(Page& page, const Block& ret) {
  const Instance* form = InstanceOf(page, kInstances);
  if (form == nullptr) return;
  PutEmployeeName(page, ret, IsSpousesCode(form->Owner(ret)));
  // Questions 201 to 204 fall on box pairs 15-16, 17-18, 19-20 and 21-22; the four constants have
  // to stay consecutive for this.
  for (int box = 15, question = kHasOtherVehicle; question <= kEvidenceIsWritten; box += 2) {
    page.CheckBoxIfAnswered(form->Answer(ret, question++), {box, box + 1});
  }
  page.SuppList(form->page1_screen);
  page.SuppList(form->page2_screen);
}

// The form printer heads the first form with the taxpayer's name and the second with the spouse's.
void FillForm2106Page1(Page& page, const Block& ret) {
  const Instance* form = InstanceOf(page, kInstances);
  if (form == nullptr) return;
  const bool is_spouses = IsSpousesCode(form->Owner(ret));
  // A name is put just where the printer's own heading would be wrong: a spouse's form that comes
  // first (true == true) or a taxpayer's that comes second (false == false).
  if (is_spouses == (page.instance() == 1)) PutEmployeeName(page, ret, is_spouses);
  page.SuppList(form->page1_screen);
}

void FillForm2106Page2(Page& page, const Block& ret) {
  const Instance* form = InstanceOf(page, kInstances);
  if (form == nullptr) return;
  if (HasVehicleExpenses(ret, *form)) {
    if (IsSpousesCode(form->Owner(ret))) PutSpouseName(page, ret);
    MarkVehicleQuestions(page, ret, *form);
    FillVehicles(page, ret, *form);
  } else {
    page.Skip();
  }
  page.SuppList(form->page2_screen);
}

void FillFirstHomeOffice(Page& page, const Block& ret) {
  if (page.instance() != 1) return;
  if (!IsTaxpayers(ret, kInstances[0])) PutSpouseName(page, ret);
  page.SuppList("21061A");
}

// The owner comes from the second form although the page's own instance is 1, since this page has
// its own code, BUH21, in kPages.
void FillSecondHomeOffice(Page& page, const Block& ret) {
  if (page.instance() == 1) PutEmployeeName(page, ret, !IsTaxpayers(ret, kInstances[1]));
}

}  // namespace tax95
