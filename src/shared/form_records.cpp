/*
 * Drives a FieldStore through the records of one form. Construction makes the form current, loads
 * its layout and opens its file; each Load selects the form again before reading, as walks share
 * the block; destruction settles what the field arrays and the file are left as.
 */
#include "shared/form_records.h"

#include <exception>

namespace tax95 {

FormRecords::FormRecords(Context& ctx, int form, WalkOptions options)
    : block_(ctx.block),
      store_(FieldStore::Federal(ctx)),
      form_(form),
      options_(options),
      form_idx_(ctx.block.FormIdx),
      exceptions_at_start_(std::uncaught_exceptions()),
      exists_(HasFormFile(ctx, form)) {
  block_.FormIdx = form;
  if (!exists_) return;
  layout_ = store_.LoadFormLayout();
  if (options.after == AfterWalk::kAsBefore) arrays_before_ = layout_.ToRecord(block_);
  store_.OpenFormFile();
  count_ = store_.RecordCount();
  fields_ = block_.FieldBuf;
}

FormRecords::~FormRecords() noexcept(false) {
  if (!exists_) return;
  if (options_.after == AfterWalk::kAsBefore) layout_.ToArrays(arrays_before_, block_);
  // Comparing with the count at the start lets a walk made during unwinding still finish normally.
  // When an exception is ending this walk, Finish is avoided, because a second exception thrown
  // from here would terminate the program.
  if (std::uncaught_exceptions() > exceptions_at_start_) {
    store_.CloseKeepingFile(form_);
  } else {
    Finish();
  }
}

void FormRecords::Load(int record) {
  if (!exists_) return;
  Select();
  store_.ReadRecord(record);
  if (options_.to_arrays) store_.RecordToArrays();
  // A copy, so that Field() keeps this record when another walk refills the shared buffers.
  fields_ = block_.FieldBuf;
}

// Another walk may have run since the last record, and the block holds only one layout at a time.
void FormRecords::Select() {
  block_.FormIdx = form_;
  store_.UseLayout(layout_);
  store_.OpenFormFile();
}

void FormRecords::Finish() {
  const bool reopens =
      options_.after == AfterWalk::kReopenIfWasSelected && form_idx_.saved() == form_;
  const int current = block_.FormTable(form_).CurrentRecord;
  if ((reopens || options_.after == AfterWalk::kCurrentRecord) && current > 0) {
    // The caller may have turned this off for the walk, but the current record has to reach the
    // arrays.
    options_.to_arrays = true;
    Load(current);
  }
  if (reopens) return Select();
  if (options_.keep_empty_file) return store_.CloseKeepingFile(form_);
  store_.CloseFormFile(form_);
}

}  // namespace tax95
