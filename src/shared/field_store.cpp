/*
 * Moves records of the input forms between their data files and the field arrays, cutting them by
 * a layout read from a file. In a FieldStore the layout comes first, since it sizes the buffers
 * and the map and gives the record length for opening. ReadRecord then fills the buffers, and
 * RecordToArrays carries them to the elements that the map names. Buffers and map are shared block
 * items that describe one layout at a time, while each form's table entry keeps its own file
 * number and flags.
 */
#include "shared/field_store.h"

#include <utility>

#include "platform/text_file.h"

namespace tax95 {

void FormLayout::ToArrays(std::string_view record, FormArrays& arrays) const {
  int offset = 0;
  for (const LayoutField& field : fields) {
    const int width = field.Width();
    if (!field.IsFiller()) {
      // Offsets count from 0 and run on over fillers: after a filler of 3 bytes at the start, the
      // first element is cut from offset 3.
      arrays.ByLetter(field.letter).Set(field.number, Slice(record, {offset, width}));
    }
    offset += width;
  }
}

// Filler positions keep the bytes of the record passed in, so pass the old record to preserve
// them.
std::string FormLayout::ToRecord(const FormArrays& arrays, std::string record) const {
  int offset = 0;
  for (const LayoutField& field : fields) {
    const int width = field.Width();
    if (!field.IsFiller()) {
      Store(record, {offset, width}, arrays.ByLetter(field.letter)(field.number));
    }
    offset += width;
  }
  return FitTo(record, record_length);
}

FormLayout ReadFormLayout(Disk& disk, std::string_view path) {
  TextReader reader(disk, path);
  FormLayout layout{.record_length = reader.IntItem()};
  for (int left = reader.IntItem(); left > 0; --left) {
    // Braces evaluate their parts from left to right, so the letter is read from the file before
    // the number.
    const LayoutField field{.letter = First(reader.Item()), .number = reader.IntItem()};
    // A filler with a negative count would move the offsets of all later fields backwards.
    if (field.Width() < 0) Fail(kIllegalFunctionCall, TrimRight(path));
    layout.fields.push_back(field);
  }
  return layout;
}

std::string GetFld(const FormArrays& arrays, std::string_view letter, int number) {
  return IsArrayLetter(First(letter)) ? arrays.ByLetter(First(letter))(number) : "ERROR";
}

void PutFld(FormArrays& arrays, std::string_view letter, int number, std::string_view value) {
  if (letter.size() == 1 && IsArrayLetter(letter[0])) arrays.ByLetter(letter[0]).Set(number, value);
}

FieldStore FieldStore::Federal(Context& ctx) {
  Block& block = ctx.block;
  return {ctx, {block, block.FormTable, block.FormIdx, block.FieldBuf, block.FieldMap, true}};
}

FieldStore FieldStore::State(Context& ctx) {
  Block& block = ctx.block;
  return {ctx,
          {block.StateArrays, block.StateFormTable, block.StateFormIdx, block.StateFieldBuf,
           block.StateFieldMap, false}};
}

FormLayout FieldStore::LoadFormLayout() {
  FormLayout layout = ReadFormLayout(ctx_.disk, Current().LayoutFile);
  UseLayout(layout);
  return layout;
}

void FieldStore::UseLayout(const FormLayout& layout) {
  FormTableEntry& entry = Current();
  entry.RecordLength = layout.record_length;
  entry.FieldCount = static_cast<int>(layout.fields.size());
  // Makes the next OpenFormFile check the new layout, even when the file is already open.
  entry.FieldedFlag = 0;
  items_.buffers.Dimension(0, entry.FieldCount);
  items_.map.Dimension(0, entry.FieldCount);
  int index = 0;
  for (const LayoutField& field : layout.fields) {
    // A map item is the letter followed by the number as a two-byte integer, which RecordToArrays
    // reads back from offset 1. Items count from 1.
    items_.map.Set(++index, field.letter + Int16Bytes(field.number));
    items_.buffers(index) = Spaces(field.Width());
  }
}

void FieldStore::OpenFormFile() {
  FormTableEntry& entry = Current();
  // An open file is kept, so calling this again after UseLayout costs no second open.
  if (!IsOpen(entry)) {
    entry.FileNumber =
        ctx_.disk.Keep(ctx_.disk.Open(entry.DataFile, FileMode::kRandom, entry.RecordLength));
    entry.OpenFlag = kSet;
  }
  if (entry.FieldedFlag == 0) {
    FieldFormFile();
    entry.FieldedFlag = kSet;
  }
}

// Records are cut into fields as they are read, so all that is left to do is to see that they fit.
void FieldStore::FieldFormFile() {
  const FormTableEntry& entry = Current();
  int total = 0;
  for (int index = 1; index <= entry.FieldCount; ++index) total += Length(items_.buffers(index));
  if (total > entry.RecordLength) Fail(kFieldOverflow, TrimRight(entry.LayoutFile));
}

int FieldStore::RecordCount() { return ctx_.disk.Kept(Current().FileNumber).RecordCount(); }

void FieldStore::ReadRecord(int number) {
  const std::string record = ctx_.disk.Kept(Current().FileNumber).ReadRecord(number);
  int offset = 0;
  for (int index = 1; index <= items_.buffers.upper(); ++index) {
    // The length that UseLayout gave the buffer serves as the width of the field, so nothing else
    // may resize these strings between reads.
    std::string& buffer = items_.buffers(index);
    buffer = Slice(record, {offset, Length(buffer)});
    offset += Length(buffer);
  }
}

void FieldStore::RecordToArrays() {
  for (int index = 1; index <= items_.buffers.upper(); ++index) {
    const std::string& target = items_.map(index);
    if (!IsArrayLetter(target[0])) continue;
    items_.arrays.ByLetter(target[0]).Set(Int16At(target, 1), items_.buffers(index));
  }
}

void FieldStore::CloseFormFile(int entry) {
  CloseKeepingFile(entry);
  const std::string& path = items_.table(entry).DataFile.str();
  // The size is taken after closing. A path with a wildcard could name more than one file, so it
  // is not used for deleting.
  if (items_.deletes_empty_files && !HasWildcard(path) && ctx_.disk.FileSize(path) == 0) {
    ctx_.disk.DeleteFile(path);
  }
}

void FieldStore::CloseKeepingFile(int entry) {
  FormTableEntry& form = items_.table(entry);
  if (IsOpen(form)) ctx_.disk.Close(form.FileNumber);
  form.OpenFlag = 0;
  form.FieldedFlag = 0;
}

void FieldStore::CloseFormFiles() {
  for (int entry = 1; entry <= ctx_.block.FormCount; ++entry) CloseFormFile(entry);
}

bool FieldStore::IsOpen(const FormTableEntry& entry) const {
  // The flag alone is not enough: the disk must still keep this number for this data file.
  // Otherwise OpenFormFile opens it anew and CloseKeepingFile merely resets the flags.
  return entry.OpenFlag != 0 && ctx_.disk.IsKept(entry.FileNumber, entry.DataFile);
}

bool HasFormFile(const Context& ctx, int form) {
  return ctx.disk.FileExists(ctx.block.FormTable(form).DataFile);
}

}  // namespace tax95
