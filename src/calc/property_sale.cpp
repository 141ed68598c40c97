/*
 * Turns a typed property row into a classified sale and, for a Part III sale, figures the ordinary
 * income inside its gain. LoadSale reads the row, loads its detail record when the code calls for
 * one, and passes both to ClassifySale, which picks the part and may replace the depreciation and
 * gain. FigureRecapture then chooses by the same code and reads the detail fields from the same
 * arrays, so that row's record must still be loaded when it runs. Section1244Gains stays outside
 * this path and works from the rows alone.
 */
#include "calc/property_sale.h"

#include "calc/gain_lines.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/form_records.h"

namespace tax95 {
namespace {

// Any two characters found in these texts count as a code of the list.
constexpr std::string_view kCodesWithDetail = "31 45 50 52 54 55";
// Code 31 is left out: its detail record settles the term, and FigureRecapture has no branch for
// it.
constexpr std::string_view kRecaptureCodes = "45 50 52 54 55";

constexpr int kTermLetterField = 11;  // of a detail record

SalePart PartOf(Term term) { return term == Term::kLong ? SalePart::kPartI : SalePart::kPartII; }

// A whole percentage of at most 100, as a fraction.
Amount RateOf(std::string_view percent, Amount when_blank) {
  if (!Present(percent)) return when_blank;
  // The cap comes before the scaling, so 80 gives 0.80 and 150 gives 1.00.
  return MinAmt(AmountOf(percent).ToInteger(), 100) * 0.01_amt;
}

// Sections 1245, 1254 and 1255 take back the whole of an earlier benefit, as far as the gain goes.
Recapture RecaptureInFull(int first_line, Amount gain, Amount benefit) {
  const Amount income = MinNonNeg(gain, benefit);
  return {income, {{first_line, benefit}, {first_line + 1, income}}};
}

Recapture FigureSection1252(Amount gain, const FormArrays& fields) {
  const Amount expenses = AmountOf(fields.C(sale_detail::kSoilAndWaterExpenses));
  // A blank percentage takes back nothing here, while section 1250 takes a blank as the full 100
  // percent. With expenses of 10,000 at 60 percent the share is 6,000, and a gain of 4,000 holds
  // the income to 4,000.
  const Amount rate = RateOf(fields.B(sale_detail::kSection1252Percent), /*when_blank=*/0);
  const Amount share = WholeDollars(rate * expenses);
  const Amount income = MinNonNeg(gain, share);
  return {income, {{1062, expenses}, {1063, share}, {1064, income}}};
}

}  // namespace

bool SaleRow::IsEmpty() const {
  return !Present(price) && !Present(depreciation) && !Present(cost);
}

bool SaleRow::HasRecaptureCode() const { return Contains(kRecaptureCodes, Code()); }

Term SaleRow::HoldingPeriod() const {
  return Present(acquired) && Present(sold) ? TermByDates(acquired, sold) : Term::kLong;
}

Amount SaleRow::AdjustedBasis() const { return AmountOf(cost) - AmountOf(depreciation); }

Amount SaleRow::Gain() const {
  // The texts are combined as reals and converted once, whereas AdjustedBasis converts each text
  // first.
  return Amount::FromReal(RealOf(price) + (RealOf(depreciation) - RealOf(cost)));
}

SaleRow ReadSaleRow(const FormArrays& fields, int row) {
  // Each row owns five consecutive fields of C: row 1 has 646 to 650, row 2 starts at 651.
  const int first = 641 + 5 * row;
  return {.flag = First(fields.A(302 + row)),
          .section = fields.B(125 + row),
          .description = fields.D(118 + row),
          .acquired = fields.C(first),
          .sold = fields.C(first + 1),
          .price = fields.C(first + 2),
          .depreciation = fields.C(first + 3),
          .cost = fields.C(first + 4)};
}

std::vector<SaleRow> Section1244Gains(const Block& block) {
  std::vector<SaleRow> gains;
  const Amount counted = SumOf(block.Amounts, {schedule_d::kShortTerm.stock_gain_count,
                                               schedule_d::kLongTerm.stock_gain_count});
  if (counted <= 0) return gains;
  for (int number = 1; number <= kSaleRows; ++number) {
    const SaleRow row = ReadSaleRow(block, number);
    if (!row.IsEmpty() && row.IsSection1244Stock() && row.Gain() > 0) gains.push_back(row);
  }
  return gains;
}

Sale ClassifySale(const SaleRow& row, const FormArrays& fields, std::optional<char> detail_term) {
  Sale sale{.row = row,
            .part = row.IsSection1244Stock() ? SalePart::kPartII : PartOf(row.HoldingPeriod()),
            .depreciation = AmountOf(row.depreciation),
            .gain = row.Gain()};
  // An absent letter means that no record was read. A blank letter means that one was, and such a
  // sale must still go through the steps below.
  if (!detail_term) return sale;
  if (row.Code() == "31") {
    // Any other letter leaves the part that the dates gave.
    if (detail_term == 'L') sale.part = SalePart::kPartI;
    if (detail_term == 'S') sale.part = SalePart::kPartII;
    return sale;
  }
  // Set before the gain is tested, so a loss or a short-term sale with a recapture code carries it
  // too.
  sale.tried_for_recapture = true;
  if (row.Code() == "45" && Present(fields.C(sale_detail::kDepreciation))) {
    sale.depreciation = AmountOf(fields.C(sale_detail::kDepreciation));
    // The gain contains the depreciation, so it has to be figured again. With a price of 10,000
    // and a cost of 12,000, raising depreciation from 5,000 to 6,000 lifts the gain from 3,000 to
    // 4,000.
    sale.gain = AmountOf(row.price) - AmountOf(row.cost) + sale.depreciation;
  }
  if (sale.gain > 0 && sale.part == SalePart::kPartI) sale.part = SalePart::kPartIII;
  return sale;
}

std::optional<Sale> LoadSale(const FormArrays& fields, FormRecords& details, int row) {
  const SaleRow typed = ReadSaleRow(fields, row);
  if (typed.IsEmpty()) return std::nullopt;
  if (!details.exists() || !Contains(kCodesWithDetail, typed.Code())) {
    return ClassifySale(typed, fields, std::nullopt);
  }
  details.Load(row);
  // A layout with fewer than eleven fields has no letter to read, and a blank stands in for it.
  const bool has_letter = std::ssize(details.layout().fields) >= kTermLetterField;
  // The record's layout may reach into the row, so it is read again.
  return ClassifySale(ReadSaleRow(fields, row), fields,
                      has_letter ? First(details.Field(kTermLetterField)) : ' ');
}

Recapture FigureSection1250(Amount gain, Amount rate, const FormArrays& fields) {
  const Amount after_1975 = AmountOf(fields.C(sale_detail::kDepreciationAfter1975));
  // With a gain of 10,000, 6,000 of later depreciation at 80 percent gives 4,800. The 4,000 of
  // gain left then meets 5,000 of earlier depreciation and gives 4,000, for an income of 8,800.
  const Amount later_part = WholeDollars(rate * MinNonNeg(gain, after_1975));
  const Amount gain_left = gain - after_1975;
  NumberedLines lines = {{1055, after_1975}, {1056, later_part}, {1057, gain_left}};
  Amount earlier_part;
  if (gain_left > 0) {
    const Amount before_1976 = AmountOf(fields.C(sale_detail::kDepreciationBefore1976));
    earlier_part = MinNonNeg(gain_left, before_1976);
    lines.push_back({1058, before_1976});
  }
  const Amount income = later_part + earlier_part;
  lines.insert(lines.end(), {{1059, earlier_part}, {1061, income}});
  return {income, lines};
}

Recapture FigureRecapture(const Sale& sale, const FormArrays& fields) {
  using namespace sale_detail;
  const std::string code = sale.row.Code();
  // Uses the depreciation that ClassifySale settled on, which may come from the detail record.
  if (code == "45") return RecaptureInFull(1053, sale.gain, sale.depreciation);
  if (code == "50") {
    const Amount rate = RateOf(fields.B(kSection1250Percent), /*when_blank=*/1);
    return FigureSection1250(sale.gain, rate, fields);
  }
  if (code == "52") return FigureSection1252(sale.gain, fields);
  if (code == "54") return RecaptureInFull(1065, sale.gain, AmountOf(fields.C(kDrillingCosts)));
  if (code == "55") return RecaptureInFull(1067, sale.gain, AmountOf(fields.C(kExcludedPayments)));
  return {};
}

}  // namespace tax95
