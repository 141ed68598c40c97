/*
 * Loads last year's regular and minimum tax carryforward files into maps and hands out their
 * losses to the activity records. The constructor reads both files, and Place then looks up one
 * record in each and fills its C fields. Each lookup that succeeds is counted, so Place should be
 * called once for a record, and KeepMatchedFiles only after all records are placed.
 */
#include "prior/carried_losses.h"

#include <algorithm>

namespace tax95 {
namespace {

// Elements of C.
struct LossFields {
  int form;
  int first, last;  // all of the form's loss fields
  // Each is the first of a run of `count` fields: for Schedule C, 2112 to 2116 are regular and
  // 2117 to 2121 minimum tax.
  int regular, minimum_tax;
  int count = 5;
};
constexpr LossFields kLossFields[] = {
    {form::kScheduleC, 2112, 2121, 2112, 2117},
    {form::kScheduleE, 2404, 2423, 2409, 2419},
    {form::kK1, 1393, 1404, 1393, 1399, kCarryforwardAmounts},
    {form::kScheduleF, 2508, 2517, 2508, 2513},
    {form::k4835, 999, 1018, 1004, 1014},
};
// Has the same full range as the other Schedule E row, so whichever set of runs is used, the other
// is blanked as well.
constexpr LossFields kActiveRentalFields{form::kScheduleE, 2404, 2423, 2404, 2414};

const LossFields& LossFieldsOf(int form, const CarryforwardItem* minimum_tax) {
  const bool is_active = minimum_tax != nullptr && minimum_tax->rental_active == "Y";
  if (form == form::kScheduleE && is_active) return kActiveRentalFields;
  // The result is used without a test for the end, so the form must be in the table.
  return *std::ranges::find(kLossFields, form, &LossFields::form);
}

void StoreLosses(FormArrays& fields, int first, int count, const CarryforwardItem& item) {
  for (int index = 0; index < count; ++index) {
    const std::string& loss = item.amounts[index];
    StoreIfHeld(fields, cell::C(first + index), loss == "0" ? "" : loss);
  }
}

}  // namespace

CarriedLosses::Source::Source(const ClientJob& job, char letter)
    : extension(letter + job.PriorYear()) {
  if (!job.HasPrior(extension)) return;
  file = ReadCarryforwardFile(job.ctx.disk, job.PriorPath(extension));
  // The lookup does not need this order, but KeepMatchedFiles passes on the sorted text.
  std::ranges::sort(file.item_lines);
  CarryforwardReader reader(TextReader(file.Text(), job.PriorPath(extension)));
  for (int left = file.Total(); left > 0 && !reader.AtEnd(); --left) {
    const CarryforwardItem item = reader.Next();
    // Of two items with the same form and record, the first stays. The other is never matched, so
    // the count falls short and the file is not kept.
    items.emplace(std::pair(RealOf(item.form), RealOf(item.instance)), item);
  }
}

const CarryforwardItem* CarriedLosses::Source::Match(int form, int record) {
  const auto item = items.find({form, record});
  if (item == items.end()) return nullptr;
  ++matched;
  return &item->second;
}

CarriedLosses::CarriedLosses(const ClientJob& job)
    : regular_(job, kRegularCarryforward), minimum_tax_(job, kAmtCarryforward) {}

void CarriedLosses::Place(FormArrays& fields, int form, int record, FieldCell flag) {
  // When neither file has items for the form, its fields and the flag are left untouched.
  if (regular_.file.counts(form) <= 0 && minimum_tax_.file.counts(form) <= 0) return;
  const CarryforwardItem* const regular = regular_.Match(form, record);
  const CarryforwardItem* const minimum_tax = minimum_tax_.Match(form, record);
  const LossFields& losses = LossFieldsOf(form, minimum_tax);

  // The whole range is blanked first, so that no older loss remains where the items bring none.
  for (int number = losses.first; number <= losses.last; ++number) {
    StoreIfHeld(fields, cell::C(number), "");
  }
  StoreIfHeld(fields, flag, regular != nullptr || minimum_tax != nullptr ? "Y" : "");
  if (regular != nullptr) StoreLosses(fields, losses.regular, losses.count, *regular);
  if (minimum_tax != nullptr) StoreLosses(fields, losses.minimum_tax, losses.count, *minimum_tax);
}

void CarriedLosses::KeepMatchedFiles(ClientJob& job) const {
  for (const Source* source : {&regular_, &minimum_tax_}) {
    // An empty file is not kept either, though its counts agree.
    if (source->matched > 0 && source->matched == source->file.Total()) {
      job.files[source->extension] = source->file.Text();
    }
  }
}

}  // namespace tax95
