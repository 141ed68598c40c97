// FALDRIN8: Form 8824, like-kind exchanges. The calculation has carried the gains to the other
// forms already, so these pages only figure the lines of the copy being printed.
#include "calc/like_kind.h"
#include "loaders/faldrin8/pages.h"
#include "loaders/statements/form_scan.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

using namespace exchange_field;

constexpr int kDateTransferred = 1299;  // in C

// False when there is no such exchange.
bool LoadExchange(Page& page, FormRecords& exchanges) {
  if (exchanges.count() > 0) ClearExchangeLines(page.ctx().block.Amounts);
  if (!exchanges.Has(page.copy())) return false;
  exchanges.Load(page.copy());
  return true;
}

struct FiguredLines {
  ExchangeLines exchange;
  std::optional<ConflictSaleLines> sale;
};

// As after the calculation, the form's cells hold the lines of no exchange but the last.
FiguredLines FigureCopy(Page& page, const Block& ret, const FormRecords& exchanges) {
  const FiguredLines lines{FigureExchange(ret), FigureConflictSale(ret)};
  if (page.copy() == exchanges.count()) {
    AmountArray& amounts = page.ctx().block.Amounts;
    PutExchangeLines(amounts, lines.exchange);
    if (lines.sale) PutConflictSaleLines(amounts, *lines.sale);
  }
  return lines;
}

void FillPartIII(Page& page, const ExchangeLines& lines) {
  page.Put(28, lines.other_property_gain);
  page.Put(31, lines.received);
  page.Put(33, lines.realized_gain);
  page.Put(34, lines.gain_in_cash);
  page.Put(36, lines.gain_after_recapture);
  page.Put(37, lines.recognized_gain);
  page.Put(38, lines.deferred_gain);
  page.Put(39, lines.basis_received);
}

void FillRelatedParty(Page& page, const Block& ret) {
  if (!IsY(ret.A(kWithRelatedParty))) {
    page.Mark(13);
    return page.EmptyRange(14, 25);
  }
  page.MarkIf(IsOneOf(First(ret.A(kYearOfExchange)), "C "), 11);
  page.MarkIf(First(ret.A(kYearOfExchange)) == 'P', 12);
  page.CheckBoxY(ret.A(kFilerDisposed), {19, 20});
  page.CheckBoxY(ret.A(kRelatedPartyDisposed), {21, 22});
  if (HasDisposition(ret)) page.MarkChoice(First(ret.A(kException)), "123", 23);

  // The exchange of an earlier year is reported again only for a disposition without an exception.
  if (!IsOneOf(Mid(ret.C(kDateTransferred), 5, 2), {"92", "93"})) return;
  if (!HasDisposition(ret)) return page.EmptyRange(23, 39);
  if (Present(ret.A(kException))) page.EmptyRange(26, 39);
}

void FillExchange(Page& page, const Block& ret) {
  FormRecords exchanges(page.ctx(), form::k8824, kFormScan);
  if (!LoadExchange(page, exchanges)) return;
  if (!EndsAtRelatedPartyTest(ret)) FillPartIII(page, FigureCopy(page, ret, exchanges).exchange);
  FillRelatedParty(page, ret);
}

void FillPartIV(Page& page, const ConflictSaleLines& lines) {
  page.Put(10, lines.realized_gain);
  page.Put(12, lines.not_reinvested);
  page.Put(14, lines.gain_after_recapture);
  page.Put(15, lines.recognized_gain);
  page.Put(16, lines.deferred_gain);
  page.Put(17, lines.replacement_basis);
}

}  // namespace

void FillForm8824Exchange(Page& page, const Block& ret) {
  FillExchange(page, ret);
  page.SuppList("8824", 0, 0, form::k8824);
}

void FillForm8824ConflictSale(Page& page, const Block& ret) {
  if (!IsY(ret.A(kHasConflictSale))) return;
  page.Put(1, ret.HeaderText(header::kNames));
  page.Put(2, ret.HeaderText(header::kTaxpayerSsn));
  FormRecords exchanges(page.ctx(), form::k8824, kFormScan);
  if (!LoadExchange(page, exchanges) || EndsAtRelatedPartyTest(ret)) return;
  const FiguredLines lines = FigureCopy(page, ret, exchanges);
  // The answer is now the copy's own, which need not be the one the page arrived with.
  const bool replacement_is_below_basis = IsY(ret.A(kHasConflictSale)) && !lines.sale;
  if (replacement_is_below_basis) {
    PutExchangeLines(page.ctx().block.Amounts, lines.exchange);
    page.EmptyRange(3, 17);
  } else {
    FillPartIV(page, lines.sale.value_or(ConflictSaleLines{}));
  }
}

}  // namespace tax95
