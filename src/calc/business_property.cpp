// ZORVA10, ZORVA13: Form 4797, from its property rows to the amount for Form 1040.
#include <algorithm>

#include "calc/gain_lines.h"
#include "calc/pass1_modules.h"
#include "calc/property_sale.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/form_records.h"

namespace tax95 {
namespace {

using namespace form4797;
using schedule_d::kLongTerm;
using schedule_d::kShortTerm;

// A code's place in this list picks its counter, counting up from kFirstSectionCount, so the order
// must match that of the counters.
constexpr std::string_view kCountedSections[] = {"45", "50", "52", "54", "55"};

constexpr int kStockLossLimit = 50'000;
constexpr int kJointStockLossLimit = 100'000;

constexpr int kPartICasualties = 1025;
constexpr int kPartIInstallmentLine = 1026;
constexpr int kGainAfterPriorLosses = 1032;
constexpr LossAndGain kPartIITotals{1041, 1042};
constexpr int kPartIINet = 1043;
constexpr int kIncomePropertyLoss = 1044;

// In C.
constexpr int kOldestPriorYear = 946;
constexpr int kLatestPriorYear = 950;
constexpr int kOtherOrdinaryGain = 951;
constexpr int kSection179Deduction = 953;  // each followed by the recomputed depreciation
constexpr int kSection280FDeduction = 955;

constexpr int kOtherGainShares = 126;  // a pair of PersonAmounts

// Losses on section 1244 stock, as positive amounts.
struct StockLosses {
  Amount short_term, long_term;
};

// The rows are added up with += from here on, so these lines have to be empty before the first
// sale. NetPartI also relies on this: it sets kSection1231Gain and kOrdinaryGainFromPartI only
// when there is a net gain, and otherwise leaves the zeros from here.
void ClearRowTotals(AmountArray& amounts) {
  ClearRange(amounts, kPartIIIGains, kCasualtyExcess);
  ClearRange(amounts, kFirstSectionCount, kLastSectionCount);
  ClearRange(amounts, kShortTerm.stock_gain_count, kLongTerm.stock_loss);
  ClearAmounts(amounts, {kLongTermRows.loss, kLongTermRows.gain, kShortTermRows.loss,
                         kShortTermRows.gain, schedule_d::kSection1231Gain, kGainFromPartIII,
                         kOrdinaryGainFromPartI, kRecaptureFromPartIII, kPartIPassiveLimit,
                         kPartIIPassiveLimit, kPartIPassiveCarryover, kPartIIPassiveCarryover});
}

// The lines of the recapture are put, so each sale replaces those of the one before, while the
// totals add up over all sales. A gain of 10,000 with 4,000 of recapture leaves 6,000 for the
// casualty or the section 1231 total.
void AddPartIIISale(Block& block, const Sale& sale) {
  AmountArray& amounts = block.Amounts;
  int count = kFirstSectionCount;
  for (const std::string_view code : kCountedSections) {
    if (sale.row.Code() == code) amounts(count) += 1;
    ++count;
  }
  const Recapture recapture = FigureRecapture(sale, block);
  PutLines(amounts, recapture.lines);
  amounts(kPartIIIGains) += sale.gain;
  amounts(kPartIIIRecapture) += recapture.income;
  // An installment sale counts in the gains and the recapture above, but its excess must stay out
  // of both totals below.
  if (sale.row.IsInstallmentSale()) return;
  amounts(sale.row.IsCasualty() ? kCasualtyExcess : kSection1231Excess) +=
      sale.gain - recapture.income;
}

// A loss on section 1244 stock is noted twice: as a positive amount in stock_losses, for the limit
// on the whole return, and then among the ordinary rows like any other sale. LimitStockLosses
// later takes the part over the limit out again.
void AddPage1Sale(AmountArray& amounts, const Sale& sale, StockLosses& stock_losses) {
  const Amount gain = sale.row.Gain();
  if (sale.row.IsSection1244Stock()) {
    const bool is_long = TermByDates(sale.row.acquired, sale.row.sold) == Term::kLong;
    if (gain > 0) {  // a capital gain, left for Schedule D
      amounts((is_long ? kLongTerm : kShortTerm).stock_gain_count) += 1;
      return;
    }
    (is_long ? stock_losses.long_term : stock_losses.short_term) -= gain;
  }
  if (sale.row.IsInstallmentSale()) return;
  AddBySign(amounts, sale.part == SalePart::kPartI ? kLongTermRows : kShortTermRows, gain);
}

// In proportion to the losses, with something for each term that has a loss.
Amount ShortTermShare(Amount excess, StockLosses losses) {
  if (losses.short_term == 0) return 0;
  if (losses.long_term == 0) return excess;
  // Below 2 there is no room for at least 1 on each side, and the clamp further down would get a
  // lower bound above its upper one.
  if (excess < 2) return excess * 0.5_amt;
  const double share = Divide(losses.short_term, losses.short_term + losses.long_term);
  // With losses of 15,000 short-term and 45,000 long-term and a limit of 50,000, the excess is
  // 10,000 and a quarter of it, 2,500, is short-term. The caller gives the other 7,500 to the long
  // term.
  return std::clamp(WholeDollars(excess.ToReal() * share), Amount(1), excess - 1);
}

// Beyond the limit, a loss on section 1244 stock is a capital loss.
void LimitStockLosses(Block& block, StockLosses losses) {
  AmountArray& amounts = block.Amounts;
  const Amount limit = IsJoint(block) ? kJointStockLossLimit : kStockLossLimit;
  const Amount excess = NonNeg(losses.short_term + losses.long_term, limit);
  amounts(kStockLossOverLimit) = -excess;
  // AddPage1Sale put the stock losses in with the ordinary ones in full, so the excess has to
  // leave these before the two lines below hand it to Schedule D; otherwise it would be deducted
  // twice.
  amounts(kShortTermRows.loss) -= excess;
  amounts(kShortTerm.stock_loss) = ShortTermShare(excess, losses);
  amounts(kLongTerm.stock_loss) = excess - amounts(kShortTerm.stock_loss);
}

// The recomputed depreciation sits in the field right after the deduction, which is why one index
// is enough.
Amount PartIVRecapture(const Block& block, int deduction) {
  return AmountOf(block.C(deduction)) - AmountOf(block.C(deduction + 1));
}

// A gain recaptures the losses of the years before it, never those that come after.
Amount NonrecapturedLosses(const Block& block) {
  Amount losses;
  for (int year = kOldestPriorYear; year <= kLatestPriorYear; ++year) {
    // Losses are entered as negative amounts, so subtracting one raises the balance. Entries of
    // 5,000, -3,000 and 1,000, oldest first, give 0, then 3,000, then 2,000: the early gain is not
    // saved up against the later loss.
    losses = NonNeg(losses, AmountOf(block.C(year)));
  }
  return losses;
}

// Must run before NetPartII, which reads the loss and the ordinary gain that are set here. The
// casualty gain comes from Calc4684.
void NetPartI(Block& block) {
  AmountArray& amounts = block.Amounts;
  amounts(kPartICasualties) = amounts(kCasualtyGain);
  amounts(kPartIInstallmentLine) = amounts(kPartIInstallments);
  amounts(kGainFromPartIII) = amounts(kSection1231Excess);
  amounts(kPartITotals.loss) = SumOf(amounts, {kLongTermRows.loss, kPartIExchanges.loss});
  amounts(kPartITotals.gain) =
      SumOf(amounts, {kLongTermRows.gain, kPartICasualties, kPartIInstallmentLine, kGainFromPartIII,
                      kPartIExchanges.gain});
  const Amount net = amounts(kPartINet) = NetGain(amounts, kPartITotals);
  amounts(kLossFromPartI) = NonNeg(-net);
  // Cleared ahead of the early returns, so that no amount from a former calculation stays on a
  // line that this one doesn't reach.
  ClearAmounts(amounts, {kNonrecapturedLosses, kGainAfterPriorLosses});
  if (net <= 0) return;

  const Amount prior_losses = NonrecapturedLosses(block);
  // A net gain of 10,000 after prior losses of 4,000 sends 6,000 to Schedule D and leaves 4,000 as
  // ordinary gain. A net gain of 3,000 would be ordinary in full.
  if (net > prior_losses) amounts(schedule_d::kSection1231Gain) = net - prior_losses;
  if (prior_losses == 0) return;
  amounts(kNonrecapturedLosses) = prior_losses;
  amounts(kGainAfterPriorLosses) = NonNeg(net, prior_losses);
  amounts(kOrdinaryGainFromPartI) = MinAmt(net, prior_losses);
}

void NetPartII(Block& block) {
  AmountArray& amounts = block.Amounts;
  amounts(kRecaptureFromPartIII) = amounts(kPartIIIRecapture);
  AddBySign(amounts, kPartIIExchanges, amounts(kExchangeRecapture));
  // This adds to the row total in place. A second run without Calc4797 in between, which clears
  // the row, would count the installments twice.
  amounts(kShortTermRows.gain) += amounts(kPartIIInstallments);
  amounts(kPartIITotals.loss) = SumOf(amounts, {kShortTermRows.loss, kLossFromPartI,
                                                kOrdinaryCasualties.loss, kPartIIExchanges.loss});
  amounts(kPartIITotals.gain) =
      SumOf(amounts, {kShortTermRows.gain, kOrdinaryGainFromPartI, kRecaptureFromPartIII,
                      kOrdinaryCasualties.gain, kInstallmentRecapture, kPartIIExchanges.gain}) +
      AmountOf(block.C(kOtherOrdinaryGain));
  amounts(kPartIINet) = NetGain(amounts, kPartIITotals);
}

// The part of the Part I loss that is deducted on Schedule A instead.
Amount IncomePropertyLoss(const AmountArray& amounts) {
  const Amount short_term = amounts(form4684::kShortTermIncomePropertyLoss);
  const Amount long_term = amounts(form4684::kLongTermIncomePropertyLoss);
  if (amounts(kPartICasualties) == 0) return 0;
  if (!RoundsToNonZero(short_term) && !RoundsToNonZero(long_term)) return 0;
  return MinNonNeg(amounts(kLossFromPartI), short_term + long_term);
}

}  // namespace

// Has to come before Calc4684, which reads the casualty excess that is added up here.
void Calc4797(Context& ctx) {
  Block& block = ctx.block;
  AmountArray& amounts = block.Amounts;
  ClearRowTotals(amounts);
  const bool has_current = block.FormTable(form::k4797Detail).CurrentRecord != 0;
  FormRecords details(
      ctx, form::k4797Detail,
      {.after = has_current ? AfterWalk::kReopenIfWasSelected : AfterWalk::kLastRecord});
  StockLosses stock_losses;
  for (int row = 1; row <= kSaleRows; ++row) {
    const std::optional<Sale> sale = LoadSale(block, details, row);
    if (!sale) continue;
    if (sale->tried_for_recapture) amounts(kColumnGain) = sale->gain;
    if (sale->part == SalePart::kPartIII) {
      AddPartIIISale(block, *sale);
    } else {
      AddPage1Sale(amounts, *sale, stock_losses);
    }
  }
  // The limit is for all the stock losses together, so it can only be applied once every row has
  // been read.
  LimitStockLosses(block, stock_losses);
  amounts(kSection179Recapture) = PartIVRecapture(block, kSection179Deduction);
  amounts(kSection280FRecapture) = PartIVRecapture(block, kSection280FDeduction);
  AddBySign(amounts, kLongTermRows, amounts(kK1Section1231));
}

// Needs both Calc4797 and Calc4684 to have run, in that order: the first supplies the row totals,
// the second the casualty gain and the ordinary casualties.
void Calc4797Summary(Context& ctx) {
  Block& block = ctx.block;
  AmountArray& amounts = block.Amounts;
  NetPartI(block);
  NetPartII(block);
  amounts(kIncomePropertyLoss) = IncomePropertyLoss(amounts);
  amounts(kForForm1040) = amounts(kPartIINet) + amounts(kIncomePropertyLoss);
  // Halved whatever the filing status.
  const Shares halves = SplitTS(kMarriedJoint, 'J', amounts(kForForm1040));
  PutLines(block.PersonAmounts, kOtherGainShares, {halves.taxpayer, halves.spouse});
}

}  // namespace tax95
