/*
 * Reads a state's definition files, whose names start with the system prefix and the state code,
 * into the shared block and, for form selection, into a returned structure. Each loader takes its
 * file strictly from front to back, so the order of the read calls is the layout of the file:
 * leaving one out or moving it shifts everything after it. Tables are dimensioned from 0 to the
 * count found in the file and filled from 1. The form table and the status line texts may be
 * absent; the other two files are opened without a test.
 */
#include "prior/state_definitions.h"

#include <algorithm>

#include "platform/text_file.h"
#include "prior/state_lists.h"
#include "shared/definition_files.h"

namespace tax95 {
namespace {

// A screen's first two numbers are its lines. The file leaves out 10, which starts as 1, and 16.
constexpr int kScreenNumbersInFile[] = {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17};
constexpr int kPresetScreenNumber = 10;

constexpr int kMenuCodesForNewArrays[] = {110, 180, 181};

std::string DefinitionPath(const Block& block, std::string_view suffix) {
  return block.SystemPrefix + block.StateCode + std::string(suffix);
}

void ReadSelectionRows(TextReader& reader, Array<FormSelectRow>& rows) {
  // The lines before and after the count are read only to get past them.
  reader.Line();
  rows.Dimension(0, ReadCount(reader));
  reader.Line();
  for (int number = 1; number <= rows.upper(); ++number) {
    FormSelectRow& row = rows(number);
    row.SelectCode = reader.Item();
    row.SelectTitle = reader.Item();
    row.SelectNumber = reader.IntItem();
    row.SelectRest = reader.Line();
  }
}

void ReadDefinitionRows(TextReader& reader, Array<StateDefRow>& rows) {
  reader.SkipLines(2);
  rows.Dimension(0, ReadCount(reader));
  for (int number = 1; number <= rows.upper(); ++number) {
    StateDefRow& row = rows(number);
    row.StateDefName = reader.Item();
    row.StateDefNumA = reader.IntItem();
    row.StateDefNumB = reader.IntItem();
    row.StateDefNameLen = Length(TrimText(row.StateDefName));
  }
}

void ReadScreens(TextReader& reader, Array<FormAuxRow>& rows) {
  reader.SkipLines(3);
  rows.Dimension(0, ReadCount(reader));
  // The codes of all screens come first and the numbers of all screens after them, so these two
  // loops cannot be merged.
  for (int row = 1; row <= rows.upper(); ++row) rows(row).ScreenCode = reader.Item();
  for (int row = 1; row <= rows.upper(); ++row) {
    FormAuxRow& screen = rows(row);
    screen.FirstLine = reader.IntItem();
    screen.LastLine = reader.IntItem();
    // With the two line numbers, this takes 15 numbers from the file for each screen.
    for (const int number : kScreenNumbersInFile) screen.Numbers(number) = reader.IntItem();
    screen.Numbers(kPresetScreenNumber) = 1;
  }
}

// Gives the list's length.
int ReadList(TextReader& reader, Array<std::string>& list) {
  reader.Line();
  list.Dimension(0, ReadCount(reader));
  for (int number = 1; number <= list.upper(); ++number) list(number) = reader.Item();
  return list.upper();
}

bool NeedsNewArrays(const Block& block) {
  // Has(1) must be asked first, because the next test reads that element. The arrays are kept only
  // if the element is not 0, StateWord is 0 and the menu code is none of the three.
  return !block.AuxTableB.Has(1) || block.AuxTableB(1) == 0 || block.StateWord != 0 ||
         std::ranges::count(kMenuCodesForNewArrays, block.MenuCode) > 0;
}

}  // namespace

StateFormSelection LoadStateFormSelect(Context& ctx) {
  TextReader reader(ctx.disk, DefinitionPath(ctx.block, "FrmSl.dat"));
  StateFormSelection selection;
  ReadSelectionRows(reader, selection.forms);
  ReadDefinitionRows(reader, selection.definitions);
  ctx.block.StateDefCount = selection.definitions.upper();
  return selection;
}

void LoadStateFormTable(Context& ctx) {
  Block& block = ctx.block;
  // Emptied before the file is looked for, so a state without a list does not keep the forms of
  // the state loaded before it.
  block.FormCount = 0;
  block.StateFormTable.Dimension(0, 0);
  const std::string path = DefinitionPath(block, "datFl.dat");
  if (!ctx.disk.FileExists(path)) return;

  TextReader reader(ctx.disk, path);
  block.FormCount = ReadFormCount(reader);
  block.StateFormTable.Dimension(0, block.FormCount);
  for (int form = 1; form <= block.FormCount; ++form) {
    FormTableEntry& entry = block.StateFormTable(form);
    const std::string extension = ReadFormEntry(reader, block, block.StateCode, entry);
    entry.DataFile = block.StatePathA + TrimText(extension);
    // The layout size must be known before the form is synchronised, which opens data files by
    // record length. Synchronising also puts titles into StateArrays, so those arrays must have
    // been dimensioned by then.
    if (ctx.disk.FileExists(entry.LayoutFile)) ReadLayoutSize(ctx.disk, entry);
    SynchroniseStateForm(ctx, form);
  }
}

void LoadStateLine24(Context& ctx) {
  const std::string path = DefinitionPath(ctx.block, "Lin24.dat");
  if (!ctx.disk.FileExists(path)) return;
  TextReader reader(ctx.disk, path);
  FieldArray& texts = ctx.block.StateFormRow;
  reader.Line();
  texts.Dimension(0, ReadCount(reader));
  for (int number = 1; number <= texts.upper(); ++number) texts.Set(number, reader.Line());
}

void LoadStateInputDefs(Context& ctx) {
  Block& block = ctx.block;
  TextReader reader(ctx.disk, DefinitionPath(block, "inp.dat"));
  ReadScreens(reader, block.FormAuxRows);
  block.DefCountA = ReadList(reader, block.StateListA);
  block.DefCountB = ReadList(reader, block.StateListB);
  block.DefCountC = ReadList(reader, block.StateListC);
  // Reads past what stands between the third list and the maxima.
  reader.Line();
  reader.Item();
  reader.Line();
  const ArrayMaxima maxima = ReadMaxima(reader, block.ArrayMaxCount);
  // The maxima are read in any case; only the dimensioning is conditional, because it gives up
  // what the state arrays hold.
  if (NeedsNewArrays(block)) DimensionArrays(block.StateArrays, maxima);
}

}  // namespace tax95
