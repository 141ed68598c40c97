/*
 * Turns the two definition files into vectors in file order. A count ahead of the rows sizes each
 * vector, and the rows are then read item by item, so the order of the reads has to match the
 * columns.
 */
#include "diagnostics/definitions.h"

#include <string>

#include "platform/number_text.h"
#include "platform/text_file.h"

namespace tax95 {
namespace {

constexpr std::string_view kRepeatableFormsFile = "i00dMult.dat";

// A line with the number of rows, and after it any remark.
int ReadRowCount(TextReader& reader, const std::string& file) {
  // The line gets a reader of its own, so a remark cannot be taken for the first item of a row.
  // The added comma ends a number that stands alone: "12" is read as "12,".
  const int count = TextReader(reader.Line() + ",", file).StrictIntItem();
  if (count < 0) Fail(kSubscriptOutOfRange, file);
  return count;
}

DiagnosticDefinition ReadDefinition(TextReader& reader) {
  // Braces evaluate their items from left to right, which keeps the reads in column order;
  // function arguments would not guarantee that.
  DiagnosticDefinition row{.id = reader.StrictIntItem(), .rule = reader.StrictIntItem()};
  for (FieldCell& field : row.fields) field = {First(reader.Item()), reader.StrictIntItem()};
  for (int* number : {&row.count, &row.n1, &row.n2}) *number = reader.StrictIntItem();
  // Unused items must still be read, or the next row would start in the wrong column.
  reader.StrictIntItem();  // a third amount number, which no rule takes
  reader.Item();           // the description
  return row;
}

}  // namespace

std::vector<RepeatableForm> LoadRepeatableForms(Disk& disk) {
  TextReader reader(disk, kRepeatableFormsFile);
  reader.SkipLines(1);
  std::vector<RepeatableForm> forms(ReadRowCount(reader, std::string(kRepeatableFormsFile)));
  for (RepeatableForm& form : forms) {
    reader.Item();  // the name
    form = {reader.StrictIntItem(), reader.StrictIntItem(), reader.StrictIntItem()};
  }
  return forms;
}

std::vector<DiagnosticDefinition> LoadDiagDefinitions(Disk& disk, std::string_view tax_year) {
  const std::string file = "MORVEL" + std::string(tax_year) + ".dat";
  TextReader reader(disk, file);
  std::vector<DiagnosticDefinition> rows(ReadRowCount(reader, file));
  for (DiagnosticDefinition& row : rows) row = ReadDefinition(reader);
  return rows;
}

}  // namespace tax95
