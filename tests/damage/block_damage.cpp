/*
 * Overwrites random items of a Block with odd values. DamageItems draws one rate for the whole
 * call and hands the chosen items to ItemDamage, whose overloads go by type: a record is walked
 * field by field, and an array gets either new bounds or one damaged element.
 */
#include "damage/block_damage.h"

#include "host/block_file.h"

namespace tax95 {
namespace {

struct ItemDamage {
  Dice& dice;

  void operator()(int& number) const { number = dice.OddInt16(); }
  void operator()(Int32& number) const { number = dice.OneIn(3) ? INT32_MAX : dice.OddInt16(); }
  void operator()(Amount& amount) const {
    amount = Amount(dice.OddInt16()) * dice.PickOf({1, INT32_MAX});
  }
  void operator()(std::string& text) const { text = dice.WildText(dice.PickOf({1, 8, 300})); }

  template <int Width>
  void operator()(FixedText<Width>& text) const {
    text = dice.WildText(Width);
  }
  void operator()(PathText& path) const { path = dice.WildText(12); }

  template <std::size_t Rank>
  void operator()(Grid<Rank>& grid) const {
    grid.Erase();
  }

  void operator()(FieldArray& texts) const {
    if (!Resized(texts)) texts.Set(Element(texts), dice.WildText(texts.width()));
  }

  template <typename T>
  void operator()(Array<T>& array) const {
    if (!Resized(array)) (*this)(array(Element(array)));
  }

  template <block_file::Record T>
  void operator()(T& record) const {
    T::Fields(record, [&](std::string_view, auto& field) {
      if (dice.OneIn(4)) (*this)(field);
    });
  }

  bool Resized(auto& array) const {
    // An empty array must get new bounds here, because Element would ask Between for a range of no
    // values, and Dice::Below would then divide by zero.
    if (array.bounds().size() > 0 && !dice.OneIn(4)) return false;
    const int lower = dice.Between(-1, 2);
    // The choice of -1 makes an array without elements, such as 1 to 0.
    array.Dimension(lower, lower + dice.PickOf({-1, 0, 3, 200}));
    return true;
  }

  // Most tables are used from element 1 on.
  int Element(const auto& array) const {
    return array.Has(1) && dice.OneIn(2) ? 1 : dice.Between(array.lower(), array.upper());
  }
};

}  // namespace

void DamageItems(Block& block, Dice& dice) {
  const int one_in = dice.PickOf({6, 20, 60});
  Block::Fields(block, [&](std::string_view, auto& item) {
    if (dice.OneIn(one_in)) ItemDamage{dice}(item);
  });
}

}  // namespace tax95
