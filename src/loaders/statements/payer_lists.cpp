// TESTSUP3, PRTSUP3: the statements of interest and dividend payers.
#include "loaders/statements/payer_lists.h"

#include <algorithm>

#include "loaders/statements/entry_collector.h"
#include "loaders/statements/need_tests.h"
#include "loaders/statements/statement.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/item_lists.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

// From this line on a page has room for just one more payer and the subtotal.
constexpr int kSubtotalLine = 52;
constexpr int kRuleIndent = 63, kRuleWidth = 11;
// The lines that WriteTotal puts out: a rule, the amount and a second rule.
// LeavesNoRoomForSubtotal relies on this number.
constexpr int kTotalBlockLines = 3;

struct PayerForm {
  std::string_view name;
  int extra_interest_lines, extra_dividend_lines;
  bool lists_k1_amounts;
};
// The extra lines are added to PayerRoom: with no "Less:" line, Schedule B has room for 14 lines
// of either kind, and Schedule 1 for 15 of interest and 18 of dividends.
constexpr PayerForm kScheduleB{"Schedule B", 0, 0, true};
constexpr PayerForm kSchedule1{"1040A, Schedule 1", 1, 4, false};

// The subtotal and each "Less:" line below it take payer lines away.
int PayerRoom(bool has_nominee_line, bool has_exempt_line) {
  constexpr int kRoomByLessLines[] = {14, 10, 9};
  // The two flags add up to an index from 0 to 2; with both lines present the room is 9.
  return kRoomByLessLines[has_nominee_line + has_exempt_line];
}

struct PayerStatement {
  std::string form, line;
  int count;
  std::vector<Payer> payers;
  std::vector<Entry> k1_entries;
};

// Serves for subtotals and for the final total alike, and takes the sum from the statement, which
// gathers it as entries are added.
void WriteTotal(Statement& out, std::string_view label) {
  out.Line(Spaces(kRuleIndent) + Repeat('-', kRuleWidth));
  out.Line(AmtLine(label, out.total(), out.width()));
  out.Line(Spaces(kRuleIndent) + Repeat('=', kRuleWidth));
}

// Answers whether the payer has filled the page.
bool WritePayer(Statement& out, const Payer& payer) {
  if (!payer.seller_financed) {
    const bool fills_page = out.lines_on_page() >= kSubtotalLine;
    out.AddEntry(payer.name, AmountOf(payer.amount));
    return fills_page;
  }
  out.AddEntry(payer.name + " (Seller-Financed)", AmountOf(payer.amount));
  out.Line(payer.address + "; " + payer.ssn);
  out.Line();
  return out.lines_on_page() >= kSubtotalLine;
}

void BreakWithSubtotal(Statement& out, const PayerStatement& list) {
  WriteTotal(out, "Subtotal");
  out.NextPage();
  out.ListTitle(list.form, list.line + " Continued");
}

// A seller-financed mortgage takes three lines and a blank one, and the subtotal follows it when it
// fills the page. Where those would run past the page, it begins the next page instead.
bool LeavesNoRoomForSubtotal(const Statement& out, const Payer& payer) {
  return payer.seller_financed &&
         out.lines_on_page() + payer.Lines() + 1 + kTotalBlockLines > kStatementPageLines;
}

// A page can be broken at two points: before a mortgage that would not leave room for the
// subtotal, and after a payer that has filled the page. Both set continued, and from then on the
// last payer no longer escapes a break.
void WritePayers(Statement& out, const PayerStatement& list) {
  out.KeepTogetherIfItFits(list.count + kUsualAllowance);
  out.ListTitle(list.form, list.line);
  bool continued = false;
  for (const Payer& payer : list.payers) {
    // The last payer of a list still on its first page needs no subtotal after it, as the total
    // comes next, so neither break applies to it.
    const bool ends_unbroken_list = payer.ends_chain && !continued;
    if (!ends_unbroken_list && LeavesNoRoomForSubtotal(out, payer)) {
      BreakWithSubtotal(out, list);
      continued = true;
    }
    const bool page_is_full = WritePayer(out, payer);
    if (!page_is_full || (payer.ends_chain && !continued)) continue;
    if (payer.seller_financed) out.Line();
    BreakWithSubtotal(out, list);
    continued = true;
  }
  // The K-1 amounts are entries like the payers, so they must be added before the total is
  // written.
  out.AddEntries(list.k1_entries);
  WriteTotal(out, "Total");
}

bool TestInterest(Context& ctx, int number, const PayerForm& form) {
  const AmountArray& amounts = ctx.block.Amounts;
  PayerStatement list{
      .form = std::string(form.name),
      .line = "Line 1 - Interest Income",
      .count = CountNonZero(amounts, {amount::kK1Interest, amount::kK1TaxExemptInterest}),
      .payers = InterestPayers(ctx),
      .k1_entries = {}};
  for (const Payer& payer : list.payers) list.count += payer.Lines();
  if (form.lists_k1_amounts) {
    EntryCollector k1(ctx.block, Present);
    k1.AddIfNonZero("Interest From K-1's", amount::kK1Interest);
    k1.AddIfNonZero("Tax-Exempt Interest from K-1's", amount::kK1TaxExemptInterest);
    list.k1_entries = k1.entries();
  }
  // Any one of the three tax-exempt amounts takes up a "Less:" line, but together they take no
  // more than one.
  const int room =
      PayerRoom(amounts(amount::kNomineeInterest) != 0,
                AnyNonZero(amounts, {amount::kTaxExemptInterest, amount::kSecondTaxExemptInterest,
                                     amount::kK1TaxExemptInterest}));
  return WriteStatementIf(list.count > room + form.extra_interest_lines, ctx, number,
                          [&](Statement& out) { WritePayers(out, list); });
}

// The calculation has counted the dividend payers; a list that has more than it counted still
// takes no more room on the page than there is.
bool TestDividends(Context& ctx, int number, const PayerForm& form) {
  const AmountArray& amounts = ctx.block.Amounts;
  const std::vector<Payer> payers = DividendPayers(ctx);
  // The larger of the two counts is used: a stored 12 against 16 listed payers gives 16, and K-1
  // dividends make it 17, more than the 14 lines of Schedule B.
  const int count =
      (amounts(amount::kK1Dividends) != 0) +
      std::max<int>(ToInt16(amounts(amount::kDividendPayerCount)), std::ssize(payers));
  const int room = PayerRoom(amounts(amount::kNomineeDividends) != 0,
                             amounts(amount::kExemptInterestDividends) != 0);
  const auto write = [&](Statement& out) {
    EntryCollector k1(ctx.block, Present);
    if (form.lists_k1_amounts) k1.AddIfNonZero("Dividends From K-1's", amount::kK1Dividends);
    WritePayers(out, {.form = std::string(form.name),
                      .line = "Line 5 - Dividend Income",
                      .count = count,
                      .payers = payers,
                      .k1_entries = k1.entries()});
  };
  return WriteStatementIf(count > room + form.extra_dividend_lines, ctx, number, write);
}

}  // namespace

std::vector<Payer> InterestPayers(Context& ctx) {
  std::vector<Payer> payers;
  const std::vector<ItemRecord> items = ReadItemList(ctx, kInterestList);
  // The loop must go by reference, since the last item is recognised by its address in the vector.
  for (const ItemRecord& item : items) {
    // Items without an amount are dropped. When the last item is one of them, no payer has
    // ends_chain set.
    if (!Present(item[interest_item::kAmount])) continue;
    payers.push_back({.name = TrimRight(item[interest_item::kPayer]),
                      .amount = TrimRight(item[interest_item::kAmount]),
                      .ends_chain = &item == &items.back(),
                      .seller_financed = item[interest_item::kKind] == "S",
                      .address = TrimRight(item[interest_item::kBuyerAddress]),
                      .ssn = InDash(item[interest_item::kBuyerNumber], 'S')});
  }
  // Seller-financed mortgages move to the front, and both groups keep their stored order. The flag
  // ends_chain was set before and still marks the last item as stored, wherever it now stands.
  std::ranges::stable_partition(payers, &Payer::seller_financed);
  return payers;
}

std::vector<Payer> DividendPayers(Context& ctx) {
  std::vector<Payer> payers;
  const std::vector<ItemRecord> items = ReadItemList(ctx, kDividendList);
  for (const ItemRecord& item : items) {
    if (!Present(item[dividend_item::kAmount])) continue;
    // Dividend payers are never marked as seller-financed here, so they keep their stored order
    // and have no address line.
    payers.push_back({.name = TrimRight(item[dividend_item::kPayer]),
                      .amount = TrimRight(item[dividend_item::kAmount]),
                      .ends_chain = &item == &items.back()});
  }
  return payers;
}

bool TestSup3(Context& ctx, int number) {
  // Both forms share the same two tests; the PayerForm passed along sets the title, the room and
  // whether K-1 amounts are listed.
  switch (number) {
    case statement::kInterest:
      return TestInterest(ctx, number, kScheduleB);
    case statement::kDividends:
      return TestDividends(ctx, number, kScheduleB);
    case statement::kInterest1040A:
      return TestInterest(ctx, number, kSchedule1);
    case statement::kDividends1040A:
      return TestDividends(ctx, number, kSchedule1);
    default:
      return NeverNeeded(ctx, number);
  }
}

}  // namespace tax95
