/*
 * Turns the current entry of the print list into the values and file names that a loader reads
 * from the block. SetPageHandover copies the page, copy and entry numbers; SetFormHandover then
 * finds the form's master row and builds seven paths from its codes and those numbers.
 */
#include "printsel/form_handover.h"

#include <cstdio>

#include "platform/number_text.h"
#include "printsel/print_list.h"

namespace tax95 {
namespace {

constexpr RecordField kNameInMenuLine{3, 22};
constexpr int kStemLength = 5;

// Pads to three digits but does not cut: 26 gives "01A", 4096 gives "1000". The mask limits the
// result to four digits, which fit the buffer.
std::string ThreeHexDigits(int number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03X", number & 0xFFFF);
  return digits;
}

void SetFileNames(Block& block, std::string_view code) {
  // A form that a return holds once for each person has the instance in its code: "8606 #2".
  const std::size_t hash = code.find('#');
  const bool numbered = hash != std::string_view::npos;
  const std::string instance(numbered ? code.substr(hash + 1, 1) : "1");
  // "8606 #2" gives instance "2" and copy "002", whatever CopyOffset holds. A code without # gives
  // instance "1" and takes its copy from CopyOffset.
  const std::string copy = ThreeHexDigits(numbered ? IntOf(instance) : block.CopyOffset);

  // FormCode "8606" and page 1 give the stem "86061"; anything beyond five characters is cut.
  const std::string name = "N" + IntText(IntOf(block.TaxYear)) +
                           Left(block.FormCode + IntText(block.PageNumber), kStemLength) + ".";
  const std::string image = block.FormsPathPrefix + name;
  const std::string data = block.FormsPathPrefix + "dat\\" + name + block.SystemPrefix;
  const std::string work = block.DataDir.empty() ? block.FormsPathPrefix : block.DataDir + "prt";
  // The paths go to slots 0 to 6 in the order listed, so a path put in between would shift all
  // those after it.
  int number = 0;
  for (const std::string& path :
       {image, image + "hp", image + "cg", data + "dt", work + "\\vforms\\" + name + copy,
        data + "A" + instance, data + "P" + instance}) {
    block.PrintFileNames(number++) = path;
  }
}

}  // namespace

void SetPageHandover(Block& block) {
  const PrintControlRecord& control = Control(block);
  const PrintListEntry& entry = block.PrintList(control.CurEntry);
  block.PageNumber = control.CurPage;
  block.CopyOffset = control.CurCopyOffset;
  block.PrintWordG = entry.PrintParam;
  block.PrintWordH = entry.CopySlot;
  block.PrintWordI = entry.Copies;
  block.PrintTextA = TrimRight(Slice(entry.MenuLine, kNameInMenuLine));
}

void SetFormHandover(Block& block) {
  block.FormMasterIdx = FindMaster(block, block.PrintList(Control(block).CurEntry).Code);
  const FormMasterRow& row = block.FormMaster(block.FormMasterIdx);
  // FormCode must be set before SetFileNames, which builds the stem from it.
  block.FormCode = TrimRight(row.LoadCode);
  block.PrintWordJ = row.PrinterNo;
  block.PrintTextB = Upper(TrimRight(row.Code));
  SetFileNames(block, row.Code);
}

}  // namespace tax95
