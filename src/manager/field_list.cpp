/*
 * Builds the list of client fields for one kind of record from a text file named after the kind.
 * Fields keep the order of the file, and those still called unused take the labels that the setup
 * record holds for them. Positions in the finished list count from 1, so that 0 can mean no field.
 */
#include "manager/field_list.h"

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

constexpr int kShortListLinesSkipped = 2;
constexpr int kShortListFilterFields = 4;

// Where the setup record keeps the label of a free field, in one line or in two.
struct UserLabel {
  int code;
  int element;
  // With 2, the label goes on in the element after the first: code 9500 uses elements 165 and 166,
  // while 9530 uses 171 alone.
  int lines;
};
constexpr UserLabel kUserLabels[] = {
    {9500, 165, 2}, {9510, 167, 2}, {9520, 169, 2}, {9530, 171, 1},  //
    {9540, 172, 2}, {9550, 174, 2}, {9560, 176, 2}, {9570, 178, 1},  //
    {9580, 179, 2}, {9590, 181, 2}, {9600, 183, 2}, {9610, 185, 1},  //
    {9620, 186, 2}, {9630, 188, 2}, {9640, 190, 2}, {9650, 192, 1},
};

void ApplyLabel(ClientField& field, const UserLabel& label, const FieldArray& setup) {
  const std::string& first = setup(label.element);
  const std::string& last = setup(label.element + label.lines - 1);
  // For a label of one line, both texts are the same element. With nothing typed, the field keeps
  // its name and takes it as its second heading.
  if (!Present(first) && !Present(last)) {
    field.second_heading = TrimRight(field.name);
    return;
  }
  field.second_heading = TrimLeft(last);
  if (label.lines == 1) {
    field.name = TrimLeft(last);
  } else {
    field.name = TrimLeft(TrimRight(first) + " " + TrimRight(last));
    field.first_heading = TrimLeft(first);
  }
}

void LabelIfFree(ClientField& field, const FieldArray& setup) {
  if (!Contains(field.name, "Unused")) return;
  for (const UserLabel& label : kUserLabels) {
    if (RealOf(field.code) == label.code) ApplyLabel(field, label, setup);
  }
}

void SkipItems(TextReader& file, int count) {
  for (int item = 0; item < count; ++item) file.Item();
}

// A field is ten items in a fixed order, four of them skipped. Each read moves the file on, so a
// changed order or count would shift every later field.
ClientField ReadField(TextReader& file) {
  ClientField field;
  field.code = file.Item();
  field.name = file.Item();
  SkipItems(file, 3);
  field.width = file.Item();
  field.type = file.Item();
  SkipItems(file, 1);
  field.first_heading = file.Item();
  field.second_heading = file.Item();
  return field;
}

}  // namespace

std::optional<FieldList> LoadFieldList(Context& ctx, char kind, FieldUse use) {
  const std::string path = kind + std::string("manager.dat");
  // A damaged record must not name a folder or a pattern.
  if (kind <= ' ' || IsOneOf(kind, "\\/*?") || !ctx.disk.FileExists(path)) return std::nullopt;
  TextReader file(ctx.disk, path);
  // The file begins with the number of lines to pass over, and the count of fields comes after
  // those lines.
  file.SkipLines(file.IntItem());
  int count = file.IntItem();
  const bool shortened = use == FieldUse::kFilter && kind == kShortListKind;
  if (shortened) {
    file.SkipLines(kShortListLinesSkipped);
    count = kShortListFilterFields;
  }
  FieldList fields;
  // The shortened list has a fixed count instead of the file's own, so it also stops at the end of
  // the file.
  while (std::ssize(fields) < count && !(shortened && file.AtEnd())) {
    fields.push_back(ReadField(file));
    LabelIfFree(fields.back(), ctx.block.SetupFields);
  }
  return fields;
}

int FindField(const FieldList& fields, std::string_view code) {
  // Without this, the blank code of an unused condition could match a field whose code is blank.
  if (IsBlank(code)) return 0;
  for (int index = 0; index < std::ssize(fields); ++index) {
    if (TrimText(fields[index].code) == TrimText(code)) return index + 1;
  }
  return 0;
}

}  // namespace tax95
