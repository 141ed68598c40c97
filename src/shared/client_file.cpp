/*
 * Converts the client's return between the common block and its text file, and keeps two small
 * side files next to it. Saving goes from the block through ClientFileOf to a ClientFile, which
 * ClientFileText lays out; ReadClientFile does the reverse as far as the ClientFile and leaves the
 * block alone. Both must follow the same sequence: summary, form selection, auxiliary flags, field
 * arrays, amounts. The sections after the summary start with their counts, so one line too many or
 * too few shifts everything behind it. The side files hold the person amounts and the return form
 * type, which ReadSideFiles puts straight into the block.
 */
#include "shared/client_file.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "shared/practice.h"
#include "shared/return_lines.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

using namespace cell;

constexpr std::string_view kAmountsMarker = "STARTINGNUMBERSHERE";
constexpr int kSummaryWidth = 37;

struct SummaryField {
  int line;
  std::string_view types;  // empty for the types that no earlier row of the line names
  FieldCell cell;
};
// clang-format off
constexpr SummaryField kSummaryFields[] = {
    {2, "I", D(kTaxpayer.first_name)}, {2, "", H(kEntityName)},
    {3, "I", A(kTaxpayer.initial)},    {3, "FNB", H(2)}, {3, "", H(kEntityName)},
    {4, "I", D(kTaxpayer.last_name)},  {4, "", D(2)},
    {5, "I", D(kSpouse.first_name)},
    {6, "I", A(kSpouse.initial)},
    {7, "I", D(kSpouse.last_name)},
    {8, "I", A(answer::kFilingStatus)},
    {9, "I", H(contact::kStreet)},   {9, "F", H(4)},    {9, "", H(3)},
    {10, "I", G(contact::kCity)},  {10, "FNB", E(1)}, {10, "", F(1)},
    {11, "", B(contact::kState)},
    {12, "I", D(contact::kZip)},  {12, "", D(1)},
    {13, "I", A(9)},
    {14, "FNC", B(2)}, {14, "S", B(4)},  {14, "", B(3)},
    {15, "I", E(58)}, {15, "F", E(82)},  {15, "C", E(12)}, {15, "S", E(48)}, {15, "P", E(23)},
};
// clang-format on

// Any array beyond the eighth goes into H.
FormArrays ReadFields(TextReader& reader, int array_count) {
  // The counts of all arrays stand together ahead of the first text, so they are collected before
  // any field is read.
  std::vector<int> counts;
  for (int array = 0; array < array_count; ++array) counts.push_back(ReadCount(reader));
  ArrayMaxima maxima{};
  std::copy_n(counts.begin(), std::min(counts.size(), maxima.size()), maxima.begin());

  FormArrays fields;
  DimensionArrays(fields, maxima);
  for (std::size_t array = 0; array < counts.size(); ++array) {
    const char letter = kArrayLetters[std::min(array, maxima.size() - 1)];
    for (int number = 1; number <= counts[array]; ++number) {
      // The line is read whether or not the element can be stored, which keeps the reader in step
      // with the counts.
      StoreIfHeld(fields, {letter, number}, reader.Line());
    }
  }
  return fields;
}

AmountArray ReadAmounts(TextReader& reader) {
  AmountArray amounts(0, ReadCount(reader));
  for (int number = 1; number <= amounts.upper(); ++number) {
    const std::string item = reader.Item();
    // The marker is not included in the count: with a count of 3, a file with the marker has four
    // items. A file without it is read too, its first item then being the first amount.
    const bool is_marker = number == 1 && Contains(item, kAmountsMarker);
    amounts(number) = is_marker ? reader.AmountItem() : AmountOf(item);
  }
  return amounts;
}

void WriteFields(TextWriter& text, const FormArrays& fields) {
  // LastUsedElement returns at least 1, so even an empty array is written as a count of 1 and one
  // line. Both loops must use the same limit, or the counts would not match the texts.
  for (const char letter : kArrayLetters) text.NumberLine(LastUsedElement(fields.ByLetter(letter)));
  for (const char letter : kArrayLetters) {
    const int last = LastUsedElement(fields.ByLetter(letter));
    for (int number = 1; number <= last; ++number) {
      text.Line(TrimText(CellOrBlank(fields, {letter, number})));
    }
  }
}

void WriteAmounts(TextWriter& text, const AmountArray& amounts, int last) {
  for (int number = 1; number <= last; ++number) text.NumberLine(AmountOrZero(amounts, number));
}

// Only the federal arrays reach the file: assigning the block to fields copies its FormArrays base
// and leaves StateArrays behind. Without amounts the array ends at element 0, and ClientFileText
// then writes a count of 0 and no marker.
ClientFile ClientFileOf(const Block& block, bool with_amounts) {
  ClientFile file{.summary = SummaryOf(block, First(block.SystemPrefix), block.ClientId),
                  .fields = block};
  for (int row = 1; row <= block.FormSelect.upper(); ++row) {
    file.selection.push_back({.flag = block.FormSelect(row).SelectFlag.str()});
  }
  for (int row = 1; row <= block.FormAuxRows.upper(); ++row) {
    file.aux_flags.push_back(block.FormAuxRows(row).Flag.str());
  }
  file.amounts.Dimension(0, with_amounts ? LastUsedAmount(block.Amounts) : 0);
  for (int number = 1; number <= file.amounts.upper(); ++number) {
    file.amounts(number) = AmountOrZero(block.Amounts, number);
  }
  return file;
}

std::string SpsPath(const Block& block) { return block.ClientBasePath + ".SPS"; }
std::string ClcPath(const Block& block) { return block.ClientBasePath + ".CLC"; }

// Writes no count, so ReadSideFiles has to read up to the end of the file.
void WriteSpsFile(Context& ctx) {
  TextWriter text;
  WriteAmounts(text, ctx.block.PersonAmounts, ctx.block.PersonAmounts.upper());
  ctx.disk.WriteFile(SpsPath(ctx.block), text.text());
}

}  // namespace

// The file does not say how many summary lines or arrays it has, so the caller must know. At most
// kSummaryLines lines fit; those not read stay empty.
ClientFile ReadClientFile(Disk& disk, std::string_view path, int summary_lines, int array_count) {
  TextReader reader(disk, path);
  ClientFile file{.summary{0, kSummaryLines}};
  for (int line = 1; line <= summary_lines; ++line) file.summary(line) = reader.Line();
  for (int left = ReadCount(reader); left > 0; --left) {
    // Braced initializers are evaluated from left to right, so the first item is the flag and the
    // next one the second flag.
    file.selection.push_back({.flag = reader.Item(), .second_flag = reader.Item()});
  }
  for (int left = ReadCount(reader); left > 0; --left) file.aux_flags.push_back(reader.Item());
  file.fields = ReadFields(reader, array_count);
  file.amounts = ReadAmounts(reader);
  return file;
}

std::string ClientFileText(const ClientFile& file) {
  TextWriter text;
  for (int line = 1; line <= file.summary.upper(); ++line) {
    text.Line(FitTo(file.summary(line), kSummaryWidth));
  }
  text.NumberLine(file.selection.size());
  for (const auto& [flag, second_flag] : file.selection) {
    text.Line(flag);
    text.Line(second_flag);
  }
  text.NumberLine(file.aux_flags.size());
  for (const std::string& flag : file.aux_flags) text.Line(flag);
  WriteFields(text, file.fields);

  // An upper bound below zero counts as no amounts. Element 0 is never written.
  const int amount_count = std::max(file.amounts.upper(), 0);
  text.NumberLine(amount_count);
  if (amount_count > 0) text.Line(kAmountsMarker);
  WriteAmounts(text, file.amounts, amount_count);
  return text.text();
}

// Copies from element 1 up to the first number that either array lacks. A smaller maximum
// therefore drops the elements at the end.
FormArrays Resized(const FormArrays& fields, const ArrayMaxima& maxima) {
  FormArrays resized;
  DimensionArrays(resized, maxima);
  for (const char letter : kArrayLetters) {
    const FieldArray& from = fields.ByLetter(letter);
    FieldArray& to = resized.ByLetter(letter);
    for (int number = 1; from.Has(number) && to.Has(number); ++number) to.Set(number, from(number));
  }
  return resized;
}

// Trailing blank elements do not count: with 5 elements of which 4 and 5 are blank, the result is
// 3. It never falls below 1, even when everything is blank.
int LastUsedElement(const FieldArray& fields) {
  int number = std::max(fields.upper(), 1);
  while (number > 1 && (!fields.Has(number) || IsBlank(fields(number)))) --number;
  return number;
}

// Unlike LastUsedElement this can return 0, when no amount from element 1 on differs from zero.
int LastUsedAmount(const AmountArray& amounts) {
  int number = std::max(amounts.upper(), 0);
  while (number > 0 && AmountOrZero(amounts, number) == 0) --number;
  return number;
}

std::optional<FieldCell> SummaryCell(char type, int line) {
  if (!IsOneOf(type, "ICSFNB")) type = return_type::kPartnership;
  for (const SummaryField& field : kSummaryFields) {
    if (field.line == line && (field.types.empty() || IsOneOf(type, field.types))) {
      return field.cell;
    }
  }
  return std::nullopt;
}

Array<std::string> SummaryOf(const FormArrays& fields, char type, std::string_view client_id,
                             int last_filled) {
  Array<std::string> summary(0, kSummaryLines);
  summary(1) = client_id;
  for (int line = 2; line <= last_filled; ++line) {
    if (const auto cell = SummaryCell(type, line)) summary(line) = CellOrBlank(fields, *cell);
  }
  return summary;
}

void SaveClientFile(Context& ctx) {
  Block& block = ctx.block;
  FixLine(ctx);
  FlashMsg(ctx, " Saving Data ");
  // Taken before the flag is cleared further down, since it decides both what goes into the client
  // file and whether the side files are written.
  const bool with_amounts = block.NoAmountsFlag != kSet;
  ctx.disk.WriteFile(block.ClientBasePath, ClientFileText(ClientFileOf(block, with_amounts)));

  block.ArrayMax.Dimension(0, Length(kArrayLetters));
  int array = 0;
  for (const char letter : kArrayLetters) {
    // Elements 1 to 8 stand for "A" to "H" and get the same counts that were just written to the
    // file.
    block.ArrayMax(++array) = LastUsedElement(block.ByLetter(letter));
  }
  if (with_amounts) {
    // When the amounts were left out, both flags keep their values and the old side files stay as
    // they are.
    block.NoAmountsFlag = block.SaveFlagA = 0;
    WriteClcFile(ctx);
    WriteSpsFile(ctx);
  }
  FixLine(ctx);
  DeleteDiagReport(ctx);
}

// Writes two values on one line; ReadSideFiles takes back only the first, the form type.
void WriteClcFile(Context& ctx) {
  TextWriter text;
  text.Line(IntText(ctx.block.ReturnFormType) + "," +
            Quoted(ctx.block.SetupFields(setup::kShortFormsAllowed)));
  ctx.disk.WriteFile(ClcPath(ctx.block), text.text());
}

void DeleteDiagReport(Context& ctx) { ctx.disk.DeleteFile(ctx.block.DiagReportFile); }

// A side file that does not exist leaves its values in the block unchanged.
void ReadSideFiles(Block& block, Disk& disk) {
  if (disk.FileExists(SpsPath(block))) {
    TextReader reader(disk, SpsPath(block));
    block.PersonAmounts.Dimension(0, std::max(block.PersonAmounts.upper(), 0));
    // The number of amounts is known only at the end of the file, so the array grows with each
    // one. The limit keeps the subscript within 16 bits.
    for (int number = 1; !reader.AtEnd() && number <= INT16_MAX; ++number) {
      block.PersonAmounts.GrowTo(number);
      block.PersonAmounts(number) = reader.AmountItem();
    }
  }
  if (disk.FileExists(ClcPath(block))) {
    block.ReturnFormType = TextReader(disk, ClcPath(block)).IntItem();
  }
}

}  // namespace tax95
