// ZORVA11: Form 4684, the casualties and thefts of the whole return.
#include <array>

#include "calc/casualty.h"
#include "calc/gain_lines.h"
#include "calc/pass1_modules.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/form_records.h"

namespace tax95 {
namespace {

using namespace form4684;
using form4797::kOrdinaryCasualties;

// Section A.
constexpr LossAndGain kPersonalTotals{979, 980};
// Here the gain line comes before the loss line, the reverse of the totals above.
constexpr LossAndGain kPersonalNet{982, 981};
constexpr int kLastPersonalLine = 984;
// Three pages of four columns hold all twelve slots of a record.
constexpr int kMostPages = 3;

// A list in Part II of Section B: two rows and their totals, each of three columns.
struct BusinessList {
  Term term;
  // Both lists have the same layout: two rows of three amounts from first_row on, directly
  // followed by the three totals, as with 996 to 1001 and then 1002.
  int count, first_row, totals;
};
constexpr BusinessList kShortTermList{Term::kShort, kShortTermCasualties, 996, 1002};
constexpr BusinessList kLongTermList{Term::kLong, kLongTermCasualties, 1008, 1014};
constexpr int kRowsOnForm = 2;
enum Column { kBusinessLoss, kIncomePropertyLoss, kGain, kColumns };

constexpr int kShortTermNet = 1005;
constexpr int kShortTermForScheduleA = 1006;
constexpr int kGainFromForm4797 = 1007;
constexpr int kLongTermLosses = 1017;  // negative
constexpr int kLongTermNet = 1018;
constexpr int kLongTermForScheduleA = 1019;

struct ByTerm {
  Amount short_term, long_term;
  Amount& operator[](Term term) { return term == Term::kLong ? long_term : short_term; }
};

// The like-numbered pages of all the personal casualties.
struct PageSums {
  ByTerm gains, losses;
};
using PersonalPages = std::array<PageSums, kMostPages>;

// Each page is put over the one before, so Amounts keeps the columns of just the last page. What
// the return needs from all pages is added to the totals and to the sums by page number.
void AddPersonalCasualty(Block& block, PersonalPages& sums) {
  AmountArray& amounts = block.Amounts;
  const std::vector<CasualtyProperty> properties =
      CasualtiesOnForm(block, CasualtySection::kPersonal);
  for (int number = 1; number <= kMostPages; ++number) {
    const std::span page = CasualtyPage(properties, number);
    // The first page is put even without properties, which clears the columns and totals of the
    // record before.
    if (page.empty() && number > 1) break;
    amounts(kPersonalTotals.loss) += PutPersonalCasualtyPage(amounts, page).loss_over_floor;
    for (const CasualtyProperty& property : page) {
      amounts(kPersonalTotals.gain) += property.lines.gain;
      sums[number - 1].gains[property.term] += property.lines.gain;
      // Unlike the total above, these losses are still without the floor, which
      // NetPersonalCasualties takes off.
      sums[number - 1].losses[property.term] += property.lines.loss;
    }
  }
}

// With a net gain, the gains and the losses all go to Schedule D.
void NetPersonalCasualties(AmountArray& amounts, const PersonalPages& sums) {
  const Amount net_gain = NetGain(amounts, kPersonalTotals);
  AddBySign(amounts, kPersonalNet, net_gain);
  // Without a net gain nothing goes to Schedule D, and the loss stays on its own line.
  if (net_gain <= 0) return;
  ByTerm net;
  // The page is a copy, so taking off the floor leaves the caller's sums as they were.
  for (PageSums page : sums) {
    // The floor comes off the long-term losses if there are any, or else off the short-term ones.
    // Losses of 300 short-term and 500 long-term become 300 and 400.
    Amount& floored = page.losses[page.losses.long_term != 0 ? Term::kLong : Term::kShort];
    floored = NonNeg(floored, kCasualtyFloor);
    for (const Term term : {Term::kShort, Term::kLong}) {
      net[term] += page.gains[term] - page.losses[term];
    }
  }
  AddBySign(amounts, schedule_d::kShortTerm.casualties, net.short_term);
  AddBySign(amounts, schedule_d::kLongTerm.casualties, net.long_term);
}

void AddToList(AmountArray& amounts, const BusinessList& list, const BusinessCasualtyRow& row) {
  if (!row.has_property) return;
  const Amount columns[kColumns] = {row.business_loss, row.income_property_loss, row.gain};
  // Read before the count goes up, so it is also the index of the row that this casualty gets.
  const int rows_before = ToInt32(amounts(list.count));
  amounts(list.count) += 1;
  for (int column = 0; column < kColumns; ++column) {
    // Business losses of 100, 200 and 300 fill the two rows with 100 and 200; the third casualty
    // then puts the total, 600, in the first row.
    const Amount total = amounts(list.totals + column) += columns[column];
    if (rows_before < kRowsOnForm) {
      amounts(list.first_row + rows_before * kColumns + column) = columns[column];
    } else {  // the list goes to a statement, and the first row shows its totals
      amounts(list.first_row + column) = total;
    }
  }
}

void AddBusinessCasualty(Block& block) {
  const std::vector<CasualtyProperty> properties =
      CasualtiesOnForm(block, CasualtySection::kBusiness);
  // One casualty can take a row in both lists, when some of its properties were held long and
  // others not.
  for (const BusinessList& list : {kShortTermList, kLongTermList}) {
    AddToList(block.Amounts, list, SumBusinessCasualty(properties, list.term));
  }
}

void NetBusinessCasualties(AmountArray& amounts) {
  const int short_term = kShortTermList.totals;
  // The loss on income property stays out of this net and goes to the line for Schedule A instead.
  amounts(kShortTermNet) = amounts(short_term + kGain) - amounts(short_term + kBusinessLoss);
  AddBySign(amounts, kOrdinaryCasualties, amounts(kShortTermNet));
  amounts(kShortTermForScheduleA) = amounts(kShortTermIncomePropertyLoss);

  const int long_term = kLongTermList.totals;
  amounts(kGainFromForm4797) = amounts(form4797::kCasualtyExcess);
  // Changes the total in place, so this may run only once after the lines have been cleared.
  const Amount gains = amounts(long_term + kGain) += amounts(kGainFromForm4797);
  const Amount losses = SumOf(amounts, {long_term + kBusinessLoss, kLongTermIncomePropertyLoss});
  amounts(kLongTermLosses) = -losses;
  // Gains of 5,000 against losses of 3,000 and 1,000 on income property pass 1,000 on to Form
  // 4797, where NetPartI picks it up. Had the business loss been 6,000, then -1,000 would be an
  // ordinary loss and the 1,000 on income property would go to Schedule A.
  if (losses <= gains) {
    amounts(form4797::kCasualtyGain) = gains - losses;
    return;
  }
  amounts(kLongTermNet) = gains - amounts(long_term + kBusinessLoss);
  AddBySign(amounts, kOrdinaryCasualties, amounts(kLongTermNet));
  amounts(kLongTermForScheduleA) = amounts(kLongTermIncomePropertyLoss);
}

}  // namespace

// Belongs between Calc4797, which supplies the casualty excess, and Calc4797Summary, which reads
// the casualty gain and the ordinary casualties set here.
void Calc4684(Context& ctx) {
  Block& block = ctx.block;
  AmountArray& amounts = block.Amounts;
  ClearRange(amounts, kFirstPersonalLine, kLastPersonalLine);
  ClearRange(amounts, kFirstPersonalCopy, form4797::kCasualtyGain);
  ClearRange(amounts, schedule_d::kShortTerm.casualties.loss,
             schedule_d::kLongTerm.casualties.gain);
  ClearAmounts(amounts, {kOrdinaryCasualties.loss, kOrdinaryCasualties.gain});

  PersonalPages personal_pages;
  for (const int copy : FormRecords(ctx, form::k4684)) {
    // A record with a letter other than B is treated as personal.
    const bool is_business = CasualtySectionLetter(block, copy) == 'B';
    Amount& first_copy = amounts(is_business ? kFirstBusinessCopy : kFirstPersonalCopy);
    // Zero stands for none found yet, so only the first copy of each section is remembered.
    if (first_copy == 0) first_copy = copy;
    if (is_business) {
      AddBusinessCasualty(block);
    } else {
      AddPersonalCasualty(block, personal_pages);
    }
  }
  if (AnyNonZero(amounts, {kShortTermCasualties, kLongTermCasualties})) {
    NetBusinessCasualties(amounts);
  }
  // Done after the walk, because whether there is a net gain depends on the personal casualties of
  // the whole return.
  NetPersonalCasualties(amounts, personal_pages);
}

}  // namespace tax95
