/*
 * Figures an asset's depreciation for the regular, state and minimum tax books, and its investment
 * credit. CalcAssetDepreciation settles the credit first, because it can lower the basis, then
 * runs a separate Ledger for each book over the same recovery facts. A Ledger steps through the
 * years asked for, adding each year's deduction to the prior total before it figures the next, so
 * its result describes the last year. The rates come from DepreciationRate, while the limits for
 * remaining cost and for automobiles are applied here.
 */
#include "depreciation/engine.h"

#include <algorithm>

#include "depreciation/recovery.h"
#include "platform/number_text.h"
#include "shared/amounts.h"

namespace tax95 {
namespace {

constexpr char kFullCredit = 'H';  // half of it comes off the basis
constexpr char kReducedCredit = 'E';
constexpr int kLeastUseForCredit = 50;

struct CreditRule {
  char election;
  float three_year_rate, longer_rate;
  Amount automobile_ceiling;
};
constexpr CreditRule kCreditRules[] = {{kFullCredit, 0.06F, 0.10F, 675},
                                       {kReducedCredit, 0.04F, 0.08F, 450}};

// Section 280F: the most that a passenger automobile may deduct in its first, second, third and
// later years, by the date it was placed in service.
constexpr int kCeilingYears = 4;
// Rows run from the newest date to the oldest, because the search takes the first row whose date
// is not after the service date.
struct AutomobileCeilings {
  int from;
  Amount by_year[kCeilingYears];
};
// clang-format off
constexpr AutomobileCeilings kAutomobileCeilings[] = {
    {1995'01'01, {3060, 4900, 2950, 1775}},
    {1994'01'01, {2960, 4700, 2850, 1675}},
    {1993'01'01, {2860, 4600, 2750, 1675}},
    {1992'01'01, {2760, 4400, 2650, 1575}},
    {1991'01'01, {2660, 4300, 2550, 1575}},
    {1989'01'01, {2660, 4200, 2550, 1475}},
    {1987'01'01, {2560, 4100, 2450, 1475}},
    {1985'04'03, {4800, 4800, 4800, 4800}},
    {1985'01'01, {6200, 6200, 6200, 6200}},
    {1984'06'19, {6000, 6000, 6000, 6000}},
};
// clang-format on
constexpr int kSection179IsCappedFrom = 1987'01'01;

Amount ToCents(Amount amount) { return WholeDollars(amount * 100) * 0.01_amt; }

Amount Times(Amount amount, float rate) { return Amount::FromReal(amount.ToReal() * rate); }

Amount FirstYearCredit(const Asset& asset) {
  const AssetBook& book = asset.regular;
  const auto* rule = std::ranges::find(kCreditRules, asset.credit_election, &CreditRule::election);
  const bool qualifies = IsAcrs(book.method) && (book.period == 3 || book.period >= 5) &&
                         asset.business_use >= kLeastUseForCredit;
  if (rule == std::end(kCreditRules) || !qualifies) return 0;
  const float rate = book.period == 3 ? rule->three_year_rate : rule->longer_rate;
  Amount credit = ToCents(Times(book.cost - book.section179, rate));
  // The ceiling applies before the business share: an automobile costing 12,000 at the 6% rate
  // earns 720, is held to 675, and gets 540 at 80% business use.
  if (asset.type == asset::kAutomobile) credit = MinAmt(credit, rule->automobile_ceiling);
  return ToCents(asset.BusinessShare(credit));
}

// Takes one set of books through the recovery years that are asked for.
class Ledger {
 public:
  // The Ledger keeps references, so the asset, the book and the recovery must outlive it.
  Ledger(const Asset& asset, const AssetBook& book, const Recovery& recovery, Amount credit)
      : asset_(asset),
        book_(book),
        recovery_(recovery),
        credit_(credit),
        result_{.prior = book.prior, .section179 = book.section179} {}

  BookDepreciation Run(int years, const AcrsTable& table) {
    if (book_.period == 0 || book_.method == DeprMethod::kNone) return result_;
    // In recovery year 5 with three years to compute, this takes years 3, 4 and 5. It never starts
    // before year 1.
    for (int n = std::max(recovery_.year - years + 1, 1); n <= recovery_.year; ++n) {
      result_.prior += result_.current;
      // The basis is taken before the next line can drop the section 179 deduction, so it is still
      // reduced by it.
      result_.basis = Basis();
      if (IsGoneInFirstYear(asset_, book_, recovery_, n)) result_.section179 = 0;
      if (book_.convention == asset::kEnteredAmount) {
        result_.current = ToCents(IsAcrs(book_.method) ? Limited(book_.current) : book_.current);
      } else {
        Figure(n, table);
      }
    }
    return result_;
  }

 private:
  Amount RecoverableCost() const {
    return book_.cost - (IsPreAcrs(book_.method) ? asset_.salvage : 0);
  }

  Amount Basis() const {
    const Amount basis = asset_.BusinessShare(RecoverableCost()) - result_.section179;
    if (IsAcrs(book_.method)) {
      // With the full credit, property costing 10,000 in full business use with a credit of 1,000
      // has a basis of 9,500.
      const bool is_reduced = asset_.credit_election == kFullCredit;
      return ToCents(is_reduced ? basis - asset_.BusinessShare(credit_) * 0.5_amt : basis);
    }
    // Declining balance works on what is left, so its basis falls as deductions add up; the other
    // methods here do not subtract them.
    return NonNeg(ToCents(IsDecliningBalance(book_.method) ? basis - result_.prior : basis));
  }

  // No more than what the earlier years have left.
  Amount Limited(Amount amount) const {
    // A declining-balance basis already has the prior deductions taken out, so the test uses the
    // cost instead. With 10,000 in all and 9,500 taken, a figure of 800 becomes 500.
    const Amount whole = IsDecliningBalance(book_.method) ? RecoverableCost() : result_.basis;
    return result_.prior + amount > whole ? NonNeg(whole, result_.prior) : amount;
  }

  void Figure(int n, const AcrsTable& table) {
    const float rate = DepreciationRate(asset_, book_, recovery_, n, table);
    result_.current = Limited(Times(result_.basis, rate));
    if (!IsAcrs(book_.method)) result_.current = ToCents(result_.current);
    if (asset_.type == asset::kAutomobile && !IsPreAcrs(book_.method)) HoldToCeiling(n);
    // The year's length scales the amount only after the limits have been applied to the unscaled
    // figure.
    result_.current = Times(ToCents(result_.current), recovery_.year_length);
  }

  // In the first year the section 179 deduction comes first under the same ceiling.
  void HoldToCeiling(int n) {
    const int service = DateKey(recovery_.service);
    const auto* period = std::ranges::find_if(
        kAutomobileCeilings, [&](const AutomobileCeilings& row) { return service >= row.from; });
    // Automobiles placed in service before 19 June 1984 have no ceiling.
    if (period == std::end(kAutomobileCeilings)) return;
    // From the fourth year on the last figure applies. A 1995 automobile at 80% business use may
    // deduct 2,448 of the 3,060 in its first year.
    const Amount ceiling = asset_.BusinessShare(period->by_year[std::min(n, kCeilingYears) - 1]);
    result_.current = MinAmt(result_.current, ceiling);
    if (n > 1) return;
    Amount& expensed = result_.section179;
    if (service >= kSection179IsCappedFrom) expensed = MinAmt(expensed, ceiling);
    // Depreciation gets only what the section 179 deduction leaves: with a ceiling of 3,060 and
    // 2,000 expensed, 1,500 becomes 1,060.
    if (expensed + result_.current > ceiling) result_.current = NonNeg(ceiling, expensed);
  }

  const Asset& asset_;
  const AssetBook& book_;
  const Recovery& recovery_;
  Amount credit_;
  BookDepreciation result_;
};

}  // namespace

Asset Asset::Of(const AssetRecord& record) {
  return {.service_date = record[asset::kServiceDate],
          .disposal_date = record[asset::kDisposalDate],
          .type = First(Upper(record[asset::kPropertyType])),
          .business_use = record.BusinessUse(),
          .salvage = AmountOf(record[asset::kSalvage]),
          .credit_election = First(record[asset::kCreditElection]),
          .credit = record.InvestmentCredit(),
          .regular = record.Book(asset::kRegular),
          .state = record.Book(asset::kState),
          .minimum_tax = record.Book(asset::kMinimumTax)};
}

Depreciation CalcAssetDepreciation(const Asset& asset, const DeprYear& year,
                                   const AcrsTable& table) {
  const Recovery recovery(asset, year);
  // A credit is figured only in the first recovery year. Otherwise the one on record is used,
  // since Basis may still have to take half of it off.
  const bool earns_credit =
      recovery.year == 1 && asset.IsPersonalProperty() && asset.credit_election != ' ';
  const Amount credit = earns_credit ? FirstYearCredit(asset) : asset.credit;
  const auto figure = [&](const AssetBook& book) {
    return Ledger(asset, book, recovery, credit).Run(year.years_to_compute, table);
  };
  return {.recovery_year = recovery.year,
          .years_since_disposal = recovery.years_since_disposal,
          .credit = credit,
          .regular = figure(asset.regular),
          .state = figure(asset.state),
          .minimum_tax = figure(asset.minimum_tax)};
}

}  // namespace tax95
