/*
 * Lets the preparer edit the type and port of the printers on one screen. The table of rows ties
 * each pair of screen fields to a printer, and the same walk over it first fills the fields from
 * PrintControl and later stores them back. While editing, a type must be or begin one of the names
 * allowed for its row, and a port must not be empty.
 */
#include "printsel/printer_settings.h"

#include <algorithm>

#include "platform/number_text.h"
#include "printsel/entry_screen.h"
#include "printsel/print_list.h"

namespace tax95 {
namespace {

// A row of the screen is two fields: the type, one of the first few of PrintAuxTableB, and the
// port.
struct PrinterRow {
  int printer, types;
  int twin = 0;  // a printer that always has the same settings
};
// The order is that of the screen's fields, two to a row: printer 8 stands fourth and has fields 7
// and 8.
constexpr PrinterRow kRows[] = {
    {.printer = 1, .types = 4},
    {.printer = 2, .types = 3},
    {.printer = 3, .types = 4, .twin = 4},
    {.printer = 8, .types = 3, .twin = 9},
    {.printer = 5, .types = 3},
    {.printer = 6, .types = 3},
    {.printer = 7, .types = 3},
};

constexpr int kPortLabelLeft = 59;
constexpr int kPortLabelRight = 61;

// A blank element 0 is no name.
std::vector<std::string> FirstTypeNames(const FieldArray& table, int count) {
  std::vector<std::string> names;
  // With 3 types the names come from elements 0 to 2, or from 1 to 3 when element 0 is missing or
  // blank.
  const int first = table.Has(0) && !IsBlank(table(0)) ? 0 : 1;
  for (int type = first; type < first + count && table.Has(type); ++type) {
    names.push_back(TrimRight(table(type)));
  }
  return names;
}

std::optional<std::string> Completed(const std::vector<std::string>& names,
                                     const std::string& text) {
  // A full match goes first, or a name that begins an earlier, longer one could never be chosen.
  // Otherwise the first name that starts with the text is taken, so empty text gives the first
  // name of the list.
  if (std::ranges::count(names, text) > 0) return text;
  for (const std::string& name : names) {
    if (name.starts_with(text)) return name;
  }
  return std::nullopt;
}

void SetUpRow(Block& block, const PrinterRow& row, EntryField& type, EntryField& port) {
  const PrintControlRecord& control = Control(block);
  type.value = block.PrintAuxTableB(control.PrinterType(row.printer));
  type.accept = std::bind_front(Completed, FirstTypeNames(block.PrintAuxTableB, row.types));
  port.value = IntText(control.PrinterPort(row.printer));
  port.accept = [](const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
  };
  port.highlight = Area{port.input.row, kPortLabelLeft, port.input.row, kPortLabelRight};
}

int TypeNamed(const FieldArray& table, std::string_view name) {
  int type = table.lower();
  while (TrimRight(table(type)) != TrimRight(name)) ++type;
  // The index counts from the table's own lower bound, as PrinterType does when SetUpRow looks the
  // name up.
  return type;
}

void StoreRow(Block& block, const PrinterRow& row, const EntryField& type, const EntryField& port) {
  PrintControlRecord& control = Control(block);
  // What is entered for printer 3 also goes to 4, and what is entered for 8 also to 9.
  for (const int printer : {row.printer, row.twin}) {
    if (printer == 0) continue;
    control.PrinterType(printer) = TypeNamed(block.PrintAuxTableB, type.value);
    control.PrinterPort(printer) = ToInt16(RealOf(port.value));
  }
}

}  // namespace

void PrinterSettings(Context& ctx, PrintScreens& screens) {
  EntryScreen screen(ctx, "prtChar.dat");
  const auto for_each_row = [&](auto&& action) {
    int number = 1;
    for (const PrinterRow& row : kRows) {
      action(ctx.block, row, screen.field(number), screen.field(number + 1));
      number += 2;
    }
  };
  for_each_row(SetUpRow);
  screens.Show("PRTCHAR");
  screen.PrintValues();
  // PrintControl is not written before this point, so leaving the screen without accepting it
  // changes nothing.
  if (screen.Edit(1)) for_each_row(StoreRow);
}

}  // namespace tax95
