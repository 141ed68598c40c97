// FALDRIN5: Form 4562, Depreciation and Amortization. An activity's record holds the lines already
// figured; they reach the page through DeprPrintRows.
#include <optional>

#include "calc/home_office_cells.h"
#include "calc/section179.h"
#include "depreciation/pages.h"
#include "depreciation/schedules.h"
#include "depreciation/vehicles.h"
#include "platform/number_text.h"
#include "shared/activity_cells.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/depreciation_data.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

constexpr int kNameField = 11;          // of an input form's record
constexpr int kForm4562Selection = 38;  // of AuxTableA
constexpr int kTitleField = 2;

// Rows of DeprPrintRows.
constexpr int kCarryoverRow = 9, kIncomeLimitRow = 10, kDisallowedRow = 11;
constexpr int kEvidenceRow = 68, kWrittenEvidenceRow = 69;
// Each vehicle has four rows of miles and then three of answers. Six such blocks from row 134 end
// at row 175, just before the employer questions.
constexpr int kFirstVehicleRow = 134, kRowsForVehicle = 7;
constexpr int kFirstEmployerQuestionRow = 176, kEmployerQuestions = 5;
constexpr int kAttachmentsRow = 183;
constexpr int kGeneralAssetElectionRow = 192;

// Sorts a record's entries by the print_row that the dictionary gives each field, so that later
// code can copy runs of rows without knowing the record's own order. The array is sized by the
// number of fields, and the row numbers have to fit in it.
void FillPrintRows(Block& block, const DeprDictionary& dictionary, std::string_view record) {
  const int last = dictionary.fields.upper();
  const Array<std::string> texts = dictionary.Split(record, last);
  block.DeprPrintRows.Dimension(0, last);
  for (int field = 0; field <= last; ++field) {
    block.DeprPrintRows.Set(dictionary.fields(field).print_row, texts(field));
  }
}

struct ActivityCopy {
  ActivityKey key;
  // Counts the records in the data file, also those without depreciation, so two records of which
  // one depreciates still make this false.
  bool is_only_record;
};

// Copy k of the form is the k-th activity that has depreciation. Its entries are left in
// DeprPrintRows, and the record of its own input form in the field arrays.
std::optional<ActivityCopy> FindActivityCopy(Context& ctx) {
  if (!ctx.disk.FileExists(ctx.block.DeprDataFile)) return std::nullopt;
  const DeprDictionary dictionary = LoadDeprDictionary(ctx);
  const std::vector<std::string> records = ReadDeprRecords(ctx);
  for (int copy = 0; const std::string& record : records) {
    const ActivityKey key = ActivityKey::Of(record);
    // The copy number rises only for activities with depreciation, so the order of the two tests
    // matters. With CopyOffset 2 and depreciation in the first and third records, the third is the
    // one returned.
    if (!HasDepreciation(ctx, key) || ++copy != ctx.block.CopyOffset) continue;
    FillPrintRows(ctx.block, dictionary, record);
    return ActivityCopy{key, records.size() == 1};
  }
  return std::nullopt;
}

// Of the activity whose input form was read last.
std::string ActivityName(const Block& ret, ActivityKey key) {
  // Farm rental names come from G by instance. A kind without an input form has no name to add,
  // and FieldBuf could only offer what some other record left there.
  if (key.kind == activity::kFarmRental) return ret.G(farm_rental_field::kNames + key.instance);
  return KindOf(key.kind).form == 0 ? "" : ret.FieldBuf(kNameField);
}

// Both bounds are included: rows 3 to 8 from field 7 fill fields 7 to 12.
void CopyRows(Page& page, int first_field, Bounds rows) {
  for (int row = rows.lower, field = first_field; row <= rows.upper; ++row) {
    page.Put(field++, TrimRight(page.ctx().block.DeprPrintRows(row)));
  }
}

void CopyRow(Page& page, int field, int row) { CopyRows(page, field, {row, row}); }

double SumOfFields(const Page& page, std::initializer_list<int> fields) {
  double sum = 0;
  for (const int field : fields) sum += RealOf(page.Text(field));
  return sum;
}

double SumOfRows(const Block& ret, std::initializer_list<int> rows) {
  double sum = 0;
  for (const int row : rows) sum += RealOf(ret.DeprPrintRows(row));
  return sum;
}

// The two totals that Part V carries to page 1.
std::string ListedSection179(const Block& ret) { return RealText(SumOfRows(ret, {78, 87, 96})); }
Amount ListedDepreciation(const Block& ret) {
  return Amount::FromReal(SumOfRows(ret, {77, 86, 95, 104, 112, 120}));
}

bool HasVehicleStatement(const Block& ret) {
  return Contains(ret.DeprPrintRows(kAttachmentsRow), "AUTO");
}

// Part I.
void FillSection179(Page& page, const Block& ret, bool is_only_record) {
  enum Field {
    kCost = 4,
    kReduction,
    kDollarLimit,
    kProperties,  // two rows of description, cost and elected cost
    kListed = 13,
    kElected,
    kTentative,
    kCarryover,
    kIncomeLimit,
    kDeduction,
    kCarryforward,
  };
  const FieldArray& rows = ret.DeprPrintRows;
  const auto of_return = [&](int line) { return AmountText(ret.Amounts(line)); };
  // The amounts below are read back from the page, so each Put has to come after those that it
  // depends on.
  page.Put(kCost, of_return(section179::kCost));
  page.Put(kReduction, NonNeg(page.Value(kCost), section179::kCostThreshold));
  page.Put(kDollarLimit, NonNeg(section179::kMaximum, page.Value(kReduction)));
  CopyRows(page, kProperties, {3, 8});
  page.Put(kListed, ListedSection179(ret));
  // Fields 9 and 12 are the elected costs of the two property rows; the listed property in field
  // 13 joins them.
  page.Put(kElected, RealText(SumOfFields(page, {kProperties + 2, kProperties + 5, kListed})));
  page.Put(kTentative, MinNonNeg(page.Value(kDollarLimit), page.Value(kElected)));
  CopyRow(page, kCarryover, kCarryoverRow);
  page.Put(kIncomeLimit, Present(rows(kIncomeLimitRow)) ? rows(kIncomeLimitRow)
                                                        : of_return(section179::kIncomeLimit));
  // The return's carryforward belongs to an activity only when there is no other.
  page.Put(kCarryforward, is_only_record ? of_return(section179::kCarryforward) : "");
  // An activity's own disallowed amount replaces what the line above has put there, also when
  // there are several records.
  if (Present(rows(kDisallowedRow))) CopyRow(page, kCarryforward, kDisallowedRow);
  // The deduction has a lower field number than the carryforward but is put after it, because the
  // amount carried forward enters into its calculation.
  page.Put(kDeduction,
           NonNeg(page.Value(kTentative) + page.Value(kCarryover), page.Value(kCarryforward)));
}

// Parts II and III.
void FillDepreciation(Page& page, const Block& ret) {
  page.MarkIf(IsY(ret.DeprPrintRows(kGeneralAssetElectionRow)), 20);
  CopyRows(page, 21, {12, 49});
  // Row 193 belongs between rows 52 and 53 on the page, so these five cannot be copied as one run.
  // They fill fields 59 to 63.
  for (int field = 59; const int row : {50, 51, 52, 193, 53}) {
    page.Put(field++, ret.DeprPrintRows(row));
  }
  CopyRows(page, 64, {54, 66});
}

// A day-care home that is also lived in counts only for the hours of its business use.
Amount BusinessShareOfHome(const Block& ret) {
  using namespace form8829;
  Amount share = Amount::FromReal(Divide(RealOf(ret.C(kBusinessArea)), RealOf(ret.C(kTotalArea))));
  // With an area of 200 out of 1,000 the share is 0.2; 2,000 hours of day care out of 4,000
  // available halve it to 0.1. When no available hours are entered, the hours of a whole year
  // stand in for them.
  if (IsY(ret.A(kDayCare)) && !IsY(ret.A(kExclusiveUse))) {
    const double available = RealOf(ret.B(kHoursAvailable));
    share *= Amount::FromReal(
        Divide(RealOf(ret.B(kDayCareHours)), available == 0 ? kHoursInYear : available));
  }
  return MinAmt(share, 100);
}

// An empty result keeps the percentage line off the form. The test for a total area of 0 also
// keeps the home's share from being figured with nothing to divide by.
std::optional<double> BusinessUsePercent(const Block& ret, const ActivityKind& kind) {
  if (kind.business_use_field != 0) return RealOf(ret.C(kind.business_use_field));
  if (kind.letter != activity::kScheduleCHome || RealOf(ret.C(form8829::kTotalArea)) == 0)
    return std::nullopt;
  return (BusinessShareOfHome(ret) * 100).ToReal();
}

// Part IV.
void FillSummary(Page& page, const Block& ret) {
  // Field 78 is one of the amounts added below and so comes first. The others must already have
  // been filled by FillSection179 and FillDepreciation.
  page.Put(78, ListedDepreciation(ret));
  Amount total;
  for (const int field : {18, 25, 30, 35, 40, 45, 50, 53, 56, 59, 63, 67, 70, 73, 74, 75, 76, 78}) {
    total += page.Value(field);
  }
  page.Put(79, total);
  CopyRow(page, 80, 67);
}

// Part V, Section A.
void FillListedProperty(Page& page, const Block& ret) {
  page.CheckBoxIfAnswered(ret.DeprPrintRows(kEvidenceRow), {3, 4});
  if (page.Text(3) == "X") page.CheckBoxY(ret.DeprPrintRows(kWrittenEvidenceRow), {5, 6});
  CopyRows(page, 7, {70, 120});
  page.Put(58, ListedDepreciation(ret));
  page.Put(59, ListedSection179(ret));
}

// Section B: four lines of miles, and three questions for a vehicle that has any.
void FillVehicle(Page& page, const Block& ret, int vehicle) {
  // The vehicle number counts from 0. Vehicle 1 starts at row 141, puts its miles in fields 61,
  // 67, 73 and 79, and has its first answer in fields 86 and 87.
  int row = kFirstVehicleRow + kRowsForVehicle * vehicle;
  std::string miles;
  for (const int line : {60, 66, 72, 78}) {
    CopyRow(page, line + vehicle, row++);
    miles += page.Text(line + vehicle);
  }
  if (IsBlank(miles)) return;
  for (const int line : {84, 96, 108}) {
    page.CheckBoxY(ret.DeprPrintRows(row++), {line + 2 * vehicle, line + 2 * vehicle + 1});
  }
}

// Section C.
void FillEmployerQuestions(Page& page, const Block& ret) {
  for (int question = 0; question < kEmployerQuestions; ++question) {
    const std::string& answer = ret.DeprPrintRows(kFirstEmployerQuestionRow + question);
    page.MarkIf(IsYes(answer), 120 + 2 * question);
    page.MarkIf(IsN(answer), 121 + 2 * question);
  }
}

bool Page2HasData(const Page& page) {
  for (int field = 3; field <= 143; ++field) {
    if (!IsBlank(page.Text(field)) && page.Text(field) != "0") return true;
  }
  return false;
}

}  // namespace

void FillForm4562Page1(Page& page, const Block& ret) {
  const std::optional<ActivityCopy> copy = FindActivityCopy(page.ctx());
  if (!copy) return;
  const ActivityKind& kind = KindOf(copy->key.kind);
  // The name depends on the field arrays as FindActivityCopy left them, so it is fetched before a
  // later step can read another input form.
  page.Put(kTitleField, std::string(kind.form_title) + ActivityName(ret, copy->key));
  FillSection179(page, ret, copy->is_only_record);
  FillDepreciation(page, ret);
  if (const std::optional<double> percent = BusinessUsePercent(ret, kind)) {
    page.Put(77, "Bus. use of home percentage is " + TrimLeft(FormatPicture("###.##%", *percent)));
  }
  FillSummary(page, ret);
  if (HasVehicleStatement(ret)) ProcessVehicles(page.ctx(), copy->key, page.Text(kTitleField));
  // Page 2 finds the activity and loads its rows again for itself, so nothing has to be kept
  // between the pages.
  page.ctx().block.DeprPrintRows.Erase();
}

void FillForm4562Page2(Page& page, const Block& ret) {
  if (!FindActivityCopy(page.ctx())) return page.Skip();
  FillListedProperty(page, ret);
  if (HasVehicleStatement(ret)) {  // page 1 has written it
    page.Put(60, "See");
    page.Put(66, "Attchd");
  } else {
    for (int vehicle = 0; vehicle < kVehiclesOnForm; ++vehicle) FillVehicle(page, ret, vehicle);
  }
  FillEmployerQuestions(page, ret);

  // Part VI.
  CopyRows(page, 130, {121, 133});
  page.Put(143, RealText(SumOfFields(page, {135, 141, 142})));

  page.ctx().block.DeprPrintRows.Erase();
  // The rows are already erased, but this test looks only at the page. A selection of F keeps the
  // page even when it is empty.
  if (!Page2HasData(page) && ret.AuxTableA(kForm4562Selection) != "F") page.Skip();
}

void FillForm4562Summary(Page& page, const Block& ret) {
  constexpr int kFirstProperty = 7, kSecondProperty = 10;
  page.Put(kTitleField, "Sec. 179 Summary Sheet");
  if (RealOf(page.Text(kSecondProperty)) > 0) page.ReferToStatement(kFirstProperty);
  if (const Amount from_k1s = ret.Amounts(section179::kFromK1); from_k1s != 0) {
    // When the K-1 amount is the whole elected cost, it takes the first property line. When it is
    // not, it is shown in parentheses on the second.
    if (from_k1s == ret.Amounts(section179::kElectedTotal) ||
        from_k1s == ret.Amounts(section179::kElected)) {
      page.Put(kFirstProperty, "From K1's");
    } else {
      page.Put(kSecondProperty, "   (" + AmtLine("Amount from K1's", from_k1s, 27) + ")");
    }
  }
  page.SuppList("4562");
}

void RunDeprSchedules(Page& page, const Block& ret) {
  Context& ctx = page.ctx();
  if (!ctx.disk.FileExists(ret.DeprDataFile)) return;
  const DeprDictionary dictionary = LoadDeprDictionary(ctx);
  std::optional<DeprSchedules> schedules;
  for (const std::string& record : ReadDeprRecords(ctx)) {
    const ActivityKey key = ActivityKey::Of(record);
    if (!HasDepreciation(ctx, key)) continue;
    const ActivityKind& kind = KindOf(key.kind);
    if (kind.form == 0) FillPrintRows(ctx.block, dictionary, record);
    std::string name = ActivityName(ret, key);
    if (key.kind == activity::kFarmRental) name = TrimLeft(name);
    // Built at the first activity that has depreciation and kept for the rest, so a return with
    // none does not construct it.
    if (!schedules) schedules.emplace(ctx);
    schedules->WriteActivity(key, std::string(kind.schedule_title) + name);
    CloseSupChan(ctx);
  }
}

}  // namespace tax95
