// The form page being loaded, and the words in which every loader fills it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "loaders/statements/statement.h"
#include "shared/context.h"

namespace tax95 {

// A pair of check boxes. Field 0 stands for a box that the form does not have.
struct YesNoBoxes {
  int yes, no;
};

// The print fields of one page. A field that no rule touches keeps the text that the form printer
// gave it, which is not the same as emptying it.
class Page {
 public:
  explicit Page(Context& ctx) : ctx_(ctx) {}

  Context& ctx() const { return ctx_; }
  int number() const { return ctx_.block.PageNumber; }
  int copy() const { return ctx_.block.CopyOffset; }
  // Whose form it is, where the print list carries one entry for each: 1, 2, ...; 0 when unknown.
  int instance() const;

  const std::string& Text(int field) const { return ctx_.block.FieldText(field); }
  Amount Value(int field) const;  // of its text
  void Put(int field, std::string_view text);
  void Put(int field, Amount amount);               // "1234", "-20.5"
  void PutWithSignBlank(int field, Amount amount);  // " 1234", "-20.5"
  void Center(int field);                           // the text that the field holds
  void PutIf(bool condition, int field, std::string_view text);
  // Into the fields first_field, first_field + step, ...
  void PutLines(int first_field, std::initializer_list<Amount> lines, int step = 1);
  void PutCharacters(int first_field, std::string_view text);  // one in each field

  // Write-in lines: a description, and its amount ending in column `width`.
  void WriteIn(int field, const Entry& entry, int width);
  void WriteInIfNonZero(int field, const Entry& entry, int width);
  void WriteInEach(int first_field, std::span<const Entry> entries, int width);

  void Empty(int field) { Put(field, ""); }
  void Empty(std::initializer_list<int> fields);
  void EmptyRange(int first, int last, int step = 1);

  void Mark(int field) { Put(field, "X"); }
  void MarkIf(bool condition, int field);
  // An unanswered question marks "no" with CheckBoxY, "yes" with CheckBoxN and neither with
  // CheckBoxIfAnswered.
  void CheckBoxY(std::string_view answer, YesNoBoxes boxes);
  void CheckBoxN(std::string_view answer, YesNoBoxes boxes);
  void CheckBoxIfAnswered(std::string_view answer, YesNoBoxes boxes);
  void MarkYesOrNo(bool yes, YesNoBoxes boxes);
  // A row of boxes, one for each of `choices`. Answers whether `answer` is among them.
  bool MarkChoice(char answer, std::string_view choices, int first_box);

  // Separators for a number that stands in the field as plain digits.
  void FmtSsnField(int field);
  void FmtEinField(int field);

  // The attribute letters belong to the form printer's layout.
  void DropFirstAttribute(int field);
  void AddZAttribute(int field);
  void EnsureZAttribute(int field);         // unless the field has one already
  void EnsureClosingZAttribute(int field);  // the same, but after the other letters

  void ReferToStatement(int field) { Put(field, ctx_.block.StmtRefText); }

  // The "Itemized List" statements of an input screen's lines; see shared/itemized_lists.h.
  void SuppList(std::string_view screen, int from = 0, int to = 0, int kind = 0);

  // Tells the form printer that the page has nothing to print.
  void Skip() { ctx_.block.LoaderWord = kSet; }

 private:
  Context& ctx_;
};

// The row of `instances` for the form being printed; null when the return can hold no such form.
template <typename Instance, int Count>
const Instance* InstanceOf(const Page& page, const Instance (&instances)[Count]) {
  const int instance = page.instance();
  return instance >= 1 && instance <= Count ? &instances[instance - 1] : nullptr;
}

}  // namespace tax95
