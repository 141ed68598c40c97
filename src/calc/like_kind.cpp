// ZORVA12: Form 8824, like-kind exchanges and conflict-of-interest sales.
#include "calc/like_kind.h"

#include "calc/gain_lines.h"
#include "calc/pass1_modules.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/form_records.h"

namespace tax95 {
namespace {

using namespace exchange_field;
using form4797::kPartIExchanges;
using form4797::kPartIIExchanges;
using schedule_d::kLongTerm;
using schedule_d::kShortTerm;

// In A.
constexpr int kExchangeReportedOn = 488;
constexpr int kConflictSaleReportedOn = 492;
constexpr int kHasPassThroughAmounts = 989;
// In C.
constexpr int kOtherPropertyValue = 1302;
constexpr int kOtherPropertyBasis = 1303;
constexpr int kCashReceived = 1304;
constexpr int kLikeKindValue = 1305;
constexpr int kBasisGivenUp = 1306;
constexpr int kExchangeOrdinaryIncome = 2550;
constexpr int kDivestedPrice = 1308;
constexpr int kConflictSaleOrdinaryIncome = 2106;
constexpr int kPassedOrdinary = 2111;
constexpr int kPassedShortTerm = 2370;
constexpr int kPassedLongTerm = 2371;
constexpr int kPassedSection1231 = 2372;

constexpr int kFirstExchangeLine = 1560;
constexpr int kFirstConflictSaleLine = 1568;
constexpr int kConflictSaleRecognized = 1571;
constexpr int kConflictSaleDeferred = 3500;
constexpr int kReplacementBasis = 3501;

// These totals gather amounts from every copy of the form, so they are cleared once for the run
// and not once for each copy.
void ClearTotals(AmountArray& amounts) {
  ClearRange(amounts, kPartIExchanges.loss, kPartIIExchanges.gain);
  ClearAmounts(amounts, {3502, form4797::kExchangeRecapture});
  for (const ScheduleDSources& part : {kShortTerm, kLongTerm}) {
    ClearAmounts(amounts, {part.exchanges, part.other_forms.loss, part.other_forms.gain});
  }
}

// On a joint return the spouse has the rounded half.
void PassToScheduleD(Block& block, std::string_view entry, const ScheduleDSources& part) {
  if (!Present(entry)) return;
  const Amount result = AmountOf(entry);
  const auto spouse_half = [&](Amount whole) {
    return IsJoint(block) ? WholeDollars(whole * 0.5_amt) : 0;
  };
  // The loss column holds a positive size while the net keeps its sign. On a joint return a loss
  // of 300 adds 150 to each person's loss column and takes 150 from each net.
  const auto column = result < 0 ? &LossAndGain::loss : &LossAndGain::gain;
  AmountArray& shares = block.PersonAmounts;
  shares(kSpouseGains.items.*column) += spouse_half(Abs(result));
  // The taxpayer takes what is left after the spouse's rounded half, so the two shares always add
  // up to the whole.
  shares(kTaxpayerGains.items.*column) += Abs(result) - spouse_half(Abs(result));
  shares(kSpouseGains.net) += spouse_half(result);
  shares(kTaxpayerGains.net) += result - spouse_half(result);
  AddBySign(block.Amounts, part.other_forms, result);
}

void AddPassThroughAmounts(Block& block) {
  AddBySign(block.Amounts, kPartIExchanges, AmountOf(block.C(kPassedSection1231)));
  AddBySign(block.Amounts, kPartIIExchanges, AmountOf(block.C(kPassedOrdinary)));
  PassToScheduleD(block, block.C(kPassedShortTerm), kShortTerm);
  PassToScheduleD(block, block.C(kPassedLongTerm), kLongTerm);
}

// A blank code is treated as '4', Part II of Form 4797. The gain under any code outside 1 to 4 and
// blank goes to no total, but the recapture is added whatever the code.
void ReportGain(Block& block, int code_field, Amount gain, Amount recapture) {
  AmountArray& amounts = block.Amounts;
  const char code = First(block.A(code_field));
  if (code == '1') amounts(kShortTerm.exchanges) += gain;
  if (code == '2') amounts(kLongTerm.exchanges) += gain;
  if (code == '3') AddBySign(amounts, kPartIExchanges, gain);
  if (IsOneOf(code, "4 ")) AddBySign(amounts, kPartIIExchanges, gain);
  amounts(form4797::kExchangeRecapture) += recapture;
}

void AddExchange(Block& block) {
  // Clearing for each copy matters because a copy can end at the related-party test or have no
  // conflict sale, and would otherwise show the lines of the one before.
  ClearExchangeLines(block.Amounts);
  // Passed-through amounts are added before the related-party test, so they count even when the
  // exchange itself ends there.
  if (IsY(block.A(kHasPassThroughAmounts))) AddPassThroughAmounts(block);
  if (EndsAtRelatedPartyTest(block)) return;
  const ExchangeLines exchange = FigureExchange(block);
  PutExchangeLines(block.Amounts, exchange);
  ReportGain(block, kExchangeReportedOn, exchange.gain_after_recapture, exchange.recapture);
  if (const std::optional<ConflictSaleLines> sale = FigureConflictSale(block)) {
    PutConflictSaleLines(block.Amounts, *sale);
    ReportGain(block, kConflictSaleReportedOn, sale->gain_after_recapture, sale->recapture);
  }
}

}  // namespace

bool HasDisposition(const FormArrays& fields) {
  return IsY(fields.A(kFilerDisposed)) || IsY(fields.A(kRelatedPartyDisposed));
}

// Once either party has disposed of the property, only a claimed exception ends the form. With no
// disposition, it ends for an exchange of an earlier year, while one made this year goes on to
// Part III.
bool EndsAtRelatedPartyTest(const FormArrays& fields) {
  if (!IsY(fields.A(kWithRelatedParty))) return false;
  return HasDisposition(fields) ? Present(fields.A(kException))
                                : First(fields.A(kYearOfExchange)) == 'P';
}

// Take cash of 10,000, like-kind property worth 90,000, a basis given up of 60,000 and ordinary
// income of 4,000. The realized gain is 40,000, of which 10,000 is recognized: 4,000 as recapture
// and 6,000 after it. The other 30,000 is deferred, and the new property's basis is 60,000.
ExchangeLines FigureExchange(const FormArrays& fields) {
  const Amount cash = AmountOf(fields.C(kCashReceived));
  const Amount basis = AmountOf(fields.C(kBasisGivenUp));
  ExchangeLines lines;
  lines.other_property_gain =
      AmountOf(fields.C(kOtherPropertyValue)) - AmountOf(fields.C(kOtherPropertyBasis));
  lines.received = cash + AmountOf(fields.C(kLikeKindValue));
  lines.realized_gain = lines.received - basis;
  // Gain is taxed only as far as cash was received, and a realized loss gives zero here.
  lines.gain_in_cash = MinNonNeg(cash, lines.realized_gain);
  lines.recapture = AmountOf(fields.C(kExchangeOrdinaryIncome));
  lines.gain_after_recapture = NonNeg(lines.gain_in_cash, lines.recapture);
  lines.recognized_gain = lines.recapture + lines.gain_after_recapture;
  // A realized loss is deferred whole: a loss of 5,000 stays at minus 5,000, with nothing
  // recognized taken from it.
  lines.deferred_gain = lines.realized_gain - (lines.realized_gain > 0 ? lines.recognized_gain : 0);
  lines.basis_received = basis - cash + lines.recognized_gain;
  return lines;
}

// For a price of 100,000, basis 70,000, replacement cost 90,000 and ordinary income 3,000, the
// 10,000 not reinvested is recognized, 7,000 of it after recapture. The other 20,000 of the 30,000
// gain is deferred and lowers the replacement's basis to 70,000.
std::optional<ConflictSaleLines> FigureConflictSale(const FormArrays& fields) {
  if (!IsY(fields.A(kHasConflictSale))) return std::nullopt;
  const Amount price = AmountOf(fields.C(kDivestedPrice));
  const Amount basis = AmountOf(fields.C(kDivestedBasis));
  const Amount replacement_cost = AmountOf(fields.C(kReplacementCost));
  // An empty result tells AddExchange to write no Part IV lines and report no second gain.
  if (replacement_cost < basis) return std::nullopt;
  ConflictSaleLines lines;
  lines.realized_gain = price - basis;
  lines.not_reinvested = NonNeg(price, replacement_cost);
  lines.recapture = AmountOf(fields.C(kConflictSaleOrdinaryIncome));
  lines.gain_after_recapture = NonNeg(lines.not_reinvested, lines.recapture);
  lines.recognized_gain = NonNeg(lines.recapture + lines.gain_after_recapture);
  lines.deferred_gain = NonNeg(lines.realized_gain, lines.recognized_gain);
  lines.replacement_basis = NonNeg(replacement_cost, lines.deferred_gain);
  return lines;
}

void ClearExchangeLines(AmountArray& amounts) {
  ClearRange(amounts, kFirstExchangeLine, kConflictSaleRecognized);
  ClearAmounts(amounts, {kConflictSaleDeferred, kReplacementBasis});
}

// The eight values end at cell 1567. Recapture is left out because it has no cell among them;
// AddExchange passes it to ReportGain instead.
void PutExchangeLines(AmountArray& amounts, const ExchangeLines& lines) {
  PutLines(amounts, kFirstExchangeLine,
           {lines.other_property_gain, lines.received, lines.realized_gain, lines.gain_in_cash,
            lines.gain_after_recapture, lines.recognized_gain, lines.deferred_gain,
            lines.basis_received});
}

// Part IV is split: four lines follow Part III at 1568 to 1571, and the last two are at 3500 and
// 3501.
void PutConflictSaleLines(AmountArray& amounts, const ConflictSaleLines& lines) {
  PutLines(amounts, kFirstConflictSaleLine,
           {lines.realized_gain, lines.not_reinvested, lines.gain_after_recapture,
            lines.recognized_gain});
  PutLines(amounts, kConflictSaleDeferred, {lines.deferred_gain, lines.replacement_basis});
}

void Calc8824(Context& ctx) {
  ClearTotals(ctx.block.Amounts);
  // Needed besides the clearing in AddExchange, since a return with no copy of the form never gets
  // there.
  ClearExchangeLines(ctx.block.Amounts);
  for ([[maybe_unused]] const int copy : FormRecords(ctx, form::k8824)) AddExchange(ctx.block);
}

}  // namespace tax95
