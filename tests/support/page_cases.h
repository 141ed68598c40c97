// Tables of cases for the form loaders: a small return, and what one page then shows.
#pragma once

#include <string>
#include <vector>

#include "support/fixture.h"

namespace tax95 {

struct PageCase {
  std::string name;
  int status = kSingle;
  Cells cells;
  AmountsByNumber amounts, person_amounts;
  std::function<void(TestReturn&)> prepare;  // whatever else the return needs
  TextsByField expected;
};

// For an expected field that the loader must leave alone.
inline const std::string kLeftAlone(kUntouched);
// StmtRefText, as the fixture sets it.
inline const std::string kSeeStatement = "See Stmt   ";

inline void CheckPageCases(Program loader, std::string_view form_code, int page,
                           const std::vector<PageCase>& cases, int return_form = kReturn1040) {
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestReturn test;
    test.block.ReturnFormType = return_form;
    test.block.FilingStatus = c.status;
    test.Set(c.cells);
    test.SetAmounts(c.amounts);
    test.SetPersonAmounts(c.person_amounts);
    if (c.prepare) c.prepare(test);
    test.LoadPage(loader, form_code, page);
    test.ExpectFields(c.expected);
  }
}

}  // namespace tax95
