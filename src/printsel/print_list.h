// The form master list, the candidates and their copy marks, and the print list made of them.
#pragma once

#include <string>
#include <string_view>

#include "shared/context.h"

namespace tax95 {

// The copy slots whose forms have their own way of counting or labelling copies.
namespace slot {
constexpr int k4562 = 4;
constexpr int kPensionWorksheet = 8;
constexpr int kNotes = 9;
constexpr int k8271 = 10;
constexpr int k4797Page2 = 11;
constexpr int kDepreciationSchedules = 12;
constexpr int k4684Personal = 16;
constexpr int k4684Business = 17;
constexpr int kLast = 20;
}  // namespace slot

// The values of MenuCode that ask for the form named by PrintSetText, without any screen. The first
// comes from an input screen, and prints nothing else.
constexpr int kPrintFromInput = 666;
constexpr int kPrintNamedForm = 111;

inline bool IsAutomatic(const Block& block) {
  return block.MenuCode == kPrintFromInput || block.MenuCode == kPrintNamedForm;
}
inline bool PrintsAllUnattended(const Block& block) { return block.PrintFlagB != 0; }
inline bool OffersEveryForm(const Block& block) {
  return block.MenuCode == kPrintFromInput && !PrintsAllUnattended(block);
}

inline PrintControlRecord& Control(Block& block) { return block.PrintControl(1); }

// Reads the installation's list into FormMaster.
void ReadFormMaster(Context& ctx);
// FINDMSTR: the first row with this code; 0 when there is none.
int FindMaster(const Block& block, std::string_view code);

// The forms that may be printed, from entry 1.
using CandidateList = Array<PrintListEntry>;

// A line of a selection list carries its mark in the second position.
bool IsMarked(std::string_view line);
std::string WithMark(std::string_view line, bool marked);
inline void Mark(PrintListEntry& entry, bool marked = true) {
  entry.MenuLine = WithMark(entry.MenuLine, marked);
}

// A copy map has one bit for each copy number. No bit outside the map is read or set.
std::string EmptyCopyMap(int copies);
bool IsCopyMarked(std::string_view map, int copy);
void MarkCopy(std::string& map, int copy, bool marked = true);
void MarkCopies(std::string& map, int copies);  // 1 to `copies`

// Fills PrintList, EntryCount and SheetTotal with all the candidates or with the marked ones.
void BuildPrintList(Block& block, CandidateList& candidates);

}  // namespace tax95
