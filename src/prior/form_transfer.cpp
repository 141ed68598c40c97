/*
 * Carries a client's prior-year form files into this year's files. A table picks, by file
 * extension and return type, the old layout, the field map and an optional rule. Each old record
 * is unpacked over last year's return, copied cell by cell into the block's arrays and packed
 * again with this year's layout. Those arrays are one shared work area, so a record must be
 * blanked, ruled on, mapped and appended before the next one starts. Dropped activities and
 * carried losses build up across files and are settled after the last one, for individuals only.
 */
#include "prior/form_transfer.h"

#include <algorithm>
#include <optional>

#include "calc/annuity.h"
#include "prior/asset_transfer.h"
#include "prior/carry_rules.h"
#include "prior/field_maps.h"
#include "prior/form_rules.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

// Being empty, it passes the types test in FindFormRow whatever the return type.
constexpr std::string_view kAnyType;
constexpr std::string_view kK1Received = "E1";
constexpr std::string_view kForm6252 = "62";
constexpr std::string_view kForm4797Sales = "472";
constexpr std::string_view kPensions = "IRA";
constexpr std::string_view kNotes = "NOT";

// A form that is always ticked also leaves its message standing.
enum class Tick { kIfData, kAlways };

// The first row that fits a file's extension and the return type says how it is transferred.
struct FormRow {
  // Matched in full, so "E" does not catch "E1".
  std::string_view extension;
  // One letter for each return type: "PS" fits both P and S.
  std::string_view types;
  // Counts from 1; NewForm takes 1 off to find the form's extension.
  int entry;                // of FormTable
  std::string_view layout;  // last year's, without the year; the return type goes before "00"
  std::string_view map_title;
  // When empty, no message is shown and TransferForm leaves the message line alone.
  std::string_view shown_as;
  // When empty, no form is ticked, even if records were written.
  std::string_view form_code;
  // Null sends each record straight to the field map.
  RecordRule rule = nullptr;
  Tick tick = Tick::kIfData;
};

// clang-format off
constexpr FormRow kFormRows[] = {
    {"C",   "I",      1,  "i00c",    "SCHEDULE C",   "Schedule C",   "C",    CarryBusiness},
    {"C",   "F",      3,  "f00schc", "SCHEDULE C",   "Schedule C",   "C",    CarryFiduciaryBusiness},
    {"E",   "I",      2,  "i00e",    "SCHEDULE E",   "Schedule E",   "E",    CarryRental},
    {"E",   "F",      4,  "f00sche", "SCHEDULE E",   "Schedule E",   "E-1",  CarryFiduciaryRental},
    {"K1",  "PS",     2,  "00k1",    "K1",           "Schedule K-1", "K1"},
    {"K1",  "F",      1,  "00k1",    "K1",           "Schedule K-1", "K1"},
    {"E1",  "I",      3,  "00e1",    "SCHEDULE E-1", "Schedule K-1", "E-1",  CarryK1Received},
    {"E1",  "F",      7,  "00e1",    "SCHEDULE E-1", "Schedule K-1", "E-2"},
    {"F",   "I",      4,  "i00f",    "SCHEDULE F",   "Schedule F",   "F",    CarryFarm},
    {"F",   "F",      5,  "f00schf", "SCHEDULE F",   "Schedule F",   "F",    CarryFiduciaryFarm},
    {"48",  "I",      5,  "004835",  "FORM 4835",    "Form 4835",    "4835", CarryFarmRental},
    {"48",  "F",      8,  "004835",  "FORM 4835",    "Form 4835",    "4835"},
    {"61",  "I",      6,  "006198",  "FORM 6198",    "Form 6198",    "6198"},
    {"61",  "F",      9,  "006198",  "FORM 6198",    "Form 6198",    "6198"},
    {"62",  "I",      7,  "006252",  "FORM 6252",    "Form 6252",    "6252", CarryInstallmentSale},
    {"62",  "PS",     3,  "006252",  "FORM 6252",    "Form 6252",    "6252", CarryInstallmentSale},
    {"62",  "F",      2,  "006252",  "FORM 6252",    "Form 6252",    "6252", CarryInstallmentSale},
    {"62",  "C",      1,  "006252",  "FORM 6252",    "Form 6252",    "6252", CarryInstallmentSale},
    {"472", "I",      7,  "004792",  "FORM 4797-2",  "Form 4797",    "6252", CarryForm4797Sale},
    {"472", kAnyType, 7,  "004792",  "FORM 4797-2",  "Form 4797",    "6252"},
    {"W2S", kAnyType, 10, "00w2st",  "W-2 OTHER",    "",             "1040-2"},
    {"W21", kAnyType, 8,  "00w2e1",  "REGULAR W-2",  "W-2's",        ""},
    {"W23", kAnyType, 14, "00w2e3",  "1099-R",       "W-2's",        ""},
    {"IRA", kAnyType, 16, "00ira1",  "PENSION",      "",             ""},
    {"88",  kAnyType, 1,  "008825",  "FORM 8825",    "8825 ",        "8825-1", nullptr, Tick::kAlways},
    {"J",   kAnyType, 6,  "f00schj", "SCHEDULE J",   "Schedule J ",  "J",      nullptr, Tick::kAlways},
    {"A",   kAnyType, 1,  "b00scha", "SCHEDULE A",   "Schedule A ",  "A",      nullptr, Tick::kAlways},
};
// clang-format on

const FormRow* FindFormRow(std::string_view extension, char type) {
  for (const FormRow& row : kFormRows) {
    if (row.extension == extension && (row.types.empty() || IsOneOf(type, row.types))) return &row;
  }
  // Null sends TransferFile on to its tests for assets, depreciation data and notes.
  return nullptr;
}

// Directory order, except that the Form 4797 sales follow those of Form 6252, whose file they join.
std::vector<std::string> InTransferOrder(std::vector<std::string> extensions) {
  // The order 472, C, 62, E becomes C, 62, 472, E. The second search starts at the sales, so
  // nothing moves if they already follow 62, or if either extension is absent.
  const auto sales = std::ranges::find(extensions, kForm4797Sales);
  const auto form_6252 = std::find(sales, extensions.end(), kForm6252);
  if (form_6252 != extensions.end()) std::rotate(sales, sales + 1, form_6252 + 1);
  return extensions;
}

// Taken from last year's layout to cut the field out of a record, and from this year's to store
// it.
int FirstFieldWidth(const FormLayout& layout) {
  return layout.fields.empty() ? 0 : layout.fields.front().Width();
}

// One input form of this year, as it receives records.
class NewForm {
 public:
  // Leaves the entry in the block's FormIdx. The layout is checked against the block's arrays,
  // which must have their dimensions by then.
  NewForm(ClientJob& job, int entry) : job_(job), fields_(job.ctx.block) {
    Block& block = job.ctx.block;
    block.FormIdx = entry;
    layout_ = ReadLayoutFor(block, job.ctx.disk, block.FormTable(entry).LayoutFile);
    extension_ = Upper(job.form_extensions.at(entry - 1));
  }

  // Unpacks an empty record. Without this, a cell that neither rule nor map fills would carry the
  // previous record's value into the next one.
  void BlankFields() { layout_.ToArrays("", fields_); }

  // Packs the arrays as they stand and adds the bytes to the end of the file. A given first field
  // then replaces the start of the record, whatever the arrays put there. The first append also
  // creates the file's entry in the job, which HasData looks for.
  void AppendRecord(const std::optional<std::string>& first_field = std::nullopt) {
    std::string record = layout_.ToRecord(fields_);
    if (first_field) Store(record, {0, FirstFieldWidth(layout_)}, *first_field);
    job_.files[extension_] += record;
    ++appended_;
  }

  int appended() const { return appended_; }
  // Asks about the file, not this object: records that another row added under the same extension
  // count too.
  bool HasData() const { return job_.files.contains(extension_); }

 private:
  ClientJob& job_;
  FormArrays& fields_;
  FormLayout layout_;
  std::string extension_;
  int appended_ = 0;
};

// Holds what must outlast a single file: last year's return, the losses and the activities that
// rules have dropped.
class FormTransfer {
 public:
  // The arrays are dimensioned before any layout is read, because ReadLayoutFor turns cells they
  // do not hold into filler.
  explicit FormTransfer(ClientJob& job)
      : job_(job), block_(job.ctx.block), last_(job.LastYearForRecords()) {
    DimensionArrays(block_, job.maxima);
    if (job.IsIndividual()) losses_.emplace(job);
  }

  void Run() {
    // All files come before FinishIndividual, since any rule may still add to the dropped
    // activities.
    for (const std::string& extension : InTransferOrder(job_.paths.prior_extensions)) {
      TransferFile(extension);
    }
    if (job_.IsIndividual()) FinishIndividual();
  }

 private:
  void Announce(std::string_view what) {
    FlashMsg(job_.ctx, " Transferring " + std::string(what) + " ");
  }

  // A row in the table wins over the special extensions. An extension that fits nothing returns
  // before FixLine, as no message was put up for it.
  void TransferFile(const std::string& extension) {
    if (const FormRow* row = FindFormRow(extension, job_.type())) return TransferForm(*row);
    if (extension == kAssetExtension) {
      Announce("Assets");
      TransferAssets(job_);
    } else if (extension == kDeprDataExtension) {
      Announce("Form 4562");
      TransferDeprData(job_);
    } else if (extension == kNotes) {
      Announce("Notes");
      // Notes have no layout or map; their bytes go over as they are.
      job_.files[extension] = job_.ctx.disk.ReadFile(job_.PriorPath(extension));
      MarkFormUsed(block_, "NOTES");
    } else {
      return;
    }
    FixLine(job_.ctx);
  }

  // The tick comes after the records because it depends on whether the file now exists. With
  // Tick::kAlways the form is marked even when no record was carried.
  void TransferForm(const FormRow& row) {
    if (!row.shown_as.empty()) Announce(row.shown_as);
    NewForm form(job_, row.entry);
    TransferRecords(row, form);
    if (!row.shown_as.empty() && row.tick != Tick::kAlways) FixLine(job_.ctx);

    if (row.form_code.empty() || (row.tick == Tick::kIfData && !form.HasData())) return;
    // The table gives these sales the code 6252, which yields to 4797 only when CopiesUnchanged
    // holds for individuals.
    const bool stays_4797 =
        row.extension == kForm4797Sales && job_.CopiesUnchanged(return_type::kIndividual);
    MarkFormUsed(block_, stays_4797 ? "4797" : row.form_code);
  }

  // With system prefix P and year text 4, "00k1" becomes P00k14.dat. A layout such as "i00c"
  // already names its return type and gets no prefix.
  std::string PriorLayoutPath(const FormRow& row) const {
    const std::string prefix = row.layout.starts_with("00") ? block_.SystemPrefix : "";
    return prefix + std::string(row.layout) + PriorYearText(Right(block_.TaxYear, 1)) + ".dat";
  }

  // Without a map no record is written, though an unusable layout still stops the run because it
  // is read first. The number rises for skipped records too, so it stays the record's place in
  // last year's file.
  void TransferRecords(const FormRow& row, NewForm& form) {
    const FormLayout layout = ReadLayoutFor(last_.fields, job_.ctx.disk, PriorLayoutPath(row));
    const auto map = ReadFormMap(job_.ctx, row.map_title);
    if (!map) return;
    int number = 0;
    for (const std::string& bytes : job_.PriorRecords(row.extension, layout.record_length)) {
      layout.ToArrays(bytes, last_.fields);
      // Must precede the rule, which may already write to this year's fields through the record.
      form.BlankFields();
      const RecordInTransfer record{.job = job_,
                                    .last = last_,
                                    .fields = block_,
                                    .number = ++number,
                                    .first_field = Left(bytes, FirstFieldWidth(layout)),
                                    .losses = losses_ ? &*losses_ : nullptr,
                                    .dropped_activities = dropped_activities_};
      if (row.rule != nullptr && !row.rule(record)) continue;
      // IsPensionRow gets the row counted from 0, hence the 1 taken off.
      if (row.extension == kPensions && !IsPensionRow(last_, number - 1)) continue;
      // Runs after the rule, so where both fill a cell the mapped value stands.
      for (const auto& [from, to] : *map) {
        if (last_.Holds(from)) record.Set(to, last_[from]);
      }
      row.extension == kK1Received ? form.AppendRecord(record.first_field) : form.AppendRecord();
    }
    if (row.extension == kPensions) PadPensions(form, number);
  }

  // The rows that were dropped stay as empty records, unless all rows are in use.
  static void PadPensions(NewForm& form, int prior_count) {
    // If 3 of 5 records were kept, two blank ones follow them at the end, not in the places of the
    // dropped ones.
    if (form.appended() >= kDistributionRows) return;
    form.BlankFields();
    while (form.appended() < prior_count) form.AppendRecord();
  }

  void FinishIndividual() {
    if (!dropped_activities_.empty()) {
      FlashMsg(job_.ctx, " Checking Asset File ");
      RemoveActivities(job_, dropped_activities_);
      FixLine(job_.ctx);
    }
    // Adds one more record behind any sales already in the file. The arrays still hold the last
    // record transferred, so they are blanked first.
    if (SoldHomeOnInstallments(last_)) {
      NewForm sales(job_, form::k6252);
      sales.BlankFields();
      FillHomeSale(block_, last_);
      sales.AppendRecord();
    }
    // The constructor fills losses_ under the same test for individuals that guards this call, so
    // it has a value here.
    losses_->KeepMatchedFiles(job_);
  }

  ClientJob& job_;
  Block& block_;
  LastYear last_;
  std::optional<CarriedLosses> losses_;
  std::vector<ActivityKey> dropped_activities_;
};

}  // namespace

void TransferFormFiles(ClientJob& job) { FormTransfer(job).Run(); }

// Swaps elements in place without changing any width, so the fields behind a filler keep their
// offsets. The widths may add up to less than the record length, but not to more.
FormLayout ReadLayoutFor(const FormArrays& arrays, Disk& disk, std::string_view path) {
  FormLayout layout = ReadFormLayout(disk, path);
  if (layout.record_length < 1) Fail(kBadRecordLength, TrimRight(path));
  int width = 0;
  for (LayoutField& field : layout.fields) {
    // A filler's number is its width: an element 12 wide that is not held becomes X with 12.
    if (!HoldsCell(arrays, {field.letter, field.number})) field = {'X', field.Width()};
    width += field.Width();
    if (width > layout.record_length) Fail(kFieldOverflow, TrimRight(path));
  }
  return layout;
}

}  // namespace tax95
