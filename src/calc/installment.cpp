// CALC6252: Form 6252, for the main home, the rows of Form 4797 and any other sale.
#include "calc/installment.h"

#include "calc/gain_lines.h"
#include "calc/installment_cells.h"
#include "calc/pass1_modules.h"
#include "calc/property_sale.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/form_records.h"

namespace tax95 {
namespace {

using namespace installment;

constexpr int kDeferredGrossProfit = 1326;

// The end of a property's detail record, which is read here without its layout file.
struct DetailField {
  RecordField place;
  char array;
  int number;
};
// Each field begins where the one before it ends, and the last, 166 plus 7, ends at the 173 of
// kDetailRecordLength. A changed width moves every later place and that length.
constexpr DetailField kDetailFields[] = {{{120, 1}, 'A', sale_detail::kTermLetter},
                                         {{121, 7}, 'C', sale_detail::kDepreciation},
                                         {{128, 7}, 'C', sale_detail::kDepreciationAfter1975},
                                         {{135, 5}, 'B', sale_detail::kSection1250Percent},
                                         {{140, 7}, 'C', sale_detail::kDepreciationBefore1976},
                                         {{147, 7}, 'C', sale_detail::kSoilAndWaterExpenses},
                                         {{154, 5}, 'B', sale_detail::kSection1252Percent},
                                         {{159, 7}, 'C', sale_detail::kDrillingCosts},
                                         {{166, 7}, 'C', sale_detail::kExcludedPayments}};
constexpr int kDetailRecordLength = 173;

// What each kind of sale works out in its own way.
struct SaleFacts {
  Amount price, adjusted_basis, recapture, home_gain_excluded;
  std::string sold;
  bool to_related_party = false;
  bool is_capital_asset = false;  // none of its income is ordinary
};

// One sale's Form 6252, filled part by part.
class InstallmentForm {
 public:
  InstallmentForm(const Block& block, const SaleCells& cells, const SaleFacts& sale)
      : block_(block), cells_(cells), sale_(sale) {
    FigureGrossProfit();
  }

  const InstallmentLines& PartI() const { return lines_; }

  const InstallmentLines& Complete() {
    // Income comes first because FigureResale uses the payments, profit ratio and ordinary income
    // that it sets.
    FigureIncome();
    if (sale_.to_related_party && IsY(block_.A(cells_.resold)) &&
        !Present(block_.A(cells_.resale_exception))) {
      FigureResale();
    }
    lines_.counted_income = (sale_.to_related_party ? 0 : lines_.income) + lines_.resale_income;
    return lines_;
  }

 private:
  // Cell 0 marks an entry that this kind of sale lacks. It counts as zero and the array is not
  // read.
  Amount Entry(int cell) const { return cell == 0 ? 0 : AmountOf(block_.C(cell)); }

  // For a price of 100,000 with mortgages of 60,000, basis 40,000 and expenses 5,000, the total
  // basis is 45,000 and the gain 55,000. The mortgages exceed that basis by 15,000, which joins
  // the 40,000 left after mortgages to make a contract price of 55,000.
  void FigureGrossProfit() {
    const Amount mortgages = Entry(cells_.mortgages);
    lines_.price_less_mortgages = NonNeg(sale_.price, mortgages);
    lines_.adjusted_basis = sale_.adjusted_basis;
    lines_.recapture = sale_.recapture;
    lines_.total_basis = sale_.adjusted_basis + Entry(cells_.expenses) + sale_.recapture;
    lines_.gain = sale_.price - lines_.total_basis;
    // Without a gain there is no gross profit or contract price to work out, and the lines after
    // the gain are not set here.
    if (lines_.gain <= 0) return;
    lines_.home_gain_excluded = sale_.home_gain_excluded;
    lines_.gross_profit = NonNeg(lines_.gain, sale_.home_gain_excluded);
    lines_.mortgages_over_basis = NonNeg(mortgages, lines_.total_basis);
    lines_.contract_price = lines_.price_less_mortgages + lines_.mortgages_over_basis;
  }

  // A typed percentage wins over the worked ratio and is divided by 100, so 25 becomes 0.25.
  // Otherwise the ratio is gross profit over contract price.
  double ProfitRatio() const {
    const int typed = cells_.profit_percent;
    if (typed != 0 && Present(block_.C(typed))) return RealOf(block_.C(typed)) / 100;
    return RatioOrZero(lines_.gross_profit, lines_.contract_price);
  }

  void FigureIncome() {
    lines_.profit_ratio = Amount::FromReal(ProfitRatio());
    // Mortgages above the basis count as a payment in the year of sale only. With 10,000 paid,
    // 15,000 of such excess and a ratio of 1, income that year is 25,000; in a later year the same
    // payment gives 10,000.
    if (DateYearNum(sale_.sold) == RealOf(block_.TaxYear)) {
      lines_.year_of_sale_payment = lines_.mortgages_over_basis;
    }
    lines_.payments = Entry(cells_.payments) + lines_.year_of_sale_payment;
    lines_.income = WholeDollars(lines_.payments * lines_.profit_ratio);
    lines_.ordinary_income = Entry(cells_.ordinary_income);
    // Ordinary income is taken out here because it is posted separately. Income of 25,000 with
    // 4,000 ordinary leaves 21,000, and the result stops at zero.
    lines_.income_left =
        sale_.is_capital_asset ? lines_.income : NonNeg(lines_.income, lines_.ordinary_income);
  }

  // The resale counts only up to the contract price and only beyond what has been paid so far.
  // Resold for 90,000 against a contract price of 80,000, with 30,000 paid and a ratio of 0.4, the
  // excess is 50,000 and the income 20,000.
  void FigureResale() {
    lines_.resale_price = MinNonNeg(Entry(cells_.resale_price), Entry(cells_.first_contract_price));
    // This year's payments, including any mortgage excess counted in the year of sale, are added
    // to those of earlier years, so FigureIncome must already have run.
    lines_.payments_received = Entry(cells_.earlier_payments) + lines_.payments;
    lines_.resale_excess = NonNeg(lines_.resale_price, lines_.payments_received);
    lines_.resale_income = WholeDollars(lines_.resale_excess * lines_.profit_ratio);
    lines_.resale_ordinary_income = sale_.is_capital_asset ? 0 : lines_.ordinary_income;
    lines_.resale_income_left = NonNeg(lines_.resale_income, lines_.resale_ordinary_income);
  }

  // The block is held by reference and must outlive the form; the cells and the facts are copies.
  const Block& block_;
  SaleCells cells_;
  SaleFacts sale_;
  InstallmentLines lines_;
};

// Copies one row's details into the field arrays, replacing those of the row before. WorkRecapture
// reads them from there, so this has to run first.
void ReadPropertyDetails(Context& ctx, int row) {
  const FormTableEntry& entry = ctx.block.FormTable(form::k4797Detail);
  // The entry has no record length until its layout has been loaded.
  const int length = entry.RecordLength > 0 ? entry.RecordLength : kDetailRecordLength;
  const std::string record =
      ctx.disk.Open(entry.DataFile, FileMode::kRandom, length).ReadRecord(row);
  for (const DetailField& field : kDetailFields) {
    // Trimming turns a field of spaces into empty text before it is stored.
    ctx.block.ByLetter(field.array).Set(field.number, TrimText(Slice(record, field.place)));
  }
  FieldStore::Federal(ctx).CloseFormFile(form::k4797Detail);
}

// Depreciation is recaptured in the year of sale, however the price is paid.
Amount WorkRecapture(Block& block, const SaleRow& row) {
  AmountArray& amounts = block.Amounts;
  // The column is cleared before any return, so a row with typed recapture, or with none, does not
  // show the working of the previous row.
  ClearRange(amounts, form4797::kFirstColumnLine, form4797::kLastColumnLine);
  // A typed amount replaces the whole calculation, and the column then stays clear.
  if (Present(block.C(business::kRecapture))) return AmountOf(block.C(business::kRecapture));
  const double section = RealOf(row.section);
  if (section != 45 && section != 50) return 0;
  if (TermByDates(row.acquired, row.sold) == Term::kShort) return 0;

  // Depreciation from the property details takes precedence over the figure in the row of Form
  // 4797.
  const Amount depreciation =
      AmountOr(block.C(sale_detail::kDepreciation), AmountOf(row.depreciation));
  const Amount adjusted_basis = NonNeg(AmountOf(row.cost), depreciation);
  const Amount gain = NonNeg(AmountOf(row.price), adjusted_basis);
  PutLines(amounts, form4797::kFirstColumnLine,
           {AmountOf(row.price), AmountOf(row.cost), depreciation, adjusted_basis, gain});
  // Recapture is limited to the gain. A price of 50,000, cost of 60,000 and depreciation of 25,000
  // give an adjusted basis of 35,000 and a gain of 15,000, so 15,000 is recaptured rather than
  // 25,000.
  if (section == 45) return MinNonNeg(gain, depreciation);

  // Unlike Form 4797, this form takes the percentage as a fraction.
  const Amount rate = MinAmt(AmountOf(block.B(sale_detail::kSection1250Percent)), 1);
  // The rate passed here is a fraction already capped at 1, so an entry above 1 works as the full
  // rate.
  const Recapture recapture = FigureSection1250(gain, rate, block);
  PutLines(amounts, recapture.lines);
  // The floor is applied to the displayed line after it is written and does not alter the
  // recapture income returned.
  amounts(form4797::kGainOverDepreciation) = NonNeg(amounts(form4797::kGainOverDepreciation));
  return recapture.income;
}

// The totals that take the income, in the order of the destination codes "1" to "4".
constexpr int kDestinations[] = {schedule_d::kShortTerm.installments,
                                 schedule_d::kLongTerm.installments, form4797::kPartIInstallments,
                                 form4797::kPartIIInstallments};

// Whatever TermByDates does not call long gets the short-term code.
char ScheduleDCode(std::string_view acquired, std::string_view sold) {
  return TermByDates(acquired, sold) == Term::kLong ? '2' : '1';
}

char Form4797Code(const SaleRow& row) {
  return TermByDates(row.acquired, row.sold) == Term::kLong ? '3' : '4';
}

// Income from the sale and from a resale is posted together. When the sale defers profit, a gross
// profit of 55,000 with 25,000 of income adds 30,000 to the deferred total.
void PostIncome(AmountArray& amounts, const InstallmentLines& lines, char code, bool defers) {
  const Amount income = lines.income_left + lines.resale_income_left;
  if (IsOneOf(code, "1234")) amounts(kDestinations[code - '1']) += income;
  if (defers) amounts(kDeferredGrossProfit) += lines.gross_profit - income;
}

// How many rows of Form 4797 have property details: all or none.
int DetailRows(Context& ctx) {
  if (!HasFormFile(ctx, form::k4797Detail)) return 0;
  FieldStore::Federal(ctx).CloseFormFile(form::k4797Detail);  // an empty file goes
  // The file is looked for again because closing it can remove it.
  return HasFormFile(ctx, form::k4797Detail) ? kSaleRows : 0;
}

void AddBusinessSales(Context& ctx) {
  Block& block = ctx.block;
  const int detail_rows = DetailRows(ctx);
  FormRecords sales(ctx, form::k6252For4797);
  if (!sales.exists()) return;
  for (int number = 1; number <= kSaleRows; ++number) {
    const SaleRow row = ReadSaleRow(block, number);
    if (!GoesOnForm6252(row)) continue;
    // This call loads the row's record into the field arrays, so the destination and deferral
    // answers below belong to this row only after it returns.
    const InstallmentLines lines = Calc6252C(ctx, sales, number, detail_rows);
    const std::string& code = block.A(business::kDestination);
    // A typed destination wins; the holding period decides only when it is blank.
    PostIncome(block.Amounts, lines, Present(code) ? First(code) : Form4797Code(row),
               IsY(block.A(business::kDefersProfit)));
    block.Amounts(kBusinessInstallmentIncome) += lines.counted_income;
    block.Amounts(form4797::kInstallmentRecapture) += lines.ordinary_income;
  }
}

void AddGeneralSale(Block& block) {
  using namespace general;
  const InstallmentLines lines = Calc6252A(block);
  const std::string& code = block.A(kDestination);
  PostIncome(block.Amounts, lines,
             Present(code) ? First(code) : ScheduleDCode(block.C(kAcquired), block.C(kSold)),
             IsY(block.A(kDefersProfit)));
  block.Amounts(kGeneralInstallmentIncome) += lines.counted_income;
  // For a sale typed to Schedule D, Calc6252A takes no ordinary income out, so none is posted as
  // recapture either.
  if (!GoesToScheduleD(block)) {
    block.Amounts(form4797::kInstallmentRecapture) += lines.ordinary_income;
  }
}

}  // namespace

// The 21 values fill cells 1350 to 1370 in turn, and one inserted in the middle would shift all
// that follow. The counted income has no cell here and goes only to the caller.
void PutInstallmentLines(AmountArray& amounts, const InstallmentLines& lines) {
  PutLines(amounts, kFirstInstallmentLine,
           {lines.price_less_mortgages,
            lines.adjusted_basis,
            lines.recapture,
            lines.total_basis,
            lines.gain,
            lines.home_gain_excluded,
            lines.gross_profit,
            lines.mortgages_over_basis,
            lines.contract_price,
            lines.profit_ratio,
            lines.year_of_sale_payment,
            lines.payments,
            lines.income,
            lines.ordinary_income,
            lines.income_left,
            lines.resale_price,
            lines.payments_received,
            lines.resale_excess,
            lines.resale_income,
            lines.resale_ordinary_income,
            lines.resale_income_left});
}

// Reads the block without changing it, so the lines can be worked out without adding to any total.
// Depreciation cannot take the basis below zero.
InstallmentLines Calc6252A(const Block& block) {
  using namespace general;
  const SaleFacts sale{
      .price = AmountOf(block.C(kPrice)),
      .adjusted_basis = NonNeg(AmountOf(block.C(kCost)), AmountOf(block.C(kDepreciation))),
      .sold = block.C(kSold),
      .to_related_party = IsY(block.A(kToRelatedParty)),
      .is_capital_asset = GoesToScheduleD(block)};
  return InstallmentForm(block, kCells, sale).Complete();
}

InstallmentLines Calc6252B(const Block& block) {
  using namespace form2119;
  // The excluded and postponed gain come from the lines of Form 2119 in Amounts, so Calc2119 has
  // to have run for this return.
  const SaleFacts sale{.price = AmountOf(block.C(kSellingPrice)),
                       .adjusted_basis = AmountOf(block.C(kBasis)),
                       .home_gain_excluded = SumOf(block.Amounts, {kExclusion, kPostponedGain}),
                       .sold = block.C(home::kSold),
                       .to_related_party = Present(block.H(home::kRelatedParty)),
                       .is_capital_asset = true};
  InstallmentForm form(block, home::kCells, sale);
  // A home sold without a gain ends at Part I, with no ratio or income worked out.
  return form.PartI().gain > 0 ? form.Complete() : form.PartI();
}

bool GoesOnForm6252(const SaleRow& row) {
  return row.IsInstallmentSale() && (Present(row.description) || Present(row.sold));
}

InstallmentLines Calc6252C(Context& ctx, FormRecords& sales, int row, int detail_rows) {
  Block& block = ctx.block;
  // The record, and then the property details, must be in the arrays before WorkRecapture looks
  // there for typed recapture and depreciation.
  sales.Load(row);
  if (row <= detail_rows) ReadPropertyDetails(ctx, row);
  const SaleRow property = ReadSaleRow(block, row);
  const SaleFacts sale{.price = AmountOf(property.price),
                       .adjusted_basis = NonNeg(property.AdjustedBasis()),
                       .recapture = WorkRecapture(block, property),
                       .sold = property.sold,
                       .to_related_party = Present(block.H(business::kRelatedParty))};
  return InstallmentForm(block, business::kCells, sale).Complete();
}

void Calc6252(Context& ctx) {
  Block& block = ctx.block;
  ClearRange(block.Amounts, kFirstInstallmentLine, form4797::kPartIInstallments);
  // These four are built up by addition across the sales, so they must start from zero or a second
  // run would double them.
  ClearAmounts(block.Amounts, {form4797::kInstallmentRecapture, kDeferredGrossProfit,
                               kGeneralInstallmentIncome, kBusinessInstallmentIncome});
  // 'I' is a destination that Calc2119 declines to post to Schedule D, so the home's gain enters
  // the totals through this form alone.
  if (First(block.A(form2119::kGainDestination)) == 'I') {
    PostIncome(block.Amounts, Calc6252B(block),
               ScheduleDCode(block.C(home::kAcquired), block.C(home::kSold)), false);
  }
  AddBusinessSales(ctx);
  // The loop variable is unused because stepping through the records is what puts each copy in the
  // field arrays for AddGeneralSale.
  for ([[maybe_unused]] const int copy : FormRecords(ctx, form::k6252)) AddGeneralSale(block);
}

}  // namespace tax95
