// TESTSUP1, PRTSUP1: statements 1 to 9, for the lines of Forms 1040, 1040A, 1040EZ and 1040NR.
#include "loaders/statements/dependents.h"
#include "loaders/statements/form1040_lists.h"
#include "loaders/statements/income_detail.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

// Added to the number of recipients when the statement asks to stay on one page: two recipients
// ask for 10 lines.
constexpr int kAlimonyAllowance = 8;
constexpr int kAlimonyNameWidth = 27;

// The form and page of a list that Form 1040NR shares with Form 1040.
std::string LongFormPage(const Block& ret, int page) {
  return FormAndPage(IsNonresident(ret) ? kReturn1040NR : kReturn1040, page);
}

// Builds the entries in printing order, losses first and then the incomes. The count is worked out
// separately from the number of entries, because a loss can be listed in the statement and yet
// take no room on page 1.
EntryList OtherIncomeList(const Block& ret) {
  const OtherIncome income = OtherIncomeOf(ret);
  const Amount typed_loss = AmountOf(income.typed_loss);
  EntryList list{.form = LongFormPage(ret, 1),
                 .line = "Line 21 - Other Income",
                 .room = IsNonresident(ret) ? 1 : 2};
  std::vector<Entry>& entries = list.entries;

  // Losses are held as positive amounts, so both are negated to reduce the income.
  if (Present(income.typed_loss)) entries.push_back({"Net operating loss", -typed_loss});
  if (HasK1Loss(income)) entries.push_back({"Net operating loss from K-1s", -income.k1_loss});
  // Must be taken before any income is added. The count below subtracts it, so that the losses can
  // be judged by a rule of their own.
  const int listed_losses = std::ssize(entries);

  entries.insert(entries.end(), income.described.begin(), income.described.end());
  // Only a positive amount is listed here, whereas the K-1 income below is listed with either
  // sign.
  if (income.childrens_income > 0) entries.push_back({"Form 8814", income.childrens_income});
  if (HasGamblingWinnings(income)) {
    // Each spouse is tested alone but the sum is shown, so 300 and -300 still make an entry, of 0.
    entries.push_back({"Gambling Winnings", income.gambling.taxpayer + income.gambling.spouse});
  }
  if (income.foreign_exclusion != 0) {
    const std::string form = income.uses_form_2555ez ? "Form 2555-EZ" : "Form 2555";
    // The exclusion lowers income whichever sign it is stored with.
    entries.push_back({"Exclusion(s) from " + form, -Abs(income.foreign_exclusion)});
  }
  if (income.k1_income != 0) entries.push_back({"Other Income from K-1's", income.k1_income});

  // The losses take room when the calculation has allowed some, and wherever page 1 writes them.
  list.count = std::ssize(entries) - listed_losses;
  const bool allowed = income.total_loss != 0;
  // Each bracket adds 0 or 1, so the losses take two lines at most. With 3,000 typed and a total
  // of 5,000 both count; with a total of 0 the typed loss still counts through its text, and the
  // K-1 line does not.
  list.count += (NotBlank(income.typed_loss) || (allowed && Present(income.typed_loss))) +
                ((allowed && income.total_loss > typed_loss) || HasK1Loss(income));
  return list;
}

// Without a name the number still starts in its own column. The amount line is then narrowed by
// the width of the blanks in front, which keeps the amounts aligned on the right.
std::string AlimonyLine(const AlimonyRecipient& recipient, int width) {
  const std::string ssn = InDash(recipient.ssn, 'S');
  if (IsBlank(recipient.name)) {
    return Spaces(kAlimonyNameWidth) + AmtLine(ssn, recipient.amount, width - kAlimonyNameWidth);
  }
  return AmtLine(PadRight(recipient.name, kAlimonyNameWidth) + ssn, recipient.amount, width);
}

bool TestAlimony(Context& ctx, int number) {
  const std::vector<AlimonyRecipient> recipients = AlimonyRecipients(ctx.block);
  const int count = std::ssize(recipients);
  // One recipient fits on the form, so the statement starts with the second.
  return WriteStatementIf(count > 1, ctx, number, [&](Statement& out) {
    out.KeepTogether(count + kAlimonyAllowance);
    out.Title({FormAndPage(kReturn1040, 1), "Line 29 - Alimony Paid", "",
               "Name                           SSN                                  Amount"});
    for (const AlimonyRecipient& recipient : recipients) {
      out.Line(AlimonyLine(recipient, out.width()));
      // The line itself does not add to the total, so each amount has to be added here before
      // Total prints the sum.
      out.AddToTotal(AmountOf(recipient.amount));
    }
    out.Total();
  });
}

EntryList OtherPaymentsList(const Block& ret) {
  // All the payments listed take room, so having both of them is what overflows the single line.
  const std::vector<Entry> payments = OtherPayments(ret);
  return {.form = FormAndPage(kReturn1040A, 2),
          .line = "Line 28d - Other Payments",
          .entries = payments,
          .count = static_cast<int>(payments.size()),
          .room = 1};
}

// One entry for both spouses' expenses as performing artists, or none.
std::vector<Entry> ArtistEntry(const Adjustments& adjustments) {
  const auto [taxpayer, spouse] = adjustments.artist_expenses;
  // Expenses count only for a spouse who is marked as an artist and whose share comes to a dollar;
  // the other spouse's share is then left out of the sum.
  const bool for_taxpayer = adjustments.taxpayer_is_artist && RoundsToNonZero(taxpayer);
  const bool for_spouse = adjustments.spouse_is_artist && RoundsToNonZero(spouse);
  if (!for_taxpayer && !for_spouse) return {};
  // Each share is brought to whole dollars before the addition, so the entry is the sum of the
  // rounded shares.
  return {{std::string(kPerformingArtist),
           (for_taxpayer ? WholeDollars(taxpayer) : 0) + (for_spouse ? WholeDollars(spouse) : 0)}};
}

bool TestAdjustments(Context& ctx, int number) {
  const Block& ret = ctx.block;
  const Adjustments adjustments = AdjustmentsOf(ret);
  const Amount housing = adjustments.foreign_housing;
  const std::vector<Entry> artist = ArtistEntry(adjustments);
  // The two spouses' artist expenses count once, as one entry. Housing, that entry and two typed
  // amounts make 4.
  const int count = (housing != 0 ? 1 : 0) + std::ssize(artist) + adjustments.typed_count;
  // With a room of 0, a single adjustment is enough to call for the statement on a nonresident
  // return.
  const int room = IsNonresident(ret) ? 0 : 1;
  return WriteStatementIf(count > room, ctx, number, [&](Statement& out) {
    out.KeepTogether(count + kUsualAllowance);
    out.ListTitle(LongFormPage(ret, 1), "Line 30 - Adjustments");
    if (housing != 0) out.Line(AmtLine("Deduction from 2555", Abs(housing), out.width()));
    out.AddToTotal(housing);
    out.AddEntries(artist);
    for (const Entry& item : adjustments.coded) {
      // AdjustmentsOf also keeps codes that have no amount, and they are passed over here.
      if (!NotBlank(item.typed)) continue;
      // The match relies on the table in form1040_lists.cpp using this same constant as its
      // description.
      const bool shortened = item.description == kPensionPlan501c18 && ret.PrintFlagB != 0;
      out.AddEntry(shortened ? "501(c)18" : item.description, item.amount);
    }
    out.Total();
  });
}

EntryList OtherTaxesList(const Block& ret) {
  EntryList list{.form = LongFormPage(ret, 2),
                 .line = IsNonresident(ret) ? "Line 51 - Total Tax" : "Line 54 - Total Tax",
                 .room = 1};
  // Listing and counting follow separate flags: a typed zero is always listed, but raises the
  // count only for a tax that gives room to zeros.
  for (const OtherTax& tax : OtherTaxes(ret)) {
    if (tax.is_typed) list.entries.push_back({std::string(tax.on_statement), tax.amount});
    if (tax.takes_room) ++list.count;
  }
  return list;
}

}  // namespace

// Sends a statement number to its test. The simple lists are built in full and handed to
// WriteListIfOverflowing, while alimony and adjustments write their own layout. A number outside
// this group ends in NeverNeeded.
bool TestSup1(Context& ctx, int number) {
  const Block& ret = ctx.block;
  switch (number) {
    case statement::kDependents:
      return TestDependents(ctx, number, LongFormPage(ret, 1), IsNonresident(ret) ? 5 : 6);
    case statement::kW2Detail:
      return TestW2Detail(ctx, number);
    case statement::kRetirementDistributions:
      return TestRetirementDistributions(ctx, number);
    case statement::kOtherIncome:
      return WriteListIfOverflowing(ctx, number, OtherIncomeList(ret));
    case statement::kAlimonyPaid:
      return TestAlimony(ctx, number);
    case statement::kOtherPayments1040A:
      return WriteListIfOverflowing(ctx, number, OtherPaymentsList(ret));
    case statement::kDependents1040A:
      return TestDependents(ctx, number, FormAndPage(kReturn1040A, 1), 7);
    case statement::kAdjustments:
      return TestAdjustments(ctx, number);
    case statement::kOtherTaxes:
      return WriteListIfOverflowing(ctx, number, OtherTaxesList(ret));
    default:
      return NeverNeeded(ctx, number);
  }
}

}  // namespace tax95
