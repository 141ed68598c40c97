// A return with an installation's print set-up, and short ways to run the print selection on it.
#pragma once

#include <string>
#include <vector>

#include "platform/number_text.h"
#include "printsel/print_list.h"
#include "printsel/print_run.h"
#include "support/fixture.h"
#include "support/screens.h"

namespace tax95 {

using Strings = std::vector<std::string>;

// A row of the form master list. Its name is "Form " and its code unless given.
struct MasterRow {
  std::string code;
  int slot = 0, form = 0;
  std::string name;
  int printer = 1;
};

struct PrintJob : TestReturn {
  PrintJob() {
    block.PrintControl.Dimension(0, 1);
    block.PrintMode = control().StepLevel(0) = control().StepLevel(1) = 1;
    control().FedChoice = "S";
    control().StateChoice = control().PlannerChoice = "N";
    block.AuxTableA.Dimension(0, 200);
    Set({{"D1", "John"}, {"D2", "Smith"}});
    std::vector<PackSource> screens;
    for (const char* name : {"PRINT2", "PRINT3", "PRINT4", "PRINT5", "PRINT7", "PRTCHAR"}) {
      screens.push_back({name, std::string("@size 25 80\n") + name});
    }
    GiveScreens(ctx, screens);
    GiveMaster({{"1040"}});
  }

  PrintControlRecord& control() { return Control(block); }

  // Row n has the selection flag AuxTableA(n), and every row gets `choice`.
  void GiveMaster(const std::vector<MasterRow>& rows, std::string_view choice = "F") {
    std::string text = "1\nheading\n" + IntText(std::ssize(rows)) + "\n";
    int n = 0;
    for (const MasterRow& row : rows) {
      block.AuxTableA.Set(++n, choice);
      text += "0," + row.code + "," + IntText(n) + "," +
              (row.name.empty() ? "Form " + row.code : row.name) + ",About it,0," +
              IntText(row.printer) + ",7," + row.code + "," + IntText(row.form) + "," +
              IntText(row.slot) + ",1,Copy\n";
    }
    disk.WriteFile("I00prtS.dat", text);
  }

  std::string Print(const Strings& keys = {}) {
    console.SetKeys(keys);
    const std::string next = PrintMenuMain(ctx);
    EXPECT_EQ(console.keys_left(), 0);
    return next;
  }

  // The print list, with a repeatable form's marked copies: "1040, C:1:3".
  std::string Listed() {
    std::string text;
    for (int n = 1; n <= control().EntryCount; ++n) {
      const PrintListEntry& entry = block.PrintList(n);
      text += (n > 1 ? ", " : "") + TrimRight(entry.Code);
      for (int copy = 1; entry.CopySlot != 0 && copy <= entry.Copies; ++copy) {
        if (IsCopyMarked(block.PrintMenuText(entry.CopySlot), copy)) text += ":" + IntText(copy);
      }
    }
    return text;
  }

  // Records whose eleventh field is their name.
  void AddNamedRecords(int form, const Strings& names) {
    std::vector<Strings> records;
    for (const std::string& name : names) {
      records.emplace_back(10);
      records.back().push_back(name);
    }
    AddForm(form, "X1 X1 X1 X1 X1 X1 X1 X1 X1 X1 D100", records);
  }
};

class PrintTest : public testing::Test, public PrintJob {};

}  // namespace tax95
