// TESTSUP2, PRTSUP2: the statements of the itemized deductions, the wages line and the other
// credits.
#include "loaders/statements/deduction_lists.h"
#include "loaders/statements/entry_collector.h"
#include "loaders/statements/form1040_lists.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// A single payee makes no statement. From two on the statement lists them all, the first included.
bool TestMortgagePayees(Context& ctx, int number) {
  const std::vector<MortgagePayee> payees = MortgagePayees(ctx.block);
  const int count = static_cast<int>(payees.size());
  return WriteStatementIf(count > 1, ctx, number, [&](Statement& out) {
    out.KeepTogether(count + kTitleOnlyAllowance);
    out.Title({"Schedule A", "Line 11 - Home Mortgage Interest Not Reported on Form 1098", "",
               "Name                      SSN                     Address"});
    for (const MortgagePayee& payee : payees) {
      // Trailing blanks of the name would stand before the semicolon, so they are trimmed; the
      // number and the address go out as MortgagePayees gives them.
      out.Line(TrimRight(payee.name) + "; " + payee.number + "; " + payee.address);
    }
  });
}

// The personal share of the taxes and interest of a vacation home or of a home with an office.
bool TestTransferredAmounts(Context& ctx, int number) {
  const Block& ret = ctx.block;
  // Two collectors keep the groups apart, so that a blank line can stand between them and depend
  // on the first group alone.
  EntryCollector rental(ret, Present), office(ret, Present);
  rental.AddIfNonZero("Line  6 Real estate taxes transferred from Schedule E", 181);
  rental.AddIfNonZero("Line 10 Mortgage Interest transferred from Schedule E", 179);
  rental.AddIfNonZero("Line 11 Mortgage Interest transferred from Schedule E", 180);
  office.AddIfNonZero("Line  6 Real estate taxes transferred from Office-in-home", 3470);
  office.AddIfNonZero("Line 10 Mortgage interest transferred from Office-in-home", 229);
  office.AddIfNonZero("Line 11 Other interest transferred from Office-in-home", 230);
  // One rental entry that does not round to zero is enough for the blank line, whether or not
  // office entries follow. The blank line takes room like an entry, so the count includes it: two
  // rental entries and one office entry make 2 + 1 + 1 = 4.
  bool has_gap = false;
  for (const Entry& entry : rental.entries()) has_gap |= RoundsToNonZero(entry.amount);
  const int count = static_cast<int>(rental.entries().size() + office.entries().size()) + has_gap;

  // Without entries there is no gap either, so a count above 0 means that at least one amount was
  // found.
  return WriteStatementIf(count > 0, ctx, number, [&](Statement& out) {
    out.KeepTogether(count + kTitleOnlyAllowance);
    out.ListTitle(DeductionsFormName(ret),
                  "Worksheet - Amounts from Office-in-home & Vacation Property");
    out.AddEntries(rental.entries());
    if (has_gap) out.Line();
    out.AddEntries(office.entries());
  });
}

// Builds both entries and then drops the empty ones, which keeps the taxpayer ahead of the spouse.
// Only an amount of exactly 0 is dropped; whatever stays here is both counted and subtracted by
// TestWages.
std::vector<Entry> Scholarships(const Block& ret) {
  std::vector<Entry> entries = {
      {"Scholarship Income - Taxpayer", ret.PersonAmounts(kTaxpayerScholarship)},
      {"Scholarship Income - Spouse", ret.PersonAmounts(kSpouseScholarship)}};
  std::erase_if(entries, [](const Entry& entry) { return entry.amount == 0; });
  return entries;
}

std::vector<Entry> WagesFromOtherForms(const Block& ret) {
  // Any owner other than "S", a blank one included, is worded as the taxpayer.
  const std::string reimbursements =
      std::string("Form 2106, Excess Reimbursements") +
      (ret.A(answer::kFirstForm2106Owner) == "S" ? " - Spouse" : " - Taxpayer");
  EntryCollector list(ret, Present);
  list.AddIfNonZero("Form 2441 - Taxable Dependent Care Benefits", amount::kTaxableCareBenefits);
  list.AddIfNonZero("Schedule C, Statutory Employee Wages", amount::kStatutoryEmployeeWages);
  list.AddIfNonZero(reimbursements, amount::kFirstExcessReimbursement);
  list.AddIfNonZero(reimbursements, amount::kSecondExcessReimbursement);
  list.AddIfNonZero("Form 4137, Unreported Tip Income - Taxpayer", amount::kTaxpayerUnreportedTips);
  list.AddIfNonZero("Form 4137, Unreported Tip Income - Spouse", amount::kSpouseUnreportedTips);
  list.AddIfNonZero("Form 3903, Excess Reimbursements", amount::kExcessMovingReimbursements);
  return list.entries();
}

void WriteWagesTitle(Statement& out, int return_form) {
  const bool resident = return_form >= kReturn1040 && return_form <= kReturn1040EZ;
  out.ListTitle(FormAndPage(return_form, 1),
                std::string(resident ? "Line 7" : "Line 8") + " - Wages, Salaries, Tips, etc.");
}

// Scholarships are part of the wages line on Form 1040NR too, whose page writes them there: they
// take room, come off the W-2 wages, and are listed, so that the total is the line.
bool TestWages(Context& ctx, int number) {
  const Block& ret = ctx.block;
  const bool nonresident = IsNonresident(ret);
  const std::vector<Entry> scholarships = Scholarships(ret), others = WagesFromOtherForms(ret);
  const int count = static_cast<int>(scholarships.size() + others.size());
  const auto write = [&](Statement& out) {
    // The W-2 wages are what remains of the wages line after the other entries. With wages of
    // 30,000, a scholarship of 1,000 and tips of 500, the first entry is 28,500, and the entries
    // add up to 30,000 again. Each entry that is listed below must also be subtracted here, or the
    // total no longer agrees with the line.
    Amount from_w2 = ret.Amounts(amount::kWages);
    for (const Entry& entry : scholarships) from_w2 -= entry.amount;
    for (const Entry& entry : others) from_w2 -= entry.amount;
    out.KeepTogether(count + kTitleOnlyAllowance);
    WriteWagesTitle(out, ret.ReturnFormType);
    out.AddEntry("Wages from W-2(s)", from_w2);
    out.AddEntries(scholarships);
    out.AddEntries(others);
    out.Total();
  };
  // Form 1040NR needs the statement from two entries on, the other returns from three. The W-2
  // entry is not part of the count.
  return WriteStatementIf(count > (nonresident ? 1 : 2), ctx, number, write, PageHeader::kNone);
}

void WriteOtherCreditsTitle(Statement& out, int return_form) {
  if (return_form == kReturn1040)
    return out.ListTitle("Form 1040 - Page 2", "Line 45 - Other Credits");
  // Returns other than Form 1040 and Form 1040NR get an empty title, not a missing one.
  if (return_form != kReturn1040NR) return out.ListTitle("", "");
  out.ListTitle("Form 1040NR - Page 2", "Line 43 - Other Credits");
}

bool TestOtherCredits(Context& ctx, int number) {
  const AmountArray& amounts = ctx.block.Amounts;
  // When the total differs from the sum of these four credits, it holds something that they do not
  // account for, which is taken as the sign of a write-in.
  const bool total_has_write_ins = SumOf(amounts, {amount::kCareCredit, amount::kElderlyCredit, 55,
                                                   58}) != amounts(amount::kTotalCredits);
  const bool has_own_fuel_credit = AmountOf(ctx.block.C(kFuelCreditCell)) > 0;
  int count = 0;
  if (total_has_write_ins ||
      EitherRoundsToNonZero(amounts, amount::kK1FuelCredit, amount::kOrphanDrugCredit)) {
    // Both fuel credits count as one entry, so the count is at most 2 and passes the test below
    // only when a fuel credit and the orphan drug credit are both there. An own credit of 40 and
    // 60 from K-1s make 1, hence no statement; an orphan drug credit of 25 besides makes 2.
    count = (has_own_fuel_credit || RoundsToNonZero(amounts(amount::kK1FuelCredit))) +
            (amounts(amount::kOrphanDrugCredit) != 0);
  }
  const auto write = [&](Statement& out) {
    EntryCollector list(ctx.block, Present);
    // The own fuel credit is read from its cell in C, the other two from Amounts. Here the two
    // fuel credits are separate entries, although the count above joins them.
    if (has_own_fuel_credit) list.Add("FNS", AmountOf(ctx.block.C(kFuelCreditCell)));
    list.AddIfNonZero("FNS from K1's", amount::kK1FuelCredit);
    list.AddIfNonZero("Orphan Drug Credit", amount::kOrphanDrugCredit);
    out.NeedLines(count + kUsualAllowance);
    WriteOtherCreditsTitle(out, ctx.block.ReturnFormType);
    if (total_has_write_ins) out.AddEntries(list.entries());
    out.Total();
  };
  return WriteStatementIf(count > 1, ctx, number, write, PageHeader::kNone);
}

}  // namespace

// Picks the test for a statement number and hands back its result. The six plain lists come with
// their own need count and share WriteListIfOverflowing; the other four have conditions or layouts
// of their own and are tested by the functions above.
bool TestSup2(Context& ctx, int number) {
  switch (number) {
    case statement::kMedicalExpenses:
      return WriteListIfOverflowing(ctx, number, MedicalStatement(ctx.block));
    case statement::kOtherTaxesPaid:
      return WriteListIfOverflowing(ctx, number, OtherTaxesStatement(ctx.block));
    case statement::kMortgageInterest:
      return TestMortgagePayees(ctx, number);
    case statement::kCashContributions:
      return WriteListIfOverflowing(ctx, number, GiftsStatement(ctx.block));
    case statement::kEmployeeExpenses:
      return WriteListIfOverflowing(ctx, number, EmployeeExpensesStatement(ctx.block));
    case statement::kLimitedMiscDeductions:
      return WriteListIfOverflowing(ctx, number, TwoPercentStatement(ctx.block));
    case statement::kOtherMiscDeductions:
      return WriteListIfOverflowing(ctx, number, OtherDeductionsStatement(ctx.block));
    case statement::kHomeAndVacationAmounts:
      return TestTransferredAmounts(ctx, number);
    case statement::kWages:
      return TestWages(ctx, number);
    case statement::kOtherCredits:
      return TestOtherCredits(ctx, number);
    default:
      // A number without a case ends here, so a new statement of this group needs a case of its
      // own.
      return NeverNeeded(ctx, number);
  }
}

}  // namespace tax95
