// ZORVA18: Schedule D, capital gains and losses.
#include "calc/gain_term.h"
#include "calc/pass1_modules.h"
#include "calc/property_sale.h"
#include "calc/schedule_d.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/item_lists.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

using namespace schedule_d;

// Transactions of a term beyond this number are added up on page 2.
constexpr int kRowsOnPage1 = 3;

constexpr int kItemSales = 231;
constexpr int kOwnDistributions = 199;
constexpr LossAndGain kNonresidentItems{2624, 2625};
constexpr int kNonresidentNetGain = 2626;

constexpr int kHasTypedAmounts = 589;     // in A
constexpr int kOtherLongTermGain = 2098;  // in C

// In PersonAmounts.
constexpr int kTaxpayerCapitalGain = 124;
constexpr int kSpouseCapitalGain = 125;

constexpr int kLossLimit = 3'000;
constexpr int kSeparateLossLimit = 1'500;

// The schedule's own lines, and those that later passes work out from them.
constexpr Bounds kClearedRanges[] = {{231, 238},   {243, 254},   {259, 261},   {263, 294},
                                     {455, 457},   {743, 744},   {946, 947},   {1766, 1767},
                                     {1790, 1793}, {2624, 2626}, {3462, 3463}, {3880, 3883}};

const Part& PartOf(Term term) { return term == Term::kLong ? kPartII : kPartI; }

// Nearly everything after this adds to its line, so a line left out of the ranges would grow with
// each calculation.
void Clear(Block& block) {
  for (const Bounds& range : kClearedRanges) ClearRange(block.Amounts, range.lower, range.upper);
  ClearAmounts(block.Amounts, {10, 21});
  ClearRange(block.PersonAmounts, 39, 46);
}

// Counts one more transaction, and gives the page that it falls on.
const Transactions& NextRow(AmountArray& amounts, const Part& part) {
  // The count goes up before it is compared: the third transaction still falls on page 1, the
  // fourth on page 2. As the call itself counts, it must be made exactly once for each
  // transaction.
  return (amounts(part.count) += 1) <= kRowsOnPage1 ? part.page1 : part.page2;
}

void AddTransaction(AmountArray& amounts, const Part& part, Amount price, Amount gain) {
  const Transactions& page = NextRow(amounts, part);
  amounts(page.sales) += price;
  AddBySign(amounts, page.result, gain);
}

// The owner code alone decides here, and of a joint item the spouse has the rounded half.
Shares NetShares(char owner, Amount gain) {
  // A blank owner counts as the taxpayer. An owner code other than blank, T, S or J gives neither
  // person a share.
  if (IsOneOf(owner, " T")) return {.taxpayer = gain};
  if (owner == 'S') return {.spouse = gain};
  if (owner != 'J') return {};
  const Amount half = WholeDollars(gain * 0.5_amt);
  // The taxpayer gets the remainder and not a second rounded half, so that the two shares add up
  // to the gain exactly.
  return {.taxpayer = gain - half, .spouse = half};
}

// Splits the item twice. The loss and gain columns take its size without sign, by filing status
// and owner, and the net lines take the signed gain by owner alone. A zero gain goes to the gain
// column.
void ShareItem(Block& block, const Part& part, char owner, Amount gain) {
  AmountArray& shares = block.PersonAmounts;
  const auto column = gain < 0 ? &LossAndGain::loss : &LossAndGain::gain;
  const Shares size = SplitTS(block.FilingStatus, owner, Abs(gain));
  shares(kTaxpayerGains.items.*column) += size.taxpayer;
  shares(kSpouseGains.items.*column) += size.spouse;
  const Shares net = NetShares(owner, gain);
  shares(kTaxpayerGains.net) += net.taxpayer;
  shares(kSpouseGains.net) += net.spouse;
  block.Amounts(part.taxpayer_net) += net.taxpayer;
  block.Amounts(part.spouse_net) += net.spouse;
}

void AddItem(Block& block, const ItemRecord& item) {
  AmountArray& amounts = block.Amounts;
  const std::string price = item[gain_item::kSalesPrice];
  const Amount gain = Amount::FromReal(RealOf(price) - RealOf(item[gain_item::kCost]));
  if (item[gain_item::kTerm] == "N") {
    // These items have their own pair of totals, by sign, which CalcSchD nets once the whole list
    // has been read.
    AddBySign(amounts, kNonresidentItems, gain);
    if (AnyNonZero(amounts, {kNonresidentItems.loss, kNonresidentItems.gain})) return;
  }
  const Part& part = PartOf(GainItemTerm(item));
  ShareItem(block, part, First(item[gain_item::kOwner]), gain);
  amounts(kItemSales) += AmountOf(price);
  AddTransaction(amounts, part, AmountOf(price), gain);
}

// Expects Calc4797 to have run. That leaves the gains on section 1244 stock for this schedule,
// where each becomes a transaction of its own, and sets the losses over the limit, which take one
// row for each term.
void AddSection1244Stock(Block& block) {
  AmountArray& amounts = block.Amounts;
  for (const SaleRow& row : Section1244Gains(block)) {
    const Part& part = PartOf(TermByDates(row.acquired, row.sold));
    amounts(part.stock_gains) += row.Gain();
    // Counted once, as any sale: a second count would put the later rows on the wrong lines.
    AddTransaction(amounts, part, AmountOf(row.price), row.Gain());
  }
  for (const Part& part : {kPartI, kPartII}) {
    const Amount loss = amounts(part.from.stock_loss);
    // Only a loss that is there may call NextRow, because the call uses up a row. The row has no
    // sales price, so just its loss is added.
    if (loss != 0) amounts(NextRow(amounts, part).result.loss) += loss;
  }
}

void TakeInOtherForms(Block& block, const Part& part) {
  AmountArray& amounts = block.Amounts;
  const ScheduleDSources& from = part.from;
  // Amounts typed in by the user are taken over only on a Y.
  if (IsY(block.A(kHasTypedAmounts))) {
    amounts(part.typed.loss) = AmountOf(block.C(part.typed_entries.loss));
    amounts(part.typed.gain) = AmountOf(block.C(part.typed_entries.gain));
  }
  // Set before the sum of the gains below, which reads this line and not its source.
  amounts(part.installments) = amounts(from.installments);
  amounts(from.other_forms.loss) += SumOf(amounts, {from.casualties.loss, part.typed.loss});
  amounts(from.other_forms.gain) +=
      SumOf(amounts, {from.casualties.gain, from.home_sale, part.typed.gain, part.installments});
  // The exchanges come as one signed amount, unlike the pairs above, and so go to the loss or the
  // gain by their sign.
  AddBySign(amounts, from.other_forms, amounts(from.exchanges));
  amounts(part.k1.loss) = SumOf(amounts, {part.k1_sources.loss, part.k1_further_loss});
  amounts(part.k1.gain) = amounts(part.k1_sources.gain);
  // The sign is dropped, so an entry of -3,000 and one of 3,000 mean the same; TotalPart counts
  // the carryover as a loss.
  amounts(part.carryover) = Abs(AmountOf(block.D(part.carryover_entry)));
}

void TotalPart(AmountArray& amounts, const Part& part, Amount distributions) {
  const LossAndGain lines[] = {part.page1.result, part.page2.result, part.from.other_forms,
                               part.k1};
  amounts(part.total_sales) = SumOf(amounts, {part.page1.sales, part.page2.sales});
  // The totals start from the amounts that have just one column, and the loop adds the lines that
  // have two. A carryover of 3,000, a page 1 loss of 1,000 and gains of 2,500 net to -1,500.
  amounts(part.totals.loss) = amounts(part.carryover);
  amounts(part.totals.gain) = distributions;
  for (const LossAndGain& line : lines) {
    amounts(part.totals.loss) += amounts(line.loss);
    amounts(part.totals.gain) += amounts(line.gain);
  }
  amounts(part.net) = NetGain(amounts, part.totals);
}

// What has no owner is halved on a joint return, line by line.
void TotalByPerson(Block& block) {
  AmountArray& shares = block.PersonAmounts;
  // Clear doesn't empty these two lines, so what they already hold is kept and added to.
  shares(kTaxpayerCapitalGain) += SumOf(shares, {kTaxpayerGains.net, 56, 54});
  shares(kSpouseCapitalGain) += SumOf(shares, {kSpouseGains.net, 57, 55});
  // Losses and carryovers are kept as positive amounts, hence the sign that goes with each line.
  const auto share = [&](int line, int sign) {
    const Shares halves = SplitTS(block.FilingStatus, 'J', block.Amounts(line));
    shares(kTaxpayerCapitalGain) += sign * halves.taxpayer;
    shares(kSpouseCapitalGain) += sign * halves.spouse;
  };
  for (const Part& part : {kPartI, kPartII}) {
    share(part.from.other_forms.loss, -1);
    share(part.carryover, -1);
    share(part.from.other_forms.gain, +1);
  }
  share(kChildDistributions, +1);
}

}  // namespace

// Runs after the calculations of Forms 4797 and 4684, whose stock losses, section 1231 gain and
// casualties it takes in.
void CalcSchD(Context& ctx) {
  Block& block = ctx.block;
  AmountArray& amounts = block.Amounts;
  Clear(block);
  for (const ItemRecord& item : ReadItemList(ctx, kGainList)) {
    if (!IsEmptyGainItem(item)) AddItem(block, item);
  }
  // Only a net gain is kept; a net loss on these items shows as zero.
  amounts(kNonresidentNetGain) = NonNeg(NetGain(amounts, kNonresidentItems));
  AddSection1244Stock(block);

  TakeInOtherForms(block, kPartI);
  TakeInOtherForms(block, kPartII);
  // Belongs to the long term only, so it can't be part of TakeInOtherForms. It must still be in
  // place before TotalPart adds up the line.
  amounts(kPartII.from.other_forms.gain) +=
      amounts(kSection1231Gain) + AmountOf(block.C(kOtherLongTermGain));
  amounts(amount::kGainDistributions) = SumOf(amounts, {kChildDistributions, kOwnDistributions});

  // Gain distributions count as long-term, so the short-term part gets none.
  TotalPart(amounts, kPartI, 0);
  TotalPart(amounts, kPartII, amounts(amount::kGainDistributions));
  amounts(kCombinedNet) = SumOf(amounts, {kPartI.net, kPartII.net});
  TotalByPerson(block);
  const Amount limit = block.FilingStatus == kMarriedSeparate ? kSeparateLossLimit : kLossLimit;
  // A combined net of -8,000 allows 3,000, or 1,500 on a separate return; a net of -700 allows
  // 700, and a net gain allows nothing.
  amounts(kAllowedLoss) = MinNonNeg(-amounts(kCombinedNet), limit);
}

}  // namespace tax95
