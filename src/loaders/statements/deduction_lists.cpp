/*
 * Builds the lists behind the itemized deductions of Schedule A and Form 1040NR. The functions
 * that return entries gather typed rows and computed amounts, and ListedOn makes them follow the
 * rules of a page or of the statement. The functions that return an EntryList join those entries
 * with a count and the room on the form. In most of them the count is worked out apart from the
 * entries, so a new source of amounts has to be added to both. No state is kept between calls;
 * everything comes from the return passed in.
 */
#include "loaders/statements/deduction_lists.h"

#include "calc/deductions.h"
#include "loaders/statements/entry_collector.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

// Line 1.
constexpr int kMedicalCell = 1579;
// The flag is A 585; ten descriptions begin at E 122 and ten amounts at C 1652. The further rows
// of other taxes start at E 132 and C 1662, right behind them.
constexpr ContinuationRows kMoreMedical{585, {'E', 122, 1652, 10}};
constexpr int kTaxpayerHealthBalance = 82;  // of PersonAmounts
constexpr int kSpouseHealthBalance = 83;

// Line 8.
constexpr EntryRows kOtherTaxes{'F', 100, 1582, 2};
constexpr ContinuationRows kMoreOtherTaxes{586, {'E', 132, 1662, 10}};
constexpr int kK1ForeignTaxes = 1789;

// Line 11.
constexpr int kHasMortgagePayees = 534;
constexpr int kMortgagePayees = 4;
// Payee n is spread over four parallel ranges: the fourth, n = 3, has name H 90, address H 58,
// number D 359 and flag A 469.
constexpr int kPayeeName = 87, kPayeeAddress = 55;  // in H
constexpr int kPayeeNumber = 356;                   // in D
constexpr int kPayeeHasEin = 466;                   // in A

// Line 15.
constexpr int kCashGiftsCell = 1588, kSecondCashGiftsCell = 1589;
// Seven descriptions, E 100 to 106. The further employee expenses begin at E 107, so a longer
// range would read their descriptions as gifts.
constexpr ContinuationRows kMoreGifts{590, {'E', 100, 1608, 7}};
constexpr int kK1Gifts50 = 1770, kK1Gifts30 = 1776;

// Line 20.
constexpr EntryRows kEmployeeExpenses{'F', 102, 1615, 2};
constexpr ContinuationRows kMoreEmployeeExpenses{591, {'E', 107, 1623, 5}};
constexpr int kHomeOffice = 3526;
constexpr int kFirst2106 = 3811, kSecond2106 = 3812;

// Line 22.
constexpr int kInvestmentExpenseCell = 1617;
constexpr EntryRows kTwoPercentExpenses{'F', 105, 1618, 2};
constexpr ContinuationRows kMoreTwoPercentExpenses{593, {'E', 112, 1642, 5}};
constexpr int kClaimsDepreciation = 594;
constexpr int kDepreciation = 3401;
struct CarriedAmount {
  std::string_view description;
  int number;
};
// Both TwoPercentEntries and TwoPercentStatement go through this table, so a row added here is
// listed and counted alike.
constexpr CarriedAmount kCarriedToTwoPercent[] = {{"4684 line 32", 1006},
                                                  {"4684 line 38b", 1019},
                                                  {"4797 line 20b(1)", 1044},
                                                  {"K-1 Portfolio Ded.", 1778},
                                                  {"K-1 Other Misc. Ded.", 1779}};

// Line 27.
constexpr EntryRows kOtherDeductions{'F', 108, 1621, 2};
constexpr ContinuationRows kMoreOtherDeductions{595, {'E', 117, 1647, 5}};
constexpr int kFirstHandicapped = 3813, kSecondHandicapped = 3814;
constexpr int kEstateTax = 1799;

// The statement and the pages accept typed amounts by different tests, so one cell can be listed
// on one and not on the other.
FieldTest FilledTest(ListedOn where) { return where == ListedOn::kStatement ? Present : NotBlank; }

// Each person's balance is rounded by itself: 0.30 for each gives no entry, though the sum is
// 0.60.
bool HasHealthBalance(const Block& ret) {
  return EitherRoundsToNonZero(ret.PersonAmounts, kTaxpayerHealthBalance, kSpouseHealthBalance);
}

// An amount of each of the two Forms 2106. Form 1040NR shows their sum.
struct Form2106Pair {
  CarriedAmount first, second;
  std::string_view combined;
};

// The statement lists each amount that its need counts, as Schedule A does, also one of less than
// half a dollar: the page that refers to the statement shows none of them.
void AddForm2106Pair(EntryCollector& list, const Block& ret, ListedOn where, Form2106Pair pair) {
  // On Form 1040NR amounts of 120 and 80 make one entry of 200; elsewhere they make two entries.
  // The combined entry needs at least one amount that comes to a whole dollar.
  if (where == ListedOn::kForm1040NR) {
    if (EitherRoundsToNonZero(ret.Amounts, pair.first.number, pair.second.number)) {
      list.Add(pair.combined, ret.Amounts(pair.first.number) + ret.Amounts(pair.second.number));
    }
    return;
  }
  list.AddIfNonZero(pair.first.description, pair.first.number);
  list.AddIfNonZero(pair.second.description, pair.second.number);
}

// Where a list stands on Schedule A or on Form 1040NR, and how many entries fit there.
struct Place {
  std::string_view line;
  int room;
};

// The count is passed beside the entries because the two can differ: an amount may be counted once
// and listed twice, for instance. The nonresident test picks the line number and the room, and
// DeductionsFormName makes the same choice for the title.
EntryList StatementFor(const Block& ret, std::string_view subject, Place on_schedule_a,
                       Place on_1040nr, std::vector<Entry> entries, int count) {
  const Place place = IsNonresident(ret) ? on_1040nr : on_schedule_a;
  return {.form = DeductionsFormName(ret),
          .line = std::string(place.line).append(" - ").append(subject),
          .entries = std::move(entries),
          .count = count,
          .room = place.room};
}

}  // namespace

// No value means that the cell is not filled by the test for this place, which callers can tell
// apart from an amount.
std::optional<Amount> MedicalExpense(const Block& ret, ListedOn where) {
  if (!FilledTest(where)(ret.C(kMedicalCell))) return std::nullopt;
  return AmountOf(ret.C(kMedicalCell));
}

// One filled cell is enough, and the sum then takes in both cells.
std::optional<Amount> CashGifts(const Block& ret, ListedOn where) {
  const FieldTest filled = FilledTest(where);
  if (!filled(ret.C(kCashGiftsCell)) && !filled(ret.C(kSecondCashGiftsCell))) return std::nullopt;
  return AmountOf(ret.C(kCashGiftsCell)) + AmountOf(ret.C(kSecondCashGiftsCell));
}

// Either amount must come to a whole dollar by itself; 0.40 and 0.40 give no value.
std::optional<Amount> K1Gifts(const Block& ret) {
  if (!EitherRoundsToNonZero(ret.Amounts, kK1Gifts50, kK1Gifts30)) return std::nullopt;
  return ret.Amounts(kK1Gifts50) + ret.Amounts(kK1Gifts30);
}

std::vector<Entry> MedicalEntries(const Block& ret, ListedOn where) {
  const bool in_statement = where == ListedOn::kStatement;
  EntryCollector list(ret, FilledTest(where));
  // Only the statement repeats the main expense, as the first of its entries.
  if (in_statement) list.AddTyped("Medical and Dental Expenses", kMedicalCell);
  // On a page the further rows need their flag. For the statement they are added here without
  // asking for it.
  if (in_statement || IsYes(ret.A(kMoreMedical.flag))) list.AddRows(kMoreMedical.rows);
  if (HasHealthBalance(ret)) {
    // The balances of both spouses make a single entry, which is why MedicalStatement counts them
    // as one.
    list.Add(in_statement ? "Bal. of SE hlth. ins." : "Bal. of SE hlth. Ins.",
             ret.PersonAmounts(kTaxpayerHealthBalance) + ret.PersonAmounts(kSpouseHealthBalance));
  }
  return list.entries();
}

std::vector<Entry> OtherTaxEntries(const Block& ret, ListedOn where) {
  EntryCollector list(ret, FilledTest(where));
  list.AddRows(kOtherTaxes);
  list.AddRows(kMoreOtherTaxes);
  list.AddIfNonZero("K-1 Foreign Taxes", kK1ForeignTaxes);
  return list.entries();
}

std::vector<MortgagePayee> MortgagePayees(const Block& ret) {
  std::vector<MortgagePayee> payees;
  if (!IsY(ret.A(kHasMortgagePayees))) return payees;
  for (int n = 0; n < kMortgagePayees; ++n) {
    // The name decides whether a payee is listed. An empty place among the four is skipped and
    // does not end the search.
    if (!Present(ret.H(kPayeeName + n))) continue;
    const bool has_ein = IsY(ret.A(kPayeeHasEin + n));
    payees.push_back({.name = ret.H(kPayeeName + n),
                      .address = ret.H(kPayeeAddress + n),
                      .number = InDash(ret.D(kPayeeNumber + n), has_ein ? 'E' : 'S'),
                      .has_ein = has_ein});
  }
  return payees;
}

std::vector<Entry> GiftEntries(const Block& ret, ListedOn where) {
  EntryCollector list(ret, FilledTest(where));
  // A page gets the K-1 gifts as one sum placed first and no cash gifts, which CashGifts supplies
  // separately. The statement below starts with the cash and ends with the 50% and 30% gifts on
  // lines of their own.
  if (where != ListedOn::kStatement) {
    if (const auto from_k1 = K1Gifts(ret)) list.Add("Contrib. from K-1", *from_k1);
    list.AddRows(kMoreGifts);
    return list.entries();
  }
  if (const auto cash = CashGifts(ret, where)) list.Add("Cash or check contributions", *cash);
  list.AddRows(kMoreGifts);
  list.AddIfNonZero("K1 50% contributions", kK1Gifts50);
  list.AddIfNonZero("K1 30% contributions", kK1Gifts30);
  return list.entries();
}

// Typed rows come first, then the home office, then Forms 2106, which are combined for Form
// 1040NR.
std::vector<Entry> EmployeeExpenseEntries(const Block& ret, ListedOn where) {
  EntryCollector list(ret, FilledTest(where));
  list.AddRows(kEmployeeExpenses);
  list.AddRows(kMoreEmployeeExpenses);
  list.AddIfNonZero("Bus. Use of Home", kHomeOffice);
  AddForm2106Pair(list, ret, where,
                  {.first = {"Form 2106 #1 Amount", kFirst2106},
                   .second = {"Form 2106 #2 Amount", kSecond2106},
                   .combined = "Form 2106 Amount"});
  return list.entries();
}

std::vector<Entry> TwoPercentEntries(const Block& ret, ListedOn where) {
  EntryCollector list(ret, FilledTest(where));
  if (NotBlank(ret.C(kInvestmentExpenseCell))) {
    list.AddTyped("Investment Expense", kInvestmentExpenseCell);
  }
  list.AddRows(kTwoPercentExpenses);
  list.AddRows(kMoreTwoPercentExpenses);
  // Depreciation needs both the claim and an amount that comes to a whole dollar, a stricter test
  // than that of the carried amounts below.
  if (IsY(ret.A(kClaimsDepreciation)) && RoundsToNonZero(ret.Amounts(kDepreciation))) {
    list.AddIfNonZero("Depreciation", kDepreciation);
  }
  for (const auto& [description, number] : kCarriedToTwoPercent) {
    list.AddIfNonZero(description, number);
  }
  return list.entries();
}

std::vector<Entry> OtherDeductionEntries(const Block& ret, ListedOn where) {
  EntryCollector list(ret, FilledTest(where));
  if (NotBlank(ret.C(schedule_a::kTypedGamblingLosses)))
    list.AddTyped("Gambling Losses", schedule_a::kTypedGamblingLosses);
  list.AddRows(kOtherDeductions);
  list.AddRows(kMoreOtherDeductions);
  AddForm2106Pair(list, ret, where,
                  {.first = {"Form 2106 #1, Handicapped Expenses", kFirstHandicapped},
                   .second = {"Form 2106 #2, Handicapped Expenses", kSecondHandicapped},
                   .combined = "Handicapped Expenses"});
  // Only a positive deduction is listed, and OtherDeductionsStatement counts it by the same test.
  if (ret.Amounts(kEstateTax) > 0) list.AddIfNonZero("Estate Tax Deduction", kEstateTax);
  return list.entries();
}

// StatementFor puts this name on its statements, so it must follow the same nonresident test as
// the choice of line and room there.
std::string DeductionsFormName(const Block& ret) {
  return IsNonresident(ret) ? "Form 1040NR, Page 3, Schedule A" : "Schedule A";
}

// The medical expense itself has a field of its own, and is not counted.
EntryList MedicalStatement(const Block& ret) {
  // The health insurance balance counts as one: two further rows and a balance make 3, over the
  // room of 2. The entries may then number four, with the main expense.
  return {.form = "Schedule A",
          .line = "Line 1 - Medical and Dental Expenses",
          .entries = MedicalEntries(ret, ListedOn::kStatement),
          .count = CountRows(ret, kMoreMedical) + HasHealthBalance(ret),
          .room = 2};
}

// Here the count is simply the number of entries, K-1 taxes included, so two taxes of any kind
// exceed the room.
EntryList OtherTaxesStatement(const Block& ret) {
  const std::vector<Entry> entries = OtherTaxEntries(ret, ListedOn::kStatement);
  return {.form = "Schedule A",
          .line = "Line 8 - Other Taxes",
          .entries = entries,
          .count = static_cast<int>(entries.size()),
          .room = 1};
}

// Form 1040NR has room for the cash gifts or for those from K-1s, but for no itemized gift.
EntryList GiftsStatement(const Block& ret) {
  // Each kind of lump sum adds 0 or 1. On Form 1040NR cash and K-1 gifts together make 2 against a
  // room of 1, and a single itemized gift makes 1 against a room of 0. On Schedule A cash, K-1
  // gifts and one itemized gift just fill the 3 places.
  const int lump_sums = CashGifts(ret, ListedOn::kStatement).has_value() + K1Gifts(ret).has_value();
  EntryList list = StatementFor(
      ret, "Contributions by cash or check", {"Line 15", 3}, {"Line 4", lump_sums > 0 ? 1 : 0},
      GiftEntries(ret, ListedOn::kStatement), lump_sums + CountRows(ret, kMoreGifts));
  list.allowance = kUsualAllowance + 1;  // the K-1 gifts count once and may take two lines
  return list;
}

EntryList EmployeeExpensesStatement(const Block& ret) {
  // Each Form 2106 counts by itself, also for a nonresident, whose page would show their sum. Two
  // of them make 2, which fits Schedule A's 3 places but exceeds the 1 on Form 1040NR.
  const int count = CountRows(ret, kEmployeeExpenses) + CountRows(ret, kMoreEmployeeExpenses) +
                    CountNonZero(ret.Amounts, {kHomeOffice, kFirst2106, kSecond2106});
  return StatementFor(ret, "Unreimbursed Employee Expenses", {"Line 20", 3}, {"Line 9", 1},
                      EmployeeExpenseEntries(ret, ListedOn::kStatement), count);
}

EntryList TwoPercentStatement(const Block& ret) {
  // The tests that yield true or false add 1 or 0 to the number of filled rows.
  int count = Present(ret.C(kInvestmentExpenseCell)) + CountRows(ret, kTwoPercentExpenses) +
              CountRows(ret, kMoreTwoPercentExpenses) + (ret.Amounts(kDepreciation) != 0);
  for (const CarriedAmount& carried : kCarriedToTwoPercent) {
    // The test is for exactly zero, so a carried amount of 0.30 takes a place in the count.
    count += ret.Amounts(carried.number) != 0;
  }
  return StatementFor(ret, "Miscellaneous deductions subject to 2% limitation", {"Line 22", 2},
                      {"Line 11", 4}, TwoPercentEntries(ret, ListedOn::kStatement), count);
}

EntryList OtherDeductionsStatement(const Block& ret) {
  // Gambling losses, two typed rows and one handicapped expense make 4: too many for the 3 places
  // on Schedule A, but well within the 8 on Form 1040NR.
  const int count = Present(ret.C(schedule_a::kTypedGamblingLosses)) +
                    CountRows(ret, kOtherDeductions) + CountRows(ret, kMoreOtherDeductions) +
                    CountNonZero(ret.Amounts, {kFirstHandicapped, kSecondHandicapped}) +
                    (ret.Amounts(kEstateTax) > 0);
  return StatementFor(ret, "Miscellaneous deductions not subject to 2% limit", {"Line 27", 3},
                      {"Line 17", 8}, OtherDeductionEntries(ret, ListedOn::kStatement), count);
}

}  // namespace tax95
