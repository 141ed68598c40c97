/*
 * Builds on the test's disk the tables and last year's files that a transfer reads, runs
 * ConvertClients over them, and reads this year's files back in forms that are easy to compare.
 * The constructor writes tables that suit the return type, with a plain layout for each extension
 * and an empty cell map. Tests then add last year's data, call Transfer or TransferAll, and only
 * afterwards read the results. The members type and number go into the file names on both sides,
 * so they must not change between these steps.
 */
#include "two_years.h"

#include <sstream>

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "shared/client_file.h"
#include "shared/field_store.h"
#include "shared/form_selection.h"

namespace tax95 {
namespace {

// The order matters: the constructor writes one selection row for each code, and Ticked turns a
// row back into a code by the same position.
constexpr const char* kFormCodes[] = {
    "MAPPED", "C",      "E",    "E-1",    "F",    "4835", "6252",     "4797",   "K1",     "B",
    "B-1",    "NOTES",  "IRA",  "2210-1", "A-1",  "A-2",  "D",        "8396",   "8801",   "1040-6",
    "2220",   "8825-1", "3800", "8827",   "2106", "8606", "CONTRWKT", "NOLWKT", "1041-3", "4952"};

// An extension's place in its list, counted from 1, is its entry number. For I, "E" is the second
// word, so entry 2 has the layout file I00N25.dat.
const std::map<std::string, std::string> kExtensions = {
    {"I", "C E E1 F 48 61 62 W21 X9 W2S X11 X12 X13 W23 X15 IRA"},
    {"F", "K1 62 C E F J E1 48 61"},
    {"C", "62"},
    {"S", "88 K1 62"},
    {"P", "88 K1 62"},
    {"N", ""},
    {"B", "A"}};

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

FieldCell CellNamed(const std::string& name) { return {name[0], WholeOf(name.substr(1))}; }

int WidthOf(const std::string& name) {
  return LayoutField{name[0], CellNamed(name).number}.Width();
}

// The first line holds the total width and the field count, so it is put in front after the loop.
// "A795 G10 X1" gives a count of 3, then "A,795", "G,10" and "X,1".
std::string LayoutText(std::string_view layout) {
  std::string pairs;
  int length = 0;
  for (const std::string& name : Words(layout)) {
    pairs += name.substr(0, 1) + "," + name.substr(1) + "\r\n";
    length += WidthOf(name);
  }
  return IntText(length) + "," + IntText(std::ssize(Words(layout))) + "\r\n" + pairs;
}

std::string NewLayoutFile(const std::string& type, int entry) {
  return type + "00N" + IntText(entry) + "5.dat";
}

}  // namespace

TwoYears::TwoYears(char return_type) : type{return_type} {
  disk.MakeDirectory("C:\\TAX94");
  disk.MakeDirectory("C:\\TAX94\\DATA");
  const std::string maxima = "1300,400,3000,1900,250,250,300,200\r\n";
  disk.WriteFile("I00maxin.dat", "8\r\n" + maxima);
  disk.WriteFile(
      type + "00inp.dat",
      "Screens\r\n*** Maximum number FOR each array that we use [ A() thru H() ]\r\n" + maxima);

  const std::vector<std::string> extensions = Words(kExtensions.at(type));
  std::string list = type == "I" ? "Grid\r\n1,2,3,4,5,6\r\n" : "";
  list += "1\r\nA remark\r\n" + IntText(std::ssize(extensions)) + "\r\n0\r\n";
  int entry = 0;
  for (const std::string& extension : extensions) {
    // Gives every entry a layout file that can be opened. AddPriorForm later writes the real one
    // under the same name.
    disk.WriteFile(NewLayoutFile(type, ++entry), LayoutText("X1"));
    list += "KEYA,KEYB,N" + IntText(entry) + "," + extension + ",1,2,Y,3,N,4,5\r\n";
  }
  disk.WriteFile(type + "00datfl.dat", list);

  std::string selection = "Forms\r\n" + IntText(std::ssize(kFormCodes)) + ",0\r\n";
  for (const std::string code : kFormCodes) {
    selection += code + ",\"" + FitTo("    " + code, 13) + "A form\",1,remark\r\n";
  }
  disk.WriteFile(type + "00FRMSL.dat", selection);
  MapCells("");
}

// Needs cell names that begin with a capital from A to H, since the letter less 'A' is the index
// into counts. The cells are gone through twice: first for each array's highest number, then, once
// the arrays have that size, to store the texts.
void TwoYears::LastYear(const Cells& cells, const AmountsByNumber& amounts, bool marker) {
  ArrayMaxima counts{};
  for (const auto& [name, text] : cells) {
    counts[name[0] - 'A'] = std::max(counts[name[0] - 'A'], CellNamed(name).number);
  }
  FormArrays fields;
  DimensionArrays(fields, counts);
  for (const auto& [name, text] : cells) StoreIfHeld(fields, CellNamed(name), text);

  TextWriter file;
  const Array<std::string> summary = SummaryOf(fields, type[0], "1");
  for (int line = 1; line <= kPriorSummaryLines; ++line) file.Line(FitTo(summary(line), 37));
  file.Line(" 1 \r\n\xFB\r\n\r\n 1 \r\n ");
  for (const int count : counts) file.NumberLine(count);
  for (const char letter : kArrayLetters) {
    const FieldArray& array = fields.ByLetter(letter);
    for (int element = 1; array.Has(element); ++element) file.Line(TrimRight(array(element)));
  }
  // The map is sorted, so its last key is the highest number, and gaps are written as 0: {{3, 50}}
  // gives a count of 3, then 0, 0 and 50.
  const int count = amounts.empty() ? 0 : amounts.rbegin()->first;
  file.NumberLine(count);
  if (count > 0 && marker) file.Line("STARTINGNUMBERSHERE");
  for (int n = 1; n <= count; ++n) file.NumberLine(amounts.contains(n) ? amounts.at(n) : 0);
  PriorFile("", file.text());
}

void TwoYears::PriorFile(const std::string& extension, std::string_view bytes) {
  disk.WriteFile(kSource + ("4" + number) + type + "." + extension, bytes);
}

void TwoYears::MapCells(std::string_view cells) {
  std::string map = IntText(std::ssize(Words(cells))) + "\r\n";
  for (const std::string& name : Words(cells)) {
    map += std::string(2, name[0]) + "," + name.substr(1) + ",x," + name.substr(1) + ",1,x\r\n";
  }
  disk.WriteFile(type + "00py95.dat", map);
}

// Each call adds a section to form_map_ and writes the whole map again, so forms added earlier
// stay in it.
void TwoYears::AddPriorForm(const Form& form,
                            const std::vector<std::vector<std::string>>& records) {
  disk.WriteFile(form.layout_file, LayoutText(form.prior_layout));
  disk.WriteFile(NewLayoutFile(type, form.entry), LayoutText(form.new_layout));
  form_map_ += form.title + "\r\n" + IntText(std::ssize(Words(form.mapped))) + "\r\n";
  for (const std::string& name : Words(form.mapped)) {
    form_map_ += name.substr(0, 1) + "," + name.substr(1) + "," + name.substr(1) + "\r\n";
  }
  disk.WriteFile(type + "00pyrd5.dat", form_map_);

  std::string bytes;
  for (const std::vector<std::string>& record : records) {
    std::size_t field = 0;
    // The layout drives this loop, so a record with too few texts is filled up with blanks and
    // surplus texts are dropped. Nothing separates one record from the next.
    for (const std::string& name : Words(form.prior_layout)) {
      bytes += FitTo(field < record.size() ? record[field] : "", WidthOf(name));
      ++field;
    }
  }
  PriorFile(form.extension, bytes);
}

ClientTransfer TwoYears::Transfer(TransferChoice choice) {
  std::vector<ClientTransfer> clients{{"4" + number + type, "SAMPLE, SAM", "5" + number, choice}};
  TransferAll(clients);
  return clients.front();
}

void TwoYears::TransferAll(std::vector<ClientTransfer>& clients) {
  ConvertClients(ctx, {kSource, kDestination}, clients);
}

// Call this after LastYear, because it copies the data file as it stands. PriorFile ends that name
// with a dot and the name read here has none, so Disk must treat the two as one file.
void TwoYears::AddCaliforniaReturn() {
  disk.WriteFile("Istatetx.dat", "CA\r\n1\r\nSD,2,2,name\r\n");
  PriorFile("CA", disk.ReadFile(kSource + ("4" + number + type)));
}

// Only the names in wanted count. Its texts are ignored, so a test can compare the result with
// wanted itself.
Cells TwoYears::NewCells(const Cells& wanted) {
  const ClientFile file = ReadClientFile(disk, NewPath(""));
  Cells cells;
  for (const auto& [name, text] : wanted) {
    cells[name] = TrimRight(CellOrBlank(file.fields, CellNamed(name)));
  }
  return cells;
}

std::string TwoYears::Ticked() {
  const ClientFile file = ReadClientFile(disk, NewPath(""));
  std::string codes;
  for (std::size_t row = 0; row < file.selection.size(); ++row) {
    if (First(file.selection[row].flag) == kCheckMark) codes.append(" ").append(kFormCodes[row]);
  }
  return TrimText(codes);
}

std::vector<std::string> TwoYears::NewRecords(const std::string& extension, int entry) {
  const FormLayout layout = ReadFormLayout(disk, NewLayoutFile(type, entry));
  File file = disk.Open(NewPath(extension), FileMode::kRandom, layout.record_length);
  std::vector<std::string> records;
  for (int record = 1; record <= file.RecordCount(); ++record) {
    file.Seek(std::int64_t{record - 1} * layout.record_length);
    std::string text;
    for (const LayoutField& field : layout.fields)
      text += "|" + TrimRight(file.Read(field.Width()));
    // Drops the bar before the first field. A layout without fields would leave an empty text, on
    // which substr(1) throws.
    records.push_back(text.substr(1));
  }
  return records;
}

std::string TwoYears::NewPath(const std::string& extension) const {
  return kDestination + ("5" + number) + type + "." + extension;
}

std::map<std::string, std::string> TwoYears::FilesOf(const std::string& pattern) {
  // Without a backslash rfind gives npos, and adding 1 wraps to 0, which makes the folder empty.
  const std::string folder = pattern.substr(0, pattern.rfind('\\') + 1);
  std::map<std::string, std::string> files;
  for (const std::string& name : disk.FileList(pattern)) files[name] = disk.ReadFile(folder + name);
  return files;
}

}  // namespace tax95
