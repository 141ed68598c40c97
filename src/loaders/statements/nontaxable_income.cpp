// TESTSUP5, PRTSUP5: the statement of nontaxable earned income, and the way to those of Schedule D.
#include "loaders/statements/nontaxable_income.h"

#include "calc/earned_income_credit.h"
#include "loaders/statements/entry_collector.h"
#include "loaders/statements/gain_statements.h"
#include "loaders/statements/need_tests.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

// Nine descriptions, E(90) to E(98). The single further entry, kExtra, takes the next cell, E(99),
// so the list cannot grow without running into it.
constexpr EntryRows kRows{'E', 90, eic::kFirstNontaxable, 9};
constexpr EntryRows kExtra{'E', 99, eic::kFurtherNontaxable};

struct CreditLine {
  int return_form;
  std::string_view form, line;
};
constexpr CreditLine kCreditLines[] = {
    {kReturn1040, "Form 1040 - Page 2", "Line 57 - Nontaxable Earned Income"},
    {kReturn1040A, "Form 1040A - Page 2", "Line 29c - Nontaxable Earned Income"},
    {kReturn1040EZ, "Form 1040EZ", "Line 8 - Nontaxable Earned Income"},
    {kReturn1040NR, "Form 1040NR - Page 2", "Line 54 - Nontaxable Earned Income"}};

// A return form that is not in the table gets empty titles.
CreditLine CreditLineOf(int return_form) {
  for (const CreditLine& line : kCreditLines) {
    if (line.return_form == return_form) return line;
  }
  return {};
}

std::vector<Entry> TypedRows(const Block& ret, EntryRows rows) {
  // The test is for blank text and not for the value, so a typed 0 is kept as an entry.
  EntryCollector list(ret, [](std::string_view amount) { return !IsBlank(amount); });
  list.AddRows(rows);
  return list.entries();
}

// The order of the calls is the order of print, with the care benefits last. The answer about the
// list is not looked at here; the caller has seen to that.
void WriteEntries(Statement& out, const Block& ret) {
  out.AddEntries(NontaxableIncomeRows(ret));
  out.AddEntries(NontaxableIncomeExtra(ret));
  const Amount benefits = ret.Amounts(amount::kExcludedCareBenefits);
  if (benefits == 0) return;
  out.AddEntry(ret.ReturnFormType == kReturn1040A ? "Excludable DCB's from Schedule 2"
                                                  : "Excludable DCB's from Form 2441",
               benefits);
}

// Without the list the care benefits are the only entry, and that one fits. The list counts the
// amounts that the page and the statement show, also one typed after a blank.
bool TestNontaxableIncome(Context& ctx, int number) {
  const Block& ret = ctx.block;
  // The comparison gives 1 or 0. Two typed rows and the care benefits make 3, which is more than
  // the one entry that fits. Without a yes to the list the count never passes 1, so WriteEntries
  // runs only when the list applies.
  int count = ret.Amounts(amount::kExcludedCareBenefits) != 0;
  if (IsY(ret.A(kListsNontaxableIncome))) {
    count += std::ssize(NontaxableIncomeRows(ret)) + std::ssize(NontaxableIncomeExtra(ret));
  }
  return WriteStatementIf(count > 1, ctx, number, [&](Statement& out) {
    // The title goes by the return form and not by the statement number, which is why Form 1040NR
    // is in the table without a number of its own.
    const CreditLine title = CreditLineOf(ret.ReturnFormType);
    out.NeedLines(count + kUsualAllowance);
    out.ListTitle(title.form, title.line);
    WriteEntries(out, ret);
    out.Total();
  });
}

}  // namespace

std::vector<Entry> NontaxableIncomeRows(const Block& ret) { return TypedRows(ret, kRows); }

std::vector<Entry> NontaxableIncomeExtra(const Block& ret) { return TypedRows(ret, kExtra); }

bool TestSup5(Context& ctx, int number) {
  switch (number) {
    case statement::kShortTermGains:
      return TestScheduleDGains(ctx, number, Term::kShort);
    case statement::kLongTermGains:
      return TestScheduleDGains(ctx, number, Term::kLong);
    case statement::kNontaxableEarned1040:
    case statement::kNontaxableEarned1040A:
    case statement::kNontaxableEarned1040EZ:
      return TestNontaxableIncome(ctx, number);
    default:
      return NeverNeeded(ctx, number);
  }
}

}  // namespace tax95
