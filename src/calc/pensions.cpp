// ZORVA21: IRA distributions, pensions and annuities, lines 15 and 16 of Form 1040.
#include <optional>

#include "calc/annuity.h"
#include "calc/lump_sum.h"
#include "calc/pass1_modules.h"
#include "calc/posting.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/form_records.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// In PersonAmounts.
struct IraShares {
  // The third element holds gross distributions set aside for Form 8606, which are kept out of the
  // other two.
  int gross, taxable, left_for_form8606;
};
constexpr IraShares kTaxpayerIra{22, 23, 24};
constexpr IraShares kSpouseIra{18, 19, 20};
constexpr int kSpousePensionGross = 26;
constexpr int kSpousePensionTaxable = 27;
constexpr int kFirstSummaryPair = 128;  // the four amounts above, each by person

struct Distribution {
  char owner, kind;
  Amount gross, taxable;

  bool IsSpouses() const { return owner == 'S'; }
};

// The whole distribution is taxable unless a taxable amount, if only "0", was typed.
Distribution ReadDistribution(const Block& block, int row) {
  const DistributionCells cells = DistributionRow(row);
  const Amount gross = AmountOf(block.C(cells.gross));
  const std::string& taxable = block.C(cells.taxable);
  // Tells a blank entry from a typed zero, as both have the amount 0. With a gross of 5000, a
  // blank gives 5000 taxable and "0" gives 0.
  const bool typed = AmountOf(taxable) != 0 || First(taxable) == '0';
  return {.owner = First(block.A(cells.owner)),
          .kind = First(block.A(cells.kind)),
          .gross = gross,
          .taxable = typed ? AmountOf(taxable) : gross};
}

// Form 8606 figures the taxable amount for a person whose IRA distributions are all of its kind.
bool HasOnlyForm8606Iras(const Block& block, bool spouse) {
  // Rows without a positive gross are ignored, and a single ordinary IRA row settles the answer as
  // false. A person with no IRA rows at all also gets false, and any owner other than 'S' counts
  // as the taxpayer.
  bool found = false;
  for (int row = 1; row <= kDistributionRows; ++row) {
    const Distribution paid = ReadDistribution(block, row);
    if (paid.gross <= 0 || paid.IsSpouses() != spouse) continue;
    if (paid.kind == kIraKind) return false;
    if (paid.kind == kForm8606IraKind) found = true;
  }
  return found;
}

// Relies on PensionWordA and PensionWordB being set already. When the owner's word is set, the
// gross still reaches the return's total, but no taxable amount is added and the person's share
// goes to left_for_form8606. For a person with both kinds of IRA the word is 0, so the Form 8606
// rows are added like ordinary ones.
void AddIra(Block& block, const Distribution& paid) {
  const IraShares& person = paid.IsSpouses() ? kSpouseIra : kTaxpayerIra;
  const auto own_share = [&](Amount amount) {
    const Shares shares = SplitTS(block.FilingStatus, paid.owner, amount);
    return paid.IsSpouses() ? shares.spouse : shares.taxpayer;
  };
  block.Amounts(amount::kGrossIra) += paid.gross;
  if ((paid.IsSpouses() ? block.PensionWordB : block.PensionWordA) != 0) {
    block.PersonAmounts(person.left_for_form8606) += own_share(paid.gross);
    return;
  }
  block.Amounts(amount::kTaxableIra) += paid.taxable;
  block.PersonAmounts(person.gross) += own_share(paid.gross);
  block.PersonAmounts(person.taxable) += own_share(paid.taxable);
}

// Only the spouse's share is stored; SummarizeByPerson gets the taxpayer's by subtracting it from
// the return's totals.
void AddPension(Block& block, const Distribution& paid) {
  block.Amounts(amount::kGrossPensions) += paid.gross;
  block.Amounts(amount::kTaxablePensions) += paid.taxable;
  AmountArray& shares = block.PersonAmounts;
  shares(kSpousePensionGross) += SplitTS(block.FilingStatus, paid.owner, paid.gross).spouse;
  shares(kSpousePensionTaxable) += SplitTS(block.FilingStatus, paid.owner, paid.taxable).spouse;
}

void AddAnnuity(Block& block, Distribution paid, FormRecords& worksheets, int row) {
  if (!worksheets.exists()) {
    block.Amounts(amount::kGrossPensions) += paid.gross;
    return;
  }
  // ReadAnnuity is given only the block, so the worksheet with this row's number has to be loaded
  // first. The taxable amount figured from it replaces the one ReadDistribution found.
  worksheets.Load(row);
  paid.taxable = TaxableAnnuity(paid.gross, ReadAnnuity(block));
  if (!paid.IsSpouses()) paid.owner = 'T';  // an annuity is never shared
  AddPension(block, paid);
}

void AddDistributions(Context& ctx) {
  Block& block = ctx.block;
  // Opened at the first row under the simplified rule and reused for later ones, so a return
  // without such a row never opens the worksheets.
  std::optional<FormRecords> worksheets;
  for (int row = 1; row <= kDistributionRows; ++row) {
    const Distribution paid = ReadDistribution(block, row);
    if (paid.kind == kIraKind || paid.kind == kForm8606IraKind) {
      AddIra(block, paid);
    } else if (paid.kind == kSimplifiedRuleKind) {
      if (!worksheets) worksheets.emplace(ctx, form::kAnnuityWorksheet);
      AddAnnuity(block, paid, *worksheets, row);
    } else {
      // Every other kind, a blank one included, is counted as a pension.
      AddPension(block, paid);
    }
  }
  if (worksheets && worksheets->exists()) block.FieldBuf.Erase();
}

// Assigns the pension totals instead of adding to them, which is what resets them on a rerun; it
// must therefore run before any distribution is added. The lump sum shares are read as they stand,
// and Calc4972 comes before this module in the pass.
void StartWithLumpSums(Block& block) {
  const AmountArray& shares = block.PersonAmounts;
  block.Amounts(amount::kGrossPensions) = shares(kTaxpayerLumpSum.gross);
  block.Amounts(amount::kTaxablePensions) = shares(kTaxpayerLumpSum.taxable);
  if (!IsJoint(block)) return;
  block.Amounts(amount::kGrossPensions) += shares(kSpouseLumpSum.gross);
  block.Amounts(amount::kTaxablePensions) += shares(kSpouseLumpSum.taxable);
}

void SummarizeByPerson(Block& block) {
  AmountArray& shares = block.PersonAmounts;
  // The spouse's part is pension share plus lump sum, and the taxpayer gets the rest of the total.
  // With 9000 gross in all, a spouse's pension of 2000 and lump sum of 1000 give 3000 for the
  // spouse and 6000 for the taxpayer.
  const Amount spouse_gross = shares(kSpousePensionGross) + shares(kSpouseLumpSum.gross);
  const Amount spouse_taxable = shares(kSpousePensionTaxable) + shares(kSpouseLumpSum.taxable);
  PutLines(
      shares, kFirstSummaryPair,
      {shares(kTaxpayerIra.gross), shares(kSpouseIra.gross), shares(kTaxpayerIra.taxable),
       shares(kSpouseIra.taxable), block.Amounts(amount::kGrossPensions) - spouse_gross,
       spouse_gross, block.Amounts(amount::kTaxablePensions) - spouse_taxable, spouse_taxable});
}

}  // namespace

// The distributions are accumulated with +=, so the sums are cleared first. Both pension words
// must be known before AddDistributions, because one row's treatment in AddIra depends on all the
// rows of that person. The summary comes last, as it reads the finished totals.
void CalcPensions(Context& ctx) {
  Block& block = ctx.block;
  ClearAmounts(block.Amounts, {amount::kGrossIra, amount::kTaxableIra});
  ClearAmounts(block.PersonAmounts, {kSpousePensionGross, kSpousePensionTaxable});
  for (const IraShares& person : {kTaxpayerIra, kSpouseIra}) {
    ClearAmounts(block.PersonAmounts, {person.gross, person.taxable, person.left_for_form8606});
  }
  StartWithLumpSums(block);
  block.PensionWordA = HasOnlyForm8606Iras(block, /*spouse=*/false) ? kSet : 0;
  block.PensionWordB = HasOnlyForm8606Iras(block, /*spouse=*/true) ? kSet : 0;
  AddDistributions(ctx);
  SummarizeByPerson(block);
}

}  // namespace tax95
