/*
 * Stores the candidate list and the copy maps in three files in the data folder and reads them
 * back. Two of them are text with one number to a line; the candidates go into fixed-length binary
 * records. SaveSelection and RestoreSelection walk the entries and the slots in the same order, so
 * a change to one must be matched in the other. The entries file serves as the sign that a
 * selection was saved, and DeleteSelection removes all three.
 */
#include "printsel/saved_selection.h"

#include <climits>

#include "platform/text_file.h"

namespace tax95 {
namespace {

constexpr char kEntriesFile[] = "FDPRINT.1";
constexpr char kCountFile[] = "FDPRINT2.1";
constexpr char kCopyMapsFile[] = "FDPRINT3.1";

constexpr int kRecordLength = 128;
constexpr RecordField kCode{2, 8};
constexpr RecordField kMenuLine{11, 63};
constexpr RecordField kCopySlot{74, 2};
constexpr RecordField kCopies{76, 2};
constexpr RecordField kCopyLabel{78, 15};
constexpr RecordField kPrintParam{93, 2};

// The record starts as NULs, so the bytes between and after the fields, such as byte 10, have a
// fixed value.
std::string RecordOf(const PrintListEntry& entry) {
  std::string record(kRecordLength, '\0');
  Store(record, kCode, entry.Code);
  Store(record, kMenuLine, entry.MenuLine);
  Store(record, kCopySlot, Int16Bytes(entry.CopySlot));
  Store(record, kCopies, Int16Bytes(entry.Copies));
  Store(record, kCopyLabel, entry.CopyLabel);
  Store(record, kPrintParam, Int16Bytes(entry.PrintParam));
  return record;
}

PrintListEntry EntryOf(std::string_view record) {
  PrintListEntry entry;
  entry.Code = Slice(record, kCode);
  entry.MenuLine = Slice(record, kMenuLine);
  entry.CopySlot = Int16At(record, kCopySlot.offset);
  entry.Copies = Int16At(record, kCopies.offset);
  entry.CopyLabel = Slice(record, kCopyLabel);
  entry.PrintParam = Int16At(record, kPrintParam.offset);
  return entry;
}

// The length line says how many byte lines follow, which leaves the reader at the next slot's
// length. A length of 0 gives an empty map.
std::string ReadCopyMap(TextReader& maps) {
  std::string map;
  for (int left = maps.IntItem(); left > 0; --left) {
    const int byte = maps.IntItem();
    if (byte < 0 || byte > UCHAR_MAX) Fail(kIllegalFunctionCall, kCopyMapsFile);
    map += static_cast<char>(byte);
  }
  return map;
}

}  // namespace

void SaveSelection(Context& ctx, const CandidateList& candidates) {
  TextWriter count;
  count.NumberLine(candidates.upper());

  std::string entries;
  // Entry 0 is saved too, so an upper bound of 5 gives 6 records.
  for (int n = 0; n <= candidates.upper(); ++n) entries += RecordOf(candidates(n));

  TextWriter maps;
  for (int slot = 1; slot <= slot::kLast; ++slot) {
    const std::string& map = ctx.block.PrintMenuText(slot);
    maps.NumberLine(Length(map));
    // Without the cast, a byte of 200 could be written as -56, which ReadCopyMap refuses.
    for (const char byte : map) maps.NumberLine(static_cast<unsigned char>(byte));
  }

  const std::string& folder = ctx.block.DataDir;
  ctx.disk.WriteFile(folder + kCountFile, count.text());
  ctx.disk.WriteFile(folder + kEntriesFile, entries);
  ctx.disk.WriteFile(folder + kCopyMapsFile, maps.text());
}

void RestoreSelection(Context& ctx, CandidateList& candidates) {
  const std::string& folder = ctx.block.DataDir;
  if (!ctx.disk.FileExists(folder + kEntriesFile)) return;
  candidates.Dimension(0, TextReader(ctx.disk, folder + kCountFile).IntItem());

  File entries = ctx.disk.Open(folder + kEntriesFile, FileMode::kInput, kRecordLength);
  // Records count from 1 and entries from 0, so entry 0 comes from record 1.
  for (int n = 0; n <= candidates.upper(); ++n) candidates(n) = EntryOf(entries.ReadRecord(n + 1));

  TextReader maps(ctx.disk, folder + kCopyMapsFile);
  for (int slot = 1; slot <= slot::kLast; ++slot) ctx.block.PrintMenuText(slot) = ReadCopyMap(maps);
}

void DeleteSelection(Context& ctx) {
  for (const char* name : {kEntriesFile, kCountFile, kCopyMapsFile}) {
    ctx.disk.DeleteFile(ctx.block.DataDir + name);
  }
}

}  // namespace tax95
