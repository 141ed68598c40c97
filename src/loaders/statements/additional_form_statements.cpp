// TESTSUP9, PRTSUP9: statements 54 to 63.
#include "loaders/statements/gain_statements.h"
#include "loaders/statements/need_tests.h"
#include "loaders/statements/nonresident_income.h"
#include "loaders/statements/statement.h"

namespace tax95 {

bool TestSup9(Context& ctx, int number) {
  switch (number) {
    case statement::kNonresidentIncome:
      return TestNonresidentIncome(ctx);
    case statement::kNonresidentGains:
      return TestNonresidentGains(ctx, number);
    default:
      return NeverNeeded(ctx, number);
  }
}

}  // namespace tax95
