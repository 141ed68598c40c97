// Form 6252: installment sale income. Each sale is worked again for its page; the totals that the
// calculation made of all sales stay as they are.
#include <algorithm>

#include "calc/installment.h"
#include "calc/installment_cells.h"
#include "calc/property_sale.h"
#include "loaders/faldrin6/pages.h"
#include "loaders/statements/form_scan.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

using namespace installment;

constexpr YesNoBoxes kRelatedPartyBoxes{6, 7}, kSecurityBoxes{8, 9}, kResoldBoxes{34, 35};
constexpr int kAfterGain = 20, kPartIII = 32, kLastField = 49;
constexpr int kYearsOfPartIII = 2;

void PutProperty(Page& page, std::string_view description, std::string_view acquired,
                 std::string_view sold) {
  page.Put(3, TrimRight(description));
  page.Put(4, InDash(acquired, 'D'));
  page.Put(5, InDash(sold, 'D'));
}

// The typed lines of Parts I and II.
struct TypedPrices {
  std::string price, cost, depreciation;
};
void PutEntries(Page& page, const Block& ret, const SaleCells& cells, const TypedPrices& typed) {
  page.Put(10, typed.price);
  page.Put(11, ret.C(cells.mortgages));
  page.Put(13, typed.cost);
  page.Put(14, typed.depreciation);
  page.Put(16, ret.C(cells.expenses));
  page.Put(26, ret.C(cells.payments));
  page.Put(28, ret.C(cells.earlier_payments));
}

// The figured lines of Parts I and II, which also stay in Amounts until the next sale.
void PutIncome(Page& page, const InstallmentLines& lines, bool shows_ordinary_income) {
  PutInstallmentLines(page.ctx().block.Amounts, lines);
  page.Put(12, lines.price_less_mortgages);
  page.Put(15, lines.adjusted_basis);
  page.Put(17, lines.recapture);
  page.Put(18, lines.total_basis);
  page.Put(19, lines.gain);
  page.Put(20, lines.home_gain_excluded);
  page.Put(21, lines.gross_profit);
  page.Put(22, lines.mortgages_over_basis);
  page.Put(23, lines.contract_price);
  page.Put(24, lines.profit_ratio * 100);
  page.Put(25, lines.year_of_sale_payment);
  page.Put(27, lines.payments);
  page.Put(29, lines.income);
  if (shows_ordinary_income) page.Put(30, lines.ordinary_income);
  page.Put(31, lines.income_left);
}

// Line 29 has five boxes, of which the first asks for the date of the resale. `later_codes` are the
// codes of the last boxes: the main home's screen leaves one out.
void MarkResaleException(Page& page, const Block& ret, const SaleCells& cells,
                         std::string_view later_codes = "2345") {
  constexpr int kAfterLastBox = 42;
  const std::string& code = ret.A(cells.resale_exception);
  page.MarkIf(code == "1", 36);
  page.PutIf(code == "1", 37, InDash(ret.C(cells.resold_on), 'D'));
  page.MarkChoice(First(code), later_codes, kAfterLastBox - Length(later_codes));
}

// Lines 30 to 37.
void PutResale(Page& page, const Block& ret, const SaleCells& cells, const InstallmentLines& lines,
               bool shows_ordinary_income) {
  page.Put(42, ret.C(cells.resale_price));
  page.Put(43, ret.C(cells.first_contract_price));
  page.Put(44, lines.resale_price);
  page.Put(45, lines.payments_received);
  page.Put(46, lines.resale_excess);
  page.Put(47, lines.resale_income);
  if (shows_ordinary_income) page.Put(48, lines.resale_ordinary_income);
  page.Put(49, lines.resale_income_left);
}

// Part III is for the year of sale and the two after it, unless a marketable security was sold.
bool IsPastPartIII(const Block& ret, std::string_view sold) {
  return RealOf(ret.TaxYear) - DateYearNum(sold) > kYearsOfPartIII;
}

// The main home and the rows of Form 4797 are not asked about the buyer: any entry in Part III
// makes the buyer a related party.
bool HasPartIIIEntry(const Block& ret, const SaleCells& cells, int related_party) {
  const std::string_view entries[] = {ret.H(related_party),
                                      ret.H(related_party + 1),
                                      ret.A(cells.resold),
                                      ret.A(cells.resale_exception),
                                      ret.C(cells.resold_on),
                                      ret.C(cells.resale_price),
                                      ret.C(cells.first_contract_price)};
  return std::ranges::any_of(entries, Present);
}

void FillGeneralResale(Page& page, const Block& ret, const InstallmentLines& lines) {
  using namespace general;
  MarkResaleException(page, ret, kCells);
  PutResale(page, ret, kCells, lines, !GoesToScheduleD(ret));
  const bool has_figures =
      RoundsToNonZero(AmountOf(ret.C(kPrice))) || RoundsToNonZero(lines.total_basis);
  if (has_figures && lines.gain <= 0) page.EmptyRange(kAfterGain, kLastField);
  const std::string& related = ret.A(kToRelatedParty);
  const bool has_lapsed =
      IsY(related) && !IsY(ret.A(kMarketableSecurity)) && IsPastPartIII(ret, ret.C(kSold));
  if (has_lapsed || !Present(related) || IsN(related)) page.EmptyRange(kPartIII, kLastField);
}

void FillGeneralSale(Page& page, const Block& ret) {
  using namespace general;
  const InstallmentLines lines = Calc6252A(ret);
  PutProperty(page, ret.F(kDescription), ret.C(kAcquired), ret.C(kSold));
  page.CheckBoxY(ret.A(kToRelatedParty), kRelatedPartyBoxes);
  PutEntries(page, ret, kCells, {ret.C(kPrice), ret.C(kCost), ret.C(kDepreciation)});
  PutIncome(page, lines, !GoesToScheduleD(ret));
  if (IsYes(ret.A(kToRelatedParty))) {
    page.CheckBoxY(ret.A(kMarketableSecurity), kSecurityBoxes);
    page.Put(32, TrimRight(ret.H(kRelatedParty)));
    page.Put(33, TrimRight(ret.H(kRelatedParty + 1)));
    page.CheckBoxY(ret.A(kCells.resold), kResoldBoxes);
  }
  if (IsYes(ret.A(kCells.resold))) FillGeneralResale(page, ret, lines);
}

void FillBusinessSale(Page& page, const Block& ret, const SaleRow& row,
                      const InstallmentLines& lines) {
  using namespace business;
  const bool is_related =
      Present(ret.A(kMarketableSecurity)) || HasPartIIIEntry(ret, kCells, kRelatedParty);
  PutProperty(page, row.description, row.acquired, row.sold);
  page.MarkYesOrNo(is_related, kRelatedPartyBoxes);
  PutEntries(page, ret, kCells, {row.price, AmountText(AmountOf(row.cost)), row.depreciation});
  PutIncome(page, lines, !GoesToScheduleD(ret));
  if (!is_related) return page.EmptyRange(kPartIII, kLastField);

  page.CheckBoxY(ret.A(kMarketableSecurity), kSecurityBoxes);
  page.Put(32, ret.H(kRelatedParty));
  page.Put(33, ret.H(kRelatedParty + 1));
  page.CheckBoxY(ret.A(kCells.resold), kResoldBoxes);
  if (IsYes(ret.A(kCells.resold))) {
    MarkResaleException(page, ret, kCells);
    const bool is_excepted = IsOneOf(First(ret.A(kCells.resale_exception)), "12345");
    if (!is_excepted) PutResale(page, ret, kCells, lines, !GoesToScheduleD(ret));
  }
  if (lines.gain <= 0) page.EmptyRange(kAfterGain, kLastField);
  if (!IsY(ret.A(kMarketableSecurity)) && IsPastPartIII(ret, row.sold)) {
    page.EmptyRange(kPartIII, kLastField);
  }
}

// A row past the end of the detail file reads as blank, as it does in the calculation; left unread,
// it would take the details of the row before it.
int RowsWithDetails(Context& ctx) {
  const FormRecords details(ctx, form::k4797Detail, {.keep_empty_file = true});
  return details.count() > 0 ? kSaleRows : 0;
}

}  // namespace

void FillForm6252ForRecord(Page& page, const Block& ret) {
  if (FormRecords sales(page.ctx(), form::k6252, kFormScan); sales.exists()) {
    sales.Load(page.copy());
    FillGeneralSale(page, ret);
  }
  page.SuppList("6252", 0, 0, form::k6252);
}

void FillForm6252ForProperty(Page& page, const Block& ret) {
  const int detail_rows = RowsWithDetails(page.ctx());
  FormRecords sales(page.ctx(), form::k6252For4797, {.keep_empty_file = true});
  if (!sales.exists()) return;
  const int number = ret.AuxTableC(page.copy());
  const SaleRow row = ReadSaleRow(ret, number);
  if (!GoesOnForm6252(row)) return;
  FillBusinessSale(page, ret, row, Calc6252C(page.ctx(), sales, number, detail_rows));
}

void FillForm6252ForHome(Page& page, const Block& ret) {
  using namespace home;
  if (ret.A(form2119::kGainDestination) != "I") return;
  const InstallmentLines lines = Calc6252B(ret);
  const bool is_related = HasPartIIIEntry(ret, kCells, kRelatedParty);
  page.MarkYesOrNo(is_related, kRelatedPartyBoxes);
  PutIncome(page, lines, true);
  if (!is_related) return;

  page.Mark(kSecurityBoxes.no);
  page.CheckBoxY(ret.A(kCells.resold), kResoldBoxes);
  if (!IsYes(ret.A(kCells.resold))) return;
  MarkResaleException(page, ret, kCells, "234");
  PutResale(page, ret, kCells, lines, true);
  if (lines.gain <= 0) page.EmptyRange(kAfterGain, kLastField);
  if (IsPastPartIII(ret, ret.C(kSold))) page.EmptyRange(kPartIII, kLastField);
}

}  // namespace tax95
