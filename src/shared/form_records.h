// The one walk over the instances of an input form.
#pragma once

#include <string>

#include "platform/restore.h"
#include "shared/context.h"
#include "shared/field_store.h"
#include "shared/return_lines.h"

namespace tax95 {

// What the form's elements of the field arrays hold once the walk is over.
enum class AfterWalk {
  kLastRecord,           // the record read last
  kAsBefore,             // what they held before the walk
  kCurrentRecord,        // the entry's current record, when it has one
  kReopenIfWasSelected,  // the same, with the file left open, but only when FormIdx was this form
};

struct WalkOptions {
  bool to_arrays = true;  // false: records reach Field() only
  bool keep_empty_file = false;
  AfterWalk after = AfterWalk::kLastRecord;
};

// Opens a form's data file for as long as it lives, then closes it and puts FormIdx back. A form
// without a file has no records.
//
//   for (const int n : FormRecords(ctx, form::kScheduleC)) ...  // record n is in the field arrays
//
//   FormRecords details(ctx, form::k4797Detail);
//   if (details.Has(row)) details.Load(row);
class FormRecords {
 public:
  FormRecords(Context& ctx, int form, WalkOptions options = {});
  FormRecords(const FormRecords&) = delete;
  FormRecords& operator=(const FormRecords&) = delete;
  ~FormRecords() noexcept(false);

  bool exists() const { return exists_; }
  int count() const { return count_; }
  bool Has(int record) const { return record >= 1 && record <= count_; }
  const FormLayout& layout() const { return layout_; }

  // A record past the end is blank. Without a file nothing is loaded.
  void Load(int record);
  // Field `number` (from 1, in layout order) of the record loaded last.
  const std::string& Field(int number) const { return fields_(number); }

  class Iterator {
   public:
    Iterator(FormRecords& records, int record) : records_(records), record_(record) {}
    int operator*() const {
      records_.Load(record_);
      return record_;
    }
    void operator++() { ++record_; }
    bool operator!=(const Iterator& other) const { return record_ != other.record_; }

   private:
    FormRecords& records_;
    int record_;
  };
  Iterator begin() { return {*this, 1}; }
  Iterator end() { return {*this, count_ + 1}; }

 private:
  void Select();
  void Finish();

  Block& block_;
  FieldStore store_;
  int form_;
  WalkOptions options_;
  Restore<int> form_idx_;
  int exceptions_at_start_;
  bool exists_;
  int count_ = 0;
  FormLayout layout_;
  Array<std::string> fields_;
  std::string arrays_before_;
};

}  // namespace tax95
