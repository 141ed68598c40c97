/*
 * Works out each partner's ending capital for last year and stores it as the opening capital in
 * this year's K-1 record. The partnership's totals are shared out by percentage, with running sums
 * that let the last partner take up the rounding. One CapitalAccounts must therefore see all
 * partners, once each and in file order.
 */
#include "prior/partner_capital.h"

#include "prior/form_transfer.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

using namespace cell;

constexpr std::string_view kPriorLayout = "P00k14.dat";
constexpr char kK1Extension[] = "K1";

// This year's record.
constexpr int kK1RecordLength = 2350;
constexpr RecordField kCarriedFlag{538, 1};
constexpr RecordField kOpeningCapital{543, 15};

// Last year's record.
constexpr FieldCell kBeginningCapital = D(364);
constexpr FieldCell kTypedContribution = D(365);
constexpr FieldCell kTypedIncome = D(366);
constexpr FieldCell kTypedWithdrawal = D(367);
// A Y here takes the typed contribution as it is and keeps it out of the shared total.
constexpr FieldCell kContributionStandsAlone = A(87);
constexpr FieldCell kWithdrawalStandsAlone = A(88);

constexpr int kNetIncome = 61;  // of last year's amounts
constexpr Amount kWhole = 100;  // percent

// To four decimals, halves up.
Amount PercentageOf(const LastYear& last, FieldCell preferred, FieldCell otherwise) {
  // Scaling first lets whole-dollar rounding act on the fourth decimal: 12.34567 becomes 123457
  // units, or 12.3457.
  const double percent = RealOf(last[Present(last[preferred]) ? preferred : otherwise]);
  return Amount::FromUnits(WholeDollars(percent * Amount::kScale).ToInteger());
}

// Shares one of the partnership's totals out in whole dollars.
class Allocation {
 public:
  // A typed share stands. `takes_rest` is for the last partner, once all shares are accounted for.
  Amount Share(Amount total, Amount percent, const std::string& typed, bool takes_rest) {
    // With 100 to share at 33.3333, 33.3333 and 33.3334 percent, the first two get 33 and the last
    // gets the remaining 34; rounding all three would lose a dollar. A typed share wins even for
    // the last partner and still counts as allocated.
    const Amount share = Present(typed) ? AmountOf(typed)
                         : takes_rest   ? total - allocated_
                                        : WholeDollars(Divide(total * percent, kWhole));
    allocated_ += share;
    return share;
  }

 private:
  Amount allocated_;
};

class CapitalAccounts {
 public:
  // `last` holds the return and the partner's record. Partners come in order.
  Amount EndingCapital(const LastYear& last, bool is_last_partner) {
    const Amount profit = PercentageOf(last, D(357), D(356));
    const Amount loss = PercentageOf(last, D(360), D(359));
    // A zero in D(363) counts as not given, and D(361) is used.
    const Amount capital = last.Value(D(363)) != 0 ? last.Value(D(363)) : last.Value(D(361));
    capital_percent_ += capital;
    profit_and_loss_percent_ += profit + loss;
    // If the percentages reach only 90, the last partner gets a plain rounded share, not the
    // missing tenth.
    const bool closes_capital = is_last_partner && capital_percent_ == kWhole;
    // Profit and loss are summed together, so full shares of both make 200.
    const bool closes_income = is_last_partner && profit_and_loss_percent_ >= 2 * kWhole;

    const auto by_capital = [&](Allocation& allocation, Amount total, FieldCell typed,
                                FieldCell stands_alone) {
      // Bypasses the allocation, so this amount does not reduce what is left for the last partner.
      if (IsY(last[stands_alone])) return last.Value(typed);
      return allocation.Share(total, capital, last[typed], closes_capital);
    };
    const Amount contributed = by_capital(contributions_, last.Value(D(156)), kTypedContribution,
                                          kContributionStandsAlone);
    const Amount withdrawn = by_capital(withdrawals_, last.Value(D(158)) + last.Value(D(159)),
                                        kTypedWithdrawal, kWithdrawalStandsAlone);
    // The profit percentage applies only when net income is above zero; at zero or below, the loss
    // percentage does.
    const Amount earned =
        income_.Share(last.Value(D(157)) - last.Value(D(160)) + last.Amt(kNetIncome),
                      last.Amt(kNetIncome) > 0 ? profit : loss, last[kTypedIncome], closes_income);
    return last.Value(kBeginningCapital) + contributed - withdrawn + earned;
  }

 private:
  Amount capital_percent_, profit_and_loss_percent_;
  Allocation contributions_, income_, withdrawals_;
};

}  // namespace

// Does nothing if last year's layout is absent. Partner n goes to record n of this year's file,
// where only the flag and the opening capital are overwritten.
void TransferK1Records(ClientJob& job) {
  if (!job.ctx.disk.FileExists(kPriorLayout)) return;
  LastYear last = job.LastYearForRecords();
  const FormLayout layout = ReadLayoutFor(last.fields, job.ctx.disk, kPriorLayout);
  const std::vector<std::string> partners = job.PriorRecords(kK1Extension, layout.record_length);

  CapitalAccounts accounts;
  std::size_t offset = 0;
  for (const std::string& partner : partners) {
    layout.ToArrays(partner, last.fields);
    // Comparing addresses finds the last partner even if two records are identical; the loop must
    // keep taking them by reference.
    const Amount capital = accounts.EndingCapital(last, &partner == &partners.back());

    std::string& file = job.files[kK1Extension];
    // A file that is missing or too short grows with blanks. The third partner starts at 4700 and
    // needs 7050 bytes.
    if (file.size() < offset + kK1RecordLength) file.resize(offset + kK1RecordLength, ' ');
    std::string record = file.substr(offset, kK1RecordLength);
    Store(record, kCarriedFlag, "Y");
    Store(record, kOpeningCapital, AmountText(capital));
    file.replace(offset, kK1RecordLength, record);
    offset += kK1RecordLength;
  }
}

}  // namespace tax95
