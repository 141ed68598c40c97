// Runs the whole transfer program from a script of keys.
#pragma once

#include <sstream>

#include "prior/transfer.h"
#include "support/sample.h"
#include "support/screens.h"
#include "two_years.h"

namespace tax95 {

class TransferRun : public TwoYears {
 public:
  TransferRun() {
    block.DataDir = "C:\\TAX95\\";
    block.DestDir = "C:\\TAX95\\DATA";
    block.DirListFlag = kSet;
    block.ClientSortKey = "N";
    block.NormalAttr = 23;
    block.ReverseAttr = 112;
    block.StatusText = "03/15/96";
    block.SetupFields.Set(4, "LPT1");
    std::vector<PackSource> screens;
    for (const std::string name : {"DATATRF1", "PRIOR3", "PRIOR4"}) {
      screens.push_back({name, SampleFile("screens/" + name + ".txt")});
    }
    GiveScreens(ctx, screens);
    MapCells("D2");
  }

  void AddClient(const std::string& client_number, const std::string& last_name, Cells cells = {}) {
    number = client_number;
    cells["D2"] = last_name;
    LastYear(cells);
  }

  // Keys are separated by blanks. OPEN accepts last year's directory, and GO takes the marked
  // clients to this year's. Gives the next program, or the screen at which the keys ran out.
  std::string Drive(const std::string& keys) {
    std::vector<std::string> script;
    std::istringstream words(keys);
    for (std::string word; words >> word;) {
      if (word == "OPEN") {
        script.insert(script.end(), {"Enter", "Enter"});
      } else if (word == "GO") {
        script.insert(script.end(), {"F10", "Enter", "Enter", "Enter"});
      } else {
        script.push_back(word);
      }
    }
    console.SetKeys(script);
    try {
      return TransferMain(ctx);
    } catch (const NoKeyError& stop) {
      return stop.screen();
    }
  }

  int TimesShown(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        console.screens(), [&](const std::string& screen) { return Contains(screen, text); }));
  }

  std::string NewFiles() {
    std::string names;
    for (const std::string& name : disk.FileList(std::string(kDestination) + "*.*")) {
      names += name + " ";
    }
    return TrimText(names);
  }
};

}  // namespace tax95
