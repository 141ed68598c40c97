// Returns that nobody typed. Most values are plausible, so that a run gets far before anything
// overflows; how full and how wild a return is differs from seed to seed.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "damage/dice.h"
#include "shared/context.h"

namespace tax95 {

class ItemRecord;
struct FormLayout;

class RandomReturn {
 public:
  RandomReturn(Context& ctx, Dice& dice);

  // The fields, amounts, ticks and files of the client that is open.
  void Fill();
  // A client of last year, with a file of every kind that the transfer takes.
  void WriteLastYear(const std::string& base);
  // The page as a form printer might hand it to a loader.
  void FillPrintFields();
  ItemRecord Item(int list);
  std::string FormFile(const FormLayout& layout);

 private:
  bool IsWild() { return wild_one_in_ > 0 && dice_.OneIn(wild_one_in_); }
  bool IsFilled() { return dice_.Below(100) < percent_filled_; }
  int Count() { return std::min(dice_.PickOf({0, 1, 1, 2, 3, 5, most_records_}), most_records_); }
  Amount Money();
  std::string Date();
  std::string Text(int width);
  std::string Or(std::string plausible, int width);

  void FillArrays(FormArrays& arrays);
  void FillAmounts(AmountArray& amounts);
  void TickForms();

  void Write(std::string_view path, std::string_view bytes);
  std::string Key();
  std::string Asset();
  std::string DepreciationFile();
  std::string ComparisonFile();
  void WriteItemLists(const std::string& base);
  void WriteSideFiles(const std::string& base);

  Context& ctx_;
  Block& block_;
  Dice& dice_;
  int percent_filled_, wild_one_in_, largest_, most_records_;
};

}  // namespace tax95
