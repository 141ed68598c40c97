/*
 * Reads the two map files that tell which field of last year goes to which field of this year.
 * ApplyClientDataMap moves the values at once, while ReadFormMap only gives one form's pairs to
 * the caller.
 */
#include "prior/field_maps.h"

#include "platform/text_file.h"
#include "shared/answers.h"
#include "shared/form_selection.h"

namespace tax95 {

void ApplyClientDataMap(Context& ctx, const LastYear& last) {
  Block& block = ctx.block;
  TextReader map(ctx.disk, block.SystemPrefix + "00py" + block.TaxYear + ".dat");
  for (int left = map.IntItem(); left > 0; --left) {
    // FitTo makes the code two characters long, so both can be compared even if the item is
    // shorter.
    const std::string code = FitTo(map.Item(), 2);
    const FieldCell from{code[0], map.IntItem()};
    map.Item();
    const FieldCell to{code[0], map.IntItem()};
    const int row = map.IntItem();
    map.Item();

    // All items of the entry have been read by now, so skipping it leaves the reader at the next
    // one. An unknown form row also keeps the field from moving.
    if (code[0] != code[1] || !last.Holds(from)) continue;
    if (!HoldsCell(block, to) || !block.FormSelect.Has(row)) continue;
    StoreIfHeld(block, to, last.Trimmed(from));
    if (Present(last[from])) block.FormSelect(row).SelectFlag = std::string{kCheckMark};
  }
}

std::optional<std::vector<MappedField>> ReadFormMap(Context& ctx, std::string_view title) {
  const Block& block = ctx.block;
  TextReader map(ctx.disk, block.SystemPrefix + "00pyrd" + Right(block.TaxYear, 1) + ".dat");
  while (!map.AtEnd() && map.Item() != title) continue;
  // This covers a missing title and also one that ends the map with no count after it.
  if (map.AtEnd()) return std::nullopt;

  std::vector<MappedField> fields;
  for (int left = map.IntItem(); left > 0; --left) {
    const char letter = First(map.Item());
    // Braces evaluate from left to right, so the first number is last year's field and the second
    // this year's.
    fields.push_back({.from{letter, map.IntItem()}, .to{letter, map.IntItem()}});
  }
  return fields;
}

}  // namespace tax95
