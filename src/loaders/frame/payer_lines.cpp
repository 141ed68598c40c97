/*
 * Lists payers from the top of a block of lines and sets the deductions against its bottom.
 * TestSup3 decides whether the payers are listed one by one or a single line with the total refers
 * to their statement. The helpers hand the next free field from call to call, and FromBottom gives
 * the places that must not depend on how many payers there were. Amounts to be subtracted are
 * stored positive and negated as they are written.
 */
#include "loaders/frame/payer_lines.h"

#include "loaders/statements/need_tests.h"
#include "loaders/statements/payer_lists.h"
#include "shared/amounts.h"

namespace tax95 {
namespace {

constexpr int kFieldsInLine = 2;
constexpr int kBuyerAddressWidth = 32;

constexpr std::string_view kSeeAttached = "See Attached Schedule";
constexpr std::string_view kSubtotal = "SubTotal";
constexpr std::string_view kLessNominee = "Less: Nominee Distributions";
constexpr std::string_view kLessTaxExempt = "Less: Tax-Exempt Interest";
constexpr std::string_view kLessExemptDividends = "Less: Exempt-Interest Dividends";

// The line that stands `lines_up` above the last one.
int FromBottom(const PayerLines& lines, int lines_up) {
  // With the last line at field 40, 2 lines up is field 36 and 0 is field 40 itself.
  return lines.last - kFieldsInLine * lines_up;
}

// Each gives the field of the next free line.
int PutLine(Page& page, int field, std::string_view description, Amount amount) {
  page.Put(field, description);
  page.Put(field + 1, amount);
  return field + kFieldsInLine;
}

int PutLineIfNonZero(Page& page, int field, std::string_view description, Amount amount) {
  // A zero amount gives the same field back, so the next line closes up instead of leaving a gap.
  return amount == 0 ? field : PutLine(page, field, description, amount);
}

int PutPayers(Page& page, int field, const std::vector<Payer>& payers) {
  for (const Payer& payer : payers) {
    page.Put(field, payer.seller_financed ? payer.name + " SFM" : payer.name);
    page.Put(field + 1, payer.amount);
    if (payer.seller_financed) {
      // The buyer's address and number go in the description field of the line below, whose amount
      // field is not written. The step after it relies on payer.Lines() counting that extra line.
      page.Put(field + kFieldsInLine, Left(payer.address, kBuyerAddressWidth) + "; " + payer.ssn);
    }
    field += kFieldsInLine * payer.Lines();
  }
  return field;
}

}  // namespace

void ListInterest(Page& page, const Block& ret, const PayerLines& lines) {
  const AmountArray& amounts = ret.Amounts;
  const Amount k1_exempt = amounts(amount::kK1TaxExemptInterest);
  const Amount own_exempt =
      SumOf(amounts, {amount::kTaxExemptInterest, amount::kSecondTaxExemptInterest});
  const Amount exempt = own_exempt + k1_exempt;
  const Amount nominee = amounts(amount::kNomineeInterest);
  // Exempt K-1 interest enters the total only where K-1 lines are listed; otherwise the total
  // would include an amount that the form does not show.
  const Amount listed_k1_exempt = lines.lists_k1_amounts ? k1_exempt : 0;
  const Amount total =
      SumRange(amounts, amount::kFirstInterest, amount::kK1Interest) + listed_k1_exempt;

  if (TestSup3(page.ctx(), lines.statement)) {
    PutLine(page, lines.first, kSeeAttached, total);
    // Beside a statement the two deductions have fixed places, so a missing nominee amount leaves
    // its line untouched and does not move the other.
    PutLineIfNonZero(page, FromBottom(lines, 2), kLessNominee, -nominee);
    if (own_exempt + listed_k1_exempt != 0) {
      PutLine(page, FromBottom(lines, 1), kLessTaxExempt, -exempt);
    }
    return;
  }
  int field = PutPayers(page, lines.first, InterestPayers(page.ctx()));
  if (lines.lists_k1_amounts) {
    field = PutLineIfNonZero(page, field, "Interest From K-1's", amounts(amount::kK1Interest));
    PutLineIfNonZero(page, field, "Tax-Exempt Interest From K-1's", k1_exempt);
  }
  // The "Less:" lines end the list, with a blank line between them and the subtotal. A subtotal
  // needs an amount of a dollar or more to take off, but it makes room for every line written.
  if (RoundsToNonZero(nominee) || RoundsToNonZero(exempt)) {
    // With the last line at 40 and both deductions present, the subtotal goes to 34, 36 stays
    // free, and the deductions take 38 and 40. With one, the subtotal is at 36 and the deduction
    // at 40.
    const int less_lines = (nominee != 0) + (exempt != 0);
    PutLine(page, FromBottom(lines, less_lines + 1), kSubtotal, total);
    field = FromBottom(lines, less_lines - 1);
  }
  field = PutLineIfNonZero(page, field, kLessNominee, -nominee);
  PutLineIfNonZero(page, field, kLessTaxExempt, -exempt);
}

void ListDividends(Page& page, const Block& ret, const PayerLines& lines) {
  const Amount from_k1 = ret.Amounts(amount::kK1Dividends);
  const Amount total = from_k1 + ret.Amounts(amount::kListedDividends);
  const Amount exempt = ret.Amounts(amount::kExemptInterestDividends);
  const Amount nominee = ret.Amounts(amount::kNomineeDividends);
  // Both lines are written whenever both amounts are there, under a dollar too.
  const bool has_both = exempt != 0 && nominee != 0;
  // Comes to 0, 1 or 2, and places both the subtotal and the first deduction.
  const int less_lines = has_both ? 2 : (exempt != 0 || nominee != 0);

  int field = 0;
  if (TestSup3(page.ctx(), lines.statement)) {
    PutLine(page, lines.first, kSeeAttached, total);
    // Here the deductions stop one line short of the bottom: with the last line at 40, two take 36
    // and 38, and a single one takes 38.
    field = FromBottom(lines, less_lines);
  } else {
    field = PutPayers(page, lines.first, DividendPayers(page.ctx()));
    if (lines.lists_k1_amounts) PutLineIfNonZero(page, field, "Dividends From K-1's", from_k1);
    if (less_lines > 0) PutLine(page, FromBottom(lines, less_lines + 1), kSubtotal, total);
    // Without deductions this points one line past the last, which does no harm because both calls
    // below then write nothing.
    field = FromBottom(lines, less_lines - 1);
  }
  // Exempt dividends come before the nominee amount, the reverse of the order for interest.
  field = PutLineIfNonZero(page, field, kLessExemptDividends, -exempt);
  PutLineIfNonZero(page, field, kLessNominee, -nominee);
}

}  // namespace tax95
