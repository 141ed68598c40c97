/*
 * Sets up a complete return for the tests: a disk with its folders, a block with dimensioned
 * tables, and helpers that fill fields, forms and item lists and read results back. The TestReturn
 * constructor makes the folders and then runs the four set-up functions in a fixed order. After
 * that a test puts in its data, runs a program on ctx, and looks at the block, the touched print
 * fields or the lines of an output channel. Set-up and checks share the kUntouched mark, which
 * tells an unwritten print field from one written as blank.
 */
#include "support/fixture.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <sstream>

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "shared/field_store.h"
#include "shared/form_selection.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

// One upper bound for each letter of kArrayLetters, in the same order. SetUpFieldStore indexes it
// by letter, so a new letter needs an entry here.
constexpr int kArrayMaxima[] = {1300, 400, 3000, 1900, 250, 250, 300, 200};
constexpr int kInputForms = 22;
constexpr int kPrintFields = 400;
constexpr int kChannels = 9;

void SetUpInstallation(Block& block) {
  block.TaxYear = "95";
  block.SystemPrefix = "I";
  block.YearDateA = "010195";
  block.CurrentYearEnd = "123195";
  block.PriorYearEnd = "123194";
  block.CurrencyFactor = 2500;
  block.DataDir = "C:\\TAX95\\";
  block.DestDir = "C:\\TAX95\\DATA";
  block.SetupFields.Dimension(0, 330);
  block.NormFg = block.FlashFg = 7;
  block.NormalAttr = 7;
  block.ReverseAttr = 112;
  // Uses NormalAttr as the fill value, so it must come after that is set.
  block.ColourArg.Dimension(0, 20, block.NormalAttr);
}

// Needs ClientBasePath for the data file names, so SetUpReturn has to run first.
void SetUpFieldStore(Block& block) {
  block.ArrayMaxCount = Length(kArrayLetters);
  block.ArrayMax.Dimension(0, block.ArrayMaxCount);
  block.ArrayPad.Dimension(0, block.ArrayMaxCount);
  // The block's tables count from 1 and leave element 0 spare, while the letters and the maxima
  // count from 0.
  for (int array = 1; array <= block.ArrayMaxCount; ++array) {
    FieldArray& fields = block.ByLetter(kArrayLetters[array - 1]);
    block.ArrayMax(array) = kArrayMaxima[array - 1];
    block.ArrayPad(array) = Spaces(fields.width());
    fields.Dimension(0, block.ArrayMax(array));
  }
  block.FormCount = kInputForms;
  block.FormTable.Dimension(0, kInputForms);
  for (int form = 1; form <= kInputForms; ++form) {
    block.FormTable(form).LayoutFile = "FORM" + IntText(form) + ".dat";
    // Form 3, for example, gets FORM3.dat as its layout and 5000123I.F3 in the data folder as its
    // data.
    block.FormTable(form).DataFile = block.ClientBasePath + ".F" + IntText(form);
  }
  // Leaves no usable row; Tick adds the rows of FormSelect one at a time.
  block.FormSelect.Dimension(0, 0);
  block.FormAuxRows.Dimension(0, 0);
}

void SetUpReturn(Block& block) {
  block.ClientBasePath = "C:\\TAX95\\DATA\\5000123I";
  block.FilingStatus = kSingle;
  block.ReturnFormType = kReturn1040;
  block.Amounts.Dimension(0, 4400);
  block.PersonAmounts.Dimension(0, 200);
  block.ReturnOptions.Dimension(0, 2);
  block.CalcFlags.Dimension(0, 12);
  block.FormFlags.Dimension({{{0, 8}, {0, 20}, {0, 1}}});
}

// Channel file names are also built on ClientBasePath, so this too has to follow SetUpReturn.
void SetUpPrinting(Block& block) {
  block.FormMaster.Dimension(0, 1);
  block.FormMasterIdx = 1;
  block.CopyOffset = 1;
  block.HeaderText.Dimension(0, 30);
  // Each text starts as kUntouched, so that TouchedFields can find what a loader wrote, even if it
  // wrote blanks.
  block.FieldText.Dimension(0, kPrintFields, std::string(kUntouched));
  block.FieldAttr.Dimension(0, kPrintFields);
  block.FieldWidth.Dimension(0, kPrintFields);
  block.StatementFlags.Dimension(0, 63);
  block.StmtRefText = "See Stmt";
  block.CurChannel = kStatementChannel;
  block.ChannelLines.Dimension(0, kChannels);
  block.OutputChannel.Dimension(0, kChannels, {.LineWidth = kTitleWidth, .PageNo = 1});
  for (int channel = 1; channel <= kChannels; ++channel) {
    block.OutputChannel(channel).FileName = block.ClientBasePath + ".CH" + IntText(channel);
  }
}

// Splits a cell name into letter and number: "C12" becomes C and 12. The name must not be empty.
LayoutField ParseCell(std::string_view name) { return {name[0], WholeOf(name.substr(1))}; }

// Compares the listed elements alone; a wrong value in an element that is not listed goes
// unnoticed.
void ExpectElements(const char* name, const AmountArray& actual, const AmountsByNumber& expected) {
  for (const auto& [number, amount] : expected) {
    EXPECT_EQ(actual(number), amount) << name << "(" << number << ")";
  }
}

}  // namespace

// GoogleTest finds this overload by its argument type and uses it to show amounts readably in
// failure messages.
void PrintTo(Amount amount, std::ostream* out) { *out << AmountText(amount); }

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "tax95-test-XXXXXX") {
  // mkdtemp replaces the X's in place, so path_ holds the real folder name from here on.
  if (mkdtemp(path_.data()) == nullptr) Fail(kPathAccessError, path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failure without throwing, which matters in a
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

TestReturn::TestReturn() {
  disk.MakeDirectory("C:\\TAX95");
  disk.MakeDirectory("C:\\TAX95\\DATA");
  // SetUpReturn stands before the two functions that build file names from the client path it
  // sets.
  SetUpInstallation(block);
  SetUpReturn(block);
  SetUpFieldStore(block);
  SetUpPrinting(block);
}

void TestReturn::Set(const Cells& cells) {
  for (const auto& [name, text] : cells) {
    const LayoutField cell = ParseCell(name);
    block.ByLetter(cell.letter).Set(cell.number, text);
  }
}

void TestReturn::SetAmounts(const AmountsByNumber& amounts) {
  for (const auto& [number, amount] : amounts) block.Amounts(number) = amount;
}

void TestReturn::SetPersonAmounts(const AmountsByNumber& amounts) {
  for (const auto& [number, amount] : amounts) block.PersonAmounts(number) = amount;
}

void TestReturn::Tick(std::string_view form_code) {
  // Grows the table to the new count before the row is taken; the first call therefore fills row
  // 1.
  block.FormSelect.GrowTo(++block.FormSelectCount);
  FormSelectRow& row = block.FormSelect(block.FormSelectCount);
  row.SelectTitle = Spaces(4).append(form_code);
  row.SelectFlag = std::string{kCheckMark};
}

// Writes a form's layout file and its data file. The layout starts with the record length and the
// field count, followed by one "letter,number" line per field. The data are fixed-length records
// without separators, with the fields in layout order.
void TestReturn::AddForm(int form, std::string_view layout,
                         const std::vector<std::vector<std::string>>& records) {
  std::vector<RecordField> places;
  TextWriter pairs;
  int length = 0;
  std::istringstream names{std::string(layout)};
  for (std::string name; names >> name;) {
    const LayoutField field = ParseCell(name);
    pairs.Line(std::string{field.letter, ','} + IntText(field.number));
    // A field starts where the previous ones end: with widths of 10 and 4 the offsets would be 0
    // and 10, and the length 14.
    places.push_back({length, field.Width()});
    length += field.Width();
  }
  FormTableEntry& entry = block.FormTable(form);
  disk.WriteFile(entry.LayoutFile,
                 IntText(length) + "," + IntText(std::ssize(places)) + "\r\n" + pairs.text());

  std::string data;
  for (const std::vector<std::string>& texts : records) {
    std::string record = Spaces(length);
    // A record with fewer texts than fields keeps blanks in the rest. One with more makes at()
    // throw, so it cannot write past the record.
    for (std::size_t n = 0; n < texts.size(); ++n) Store(record, places.at(n), texts[n]);
    data += record;
  }
  disk.WriteFile(entry.DataFile, data);
}

// Takes the records as named cells and derives the layout from all names used in any of them. The
// set sorts names as text, so C10 comes before C2.
void TestReturn::AddForm(int form, const std::vector<Cells>& records) {
  std::set<std::string> names;
  for (const Cells& cells : records) {
    for (const auto& cell : cells) names.insert(cell.first);
  }
  std::string layout;
  std::vector<std::vector<std::string>> rows(records.size());
  for (const std::string& name : names) {
    layout += name + " ";
    for (std::size_t n = 0; n < records.size(); ++n) {
      // A name missing from this record gets an empty text, which keeps the columns of all records
      // aligned.
      rows[n].push_back(records[n].contains(name) ? records[n].at(name) : "");
    }
  }
  // X1 is added to the layout without a text, so it stays blank in each record. It also gives the
  // layout a field when the records name none.
  AddForm(form, layout + "X1", rows);
}

void TestReturn::AddItem(int list, const std::vector<std::pair<RecordField, std::string>>& fields) {
  ItemRecord item;
  for (const auto& [field, text] : fields) item.Set(field, text);
  // lists_ keeps the items of earlier calls, and each call writes the files anew with all of them.
  lists_.Append(list, item);
  const ItemListFiles files = FederalListFiles(block.ClientBasePath);
  disk.DeleteFile(files.items);  // a new file need not wait for the disk, as a replaced one does
  disk.DeleteFile(files.index);
  lists_.Write(disk, files);
}

std::string TestReturn::LoadPage(Program loader, std::string_view form_code, int page, int copy,
                                 int instance) {
  block.FormCode = form_code;
  block.PageNumber = page;
  block.CopyOffset = copy;
  block.PrintFileNames(6) = "N95FORM.IP" + IntText(instance);
  block.LoaderWord = 0;
  // Clears what the previous page left; otherwise TouchedFields would mix two pages.
  block.FieldText.Dimension(0, kPrintFields, std::string(kUntouched));
  return loader(ctx);
}

TextsByField TestReturn::TouchedFields() const {
  TextsByField touched;
  for (int field = 0; field <= block.FieldText.upper(); ++field) {
    if (block.FieldText(field) != kUntouched) touched[field] = block.FieldText(field);
  }
  return touched;
}

std::vector<std::string> TestReturn::LinesOf(std::string_view path) {
  std::vector<std::string> lines;
  // A channel that was never written has no file and counts as having no lines, so tests can check
  // for silence.
  if (!disk.FileExists(path)) return lines;
  for (TextReader reader(disk, path); !reader.AtEnd();) lines.push_back(TrimRight(reader.Line()));
  return lines;
}

std::vector<std::string> TestReturn::ChannelText(int channel) {
  return LinesOf(block.OutputChannel(channel).FileName);
}

std::vector<std::string> TestReturn::StatementLines(int channel) {
  std::vector<std::string> lines = ChannelText(channel);
  // The size is tested first because lines[2], where the header has its title, may not exist. One
  // header is removed; those of later pages stay in the result.
  if (std::ssize(lines) >= kStatementHeaderLines && Contains(lines[2], "Supporting Schedules")) {
    lines.erase(lines.begin(), lines.begin() + kStatementHeaderLines);
  }
  return lines;
}

void TestReturn::ExpectAmounts(const AmountsByNumber& expected) const {
  ExpectElements("Amounts", block.Amounts, expected);
}

void TestReturn::ExpectPersonAmounts(const AmountsByNumber& expected) const {
  ExpectElements("PersonAmounts", block.PersonAmounts, expected);
}

void TestReturn::ExpectFields(const TextsByField& expected) const {
  for (const auto& [field, text] : expected) {
    EXPECT_EQ(block.FieldText(field), text) << "field " << field;
  }
}

// Returns the number of the run-time error that the action raised, or 0 if it ended normally.
// Exceptions of other types pass through to the test.
int ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RunTimeError& error) {
    return error.number();
  }
  return 0;
}

}  // namespace tax95
