#include "prior/state_lists.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/number_text.h"
#include "platform/restore.h"
#include "shared/depreciation_data.h"
#include "shared/field_cells.h"
#include "shared/field_store.h"
#include "shared/return_lines.h"
#include "shared/steps.h"

namespace tax95 {
namespace {

// Besides the federal input forms, these can be a state form's source.
constexpr int kDepreciationSource = -1;
constexpr int kNoSource = 0;

constexpr int kHeaderLength = 120;  // of every input form's records
constexpr int kNameField = 11;      // the first after the header
constexpr int kListedTitleWidth = 62;
constexpr int kTitleWidth = 73;

// Only the property rows of Form 4797 that are marked "I" have an installment record in use.
constexpr int kInstallmentDetailForm = 12;
constexpr int kFirstRowKind = 303;  // in A
constexpr int kPropertyRows = 60;

struct ActivityTitles {
  char kind;
  int form;  // whose record names the activity, ahead of the title; 0 for none
  std::string_view title, subtitle;
};
constexpr ActivityTitles kActivityTitles[] = {
    {'A', 0, "Schedule A", "Schedule A"},
    {'B', 0, "Schedule A (Business Use)", "Schedule A (Business Use of Home)"},
    {'C', form::kScheduleC, "", "Schedule C"},
    {'D', form::kScheduleC, " BUH", "Schedule C (Business Use of Home)"},
    {'E', form::kScheduleE, "", "Schedule E"},
    {'F', form::kScheduleF, "", "Schedule F"},
    {'G', form::kScheduleF, " BUH", "Schedule F (Business Use of Home)"},
    {'H', 0, "2106 #1", "2106 #1"},
    {'I', 0, "2106 #1 (Business Use)", "2106 #1 (Business Use of Home)"},
    {'J', 0, "2106 #2", "2106 #2"},
    {'K', 0, "2106 #2 (Business Use)", "2106 #2 (Business Use of Home)"},
    {'L', form::k4835, "", "4835"},
    {'M', 0, "2106 #1 (Vehicle #1)", "2106 #1 (Vehicle #1)"},
    {'N', 0, "2106 #1 (Vehicle #2)", "2106 #1 (Vehicle #2)"},
    {'O', 0, "2106 #2 (Vehicle #1)", "2106 #2 (Vehicle #1)"},
    {'P', 0, "2106 #2 (Vehicle #2)", "2106 #2 (Vehicle #2)"},
};

std::string ActivityName(Context& ctx, int form, int record) {
  Block& block = ctx.block;
  block.StateFormKind = kNameField;
  if (record < 1 || !block.FormTable.Has(form)) return "";
  const Restore keep(block.FormIdx);
  block.FormIdx = form;
  FieldStore store = FieldStore::Federal(ctx);
  store.LoadFormLayout();
  store.OpenFormFile();
  store.ReadRecord(record);
  store.CloseFormFile(form);
  return block.FieldBuf.Has(kNameField) ? TrimRight(block.FieldBuf(kNameField)) : "";
}

// What follows the header in state record `number`.
std::string ActivityText(Context& ctx, ActivityKey key, int number) {
  const auto* titles = std::ranges::find(kActivityTitles, key.kind, &ActivityTitles::kind);
  if (titles == std::end(kActivityTitles)) return "State Rec #" + IntText(number);
  const std::string name = titles->form == 0 ? "" : ActivityName(ctx, titles->form, key.instance);
  return FitTo(name + std::string(titles->title), kTitleWidth) +
         FitTo(titles->subtitle, kTitleWidth) + IntText(key.instance);
}

class StateForm {
 public:
  StateForm(Context& ctx, int form)
      : ctx_(ctx), block_(ctx.block), form_(form), entry_(ctx.block.StateFormTable(form)) {}

  void Synchronise() {
    if (source() == kDepreciationSource) return FollowDepreciation();
    if (source() != kNoSource) block_.FormIdx = source();
    if (!ctx_.disk.FileExists(entry_.DataFile)) return Create();
    // Kept, not deleted: a state-only form has no source, and would lose its entries at each load.
    if (source() == kNoSource) return FillList();
    FollowFederalForm();
  }

 private:
  // What the entry's numbers mean for a state form.
  int source() const { return entry_.DefNumE; }
  int list_size() const { return entry_.DefNumB; }
  char list_array() const { return First(entry_.DefFlagA); }
  void SetInstances(std::size_t count) { entry_.DefNumA = ToInt16(static_cast<double>(count)); }

  File Open(const FormTableEntry& entry) const {
    return ctx_.disk.Open(entry.DataFile, FileMode::kRandom, entry.RecordLength);
  }

  // A slot past the end of its array is error 9: the list range does not fit the state arrays.
  void PutTitle(int slot, std::string_view title) {
    PutFld(block_.StateArrays, entry_.DefFlagA, entry_.DefNumC + slot - 1, title);
  }

  void EmptyList() {
    for (int slot = 1; slot <= list_size(); ++slot) PutTitle(slot, "");
  }

  void FillList() {
    File file = Open(entry_);
    EmptyList();
    for (int slot = 1; slot <= std::min(list_size(), file.RecordCount()); ++slot) {
      PutTitle(slot, Slice(file.ReadRecord(slot), {kHeaderLength, kListedTitleWidth}));
    }
  }

  // Cuts the file to the number of instances, or adds the records it lacks.
  void Resize(const std::function<std::string(int record)>& text_of) {
    const int count = entry_.DefNumA;
    if (count == 0) {
      ctx_.disk.Succeeds([&] { ctx_.disk.DeleteFile(entry_.DataFile); });
      return EmptyList();
    }
    File file = Open(entry_);
    if (file.RecordCount() > count) {
      ctx_.disk.SetFileLength(entry_.DataFile, std::int64_t{entry_.RecordLength} * count);
    }
    for (int record = file.RecordCount() + 1; record <= count; ++record) {
      file.WriteRecord(record, Spaces(kHeaderLength) + text_of(record));
    }
    FillList();
  }

  void FollowDepreciation() {
    if (entry_.RecordLength < 1) Fail(kBadRecordLength, TrimRight(entry_.DataFile));
    const std::vector<std::string> activities = ReadDeprRecords(ctx_);
    SetInstances(activities.size());
    Resize([&](int record) {
      return ActivityText(ctx_, ActivityKey::Of(activities[record - 1]), record);
    });
  }

  void FollowFederalForm() {
    const std::vector<int> records = SourceRecords();
    SetInstances(records.size());
    Resize([&](int record) { return SourceTitle(records[record - 1]); });
  }

  // Slots beyond the new records keep their texts.
  void Create() {
    const std::vector<int> records = SourceRecords();
    SetInstances(records.size());
    if (!HasSourceFile()) return EmptyList();
    if (records.empty()) return;
    File file = Open(entry_);
    block_.StateFormIdx = form_;
    int slot = 0;
    for (const int record : records) {
      const std::string title = SourceTitle(record);
      file.WriteRecord(++slot, Spaces(kHeaderLength) + title);
      if (record <= list_size()) PutTitle(slot, title);
    }
  }

  bool HasSourceFile() const {
    return source() != kNoSource && block_.FormTable.Has(source()) && HasFormFile(ctx_, source());
  }

  // The source's record for each state record.
  std::vector<int> SourceRecords() const {
    if (!HasSourceFile()) return {};
    if (source() != kInstallmentDetailForm) {
      return Steps(1, Open(block_.FormTable(source())).RecordCount());
    }
    std::vector<int> rows = Steps(1, kPropertyRows);
    std::erase_if(rows, [&](int row) {
      return First(CellOrBlank(block_, cell::A(kFirstRowKind + row - 1))) != 'I';
    });
    return rows;
  }

  std::string SourceTitle(int record) const {
    constexpr int kNarrowTitleWidth = 20;
    const int width = IsOneOf(list_array(), "FGH") ? ArrayWidth(list_array()) : kNarrowTitleWidth;
    return Slice(Open(block_.FormTable(source())).ReadRecord(record), {kHeaderLength, width});
  }

  Context& ctx_;
  Block& block_;
  int form_;
  FormTableEntry& entry_;
};

}  // namespace

void SynchroniseStateForm(Context& ctx, int form) { StateForm(ctx, form).Synchronise(); }

}  // namespace tax95
