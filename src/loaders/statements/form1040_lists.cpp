/*
 * Collects the cells and computed amounts behind the write-in lines into plain structs and
 * vectors. Nothing is printed here, and whether a list fits is left to the callers, so a page and
 * a statement can work from the same values. Typed texts travel beside their numbers because
 * callers treat blank, zero and other input differently.
 */
#include "loaders/statements/form1040_lists.h"

#include <initializer_list>

#include "calc/foreign_income.h"
#include "loaders/statements/entry_collector.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Line 21.
constexpr EntryRows kDescribedIncome{'G', 3, 131, 10};
constexpr int kTaxpayerWinnings = 16, kSpouseWinnings = 17;  // of PersonAmounts
constexpr int kOperatingLoss = 4295;

// Line 29.
constexpr int kAlimonyRows = 3;
constexpr int kRecipientName = 1;  // in F
constexpr int kRecipientSsn = 48;  // in D

// Line 30.
constexpr int kTaxpayerArtistExpenses = 3817, kSpouseArtistExpenses = 3818;
constexpr int kAdjustmentRows = 4;
// The codes stand two apart while the amounts are consecutive: row 3 has its code in A(155) and
// its amount in C(152).
constexpr int kAdjustmentCode = 149;  // in A, every second element
constexpr int kAdjustmentCell = 149;

struct AdjustmentCode {
  char code;
  std::string_view description;
};
constexpr AdjustmentCode kAdjustmentCodes[] = {{'1', kPerformingArtist},
                                               {'2', "Jury Pay"},
                                               {'3', "Reforestation"},
                                               {'4', "Sub-Pay TRA"},
                                               {'5', kPensionPlan501c18},
                                               {'6', "Clean-Fuel"},
                                               {'7', "PPR"}};

// Whether a zero that was typed still uses up a line of the form.
enum class ZeroTakesRoom { kNo, kYes };

OtherTax TaxTypedIn(const Block& ret, std::initializer_list<int> cells,
                    std::string_view on_statement, std::string_view on_form,
                    ZeroTakesRoom zero = ZeroTakesRoom::kNo) {
  OtherTax tax{.on_statement = on_statement, .on_form = on_form};
  for (const int cell : cells) {
    // The cells are added up, but the two flags are joined by "or", so a single filled cell is
    // enough to set them for the whole tax.
    tax.amount += AmountOf(ret.C(cell));
    tax.is_typed |= Present(ret.C(cell));
    tax.is_non_zero |= NotBlank(ret.C(cell));
  }
  // A typed 0 sets is_typed but not is_non_zero, so it takes room only for the taxes that pass
  // kYes.
  tax.takes_room = zero == ZeroTakesRoom::kYes ? tax.is_typed : tax.is_non_zero;
  return tax;
}

}  // namespace

OtherIncome OtherIncomeOf(const Block& ret) {
  const std::string& typed_loss = ret.C(kTypedOperatingLoss);
  // The total includes the typed loss, so the K-1 share is what remains: a total of 5,000 with
  // 3,000 typed leaves 2,000, and with nothing typed the whole total is the K-1 share.
  const Amount total_loss = ret.Amounts(kOperatingLoss);
  EntryCollector described(ret, Present);
  described.AddRows(kDescribedIncome);
  return {.typed_loss = typed_loss,
          .total_loss = total_loss,
          .k1_loss = total_loss - (Present(typed_loss) ? AmountOf(typed_loss) : 0),
          .described = described.entries(),
          .gambling = {ret.PersonAmounts(kTaxpayerWinnings), ret.PersonAmounts(kSpouseWinnings)},
          .foreign_exclusion = ret.Amounts(form2555::kNetExclusion),
          .uses_form_2555ez = ret.Amounts(form2555::kShortFormAllowed) == 1,
          .childrens_income = SumOf(ret.Amounts, {1524, 1532, 1540, 1548, 1556, 443}),
          .k1_income = ret.Amounts(amount::kK1OtherIncome)};
}

bool HasK1Loss(const OtherIncome& income) {
  // Any difference counts, not only an excess. A total below the typed loss also passes, and
  // k1_loss is then negative.
  return RoundsToNonZero(income.total_loss) && income.total_loss != AmountOf(income.typed_loss);
}

bool HasGamblingWinnings(const OtherIncome& income) {
  return RoundsToNonZero(income.gambling.taxpayer) || RoundsToNonZero(income.gambling.spouse);
}

std::vector<AlimonyRecipient> AlimonyRecipients(const Block& ret) {
  std::vector<AlimonyRecipient> recipients;
  for (int row = 0; row < kAlimonyRows; ++row) {
    const AlimonyRecipient recipient{ret.F(kRecipientName + row), ret.D(kRecipientSsn + row),
                                     ret.C(kTypedAlimony + row)};
    // The amount decides: a name or number without one is dropped, and the recipients that remain
    // keep the order of their rows.
    if (Present(recipient.amount)) recipients.push_back(recipient);
  }
  return recipients;
}

Adjustments AdjustmentsOf(const Block& ret) {
  Adjustments adjustments{
      .foreign_housing = ret.Amounts(form2555::kHousingDeduction),
      .artist_expenses = {ret.Amounts(kTaxpayerArtistExpenses), ret.Amounts(kSpouseArtistExpenses)},
      .taxpayer_is_artist = ret.A(answer::kTaxpayerEmployeeKind) == "A",
      .spouse_is_artist = ret.A(answer::kSpouseEmployeeKind) == "A"};
  // The count and the coded entries are gathered independently. A row with an amount but no known
  // code raises only the count, and a row with a code but no amount adds only an entry, so the two
  // sizes may differ.
  for (int row = 0; row < kAdjustmentRows; ++row) {
    const std::string& amount = ret.C(kAdjustmentCell + row);
    if (Present(amount)) ++adjustments.typed_count;
    for (const auto& [code, description] : kAdjustmentCodes) {
      // The codes in the table are distinct, so a row adds at most one entry.
      if (First(ret.A(kAdjustmentCode + 2 * row)) != code) continue;
      adjustments.coded.push_back({std::string(description), AmountOf(amount), amount});
    }
  }
  return adjustments;
}

std::vector<Entry> OtherPayments(const Block& ret) {
  std::vector<Entry> payments = {{"Form 4868", ret.Amounts(amount::kPaidWithExtension)},
                                 {"Excess SST", ret.Amounts(amount::kExcessSocialSecurity)}};
  // Both payments are built first and the zeros removed afterwards, which keeps the extension
  // payment ahead of the excess tax and leaves an empty list when neither was made.
  std::erase_if(payments, [](const Entry& payment) { return payment.amount == 0; });
  return payments;
}

std::vector<OtherTax> OtherTaxes(const Block& ret) {
  // Taxes stay in the list even when nothing was typed for them, so callers must look at the flags
  // before they show one.
  std::vector<OtherTax> taxes = {
      TaxTypedIn(ret, {160}, "Section 72(m)(5)", "Sec.72(m)(5)", ZeroTakesRoom::kYes),
      TaxTypedIn(ret, {161}, "EPP", "EPP", ZeroTakesRoom::kYes),
      TaxTypedIn(ret, {163}, "453(l)(3)", "453(l)(2)")};
  // Four cells make up one entry here, and without a yes in A(476) their amounts are left out
  // altogether.
  if (IsY(ret.A(476))) {
    taxes.push_back(TaxTypedIn(ret, {111, 112, 113, 162}, "Uncollected Tax", "Uncoll. Tax"));
  }
  taxes.push_back(TaxTypedIn(ret, {154}, "453A(c)", "453A(c)"));
  return taxes;
}

}  // namespace tax95
