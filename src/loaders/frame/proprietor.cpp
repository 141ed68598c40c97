/*
 * Heads a proprietor's form with its owner and fills the profit line with the allowed amount. The
 * page's copy number is added to the amount indexes, so each copy of the form reads its own
 * figures, while the answers are read without that offset.
 */
#include "loaders/frame/proprietor.h"

#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {

void PutOwnerName(Page& page, const Block& ret, std::string_view owner) {
  if (IsSpousesCode(owner)) return PutSpouseName(page, ret);
  // A code that is neither the spouse's nor the taxpayer's prints both names, with the taxpayer's
  // number.
  page.Put(1, ret.HeaderText(IsTaxpayersCode(owner) ? header::kTaxpayerName : header::kNames));
  page.Put(2, ret.HeaderText(header::kTaxpayerSsn));
}

void PutSpouseName(Page& page, const Block& ret) {
  page.Put(1, ret.HeaderText(header::kSpouseName));
  page.Put(2, ret.HeaderText(header::kSpouseSsn));
}

void FillNetProfit(Page& page, const Block& ret, const NetProfitLine& line) {
  const Amount computed = ret.Amounts(line.computed + page.copy());
  const Amount allowed = ret.Amounts(line.allowed + page.copy());
  if (IsN(ret.A(line.participates))) {
    // A full disposition takes precedence over "PAL", which appears only when the allowed amount
    // differs from the computed one.
    if (IsY(ret.A(line.disposed)) && IsY(ret.A(line.disposed_fully))) {
      page.Put(line.disposition_field, line.disposition_text);
    } else if (computed != allowed) {
      page.Put(line.limited_field, "PAL");
    }
  }
  page.Put(line.profit_field, allowed);
  if (Present(ret.C(line.not_at_risk))) {
    // The computed amount decides, not the allowed one. At exactly 0 this box is marked, but the
    // one for all at risk is not.
    page.MarkIf(computed <= 0, line.some_not_at_risk_box);
  } else {
    page.MarkIf(computed < 0, line.all_at_risk_box);
  }
}

}  // namespace tax95
