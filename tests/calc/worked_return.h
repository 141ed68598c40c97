// Tables of small returns, each with the amounts worked out by hand.
#pragma once

#include "support/fixture.h"

namespace tax95 {

struct WorkedReturn {
  const char* what = "";
  Cells cells{};
  AmountsByNumber amounts{};
  AmountsByNumber expected{};
  int status = 0;  // 0 leaves it as it is
  AmountsByNumber person_amounts{};
};

// Runs the modules on each return, which is entered on top of `common`.
inline void CheckReturns(std::initializer_list<void (*)(Context&)> modules,
                         const WorkedReturn& common, const std::vector<WorkedReturn>& returns) {
  for (const WorkedReturn& worked : returns) {
    SCOPED_TRACE(worked.what);
    TestReturn ret;
    for (const WorkedReturn* entries : {&common, &worked}) {
      ret.Set(entries->cells);
      ret.SetAmounts(entries->amounts);
      ret.SetPersonAmounts(entries->person_amounts);
      if (entries->status != 0) ret.block.FilingStatus = entries->status;
    }
    for (const auto run : modules) run(ret.ctx);
    ret.ExpectAmounts(worked.expected);
  }
}

}  // namespace tax95
