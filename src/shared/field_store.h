// INPUT8, INPUT4: the input forms' data files. A form keeps one record for each instance, and its
// layout file says which element of the field arrays each field of the record belongs to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/context.h"

namespace tax95 {

// An element of a field array or, with any other letter, a filler of `number` bytes.
struct LayoutField {
  char letter;
  int number;

  bool IsFiller() const { return !IsArrayLetter(letter); }
  int Width() const { return IsFiller() ? number : ArrayWidth(letter); }
};

struct FormLayout {
  int record_length = 0;
  std::vector<LayoutField> fields;

  // Copy the fields of a record into their elements, and back. Fillers are left alone.
  void ToArrays(std::string_view record, FormArrays& arrays) const;
  std::string ToRecord(const FormArrays& arrays, std::string record = {}) const;
};

FormLayout ReadFormLayout(Disk& disk, std::string_view path);

// Element `number` of the array that the first letter names, or "ERROR".
std::string GetFld(const FormArrays& arrays, std::string_view letter, int number);
// Stores nothing unless `letter` is exactly one of "A" to "H".
void PutFld(FormArrays& arrays, std::string_view letter, int number, std::string_view value);

// The block items of one return's input forms, federal or state. The routines without an entry
// number work on the current entry. Most code wants FormRecords (shared/form_records.h) instead.
class FieldStore {
 public:
  static FieldStore Federal(Context& ctx);
  static FieldStore State(Context& ctx);

  FormLayout LoadFormLayout();
  void UseLayout(const FormLayout& layout);  // the same for a layout that was read before
  void OpenFormFile();
  void FieldFormFile();

  int RecordCount();
  void ReadRecord(int number);  // into the field buffers
  void RecordToArrays();

  // An empty federal file is deleted, since a form counts as present while its file exists.
  void CloseFormFile(int entry);
  void CloseKeepingFile(int entry);
  void CloseFormFiles();

 private:
  struct Items {
    FormArrays& arrays;
    Array<FormTableEntry>& table;
    int& current;
    Array<std::string>& buffers;
    FieldArray& map;
    bool deletes_empty_files;
  };
  FieldStore(Context& ctx, Items items) : ctx_(ctx), items_(items) {}

  FormTableEntry& Current() { return items_.table(items_.current); }
  bool IsOpen(const FormTableEntry& entry) const;

  Context& ctx_;
  Items items_;
};

// Whether the client has a data file of this input form.
bool HasFormFile(const Context& ctx, int form);

}  // namespace tax95
