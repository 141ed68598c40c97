/*
 * Reads the definition files of one return type, whose names begin with SystemPrefix, into the
 * shared block. LoadDefinitionFiles takes the list of data files, the size of each layout and then
 * the selection list, and returns the file extensions; SetDataFilePaths joins these to a base path
 * to complete the form table. The array bounds take a separate way, from ReadArrayMaxima to
 * DimensionArrays. Items are read strictly in sequence, so the order of the reads is the file
 * format.
 */
#include "shared/definition_files.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/text_file.h"

namespace tax95 {
namespace {

// Compared with a whole line, so wording, capitals and spaces must match the file exactly.
constexpr std::string_view kMaximaHeading =
    "*** Maximum number FOR each array that we use [ A() thru H() ]";
constexpr int kPriorGridRows = 3;
constexpr int kPriorGridColumns = 2;

bool IsIndividual(const Block& block) {
  return First(block.SystemPrefix) == return_type::kIndividual;
}

// Uses up its whole line, unlike ReadCount, which takes a single item.
int CountLine(TextReader& reader) { return std::max(ToInt16(RealOf(reader.Line())), 0); }

void SkipRemarks(TextReader& reader) { reader.SkipLines(CountLine(reader)); }

// Drops a heading line and then takes six numbers row by row. Row 0 and column 0 exist but are not
// filled here.
void ReadPriorGrid(TextReader& reader, Grid<2>& grid) {
  reader.Line();
  grid.Dimension({{{0, kPriorGridRows}, {0, kPriorGridColumns}}});
  for (int row = 1; row <= kPriorGridRows; ++row) {
    for (int column = 1; column <= kPriorGridColumns; ++column) {
      grid({row, column}) = reader.IntItem();
    }
  }
}

// An individual's list has the prior grid ahead of the form count, so the grid must be read first.
// The extensions count from 0 and the table from 1: extensions[0] belongs to entry 1.
std::vector<std::string> LoadDataFileList(Block& block, Disk& disk, std::string_view path) {
  TextReader reader(disk, path);
  if (IsIndividual(block)) ReadPriorGrid(reader, block.PriorGrid);
  block.FormCount = ReadFormCount(reader);
  block.FormTable.Dimension(0, block.FormCount);
  std::vector<std::string> extensions;
  for (int form = 1; form <= block.FormCount; ++form) {
    FormTableEntry& entry = block.FormTable(form);
    extensions.push_back(ReadFormEntry(reader, block, "00", entry));
    // Needs the LayoutFile that ReadFormEntry has just set.
    ReadLayoutSize(disk, entry);
  }
  return extensions;
}

void LoadFormSelectionList(Block& block, Disk& disk) {
  TextReader reader(disk, block.SystemPrefix + "00FRMSL.dat");
  reader.Line();
  block.FormSelect.Dimension(0, ReadCount(reader));
  // The item between the count and the first row is read only to get past it.
  reader.Item();
  for (int number = 1; number <= block.FormSelect.upper(); ++number) {
    FormSelectRow& row = block.FormSelect(number);
    row.SelectCode = reader.Item();
    row.SelectTitle = reader.Item();
    row.SelectNumber = reader.IntItem();
    // Passes over what follows the three items of a row; the last row may end the file.
    if (!reader.AtEnd()) reader.Line();
  }
}

}  // namespace

int ReadCount(TextReader& reader) { return std::max(reader.IntItem(), 0); }

std::string PriorYearText(std::string_view tax_year) { return IntText(IntOf(tax_year) - 1); }

// Individuals have a separate file that starts with the number of arrays. For the other types the
// maxima follow a heading inside 00inp.dat, which must therefore contain it, and their number is
// fixed at eight.
ArrayMaxima ReadArrayMaxima(Block& block, Disk& disk) {
  TextReader reader(disk, block.SystemPrefix + (IsIndividual(block) ? "00maxin.dat" : "00inp.dat"));
  if (IsIndividual(block)) {
    block.ArrayMaxCount = reader.IntItem();
  } else {
    while (reader.Line() != kMaximaHeading) continue;
    block.ArrayMaxCount = Length(kArrayLetters);
  }
  return ReadMaxima(reader, block.ArrayMaxCount);
}

// Items beyond the eighth are still read, so that the reader ends up after the whole list. With
// fewer than eight, the remaining maxima stay 0.
ArrayMaxima ReadMaxima(TextReader& reader, int array_count) {
  ArrayMaxima maxima{};
  for (int array = 0; array < array_count; ++array) {
    const int maximum = ReadCount(reader);
    if (array < std::ssize(maxima)) maxima[array] = maximum;
  }
  return maxima;
}

void DimensionArrays(FormArrays& arrays, const ArrayMaxima& maxima) {
  for (std::size_t array = 0; array < maxima.size(); ++array) {
    arrays.ByLetter(kArrayLetters[array]).Dimension(0, maxima[array]);
  }
}

void MakeArrayPad(Block& block) {
  block.ArrayPad.Dimension(0, Length(kArrayLetters));
  int array = 0;
  for (const char letter : kArrayLetters) block.ArrayPad(++array) = Spaces(ArrayWidth(letter));
}

// Remarks stand on both sides of the count, each set led by its own number of lines.
int ReadFormCount(TextReader& reader) {
  SkipRemarks(reader);
  const int count = CountLine(reader);
  SkipRemarks(reader);
  return count;
}

// With prefix "I", set "00", name "ABC" and tax year "95", the layout file is "I00ABC5.dat".
// DataFile is not set here; the extension is handed back so that SetDataFilePaths can build it.
std::string ReadFormEntry(TextReader& reader, const Block& block, std::string_view set,
                          FormTableEntry& entry) {
  entry.DefKeyA = reader.Item();
  entry.DefKeyB = reader.Item();
  entry.LayoutFile = block.SystemPrefix + std::string(set) + TrimRight(reader.Item()) +
                     Right(block.TaxYear, 1) + ".dat";
  const std::string extension = reader.Item();
  entry.DefNumA = reader.IntItem();
  entry.DefNumB = reader.IntItem();
  entry.DefFlagA = reader.Item();
  entry.DefNumC = reader.IntItem();
  entry.DefFlagB = reader.Item();
  entry.DefNumD = reader.IntItem();
  entry.DefNumE = reader.IntItem();
  return extension;
}

void ReadLayoutSize(Disk& disk, FormTableEntry& entry) {
  TextReader layout(disk, entry.LayoutFile);
  entry.RecordLength = layout.IntItem();
  entry.FieldCount = layout.IntItem();
}

std::vector<std::string> LoadDefinitionFiles(Block& block, Disk& disk) {
  const std::string data_file_list = block.SystemPrefix + "00datfl.dat";
  if (!disk.FileExists(data_file_list)) return {};
  std::vector<std::string> extensions = LoadDataFileList(block, disk, data_file_list);
  LoadFormSelectionList(block, disk);
  return extensions;
}

// FormTable must already have an entry for each extension, as LoadDefinitionFiles leaves it.
// Counting up before use pairs the first extension with entry 1.
void SetDataFilePaths(Block& block, std::string_view base,
                      const std::vector<std::string>& extensions) {
  int form = 0;
  for (const std::string& extension : extensions) {
    block.FormTable(++form).DataFile = std::string(base) + extension;
  }
}

}  // namespace tax95
