/*
 * Translates between the three key bytes of a depreciation record and an ActivityKey, and looks up
 * by the key's letter where that activity keeps its depreciation. HasDepreciation builds on the
 * lookup: the letter picks the table row, and the row sends it either to an element of Amounts or
 * to a field of the input form record that the key's number names.
 */
#include "shared/activity.h"

#include "platform/number_text.h"
#include "shared/activity_cells.h"
#include "shared/form_records.h"

namespace tax95 {
namespace {

// clang-format off
constexpr ActivityKind kKinds[] = {
    {.letter = 'A', .amount = 3401,
     .form_title = "Schedule A Misc. Ded.",
     .schedule_title = "Schedule A Miscellaneous Deductions",
     .copy_label = "Schedule A"},
    {.letter = 'B', .amount = 3402, .business_use_field = 1628,
     .form_title = "Schedule A (BUH Wkt.)",
     .schedule_title = "Schedule A (Business Use Worksheet)",
     .copy_label = "Schedule A (Business Use)"},
    {.letter = activity::kScheduleC, .form = form::kScheduleC, .field = business_field::kDepreciation,
     .form_title = "Sch. C - ",
     .schedule_title = "Schedule C - ",
     .copy_label = "Schedule C #"},
    {.letter = activity::kScheduleCHome, .form = form::kScheduleC, .field = 1345,
     .form_title = "Sch. C (Bus. Use) - ",
     .schedule_title = "Schedule C (Business Use) - ",
     .copy_label = "Schedule C (Business Use) #"},
    {.letter = activity::kScheduleE, .form = form::kScheduleE, .field = rental_field::kAssetDepreciation,
     .form_title = "Sch. E - ",
     .schedule_title = "Schedule E - ",
     .copy_label = "Schedule E #"},
    {.letter = activity::kScheduleF, .form = form::kScheduleF, .field = farm_field::kDepreciation,
     .form_title = "Sch. F - ",
     .schedule_title = "Schedule F - ",
     .copy_label = "Schedule F #"},
    {.letter = activity::kScheduleFHome, .form = form::kScheduleF,
     .form_title = "Sch. F (Business Use) - "},
    {.letter = 'H', .amount = 3403,
     .form_title = "2106 #1",
     .schedule_title = "2106 #1",
     .copy_label = "2106 #1"},
    {.letter = 'I', .amount = 3404, .business_use_field = 329,
     .form_title = "2106 #1 (BUH)",
     .schedule_title = "2106 #1 (Business Use)",
     .copy_label = "2106 (Business Use) #1"},
    {.letter = 'J', .amount = 3405,
     .form_title = "2106 #2",
     .schedule_title = "2106 #2",
     .copy_label = "2106 #2"},
    {.letter = 'K', .amount = 3406, .business_use_field = 369,
     .form_title = "2106 #2 (BUH)",
     .schedule_title = "2106 #2 (Business Use)",
     .copy_label = "2106 (Business Use) #2"},
    {.letter = activity::kFarmRental, .form = form::k4835, .field = farm_rental_field::kDepreciation,
     .form_title = "4835 - ",
     .schedule_title = "4835 - ",
     .copy_label = "4835 #"},
    {.letter = 'M', .form_title = "2106 #1 (Auto #1)"},
    {.letter = 'N', .form_title = "2106 #1 (Auto #2)"},
    {.letter = 'O', .form_title = "2106 #2 (Auto #1)"},
    {.letter = 'P', .form_title = "2106 #2 (Auto #2)"},
};
// clang-format on

constexpr ActivityKind kUnknownKind;

}  // namespace

ActivityKey ActivityKey::Of(std::string_view record) {
  // FitTo brings the record to three bytes first, so a short record cannot make the reads run past
  // its end. Byte 0 is the letter, and bytes 1 and 2 are the number.
  const std::string bytes = FitTo(record, kField.width);
  return {bytes.front(), Int16At(bytes, 1)};
}

// The reverse of Of: one byte and two make the three of kField, so the number must fit in 16 bits.
std::string ActivityKey::Bytes() const { return kind + Int16Bytes(instance); }

const ActivityKind& KindOf(char letter) {
  for (const ActivityKind& kind : kKinds) {
    if (kind.letter == letter) return kind;
  }
  // A reference to a constant of this file, like the table rows, so the caller may keep it.
  return kUnknownKind;
}

bool HasDepreciation(Context& ctx, ActivityKey key) {
  const ActivityKind& kind = KindOf(key.kind);
  // Kind 'A' is answered from Amounts(3401) alone; the instance plays no part and no record is
  // loaded.
  if (kind.amount != 0) return ctx.block.Amounts(kind.amount) != 0;
  // Kind 'G' has a form but no field, and 'M' to 'P' have neither, so they end here.
  if (kind.field == 0) return false;
  FormRecords instances(ctx, kind.form);
  if (!instances.Has(key.instance)) return false;
  instances.Load(key.instance);
  return RealOf(ctx.block.C(kind.field)) != 0;
}

}  // namespace tax95
