/*
 * Checks the JSON text of a Block in both directions, from BlockText to ReadBlockText and back.
 * One test fills a whole block through the field lists of its records and expects it to survive
 * the trip. The others fix the written forms, the rules for merging into a block that already has
 * values, the wording of faults and the texts allowed in file names. Merge lets a BadInput escape
 * and so fails the test, while FaultOf catches it and returns its message.
 */
#include "host/block_file.h"

#include <climits>

#include "host/host_files.h"
#include "platform/dos_path.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

using testing::HasSubstr;
using testing::Not;

// Lays the text over the block as it stands, so calling it twice on one block tests merging. The
// name "b.json" is the one that fault messages begin with.
void Merge(std::string_view json, Block& block) {
  // The reader hands open files back apart from the block. They are dropped here, as these tests
  // look at the block alone.
  OpenFiles open_files;
  ReadBlockText(json, "b.json", block, open_files);
}

// Reads the text into a small block and returns the fault, or "accepted" if there is none. Array A
// is left without bounds, so that even A(1) is out of bounds.
std::string FaultOf(std::string_view json) {
  Block block;
  block.C.Dimension(0, 10);
  // The lower bound of 1 makes Amounts(0) a fault, whereas C above may be given an element 0.
  block.Amounts.Dimension(1, 10);
  block.FormTable.Dimension(0, 2);
  // Each pair is one dimension. FormFlags(1,21,1) fails on the second, which ends at 20.
  block.FormFlags.Dimension({{{0, 8}, {0, 20}, {0, 1}}});
  try {
    Merge(json, block);
  } catch (const BadInput& error) {
    return error.what();
  }
  // Cannot be confused with a fault, since those begin with "b.json: ".
  return "accepted";
}

// Gives every item, field and element a value of its own, with bytes of every kind.
class Filler {
 public:
  // Picks the treatment from the type at compile time, and the first branch that matches wins. A
  // kind of item that none of them fits must at least take a whole number, or the test no longer
  // compiles.
  template <typename T>
  void Fill(T& item) {
    if constexpr (block_file::Record<T>) {
      // Walks the record's own field list, so a field added to that list is filled without a
      // change here.
      T::Fields(item, [&](std::string_view, auto& field) { Fill(field); });
    } else if constexpr (std::is_base_of_v<FieldArray, T>) {
      // The lower bound is negative, and one element in the middle is set, so both the bounds and
      // the position must be carried over.
      item.Dimension(-1, 3);
      item.Set(2, Bytes(item.width()));
    } else if constexpr (requires { item.lower(); }) {
      // The first and last elements are filled, which shows an error of one at either end.
      item.Dimension(-2, 3);
      Fill(item(-2));
      Fill(item(3));
    } else if constexpr (requires { item.bounds(); }) {
      auto bounds = item.bounds();
      bounds.fill({1, 2});
      item.Dimension(bounds);
      typename T::Index index;
      // With three dimensions the element filled is (1,2,2). The first index differs from the
      // others, so writing the indexes in reverse order would be noticed.
      index.fill(2);
      index[0] = 1;
      Fill(item(index));
    } else if constexpr (requires { T::kWidth; }) {
      item = Bytes(T::kWidth);
    } else if constexpr (std::is_same_v<T, std::string>) {
      // Blanks at both ends must survive in a text without a fixed width.
      item = " " + Bytes(9) + " ";
    } else if constexpr (std::is_same_v<T, Amount>) {
      // Amounts count down in the smallest unit, which tests the sign and the last decimal place
      // together.
      item = Amount::FromUnits(-++count_);
    } else {
      item = ++count_;
    }
  }

 private:
  // Without wildcards, which no text that a file name is built from may hold.
  std::string Bytes(int length) {
    std::string bytes;
    while (Length(bytes) < length) {
      // The cast keeps the low eight bits, so the byte wraps round: a count of 256 gives a zero
      // byte. Long runs therefore include control characters and bytes above 127.
      const char byte = static_cast<char>(++count_);
      if (!HasWildcard(std::string_view(&byte, 1))) bytes += byte;
    }
    return bytes;
  }

  // Shared by texts, numbers and amounts and never reset, so neighbouring items get different
  // values.
  int count_ = 0;
};

TEST(BlockFile, EveryItemSurvivesWritingAndReading) {
  Block full;
  Filler().Fill(full);
  // The arrays have bounds by now, and elements 0 and 1 lie between the two that the filler set.
  // They take the extremes, where a sign change or a detour through floating point would lose the
  // value.
  full.Amounts(0) = Amount::FromUnits(INT64_MIN);
  full.Amounts(1) = Amount::FromUnits(INT64_MAX);
  full.ItemListHead(0).Head = INT32_MAX;
  // A text of blanks is not the same as an empty one here and has to come back with its length.
  full.ArrayPad(0) = "   ";
  full.FieldMap.Set(0, std::string(3, '\0'));
  // An array inside a record can lack bounds too, and so can a whole array, as in the next
  // statement.
  full.PrintControl(3).StepLevel.Erase();
  full.PrintFileNames.Erase();
  // The reader accepts just two digits, one letter, and letters and digits for these three items.
  // The filler's arbitrary bytes would be refused, so they are replaced with valid texts.
  full.TaxYear = "94";
  full.SystemPrefix = "F";
  full.StateCode = "O2";

  Block block;
  Merge(BlockText(full), block);
  EXPECT_TRUE(block == full);
  // The target still holds the full block. Ending up equal to an empty one requires the text to
  // state zeros, empty texts and missing bounds outright, as an item left out would keep its old
  // value.
  Merge(BlockText(Block()), block);
  EXPECT_TRUE(block == Block()) << "arrays without bounds must travel too";
}

TEST(BlockFile, WritesTheDocumentedForms) {
  Block block;
  // The input is deliberately untidy: an amount given as a number, "-.75", a trailing zero, padded
  // texts and elements out of order. C(2) and Amounts(5) hold nothing but blanks and zero, and the
  // expected lines omit them.
  Merge(R"({"C": {"1": "031560 ", "2": "  ", "bounds": [0, 3000]}, "ScreenFile": "É.SCR",
            "Amounts": {"bounds": [0, 99], "3": 20000, "73": "1520.50", "4": "-.75", "5": "0"},
            "FormFlags": {"bounds": [[0, 8], [0, 20], [0, 1]], "2,17,1": -1},
            "PrintFileNames": {"6": "N95SE1.IP1", "5": "  "}, "DataDir": "C:\\\u0000"})",
        block);
  // The accented letter is stored as the single byte 0x90 of code page 437, and the text is padded
  // to twelve characters. Writing reverses both.
  EXPECT_EQ(block.ScreenFile.str(), "\x90.SCR       ");
  const std::string json = BlockText(block);
  for (const char* line : {
           R"("C": {"bounds": [0, 3000], "1": "031560"})",
           R"("Amounts": {"bounds": [0, 99], "3": "20000", "4": "-0.75", "73": "1520.5"})",
           R"("FormFlags": {"bounds": [[0, 8], [0, 20], [0, 1]], "2,17,1": -1})",
           R"("PrintFileNames": {"bounds": [0, 6], "5": "  ", "6": "N95SE1.IP1"})",
           R"("ScreenFile": "É.SCR")",
           R"("DataDir": "C:\\\u0000")",
           R"("SH": {"bounds": [0, -1]})",
           R"("FilingStatus": 0)",
       }) {
    // Each line is looked for on its own, so the order of items in the text does not matter. The
    // bounds [0, -1] of SH stand for an array without elements.
    EXPECT_THAT(json, HasSubstr(line));
  }
  EXPECT_THAT(json, Not(HasSubstr("OpenFiles")));
}

TEST(BlockFile, MergesElementsAndFieldsUnlessBoundsAreGiven) {
  Block block;
  Merge(R"({"A": {"bounds": [0, 5], "1": "Y"}, "B": {"bounds": [0, 5], "1": "Y"},
            "PrintControl": {"bounds": [1, 1], "1": {"RunPass": 2, "StepLevel": {"2": 5}}}})",
        block);
  // A comes without bounds and keeps its element 1. B repeats the bounds it already has, and that
  // alone empties it.
  Merge(R"({"A": {"2": "N"}, "B": {"bounds": [0, 5]},
            "PrintControl": {"1": {"FedChoice": "A", "StepLevel": {"1": 1}}}})",
        block);
  // The five blanks at the end are B(1), which held "Y" before the second merge.
  EXPECT_EQ(block.A(1) + block.A(2) + block.B(1), "YN     ");
  const PrintControlRecord& control = block.PrintControl(1);
  EXPECT_EQ(control.FedChoice.str(), "A");
  // RunPass and StepLevel(2) come from the first text and StepLevel(1) from the second, so merging
  // goes down to single elements of an array within a record.
  EXPECT_EQ(std::tuple(control.RunPass, control.StepLevel(1), control.StepLevel(2)),
            std::tuple(2, 1, 5));
}

TEST(BlockFile, NamesTheItemAndWhatIsWrong) {
  const std::string kPath = R"(must be a path without "*", "?" or a ".." part)";
  // Each pair is a text and the beginning of its fault. Numbers are tried just past their limit,
  // as 32768 is against 32767. The 100,000 open brackets must end in an ordinary fault and not
  // exhaust the stack, and the line break in an item name must come out as "?" to keep the message
  // on one line.
  const std::pair<std::string, std::string> cases[] = {
      {"", "not JSON: parse error at line 1"},
      {"{\"TaxYear\": \"9\xFF\"}", "not JSON: "},
      {"[]", "must be an object"},
      {std::string(100'000, '['), "not JSON: "},
      {R"({"Tax\nYear": "95"})", "Tax?Year: unknown item"},
      {R"({"TaxYear": "95", "TaxYear": "96"})", "TaxYear: given twice"},
      {R"({"TaxYear": 95})", "TaxYear: must be a text"},
      {R"({"TaxYear": "€"})", "TaxYear: has a character that code page 437 lacks"},
      {R"({"MenuCode": "1"})", "MenuCode: must be a whole number"},
      {R"({"MenuCode": 1.5})", "MenuCode: must be a whole number"},
      {R"({"MenuCode": 32768})", "MenuCode: must be a number from -32768 to 32767"},
      {R"({"Amounts": {"1": 1.5}})", "Amounts(1): must be an amount"},
      {R"({"Amounts": {"1": "1,000"}})", "Amounts(1): not an amount"},
      {R"({"Amounts": {"1": "-"}})", "Amounts(1): not an amount"},
      {R"({"Amounts": {"1": "0.00001"}})", "Amounts(1): not an amount"},
      {R"({"Amounts": {"1": 1e300}})", "Amounts(1): not an amount"},
      {R"({"Amounts": {"0": "1"}})", "Amounts(0): index out of bounds 1 to 10"},
      {R"({"Amounts": ["1"]})", "Amounts: must be an object keyed by index"},
      {R"({"A": {"1": "Y"}})", "A(1): index out of bounds"},
      {R"({"C": {"x": ""}})", "C.x: not an index"},
      {R"({"C": {"1": "12345678"}})",
       "C(1): a text of 8 characters is too long for its width of 7"},
      {R"({"C": {"bounds": [0]}})", "C.bounds: must be [lower, upper]"},
      {R"({"C": {"bounds": [5, 1]}})", "C.bounds: the upper bound is below the lower"},
      {R"({"C": {"bounds": [0, 2000000000]}})", "C.bounds: must be a number from"},
      {R"({"FormFlags": {"1,2": 1}})", "FormFlags(1,2): not an index"},
      {R"({"FormFlags": {"1,21,1": 1}})", "FormFlags(1,21,1): index out of bounds 0 to 20"},
      {R"({"FormFlags": {"bounds": [0, 1]}})", "FormFlags.bounds: must be 3 pairs"},
      {R"({"FormFlags": {"bounds": [[0, 9999], [0, 9999], [0, 9999]]}})",
       "FormFlags.bounds: too many elements"},
      {R"({"PrintControl": {"bounds": [0, 30000]}})", "PrintControl.bounds: too many elements"},
      {R"({"FormTable": {"1": {"Colour": 1}}})", "FormTable(1).Colour: unknown field"},
      {R"({"FormTable": {"1": {"DataFile": ")" + Repeat('X', 41) + "\"}}}",
       "FormTable(1).DataFile: a text of 41 characters is too long"},
      {R"({"TaxYear": "9?"})", "TaxYear: must be two digits"},
      {R"({"TaxYear": "*"})", "TaxYear: must be two digits"},
      {R"({"TaxYear": "9\\..\\*"})", "TaxYear: must be two digits"},
      {R"({"TaxYear": "995"})", "TaxYear: must be two digits"},
      {R"({"SystemPrefix": "?"})", "SystemPrefix: must be one letter"},
      {R"({"SystemPrefix": "IF"})", "SystemPrefix: must be one letter"},
      {R"({"StateCode": "I*"})", "StateCode: must be letters and digits"},
      {R"({"StateCode": "  "})", "StateCode: must be letters and digits"},
      {R"({"StateCode": "..\\IL"})", "StateCode: must be letters and digits"},
      {R"({"ClientBasePath": "C:\\TAX95\\DATA\\5000123I.*"})", "ClientBasePath: " + kPath},
      {R"({"ClientBasePath": "C:\\TAX95\\DATA\\*.*"})", "ClientBasePath: " + kPath},
      {R"({"ClientBasePath": "I\\..\\*.*"})", "ClientBasePath: " + kPath},
      {R"({"ClientBasePath": "DATA\\..\\PREP"})", "ClientBasePath: " + kPath},
      {R"({"ClientBasePath": "DATA/../PREP"})", "ClientBasePath: " + kPath},
      {R"({"ClientBasePath": "C:..\\X"})", "ClientBasePath: " + kPath},
      {R"({"ClientBasePath": " ..\\X"})", "ClientBasePath: " + kPath},
      {R"({"ClientBasePath": "C:\\TAX95\\DATA\\5000123?"})", "ClientBasePath: " + kPath},
      {R"({"DataDir": "C:\\TAX95\\..\\"})", "DataDir: " + kPath},
      {R"({"DestDir": "C:\\*"})", "DestDir: " + kPath},
      {R"({"FormTable": {"1": {"LayoutFile": "..\\..\\x"}}})", "FormTable(1).LayoutFile: " + kPath},
      {R"({"FormTable": {"2": {"DataFile": "DATA\\5000123I.?"}}})",
       "FormTable(2).DataFile: " + kPath},
      {R"({"DeprFileName": "*.DP1"})", "DeprFileName: " + kPath},
      {R"({"DeprDataFile": "*.DP3"})", "DeprDataFile: " + kPath},
      {R"({"FormsPathPrefix": "..\\"})", "FormsPathPrefix: " + kPath},
      {R"({"CheckFileName": "?"})", "CheckFileName: " + kPath},
      {R"({"PrintFileNames": {"6": "N95*.IP1"}})", "PrintFileNames(6): " + kPath},
      {R"({"OutputChannel": {"bounds": [1, 1], "1": {"FileName": "..\\STMT"}}})",
       "OutputChannel(1).FileName: " + kPath},
      {R"({"StatePathA": "DATA\\5000123I.*"})", "StatePathA: " + kPath},
      {R"({"StatePathB": "DATA\\5000123I.*"})", "StatePathB: " + kPath},
      {R"({"StateFormTable": {"bounds": [0, 1], "1": {"LayoutFile": "*"}}})",
       "StateFormTable(1).LayoutFile: " + kPath},
      {R"({"StateFormTable": {"bounds": [0, 1], "1": {"DataFile": "*"}}})",
       "StateFormTable(1).DataFile: " + kPath},
      {R"({"ScreenFile": "..\\TAX.SCR"})", "ScreenFile: " + kPath},
      {R"({"HelpFileName": "*.hlp"})", "HelpFileName: " + kPath},
      {R"({"DiagReportFile": "*.DGN"})", "DiagReportFile: " + kPath},
      {R"({"WorkFileA": "*.*"})", "WorkFileA: " + kPath},
      {R"({"WorkFileB": "*.*"})", "WorkFileB: " + kPath},
      {R"({"WorkFileC": "*.*"})", "WorkFileC: " + kPath},
  };
  for (const auto& [json, fault] : cases) {
    // Comparing the beginning alone leaves the JSON parser free to word the rest of its message.
    // The label is cut to 80 characters because one of the texts is 100,000 long.
    EXPECT_THAT(FaultOf(json), testing::StartsWith("b.json: " + fault)) << Left(json, 80);
  }
}

// Empty is how a fresh block has them, and a wildcard is harmless in a text that names no file.
TEST(BlockFile, TakesTheTextsThatFileNamesAreBuiltFromAsTheSystemWritesThem) {
  // The last text holds near misses: "A..B", "..." and "." are not ".." parts, so the path passes.
  // SetupFields, StateText, FormCode, C and DefKeyA may hold wildcards, which the path items may
  // not.
  for (const char* json : {
           R"({"TaxYear": "", "SystemPrefix": "", "StateCode": "", "ClientBasePath": "",
               "DataDir": "", "PrintFileNames": {"6": ""}, "ScreenFile": "",
               "FormTable": {"1": {"DataFile": "", "LayoutFile": ""}}})",
           R"({"TaxYear": "95", "SystemPrefix": "i", "StateCode": "N2",
               "ClientBasePath": "C:\\TAX95\\DATA\\5000123I", "DataDir": "C:\\TAX95\\",
               "DestDir": "C:\\TAX95\\DATA", "ScreenFile": "TAX95.SCR",
               "PrintFileNames": {"4": "C:\\TAX95\\prt\\vforms\\N95SCHB1.001"},
               "FormTable": {"1": {"DataFile": "C:\\TAX95\\DATA\\5000123I.C",
                                   "LayoutFile": "I00C5.dat"}}})",
           R"({"ClientBasePath": "C:\\TAX95\\A..B\\...\\.\\5000123I",
               "SetupFields": {"bounds": [0, 30], "26": "C:\\TAX95\\FONTS\\*.SFP"},
               "StateText": "?", "FormCode": "*", "C": {"1": "..*?"},
               "FormTable": {"1": {"DefKeyA": "*"}}})",
       }) {
    EXPECT_EQ(FaultOf(json), "accepted") << json;
  }
}

}  // namespace
}  // namespace tax95
