/*
 * Makes the lines of a form's copy menu, numbered and marked first and then labelled. CopyChoices
 * looks up the form's master row and picks the source of the labels by input form, or by copy slot
 * when no input form rule applies. Labels are joined to lines by position, so they are right only
 * while they follow the same order as the copies. For 8814 and the installment sales that order is
 * in tables that CountCopies must have filled beforehand.
 */
#include "printsel/copy_choices.h"

#include <algorithm>

#include "calc/casualty.h"
#include "platform/number_text.h"
#include "printsel/copy_counts.h"
#include "printsel/print_list.h"
#include "shared/activity_cells.h"
#include "shared/depreciation_data.h"
#include "shared/form_records.h"
#include "shared/steps.h"

namespace tax95 {
namespace {

using Texts = std::vector<std::string>;

// The field of an input form's record that names its instance.
constexpr int kNameField = 11;

// Instance n is named by element base + n.
constexpr int kChildNames = 3;  // in E

bool IsCasualtyForm(const PrintListEntry& entry) {
  return entry.CopySlot == slot::k4684Personal || entry.CopySlot == slot::k4684Business;
}

std::vector<int> CasualtiesOf(const Block& block, const PrintListEntry& entry) {
  return Casualties(block, entry.CopySlot == slot::k4684Personal);
}

Texts NumberedLines(const Block& block, const PrintListEntry& entry) {
  // Form 4684 is counted by its events, because entry.Copies can be the number of records when
  // every form is offered.
  const int count =
      IsCasualtyForm(entry) ? static_cast<int>(CasualtiesOf(block, entry).size()) : entry.Copies;
  Texts lines;
  for (int copy = 1; copy <= count; ++copy) {
    const bool marked = IsCopyMarked(block.PrintMenuText(entry.CopySlot), copy);
    lines.push_back((marked ? " * " : "   ") + TrimRight(entry.CopyLabel) + " #" +
                    FormatPicture("##", Amount(copy)));
  }
  return lines;
}

// Each copy is named by the record it prints. An installment sale whose record is empty has no
// copy, so the sales are not simply named in the order of their flags.
Texts RecordNames(Context& ctx, const FormMasterRow& row, int copies) {
  ctx.block.StateFormKind = kNameField;
  FormRecords records(ctx, row.InputFormIdx, {.to_arrays = false});
  // With no file the lines keep their numbers and get no names, as Labelled stops at the shorter
  // list.
  if (!records.exists()) return {};
  Texts names;
  for (const int copy : Steps(1, copies)) {
    records.Load(RecordOfCopy(ctx.block, row, copy));
    names.push_back(records.Field(kNameField));
  }
  return names;
}

Texts RecaptureRanges(const Block& block, int copies) {
  const int properties = RecaptureProperties(block);
  Texts ranges;
  for (int copy = 1; copy <= copies; ++copy) {
    // If a page holds 4 and there are 5 properties, copy 1 gives "Properties 1 thru 4" and copy 2
    // gives "Property 5".
    const int first = (copy - 1) * kRecapturesOnPage + 1;
    const int last = std::min(copy * kRecapturesOnPage, properties);
    ranges.push_back(first == properties
                         ? "Property " + IntText(first)
                         : "Properties " + IntText(first) + " thru " + IntText(last));
  }
  return ranges;
}

Texts ActivityNames(Context& ctx) {
  Texts names;
  for (const ActivityKey key : DepreciatingActivities(ctx)) {
    const ActivityKind& kind = KindOf(key.kind);
    // An activity kind without a form is shown by its label alone, with no instance number.
    names.push_back(std::string(kind.copy_label) + (kind.form != 0 ? IntText(key.instance) : ""));
  }
  return names;
}

// Copy k prints the k-th event of its section, whether or not the event has a description.
Texts CasualtyNames(const Block& block, const PrintListEntry& entry) {
  Texts names;
  for (const int event : CasualtiesOf(block, entry)) {
    // The event number, not the copy number, finds the name: if events 2 and 5 are in the section,
    // copy 2 is named by event 5.
    names.push_back(block.G(kCasualtyNames + event));
  }
  return names;
}

Texts Labelled(Texts lines, const Texts& labels) {
  for (std::size_t n = 0; n < std::min(lines.size(), labels.size()); ++n) {
    lines[n] += " - " + labels[n];
  }
  return lines;
}

Texts LabelledBySlot(Context& ctx, const PrintListEntry& entry, Texts lines) {
  const Block& block = ctx.block;
  switch (entry.CopySlot) {
    case slot::kNotes: {
      const Texts notes = Notes(block);
      // Notes skips blank ones, so if G(90) and G(92) alone are filled, they become #1 and #2.
      for (int n = 0; n < std::min(std::ssize(lines), std::ssize(notes)); ++n) {
        lines[n] = "   Note #" + IntText(n + 1) + " - " + notes[n];
      }
      return lines;
    }
    case slot::k4797Page2:
      return Labelled(lines, RecaptureRanges(block, entry.Copies));
    case slot::k4562:
    case slot::kDepreciationSchedules:
      return Labelled(lines, ActivityNames(ctx));
    case slot::k4684Personal:
    case slot::k4684Business: {
      // The lines were counted from the events, so they may outnumber the copies of the entry.
      // Those beyond have no copy to pick.
      lines.resize(std::min<std::size_t>(lines.size(), entry.Copies));
      return Labelled(lines, CasualtyNames(block, entry));
    }
    default:
      return lines;
  }
}

}  // namespace

Texts CopyChoices(Context& ctx, const PrintListEntry& entry) {
  Block& block = ctx.block;
  Texts lines = NumberedLines(block, entry);
  const int copies = static_cast<int>(lines.size());
  // The index stays in the block after the call.
  block.FormMasterIdx = FindMaster(block, entry.Code);
  const FormMasterRow& row = block.FormMaster(block.FormMasterIdx);
  switch (row.InputFormIdx) {
    case form::kScheduleC:
    case form::kK1:
    case form::kScheduleF:
    case form::k6198:
    case form::k6252:
    case form::k6252For4797:
      return Labelled(lines, RecordNames(ctx, row, copies));
    case form::kScheduleE:
      // The labels are empty, so each line ends in a bare " - ".
      return Labelled(lines, Texts(copies));
    case form::k4835:
      for (int n = 1; n <= copies; ++n)
        lines[n - 1] += " - " + block.G(farm_rental_field::kNames + n);
      return lines;
    case form::k8814:
      for (int n = 1; n <= copies; ++n) {
        // AuxTableD gives the child that copy n prints: if the first elected child is 2, copy 1
        // takes its name from E(5).
        lines[n - 1] = "   For " + block.E(kChildNames + block.AuxTableD(n));
      }
      return lines;
    default:
      return LabelledBySlot(ctx, entry, lines);
  }
}

bool IsLoneCasualty(const Block& block, const PrintListEntry& entry) {
  // The count is of events, not of entry.Copies, and a section with no event passes too.
  return IsCasualtyForm(entry) && CasualtiesOf(block, entry).size() < 2;
}

}  // namespace tax95
