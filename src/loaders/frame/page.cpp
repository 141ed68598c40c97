/*
 * Turns amounts, answers and entries into field text. The writes come down to the text overload of
 * Put, which stores into the context's block, so a later Value or Center works on what earlier
 * calls left there. Conditional calls do nothing when their test fails, and a caller that wants
 * the field blank must empty it. The attribute letters are kept apart from the text and are edited
 * in place.
 */
#include "loaders/frame/page.h"

#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/itemized_lists.h"
#include "shared/steps.h"

namespace tax95 {
namespace {

constexpr int kInstanceFileName = 6;  // of PrintFileNames

bool IsPlainNumber(std::string_view text) { return IsDigit(First(text)) && !Contains(text, "-"); }

}  // namespace

// Only the last character of the name is read, so an instance can be no higher than 9.
int Page::instance() const { return IntOf(Right(ctx_.block.PrintFileNames(kInstanceFileName), 1)); }

void Page::Put(int field, std::string_view text) {
  // The text is copied before it is stored, so `text` may be a view of this very field.
  ctx_.block.FieldText(field) = std::string(text);
}

Amount Page::Value(int field) const { return AmountOf(Text(field)); }

void Page::Put(int field, Amount amount) { Put(field, AmountText(amount)); }

void Page::PutWithSignBlank(int field, Amount amount) {
  Put(field, WithSignBlank(AmountText(amount)));
}

void Page::Center(int field) {
  const std::string text = TrimText(Text(field));
  // Only leading blanks are added: a text of 4 in a width of 10 has 6 to spare and gets 3. A text
  // that fills the width or exceeds it leaves the field as it was, outer blanks included.
  const int spare = ctx_.block.FieldWidth(field) - Length(text);
  if (spare > 0) Put(field, Spaces(ToInt16(spare / 2.0)) + text);
}

void Page::PutIf(bool condition, int field, std::string_view text) {
  if (condition) Put(field, text);
}

void Page::PutLines(int first_field, std::initializer_list<Amount> lines, int step) {
  // With first_field 10 and step 3, three amounts go to fields 10, 13 and 16. A zero amount is
  // written like the others.
  for (int field = first_field; const Amount line : lines) {
    Put(field, line);
    field += step;
  }
}

void Page::PutCharacters(int first_field, std::string_view text) {
  for (int field = first_field; const char character : text) Put(field++, Repeat(character, 1));
}

void Page::WriteIn(int field, const Entry& entry, int width) {
  Put(field, AmtLine(entry.description, entry.amount, width));
}

void Page::WriteInIfNonZero(int field, const Entry& entry, int width) {
  if (entry.amount != 0) WriteIn(field, entry, width);
}

void Page::WriteInEach(int first_field, std::span<const Entry> entries, int width) {
  for (int field = first_field; const Entry& entry : entries) WriteIn(field++, entry, width);
}

void Page::Empty(std::initializer_list<int> fields) {
  for (const int field : fields) Empty(field);
}

void Page::EmptyRange(int first, int last, int step) {
  for (const int field : Steps(first, last, step)) Empty(field);
}

void Page::MarkIf(bool condition, int field) {
  if (condition) Mark(field);
}

void Page::CheckBoxY(std::string_view answer, YesNoBoxes boxes) { MarkYesOrNo(IsY(answer), boxes); }

void Page::CheckBoxN(std::string_view answer, YesNoBoxes boxes) {
  MarkYesOrNo(!IsN(answer), boxes);
}

void Page::CheckBoxIfAnswered(std::string_view answer, YesNoBoxes boxes) {
  if (IsY(answer) || IsN(answer)) CheckBoxY(answer, boxes);
}

void Page::MarkYesOrNo(bool yes, YesNoBoxes boxes) {
  // Only the chosen box is written; its partner is not cleared. The test for 0 keeps a missing box
  // from being written as field 0.
  const int field = yes ? boxes.yes : boxes.no;
  MarkIf(field > 0, field);
}

bool Page::MarkChoice(char answer, std::string_view choices, int first_box) {
  // `box++` is an argument, so it advances for each choice whether or not the box is marked. For
  // choices "ABC" from box 20, answer C marks 22. Moving it behind a condition would shift the
  // boxes.
  for (int box = first_box; const char choice : choices) MarkIf(answer == choice, box++);
  return IsOneOf(answer, choices);
}

void Page::FmtSsnField(int field) {
  const std::string& text = Text(field);
  // 123456789 becomes 123-45-6789. A text that already has a hyphen is left alone, so a second
  // call changes nothing.
  if (!IsPlainNumber(text)) return;
  Put(field, Mid(text, 1, 3) + "-" + Mid(text, 4, 2) + "-" + Mid(text, 6, 4));
}

void Page::FmtEinField(int field) {
  const std::string& text = Text(field);
  // 123456789 becomes 12-3456789, under the same guard against formatting twice.
  if (IsPlainNumber(text)) Put(field, Mid(text, 1, 2) + "-" + Mid(text, 3, 7));
}

void Page::DropFirstAttribute(int field) { ctx_.block.FieldAttr(field).erase(0, 1); }

void Page::AddZAttribute(int field) { ctx_.block.FieldAttr(field).insert(0, 1, 'z'); }

void Page::EnsureZAttribute(int field) {
  // A "z" anywhere among the letters counts, so repeated calls add one at most, while
  // AddZAttribute adds another each time.
  if (!Contains(ctx_.block.FieldAttr(field), "z")) AddZAttribute(field);
}

void Page::EnsureClosingZAttribute(int field) {
  if (!Contains(ctx_.block.FieldAttr(field), "z")) ctx_.block.FieldAttr(field) += 'z';
}

void Page::SuppList(std::string_view screen, int from, int to, int kind) {
  // The qualifier is needed: inside the class the plain name finds this member, not the free
  // function that takes the context.
  tax95::SuppList(ctx_, screen, from, to, kind);
}

}  // namespace tax95
