/*
 * Collects from last year's state returns the values to be carried into this year. For each state
 * extension of the client, last year's file is loaded into the block's state arrays, and the
 * state's section of a table file names the runs of elements to copy out as text lines. The
 * block's arrays serve as working space, and a state's contents replace those of the one before. A
 * state with nothing to carry gets no entry in the result.
 */
#include "prior/state_transfer.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "shared/answers.h"
#include "shared/client_file.h"
#include "shared/names.h"

namespace tax95 {
namespace {

constexpr std::string_view kAmountsName = "SN";

// A run of elements of one array, "SA" to "SH" or the amounts.
struct TableEntry {
  std::string array;
  int first;  // a minus sign puts "*" before the array's name in the carry file
  int last;
  std::string code;

  // An unknown name gives -1, below any starting number, so Carry's loop does not run and Value
  // never looks up an array that is not there.
  int UpperBound(const Block& block) const {
    if (array == kAmountsName) return block.StateAmounts.upper();
    const bool is_field = Length(array) == 2 && array[0] == 'S' && IsArrayLetter(array[1]);
    return is_field ? block.StateArrays.ByLetter(array[1]).upper() : -1;
  }

  // As the carry file holds it; nothing for a blank or zero.
  std::optional<std::string> Value(const Block& block, int number) const {
    if (array == kAmountsName) {
      const Amount amount = block.StateAmounts(number);
      return amount == 0 ? std::nullopt : std::optional(AmountText(amount));
    }
    const std::string& text = block.StateArrays.ByLetter(array[1])(number);
    return Present(text) ? std::optional(Quoted(text)) : std::nullopt;
  }
};

void Carry(const Block& block, const TableEntry& entry, TextWriter& carry) {
  const std::string name = Quoted((entry.first < 0 ? "*" : "") + entry.array);
  // A run of "SB" from -5 to 8 is written under the name "*SB" for elements 5 to 8, or 5 to 6 if
  // the array ends at 6.
  const int last = std::min(entry.last, entry.UpperBound(block));
  for (int number = std::abs(entry.first); number <= last; ++number) {
    if (const std::optional<std::string> value = entry.Value(block, number)) {
      carry.Line(name + "," + Quoted(IntText(number)) + "," + *value + "," + Quoted(entry.code));
    }
  }
}

// On success the reader stands just after the state's own line, at the count of entries that
// CarryText reads first.
bool FindSection(TextReader& table, const std::string& state) {
  while (!table.AtEnd()) {
    if (TrimText(table.Line()) == state) return true;
  }
  return false;
}

std::string CarryText(const Block& block, TextReader& section) {
  TextWriter carry;
  for (int left = section.IntItem(); left > 0; --left) {
    // The braces matter: they guarantee that the four reads happen from left to right, which the
    // arguments of an ordinary call would not.
    const TableEntry entry{section.Item(), section.IntItem(), section.IntItem(),
                           Upper(TrimText(section.Item()))};
    Carry(block, entry, carry);
  }
  return carry.text();
}

}  // namespace

SideFiles TransferStateData(Context& ctx, const ClientPaths& paths) {
  Block& block = ctx.block;
  const std::string table_path = block.SystemPrefix + "statetx.dat";
  SideFiles files;
  for (const std::string& state : paths.prior_extensions) {
    if (Length(state) != 2 || !StateOK(state)) continue;
    ClientFile last_year = ReadClientFile(ctx.disk, paths.prior_base + state, kPriorSummaryLines);
    block.StateArrays = std::move(last_year.fields);
    block.StateAmounts = std::move(last_year.amounts);
    if (!ctx.disk.FileExists(table_path)) break;

    // Opened anew for each state, because the search only runs forward and the client's states may
    // come in another order than the table's sections.
    TextReader table(ctx.disk, table_path);
    const std::string carry = FindSection(table, state) ? CarryText(block, table) : "";
    if (!carry.empty()) files[state + "~"] = carry;
    block.StateArrays = {};
    block.StateAmounts.Erase();
  }
  return files;
}

}  // namespace tax95
