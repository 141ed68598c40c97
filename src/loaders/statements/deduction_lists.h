// The write-in entries of the itemized deductions, as Schedule A, page 3 of Form 1040NR and their
// statements list them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "loaders/statements/statement.h"

namespace tax95 {

namespace amount {
constexpr int kTwoPercentTotal = 173;  // the expenses that are subject to the 2% limit
}  // namespace amount

// A page passes over a typed amount that begins with "0", a statement does not; a few entries are
// worded or combined to suit the room.
enum class ListedOn { kScheduleA, kForm1040NR, kStatement };

// The amounts that the pages show without a description, or with one of their own. Each is absent
// when the return has none.
std::optional<Amount> MedicalExpense(const Block& ret, ListedOn where);
std::optional<Amount> CashGifts(const Block& ret, ListedOn where);
std::optional<Amount> K1Gifts(const Block& ret);

// On a page, the first two lists leave out the amounts above.
std::vector<Entry> MedicalEntries(const Block& ret, ListedOn where);
std::vector<Entry> GiftEntries(const Block& ret, ListedOn where);
std::vector<Entry> OtherTaxEntries(const Block& ret, ListedOn where);
std::vector<Entry> EmployeeExpenseEntries(const Block& ret, ListedOn where);
std::vector<Entry> TwoPercentEntries(const Block& ret, ListedOn where);
std::vector<Entry> OtherDeductionEntries(const Block& ret, ListedOn where);

// Someone who was paid mortgage interest and sent no Form 1098.
struct MortgagePayee {
  std::string name, address;  // as stored
  std::string number;         // with its dashes
  bool has_ein;
};
std::vector<MortgagePayee> MortgagePayees(const Block& ret);

// The statements of the lists above, each with what its need test counts.
EntryList MedicalStatement(const Block& ret);
EntryList OtherTaxesStatement(const Block& ret);
EntryList GiftsStatement(const Block& ret);
EntryList EmployeeExpensesStatement(const Block& ret);
EntryList TwoPercentStatement(const Block& ret);
EntryList OtherDeductionsStatement(const Block& ret);

// The first line of their titles.
std::string DeductionsFormName(const Block& ret);

}  // namespace tax95
