#include "loaders/statements/property_lists.h"

#include "calc/gain_lines.h"
#include "loaders/statements/entry_collector.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/form_records.h"
#include "shared/formatting.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

constexpr int kSaleRowsOnForm = 6;
constexpr int kTooLowToStart = 48;  // lines on the page
constexpr int kCasualtyAllowance = 9;
// With the width of 11 for the price total this ends at 35, where the prices in the rows above end
// (11 + 7 + 7 + 10).
constexpr int kTotalsIndent = 24;
// A line from another form: its label, and its figure under the loss or the gain column.
constexpr int kToLossColumn = 59;
// With the indent of 5 that AddOther puts in front, figures end at 64 or 74, under the loss or the
// gain of a sale row.
constexpr int kToGainColumn = 69;

std::string Column(Amount amount, int width) { return AmtLine("", amount, width); }

struct SalesTitle {
  std::string_view part;
  std::string_view line, line_when_continued;  // two characters, in front of the column headings
};
constexpr SalesTitle kPartITitle{
    "Part I - Sales or Exchages of Property Used in a Trade or Business", " 2", " 2"};
constexpr SalesTitle kPartIITitle{"Part II - Ordinary Gains and Losses", "11", "10"};

enum class SaleColumn { kLoss, kGain };

// A line under the sales that another form brings in.
struct OtherLine {
  std::string_view label;
  // As printed and as added to the column's total, so a negative amount lowers that total.
  Amount amount;
  SaleColumn column;
};

// The eight columns of a sale, with their totals.
class SalesTable {
 public:
  // A table that fits on one page moves to the next page whole if the current one lacks the room.
  // A longer one starts where it is, unless the page is already filled to kTooLowToStart. The gap
  // line is already in `lines`, hence NeedLines: KeepTogether would count it twice.
  SalesTable(Statement& out, SalesTitle title, int count) : out_(out), title_(title) {
    const int lines = out_.WithGap(count + kUsualAllowance);
    if (lines <= kStatementPageLines) out_.NeedLines(lines);
    if (out_.lines_on_page() >= kTooLowToStart) out_.NextPage();
    WriteTitle(title_.line);
  }

  void AddSale(const Sale& sale) {
    // Tested before a row and not after it, so a full page with no further sale gets no empty
    // continuation title.
    if (out_.lines_on_page() == kStatementPageLines) {
      out_.NextPage();
      WriteTitle(title_.line_when_continued);
    }
    const SaleRow& row = sale.row;
    const Amount price = AmountOf(row.price), cost = AmountOf(row.cost);
    // Splits the signed result into two columns that are not negative: -300 gives loss 300 and
    // gain -300 + 300 = 0, while 500 gives loss 0 and gain 500.
    const Amount loss = sale.gain < 0 ? -sale.gain : 0, gain = sale.gain + loss;
    out_.Line(PadRight(row.description, 11) + PadLeft(row.acquired, 7) + PadLeft(row.sold, 7) +
              Column(price, 10) + Column(sale.depreciation, 9) + Column(cost, 10) +
              Column(loss, 10) + Column(gain, 10));
    price_ += price;
    depreciation_ += AmountOf(row.depreciation);  // the row's own, even where it is overridden
    cost_ += cost;
    loss_ += loss;
    gain_ += gain;
  }

  void AddOther(const OtherLine& line) {
    const bool gain = line.column == SaleColumn::kGain;
    out_.Line(Spaces(5) + AmtLine(line.label, line.amount, gain ? kToGainColumn : kToLossColumn));
    (gain ? gain_ : loss_) += line.amount;
  }

  void WriteTotals() {
    out_.Line(Spaces(26) + "--------- -------- --------- --------- ---------");
    out_.Line(Spaces(kTotalsIndent) + Column(price_, 11) + Column(depreciation_, 9) +
              Column(cost_, 10) + Column(loss_, 10) + Column(gain_, 10));
    out_.Line(Spaces(26) + "========= ======== ========= ========= =========");
  }

 private:
  void WriteTitle(std::string_view line) {
    out_.Title({"Form 4797 page 1", std::string(title_.part),
                std::string(line) +
                    "         |b.Date|c.Date| d.Sales |e.Deprec| f.Cost/ | g.Loss  |h.Gain",
                " a. Descr. |  Acq.|  Sold|   Price | Allowed|   Basis | f-(d+e) |(d+e)-f"});
  }

  Statement& out_;
  SalesTitle title_;
  Amount price_, depreciation_, cost_, loss_, gain_;
};

// The lines of a part that come from other forms, each as the need test counts it; the statement
// lists exactly these. The others are counted from a cent: once a part is in its statement, the
// form shows none of the part's lines, so the statement holds every line the form would show.
std::vector<OtherLine> OtherLines(const AmountArray& amounts, SalePart part) {
  using namespace form4797;
  std::vector<OtherLine> lines;
  const auto add_unless_zero = [&](int number, std::string_view label, Amount shown,
                                   SaleColumn column) {
    if (amounts(number) != 0) lines.push_back({label, shown, column});
  };
  if (part == SalePart::kPartI) {
    // The carryover is shown as a positive loss and the limit as a negative one, whatever their
    // stored signs: a carryover of 500 and a limit of 200 add 500 - 200 = 300 to the loss total.
    add_unless_zero(kPartIPassiveCarryover, "PAL carryover", Abs(amounts(kPartIPassiveCarryover)),
                    SaleColumn::kLoss);
    add_unless_zero(kPartIPassiveLimit, "Less 8582 Lim", -Abs(amounts(kPartIPassiveLimit)),
                    SaleColumn::kLoss);
    // The partnerships' section 1231 amounts count only from a whole dollar.
    constexpr std::string_view kFromK1s = "Section 1231 from K1's";
    const Amount from_k1s = amounts(kK1Section1231);
    if (RoundsToNonZero(from_k1s)) {
      // The sign picks the column and is then dropped: -1250 is listed as 1250 under the losses,
      // and 1250 as 1250 under the gains.
      lines.push_back(from_k1s < 0 ? OtherLine{kFromK1s, -from_k1s, SaleColumn::kLoss}
                                   : OtherLine{kFromK1s, from_k1s, SaleColumn::kGain});
    }
    return lines;
  }
  add_unless_zero(kPartIIInstallments, "From Fm 6252", amounts(kPartIIInstallments),
                  SaleColumn::kGain);
  add_unless_zero(kPartIIPassiveCarryover, "Amount from 8582",
                  Abs(amounts(kPartIIPassiveCarryover)), SaleColumn::kLoss);
  add_unless_zero(kPartIIPassiveLimit, "Less 8582 Lim", -Abs(amounts(kPartIIPassiveLimit)),
                  SaleColumn::kLoss);
  // Like the installments, this keeps its stored sign, so a negative amount takes the excess back
  // out of the loss total.
  add_unless_zero(kStockLossOverLimit, "1244 to Sch D", amounts(kStockLossOverLimit),
                  SaleColumn::kLoss);
  return lines;
}

bool TestSales(Context& ctx, int number, SalePart part) {
  const std::vector<Sale> sales = SalesInPart(ctx, part);
  const std::vector<OtherLine> others = OtherLines(ctx.block.Amounts, part);
  // Lines from other forms take up rows too: four sales and two such lines fill the six rows, and
  // a seventh entry of either kind moves the whole part to the statement.
  const int count = static_cast<int>(sales.size() + others.size());
  return WriteStatementIf(count > kSaleRowsOnForm, ctx, number, [&](Statement& out) {
    SalesTable table(out, part == SalePart::kPartI ? kPartITitle : kPartIITitle, count);
    for (const Sale& sale : sales) table.AddSale(sale);
    for (const OtherLine& line : others) table.AddOther(line);
    table.WriteTotals();
  });
}

// The amounts end at columns 46, 60 and 74, as do the rules in WriteCasualties (37 + 9, then 14
// more each time). The totals row passes an empty name.
std::string CasualtyLine(std::string_view name, const BusinessCasualtyRow& sums) {
  return AmtLine(name, sums.business_loss, 46) + Column(sums.income_property_loss, 14) +
         Column(sums.gain, 14);
}

void WriteCasualties(Statement& out, Term term) {
  out.KeepTogether(kCasualtyAllowance);
  out.Title({"Form 4684 - Page 2",
             term == Term::kShort
                 ? "Line 29 - Casualty or Theft of Property Held One Year or Less"
                 : "Line 34 - Casualty or Theft of Property Held More Than One Year",
             "", "                                      Trade or      Income-",
             "Description of                        Business     Producing",
             "Casualty or Theft                       Loss         Loss          Gains"});
  if (!HasFormFile(out.ctx(), form::k4684)) return;

  BusinessCasualtyRow total;
  for (const auto& [name, sums] : BusinessCasualties(out.ctx(), term)) {
    out.Line(CasualtyLine(name, sums));
    total.business_loss += sums.business_loss;
    total.income_property_loss += sums.income_property_loss;
    total.gain += sums.gain;
  }
  out.Line(Spaces(37) + "---------     ---------     ---------");
  out.Line(CasualtyLine("", total));
  out.Line(Spaces(37) + "=========     =========     =========");
}

bool TestCasualties(Context& ctx, int number, Term term) {
  // The stored count decides, without a walk through the copies: two casualties stay on the form,
  // a third brings the statement.
  const Amount count = ctx.block.Amounts(term == Term::kShort ? form4684::kShortTermCasualties
                                                              : form4684::kLongTermCasualties);
  return WriteStatementIf(count > kCasualtyRowsOnForm, ctx, number,
                          [&](Statement& out) { WriteCasualties(out, term); });
}

}  // namespace

std::vector<Sale> SalesInPart(Context& ctx, SalePart part, WalkOptions options) {
  FormRecords details(ctx, form::k4797Detail, options);
  std::vector<Sale> sales;
  for (int row = 1; row <= kSaleRows; ++row) {
    // Tested on the row itself, before LoadSale, so the details of an installment sale are not
    // looked up.
    if (ReadSaleRow(ctx.block, row).IsInstallmentSale()) continue;
    const std::optional<Sale> sale = LoadSale(ctx.block, details, row);
    if (!sale || sale->part != part) continue;
    // Section 1244 stock is kept only with a loss: a result of -400 is listed, 400 and exactly 0
    // are not.
    if (!sale->row.IsSection1244Stock() || sale->gain < 0) sales.push_back(*sale);
  }
  return sales;
}

std::vector<BusinessCasualty> BusinessCasualties(Context& ctx, Term term) {
  const Block& ret = ctx.block;
  std::vector<BusinessCasualty> casualties;
  // The walk loads one copy after another into the block that `ret` refers to, so the name and the
  // sums are stored as values before the next copy comes in. AfterWalk::kAsBefore then puts the
  // caller's fields back.
  for (const int copy : FormRecords(ctx, form::k4684, {.after = AfterWalk::kAsBefore})) {
    if (CasualtySectionLetter(ret, copy) != 'B') continue;
    casualties.push_back(
        {BusinessCasualtyName(ret, copy),
         SumBusinessCasualty(CasualtiesOnForm(ret, CasualtySection::kBusiness), term)});
  }
  return casualties;
}

bool TestSup8(Context& ctx, int number) {
  switch (number) {
    case statement::kLongTermPropertySales:
      return TestSales(ctx, number, SalePart::kPartI);
    case statement::kOrdinaryPropertySales:
      return TestSales(ctx, number, SalePart::kPartII);
    case statement::kShortTermCasualties:
      return TestCasualties(ctx, number, Term::kShort);
    case statement::kLongTermCasualties:
      return TestCasualties(ctx, number, Term::kLong);
    default:
      // An unknown number still goes through WriteStatementIf, which clears its flag.
      return NeverNeeded(ctx, number);
  }
}

}  // namespace tax95
