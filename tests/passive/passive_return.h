// A return with activities, run through both passive-loss passes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "passive/activity.h"
#include "passive/passive_loss.h"
#include "platform/number_text.h"
#include "support/fixture.h"

namespace tax95 {

// One record of a form. The result is put straight into the form's amounts, negative for a loss,
// and is not worked out from the cells.
struct TestActivity {
  int form;
  Amount result;
  Cells cells;
};

// The further cells come last, so a caller's Y for A788 replaces the N that Business gives.
inline TestActivity WithCells(TestActivity activity, const Cells& more) {
  activity.cells = With(activity.cells, more);
  return activity;
}

// Each is passive unless its further cells say otherwise.
inline TestActivity Business(Amount result, const Cells& more = {}) {
  return WithCells({form::kScheduleC, result, {{"G222", "Car wash"}, {"A788", "N"}}}, more);
}
inline TestActivity Rental(Amount result, const Cells& more = {}) {
  return WithCells({form::kScheduleE, result, {{"G52", "Elm Street duplex"}, {"A998", "Y"}}}, more);
}
// A100 is the record's first field, the kind of K-1.
inline TestActivity K1(Amount result, const Cells& more = {}) {
  return WithCells({form::kK1, result, {{"A100", "P"}, {"H104", "Oak Partners"}}}, more);
}
inline TestActivity Ptp(Amount result, const Cells& more = {}) {
  return WithCells(K1(result, {{"A563", "Y"}}), more);
}
inline TestActivity Farm(Amount result, const Cells& more = {}) {
  return WithCells({form::kScheduleF, result, {{"G235", "Corn"}, {"A1013", "N"}}}, more);
}
inline TestActivity FarmRental(Amount result, const Cells& more = {}) {
  return WithCells({form::k4835, result, {{"G47", "North field"}, {"A371", "Y"}}}, more);
}

// These cells belong to the return and not to an activity, so they go into PassiveCase::cells.
inline Cells PassiveIncome(int amount) {
  return {{"A120", "Y"}, {"C131", IntText(amount)}, {"G3", "Royalty"}};
}
// Brings on the worksheets even where no loss calls for them.
inline const Cells kForced{{"A415", "F"}};

using Texts = std::vector<std::string>;

// The cases are written by position, so the order of the fields matters, and the defaulted ones
// can be left off at the end.
struct PassiveCase {
  std::string name;
  std::vector<TestActivity> activities;
  Cells cells{};
  AmountsByNumber amounts{};
  AmountsByNumber expected{};
  Texts carried{};  // "form/instance: six amounts"
  int filing_status = kSingle;
};

class PassiveReturn : public TestReturn {
 public:
  explicit PassiveReturn(const PassiveCase& input) {
    Set({{"D1", "Ann"}, {"D2", "Example"}, {"D3", "000123456"}});
    Set(input.cells);
    SetAmounts(input.amounts);
    block.FilingStatus = input.filing_status;
    // AddForm takes all records of a form together, so they are gathered by form first.
    std::map<int, std::vector<Cells>> records;
    for (const auto& [form, result, cells] : input.activities) {
      records[form].push_back(cells);
      // Taken after the record is added, so each form's instances count from 1 in input order.
      const int instance = static_cast<int>(records[form].size());
      block.Amounts(passive::ScheduleOf(form).current + instance) = result;
    }
    for (const auto& [form, cells] : records) AddForm(form, cells);
  }

  std::string Run() {
    const std::string next = PassiveLossMain(ctx);
    // BUNDORE asks for the minimum-tax pass; any other name ends the run and is returned as it is.
    return next == "BUNDORE" ? AmtPassiveLossMain(ctx) : next;
  }

  bool HasFile(const std::string& extension) {
    return disk.FileExists(block.ClientBasePath + extension);
  }
  Texts File(const std::string& extension) { return LinesOf(block.ClientBasePath + extension); }

  Texts Carried(const std::string& extension = ".P95") {
    Texts items;
    // A missing file counts as no items, so a case can expect an empty list.
    if (!HasFile(extension)) return items;
    for (CarryforwardReader reader(disk, block.ClientBasePath + extension); !reader.AtEnd();) {
      const CarryforwardItem item = reader.Next();
      items.push_back(item.form + "/" + item.instance + ":");
      for (const std::string& amount : item.amounts) items.back() += " " + amount;
    }
    return items;
  }
};

inline void ExpectCases(const std::vector<PassiveCase>& cases) {
  for (const PassiveCase& input : cases) {
    SCOPED_TRACE(input.name);
    PassiveReturn ret(input);
    ret.Run();
    ret.ExpectAmounts(input.expected);
    // The whole list is compared, so a case that names no carryforward fails if one is written.
    EXPECT_EQ(ret.Carried(), input.carried);
  }
}

}  // namespace tax95
