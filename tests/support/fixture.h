// The one kit of fixtures: a blank 1995 return on a disk of its own, and short ways to fill it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/scripted_console.h"
#include "shared/context.h"
#include "shared/item_lists.h"
#include "shared/return_lines.h"

namespace tax95 {

void PrintTo(Amount amount, std::ostream* out);

// A host folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Texts by cell name: {{"D2", "Smith"}, {"C130", "500"}}.
using Cells = std::map<std::string, std::string>;
using AmountsByNumber = std::map<int, Amount>;
using TextsByField = std::map<int, std::string>;

inline Cells With(Cells cells, const Cells& changes) {
  for (const auto& [name, text] : changes) cells[name] = text;
  return cells;
}

// What a print field holds until a loader touches it.
inline constexpr std::string_view kUntouched = "<untouched>";

// A single filer's blank return with the sample installation's bounds. A table of cases makes one
// for each row; other tests derive from ReturnTest.
class TestReturn {
 public:
  TestReturn();

  void Set(const Cells& cells);
  void SetAmounts(const AmountsByNumber& amounts);
  void SetPersonAmounts(const AmountsByNumber& amounts);
  void Tick(std::string_view form_code);

  // Writes an input form's layout ("A1 C541 X10": two elements and a filler) and its records, each
  // a list of field texts in layout order.
  void AddForm(int form, std::string_view layout,
               const std::vector<std::vector<std::string>>& records);
  // The same with a layout of just the cells that the records name.
  void AddForm(int form, const std::vector<Cells>& records);

  // AddItem(kInterestList, {{interest_item::kPayer, "Bank"}, {interest_item::kAmount, "40"}}).
  void AddItem(int list, const std::vector<std::pair<RecordField, std::string>>& fields);

  // Runs a loader on a page of untouched fields and gives the program it hands back to.
  std::string LoadPage(Program loader, std::string_view form_code, int page, int copy = 1,
                       int instance = 1);
  // The fields that the loader wrote or emptied.
  TextsByField TouchedFields() const;

  // The lines of a text file, right-trimmed; none when there is no such file.
  std::vector<std::string> LinesOf(std::string_view path);
  std::vector<std::string> ChannelText(int channel = 1);
  // The same without the first page's header.
  std::vector<std::string> StatementLines(int channel = 1);

  // Each names every cell that differs.
  void ExpectAmounts(const AmountsByNumber& expected) const;
  void ExpectPersonAmounts(const AmountsByNumber& expected) const;
  void ExpectFields(const TextsByField& expected) const;

  TempFolder root;
  Block block;
  Disk disk{root.path()};
  ScriptedConsole console;
  FixedClock clock;
  Context ctx{block, disk, console, clock};

 private:
  ItemListWriter lists_;
};

class ReturnTest : public testing::Test, public TestReturn {};

// The number of the run-time error that `action` raises; 0 when it raises none.
int ErrorOf(const std::function<void()>& action);

}  // namespace tax95
