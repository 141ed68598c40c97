// TESTSUP7, PRTSUP7: the statements of care providers and of a farm's other expenses.
#include "loaders/statements/care_and_farm_lists.h"

#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/activity_cells.h"
#include "shared/answers.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

// The first cells of three providers.
struct ProviderGroup {
  int amount;   // in C
  int name;     // in E
  // Provider n has cells address + 2n and address + 2n + 1.
  int address;  // in G, two for each provider
  int number;   // in D
  int has_ein;  // in A
};
// The third provider of this group, n = 2, has amount C 434, name E 52, address G 29 and 30,
// number D 100 and flag A 543.
constexpr ProviderGroup kFirstProviders{432, 50, 25, 98, 541};
constexpr ProviderGroup kMoreProviders{441, 53, 31, 102, 990};
constexpr int kHasMoreProviders = 245;
constexpr int kProvidersInGroup = 3;
// A third provider calls for the statement.
constexpr int kProviderRoom = 2;

// The cells of these expenses do not adjoin, so they take several ranges. The order of the ranges
// is the order of the list.
constexpr EntryRows kFarmExpenses[] = {
    {'E', 183, 2497, 3}, {'E', 21, 2500}, {'E', 22, 2034}, {'E', 23, 1793}};
constexpr ContinuationRows kMoreFarmExpenses{farm_field::kHasMoreExpenses, {'E', 186, 2501, 7}};
constexpr int kFarmExpenseRoom = 6;

// Each provider takes two lines; the second holds only the rest of the address, indented by the
// width of the name so that it stands under the first part.
void WriteProvider(Statement& out, const CareProvider& provider) {
  constexpr int kNameWidth = 18, kAddressWidth = 31, kNumberWidth = 15, kAmountWidth = 10;
  out.Line(PadRight(provider.name, kNameWidth) + PadRight(provider.address1, kAddressWidth) +
           PadRight(provider.DashedNumber(), kNumberWidth) +
           AmtLine("", provider.amount, kAmountWidth));
  out.Line(Spaces(kNameWidth) + PadRight(provider.address2, kAddressWidth));
  // The amount is printed as text, so it has to be added here for the total that TestCareProviders
  // writes at the end.
  out.AddToTotal(AmountOf(provider.amount));
}

// Serves both forms that list care providers; only the form name in the title differs.
bool TestCareProviders(Context& ctx, int number, const std::string& form) {
  const std::vector<CareProvider> providers = CareProviders(ctx.block, Present);
  const int count = static_cast<int>(providers.size());
  return WriteStatementIf(count > kProviderRoom, ctx, number, [&](Statement& out) {
    out.KeepTogether(count + kUsualAllowance);
    out.Title({form, "Line 1 - Care Providers", "",
               "Name                     Address                  SSN/EIN           Amount"});
    for (const CareProvider& provider : providers) WriteProvider(out, provider);
    out.Total();
  });
}

// A continuation amount that begins with "0" is counted, though it is not listed.
EntryList FarmExpensesStatement(const Block& ret) {
  // Counting is kept apart from listing, so the count can be greater than the number of entries.
  EntryCollector counted(ret, NotBlank);
  for (const EntryRows& rows : kFarmExpenses) counted.AddRows(rows);
  // A filled capitalized cell takes one place, as the test counts as 1: the room drops from 6 to
  // 5, and a sixth expense then overflows.
  EntryList list{
      .form = "Schedule F #" + IntText(ret.CopyOffset),
      .line = "Line 34 - Other Expenses",
      .entries = FarmOtherExpenses(ret),
      .count = static_cast<int>(counted.entries().size()) + CountRows(ret, kMoreFarmExpenses),
      .room = kFarmExpenseRoom - NotBlank(ret.C(farm_field::kCapitalized))};
  // The amortization is not among the typed entries, so both the list and the count must be raised
  // for it.
  if (const Amount amortization = FarmAmortization(ret); amortization != 0) {
    list.entries.push_back({"Amortization from 4562", amortization});
    ++list.count;
  }
  return list;
}

}  // namespace

// The flag selects the pattern of dashes, that of an employer number or of a social security
// number.
std::string CareProvider::DashedNumber() const { return InDash(number, has_ein ? 'E' : 'S'); }

std::vector<CareProvider> CareProviders(const Block& ret, FieldTest filled) {
  std::vector<CareProvider> providers;
  const auto add_group = [&](const ProviderGroup& group) {
    for (int n = 0; n < kProvidersInGroup; ++n) {
      // The amount decides: a provider with a name but no accepted amount is left out, and the
      // later ones are still read.
      if (!filled(ret.C(group.amount + n))) continue;
      providers.push_back({.name = ret.E(group.name + n),
                           .address1 = ret.G(group.address + 2 * n),
                           .address2 = ret.G(group.address + 2 * n + 1),
                           .number = ret.D(group.number + n),
                           .amount = ret.C(group.amount + n),
                           .has_ein = IsYes(ret.A(group.has_ein + n))});
    }
  };
  add_group(kFirstProviders);
  if (IsYes(ret.A(kHasMoreProviders))) add_group(kMoreProviders);
  return providers;
}

// The continuation rows are handed over together with their flag. The amortization is left to the
// caller.
std::vector<Entry> FarmOtherExpenses(const Block& ret) {
  EntryCollector list(ret, NotBlank);
  for (const EntryRows& rows : kFarmExpenses) list.AddRows(rows);
  list.AddRows(kMoreFarmExpenses);
  return list.entries();
}

Amount FarmAmortization(const Block& ret) {
  return ClaimedAmortization(ret, farm_field::kClaimsAmortization,
                             farm_amount::kAmortizationByCopy);
}

// Chooses the statement by number; one without a case here ends in NeverNeeded.
bool TestSup7(Context& ctx, int number) {
  switch (number) {
    case statement::kCareProviders1040A:
      return TestCareProviders(ctx, number, "Form 1040A, Schedule 2, page 1");
    case statement::kCareProviders2441:
      return TestCareProviders(ctx, number, "Form 2441 page 1");
    case statement::kFarmOtherExpenses:
      return WriteListIfOverflowing(ctx, number, FarmExpensesStatement(ctx.block));
    default:
      return NeverNeeded(ctx, number);
  }
}

}  // namespace tax95
