/*
 * Reads the installation's form master list and turns the candidates into the print list. Two
 * kinds of marks steer the work: a star in a candidate's menu line chooses the form, and bits in
 * the PrintMenuText element of its copy slot choose the copies. BuildPrintList takes every
 * candidate or only the starred ones, and leaves the entries, their number and the sheets in the
 * block.
 */
#include "printsel/print_list.h"

#include "platform/text_file.h"

namespace tax95 {
namespace {

constexpr int kFormStyleSetup = 71;
constexpr int kBitsInByte = 8;

// Each call takes the next item of the file, so the statements must stay in the order of the
// items.
FormMasterRow ReadMasterRow(TextReader& list) {
  FormMasterRow row;
  row.MasterNo = list.IntItem();
  row.Code = list.Item();
  row.SelectIdx = list.IntItem();
  row.Name = list.Item();
  row.Description = list.Item();
  row.StateFlag = list.IntItem();
  row.PrinterNo = list.IntItem();
  row.PrintParam = list.IntItem();
  row.LoadCode = list.Item();
  row.InputFormIdx = list.IntItem();
  row.CopySlot = list.IntItem();
  row.Copies = list.IntItem();
  row.CopyLabel = list.Item();
  return row;
}

bool HasBit(std::string_view map, int copy) {
  return copy >= 0 && copy / kBitsInByte < Length(map);
}
// The remainder is taken before the shift: copy 10 lies in byte 1 under 0x80 >> 2, which is 0x20.
int BitMask(int copy) { return 0x80 >> copy % kBitsInByte; }

int MarkedCopies(std::string_view map, int copies) {
  int count = 0;
  for (int copy = 1; copy <= copies; ++copy) count += IsCopyMarked(map, copy);
  return count;
}

void ListAll(Block& block, const CandidateList& candidates) {
  // Sized for the case that nothing is skipped; EntryCount tells how many elements are filled.
  block.PrintList.Dimension(0, candidates.upper());
  int entries = 0;
  int sheets = 0;
  for (int n = 1; n <= candidates.upper(); ++n) {
    PrintListEntry entry = candidates(n);
    if (entry.CopySlot != 0) {
      // A repeatable form without copies takes no place in the list.
      if (entry.Copies <= 0) continue;
      MarkCopies(block.PrintMenuText(entry.CopySlot), entry.Copies);
    }
    Mark(entry);
    block.PrintList(++entries) = entry;
    sheets += entry.Copies > 1 ? entry.Copies : 1;
  }
  Control(block).EntryCount = entries;
  Control(block).SheetTotal = ToInt16(Amount(sheets));
}

// A repeatable form that is marked without any of its copies is printed with all of them.
int SheetsOf(Block& block, const PrintListEntry& entry) {
  if (entry.CopySlot == 0) return 1;
  std::string& map = block.PrintMenuText(entry.CopySlot);
  if (const int marked = MarkedCopies(map, entry.Copies)) return marked;
  MarkCopies(map, entry.Copies);
  return entry.Copies;
}

void ListMarked(Block& block, CandidateList& candidates) {
  Array<PrintListEntry> list(0, 0);
  int sheets = 0;
  for (int n = 1; n <= candidates.upper(); ++n) {
    PrintListEntry& entry = candidates(n);
    // The entry is a reference, so the star also goes from the candidate that the caller may save
    // afterwards.
    if (entry.CopySlot != 0 && entry.Copies <= 0) Mark(entry, false);
    if (!IsMarked(entry.MenuLine)) continue;
    sheets += SheetsOf(block, entry);
    list.GrowTo(list.upper() + 1);
    list(list.upper()) = entry;
  }
  PrintControlRecord& control = Control(block);
  control.CurEntry = 0;
  control.EntryCount = list.upper();
  control.SheetTotal = ToInt16(Amount(sheets));
  // With nothing marked PrintList keeps its former contents, and only the EntryCount of 0 shows
  // that there is nothing to print.
  if (control.EntryCount > 0) block.PrintList = list;
}

}  // namespace

void ReadFormMaster(Context& ctx) {
  Block& block = ctx.block;
  const bool full_forms = First(block.SetupFields(kFormStyleSetup)) == 'F';
  TextReader list(ctx.disk, block.SystemPrefix + (full_forms ? "00prt.dat" : "00prtS.dat"));
  // The file opens with the number of lines to skip, and the number of rows comes after them.
  list.SkipLines(list.IntItem());
  block.FormMaster.Dimension(0, list.IntItem());
  for (int n = 1; n <= block.FormMaster.upper(); ++n) block.FormMaster(n) = ReadMasterRow(list);
}

int FindMaster(const Block& block, std::string_view code) {
  const std::string wanted = TrimRight(code);
  for (int n = 1; n <= block.FormMaster.upper(); ++n) {
    if (TrimRight(block.FormMaster(n).Code) == wanted) return n;
  }
  return 0;
}

bool IsMarked(std::string_view line) { return Mid(line, 2, 1) == "*"; }

std::string WithMark(std::string_view line, bool marked) {
  return Left(line, 1) + (marked ? '*' : ' ') + Mid(line, 3);
}

// Copies count from 1 but bits from 0, hence the extra byte: 8 copies use bits 1 to 8 and need 2
// bytes.
std::string EmptyCopyMap(int copies) { return Repeat('\0', copies / kBitsInByte + 1); }

bool IsCopyMarked(std::string_view map, int copy) {
  return HasBit(map, copy) && (map[copy / kBitsInByte] & BitMask(copy)) != 0;
}

void MarkCopy(std::string& map, int copy, bool marked) {
  if (!HasBit(map, copy)) return;
  char& byte = map[copy / kBitsInByte];
  byte = static_cast<char>(marked ? byte | BitMask(copy) : byte & ~BitMask(copy));
}

void MarkCopies(std::string& map, int copies) {
  for (int copy = 1; copy <= copies; ++copy) MarkCopy(map, copy);
}

void BuildPrintList(Block& block, CandidateList& candidates) {
  if (First(Control(block).FedChoice) == 'A' || PrintsAllUnattended(block)) {
    ListAll(block, candidates);
  } else {
    ListMarked(block, candidates);
  }
}

}  // namespace tax95
