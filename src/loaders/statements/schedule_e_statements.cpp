// TESTSUP6, PRTSUP6, PRTMISC5: the statements of Schedule E.
#include "calc/rental.h"
#include "loaders/statements/entry_collector.h"
#include "loaders/statements/k1_shares.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

constexpr EntryRows kRentalExpenses{'E', 170, rental_field::kFirstOtherExpense, 13};

// An amount listed beside the typed expenses. `sign` turns the stored figure into its share of the
// total: unused expenses of 300 are listed as -300, prior ones of 300 as 300.
struct Adjustment {
  std::string_view label;
  int number, sign;
};
constexpr Adjustment kAdjustments[] = {
    {"Prior year unused expenses", rental_amount::kPriorExpenses, 1},
    {"Prior year unused depreciation", rental_amount::kPriorDepreciation, 1},
    {"Less unused expenses", rental_amount::kUnusedExpenses, -1},
    {"Less unused depreciation", rental_amount::kUnusedDepreciation, -1},
    {"Less Schedule A amounts", rental_amount::kPersonalInterestAndTaxes, -1},
    {"Less personal use", rental_amount::kPersonalExpenses, -1}};

// Three properties share line 18, so it has no room for any entry.
EntryList RentalExpensesStatement(const Block& ret) {
  EntryCollector list(ret, Present);
  // Without the yes answer the typed rows are left out, even if some are still filled in;
  // amortization and adjustments are listed either way.
  if (IsY(ret.A(rental_field::kHasOtherExpenses))) list.AddRows(kRentalExpenses);
  const Amount amortization =
      ClaimedAmortization(ret, rental_field::kClaimsAmortization, rental_amount::kAmortization);
  if (amortization != 0) list.Add("Amortization from 4562", amortization);
  for (const auto& [label, number, sign] : kAdjustments) {
    if (ret.Amounts(number) != 0) list.Add(label, ret.Amounts(number) * sign);
  }
  return {.form = "Schedule E #" + IntText(ret.CopyOffset),
          .line = "Line 18 - Other Expenses",
          .entries = list.entries(),
          .count = static_cast<int>(list.entries().size()),
          .room = 0};
}

using Column = Amount K1Columns::*;
// Pointers to members, so that one routine can print and add up the columns of either part. Their
// order has to match the headings, here (g) to (k).
constexpr Column kBusinessColumns[] = {&K1Columns::passive_loss, &K1Columns::passive_income,
                                       &K1Columns::nonpassive_loss, &K1Columns::section_179,
                                       &K1Columns::nonpassive_income};
constexpr Column kEstateColumns[] = {&K1Columns::passive_loss, &K1Columns::passive_income,
                                     &K1Columns::nonpassive_loss, &K1Columns::nonpassive_income};

// A continuation of Part II or Part III: the names, or the amounts with their totals.
struct ShareTable {
  bool of_estates;
  std::string_view part, heading1, heading2;
  // Empty in a table of names, which is how the writers tell the two kinds of table apart; such a
  // table gets no totals.
  std::span<const Column> columns = {};
  // Character positions: the business amounts end at 20, 33, 46, 59 and 72, the estate amounts at
  // 23, 40, 57 and 74.
  int first_column_end = 0, column_width = 0;
};
constexpr ShareTable kBusinessNames{
    false, "Part II, Partnerships / S-Corporation Information (Line A)",
    "|   |                               |(P)'ship  |For.|(d)Employer| At Risk?",
    "|27 |    (a) Name                   |(S) Corp  |Part|   ID #    | All|None"};
constexpr ShareTable kBusinessAmounts{
    .of_estates = false,
    .part = "Part II, Passive & Nonpassive Activities (Line A)",
    .heading1 = "|   |    PASSIVE ACTIVITIES       |         NONPASSIVE ACTIVITIES",
    .heading2 = "|   |(g)P'Loss (8582) |(h)P'Income|(i) NP'Loss|(j) Sec. 179 |(k) NP'Income",
    .columns = kBusinessColumns,
    .first_column_end = 20,
    .column_width = 13};
constexpr ShareTable kEstateNames{
    true, "Part III, Estate & Trust Data (Line A)",
    "|32 |  (a) Name                                       | (b) Empl. ID#", ""};
constexpr ShareTable kEstateAmounts{
    .of_estates = true,
    .part = "Part III, Passive & Nonpassive Data (Line A)",
    .heading1 = "|   |  PASSIVE ACTIVITIES                 |   NONPASSIVE ACTIVITIES",
    .heading2 = "|   | (c)P'Ded/loss(8582)|(d) P'K-1 Income|(e)K-1 Ded/loss|(f)K-1 Oth.Inc.",
    .columns = kEstateColumns,
    .first_column_end = 23,
    .column_width = 17};

constexpr int kTitleLines = 6, kTotalLines = 3;
constexpr int kLastRowLine = 56;
constexpr int kEinWidth = 11, kRuleWidth = 10;

void WriteTitle(Statement& out, const ShareTable& table) {
  out.Title({"Schedule E page 2", std::string(table.part), Repeat('-', kTitleWidth),
             std::string(table.heading1), std::string(table.heading2)});
}

// Estates have no kind, foreign or at-risk columns. For the others the kind letter itself is
// printed, and the at-risk X goes under All or, when not everything is at risk, under None.
std::string NameColumns(const K1Share& share) {
  const std::string ein = PadLeft(share.ein, kEinWidth);
  if (share.kind == kEstateKind) return PadRight(share.name, 52) + ein;
  return PadRight(share.name, 33) + Spaces(3) + share.kind + Spaces(7) +
         (share.foreign ? "X   " : "    ") + ein + (share.all_at_risk ? "   X" : "        X");
}

// `line` comes in holding the row label or the indent, and each amount is padded from there to the
// end of its column. After a label of 5 characters the first business amount is 15 wide (20 - 5),
// the next 13 (33 - 20).
std::string AmountRow(const ShareTable& table, std::string line, const K1Columns& amounts) {
  for (int end = table.first_column_end; const Column column : table.columns) {
    line += AmtLine("", amounts.*column, end - Length(line));
    end += table.column_width;
  }
  return line;
}

void WriteTotals(Statement& out, const ShareTable& table, const K1Columns& totals) {
  // Stops one column width short of the first column's end (20 - 13 = 7), so rules and totals end
  // where the amounts above them do.
  const std::string indent = Spaces(table.first_column_end - table.column_width);
  const auto rule = [&](char character) {
    std::string line = indent;
    for (std::size_t n = 0; n < table.columns.size(); ++n) {
      line += PadLeft(Repeat(character, kRuleWidth), table.column_width);
    }
    out.Line(line);
  };
  rule('-');
  out.Line(AmountRow(table, indent, totals));
  rule('=');
}

// The totals stay with the last row.
bool BreaksPage(const Statement& out, const ShareTable& table, int rows_to_come) {
  return out.lines_on_page() == kLastRowLine ||
         (!table.columns.empty() && rows_to_come <= 1 &&
          out.lines_on_page() + rows_to_come >= kLastRowLine);
}

// Walks the K-1 records once and writes those of the table's part. `count` has to be the number of
// those rows: it reserves the space and tells BreaksPage how many are still to come.
void WriteShareTable(Statement& out, const ShareTable& table, int count) {
  const bool has_amounts = !table.columns.empty();
  out.KeepTogether(count + kTitleLines + (has_amounts ? kTotalLines : 0));
  WriteTitle(out, table);
  FormRecords records(out.ctx(), form::kK1, kFormScan);
  K1Columns totals;
  int businesses = 0, others = 0;
  for (const int record : records) {
    const char kind = K1KindOf(records);
    // Counted before the other part's records are skipped, with one counter for partnerships and S
    // corporations and one for the rest: a partnership, an estate and an S corporation get 1, 1
    // and 2. A share thus has the same number in the table of names and in the table of amounts.
    const int row = ++(kind == kPartnershipKind || kind == kSCorporationKind ? businesses : others);
    if ((kind == kEstateKind) != table.of_estates) continue;
    const K1Share share = ReadK1Share(out.ctx().block, kind, record);
    const std::string label = PadLeft(IntText(row), 3) + ". ";
    out.Line(has_amounts ? AmountRow(table, label, share.all) : label + NameColumns(share));
    for (const Column column : table.columns) totals.*column += share.all.*column;
    if (BreaksPage(out, table, count - row)) {
      out.NextPage();
      WriteTitle(out, table);
    }
  }
  if (has_amounts && records.exists()) WriteTotals(out, table, totals);
}

const ShareTable* TableOf(int number) {
  switch (number) {
    case statement::kBusinessShareNames:
      return &kBusinessNames;
    case statement::kBusinessShareAmounts:
      return &kBusinessAmounts;
    case statement::kEstateShareNames:
      return &kEstateNames;
    case statement::kEstateShareAmounts:
      return &kEstateAmounts;
    default:
      return nullptr;
  }
}

}  // namespace

// Writes a share table without a need test and does not record it in StatementFlags. The caller
// supplies the row count that TestSup6 would take from CountK1Shares.
void PrtSup6(Context& ctx, int number, int count) {
  WriteStatement(ctx, [&](Statement& out) {
    if (const ShareTable* table = TableOf(number)) WriteShareTable(out, *table, count);
  });
}

bool TestSup6(Context& ctx, int number) {
  if (number == statement::kRentalOtherExpenses) {
    return WriteListIfOverflowing(ctx, number, RentalExpensesStatement(ctx.block));
  }
  const ShareTable* table = TableOf(number);
  if (table == nullptr) return NeverNeeded(ctx, number);
  const K1Counts counts = CountK1Shares(ctx);
  // The need depends on the part alone, so the names and the amounts of a part go to their
  // statements together.
  const bool needed = table->of_estates ? counts.EstatesOverflow() : counts.BusinessesOverflow();
  return WriteStatementIf(needed, ctx, number, [&](Statement& out) {
    WriteShareTable(out, *table, table->of_estates ? counts.estates : counts.businesses);
  });
}

}  // namespace tax95
