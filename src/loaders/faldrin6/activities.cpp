// The forms of investments and activities: farm rentals, tax shelters, and the limits on their
// losses and interest.
#include "loaders/faldrin6/pages.h"
#include "loaders/frame/entry_rows.h"
#include "loaders/statements/additional_form_lists.h"
#include "loaders/statements/form_scan.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/activity_cells.h"
#include "shared/answers.h"
#include "shared/field_cells.h"
#include "shared/formatting.h"
#include "shared/passive_lines.h"

namespace tax95 {
namespace {

// The forms whose itemized lists are kept copy by copy.
constexpr int kFarmRentalLists = form::k4835;
constexpr int kAtRiskLists = form::k6198;

// The rows of line 30 are not evenly numbered.
int NextExpenseRow(int field) {
  // Counting from 41, the rows start at 41, 43, 46, 49, 51, 53 and 56. The last is the row where
  // FillForm4835 puts the 263A amount.
  return field + (field == 43 || field == 46 || field == 53 ? 3 : 2);
}

// Line 30.
void ListFarmRentalExpenses(Page& page, const Block& ret) {
  // With a statement, the page shows just the reference and the total, and the return skips the
  // separate row for amortization.
  if (TestSup9(page.ctx(), statement::kFarmRentalOtherExpenses)) {
    page.ReferToStatement(41);
    page.Put(42, ret.Amounts(farm_rental_amount::kOtherExpenses));
    return;
  }
  int field = 41;
  for (const Entry& expense : FarmRentalOtherExpenses(ret, NotBlank)) {
    PutEntryPair(page, field, expense);
    field = NextExpenseRow(field);
  }
  // The loop leaves `field` at the next free row, so after two expenses amortization goes to 46,
  // and with none it goes to 41.
  const Amount amortization = FarmRentalAmortization(ret);
  if (amortization != 0) PutEntryPair(page, field, {"Amort. from 4562", amortization});
}

// Lines 32 and 33: a loss is shown in full, and again as far as Form 8582 allows it.
void FillFarmRentalResult(Page& page, const Block& ret) {
  using namespace farm_rental_field;
  // Each copy of the form has its own amount, found by adding the copy number to the base index.
  const Amount computed = ret.Amounts(passive::kForm4835Amounts.current + page.copy());
  const Amount allowed = ret.Amounts(passive::kForm4835Amounts.allowed + page.copy());
  if (IsY(ret.A(kDisposed)) && IsY(ret.A(kDisposedFully))) {
    page.Put(62, "Entire Disposition of Passive Activity");
  } else {
    // The note needs an explicit no to participation and a limit that changed the result. The
    // disposition text above takes precedence over it.
    page.PutIf(IsN(ret.A(kParticipates)) && computed != allowed, 63, "PAL");
  }
  // With -5000 computed and -2000 allowed, field 59 shows -5000, a box is marked and field 64
  // shows -2000. With 0 allowed, field 64 is not written. A result that is not a loss shows the
  // allowed amount here.
  page.Put(59, computed < 0 ? computed : allowed);
  page.MarkIf(computed < 0, Present(ret.C(kAtRisk)) ? 61 : 60);
  if (allowed < 0) page.Put(64, allowed);
}

// Where an input form's record describes a tax shelter.
struct ShelterCells {
  // The cell carries its array letter as well as its number, because the name is in G for a
  // proprietorship and in H for the others.
  FieldCell name;
  int is_shelter;                 // in A
  int registration, identifying;  // in D
};
constexpr ShelterCells kSCorporation{cell::H(105), 578, 238, 259};
constexpr ShelterCells kPartnership{cell::H(104), 565, 238, 258};
constexpr ShelterCells kEstateOrTrust{cell::H(93), 544, 238, 257};
constexpr ShelterCells kProprietorship{cell::G(business_field::kName), 970, 75, 261};
constexpr int kK1KindField = 4;
constexpr int kSheltersOnPage = 10;
constexpr int kFieldsInShelterRow = 3;

// Schedule C is known by its input form alone. For a K-1 the current record decides, so `records`
// must stand on the one being tested; a kind other than S or P, blank included, counts as an
// estate or trust.
const ShelterCells& ShelterCellsOf(int input_form, const FormRecords& records) {
  if (input_form == form::kScheduleC) return kProprietorship;
  const char kind = First(records.Field(kK1KindField));
  if (kind == 'S') return kSCorporation;
  return kind == 'P' ? kPartnership : kEstateOrTrust;
}

// Fills three fields from `first` on, reading the record that the caller's loop has just loaded
// into the arrays.
void PutShelter(Page& page, const Block& ret, const ShelterCells& shelter, int first) {
  const std::string& registration = ret.D(shelter.registration);
  page.Put(first, ret.ByLetter(shelter.name.letter)(shelter.name.number));
  // "None" in any case, with or without trailing blanks, becomes the words; other text is printed
  // after one blank.
  page.Put(first + 1,
           Upper(TrimRight(registration)) == "NONE" ? "No Notification" : " " + registration);
  page.Put(first + 2, InDash(ret.D(shelter.identifying), 'E'));
}

}  // namespace

void FillForm4835(Page& page, const Block& ret) {
  using namespace farm_rental_field;
  page.CheckBoxY(ret.A(kParticipates), {4, 5});
  if (NotBlank(ret.D(179))) page.Empty(1);
  page.MarkIf(IsY(ret.A(kDefersCropInsurance)), 16);
  page.SuppList("48351", 0, 0, kFarmRentalLists);
  page.SuppList("48352", 1, 4, kFarmRentalLists);
  page.SuppList("48352", 7, 27, kFarmRentalLists);
  ListFarmRentalExpenses(page, ret);
  page.SuppList("48352", 29, 42, kFarmRentalLists);
  if (NotBlank(ret.C(kCapitalized))) {
    // The typed amount is shown with its sign turned: 500 gives -500.
    PutEntryPair(page, 56, {Spaces(14) + "263A", -AmountOf(ret.C(kCapitalized))});
  }
  FillFarmRentalResult(page, ret);
  page.SuppList("4835GEN", 0, 0, kFarmRentalLists);
}

void FillForm6198(Page& page, const Block& ret) {
  // Lines 15, 16 and 18 count from the effective date (box a) or from last year's form (box b).
  const bool from_last_year = IsYes(ret.A(419));
  // In each of these three pairs the box for last year's form is two fields after the one for the
  // effective date. This line needs an amount above zero, the next two just an entry.
  page.MarkIf(ret.Amounts(1298) > 0, from_last_year ? 24 : 22);
  page.MarkIf(NotBlank(ret.C(1124)), from_last_year ? 27 : 25);
  page.MarkIf(NotBlank(ret.C(1125)), from_last_year ? 31 : 29);
  // The text needs both an entry in C and a yes in A.
  page.PutIf(Present(ret.C(1126)) && IsYes(ret.A(418)), 7, ret.E(19));
  page.SuppList("6198", 1, 4, kAtRiskLists);
  page.SuppList("6198A", 0, 0, kAtRiskLists);
  page.SuppList("6198", 6, 17, kAtRiskLists);
}

void FillForm4952(Page& page, const Block& ret) {
  // The test is on the value, so a typed zero does not bring up the reference.
  page.PutIf(RealOf(ret.C(1035)) != 0, 6, "F6198");
  page.SuppList("4952");
}

// Lists the shelters ten to a copy, K-1s before Schedule C. Every copy scans the records from the
// start and passes over the shelters that earlier copies show.
void FillForm8271(Page& page, const Block& ret) {
  page.Put(3, "12/31/" + ret.TaxYear);
  // The second copy starts with 10 to pass over, the first with 0.
  int on_earlier_copies = kSheltersOnPage * (page.copy() - 1);
  int rows = 0;
  for (const int input_form : {form::kK1, form::kScheduleC}) {
    FormRecords records(page.ctx(), input_form, kFormScan);
    for ([[maybe_unused]] const int record : records) {
      const ShelterCells& shelter = ShelterCellsOf(input_form, records);
      // The order of the tests matters: the count goes down only for records that are shelters, so
      // others use up no place on a copy.
      if (!IsY(ret.A(shelter.is_shelter)) || on_earlier_copies-- > 0) continue;
      // Row 0 takes fields 4 to 6, and row 9, the last, takes 31 to 33.
      PutShelter(page, ret, shelter, 4 + kFieldsInShelterRow * rows);
      if (++rows == kSheltersOnPage) return;
    }
  }
}

void FillForm8582(Page& page, const Block&) { page.SuppList("8582"); }

}  // namespace tax95
