// The statement of the IRA, pension and annuity distributions.
#include <array>
#include <map>

#include "calc/annuity.h"
#include "loaders/statements/income_detail.h"
#include "loaders/statements/statement.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/form_records.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

// The payer takes 20 columns, followed by a blank, the owner, three blanks and the kind: 20 + 1 +
// 1 + 3 + 1 = 26, with one letter each for owner and kind.
constexpr int kPayerColumnsWidth = 26;
constexpr int kAmountWidth = 11;
constexpr int kEndOfTaxableColumn = kPayerColumnsWidth + 2 * kAmountWidth;

// Federal, state and local tax, in a record of form::kRetirementWithholding.
struct WithholdingColumn {
  int cell, width;
};
// This is the order of printing, and withheld_ keeps the totals under the same indexes.
constexpr std::array<WithholdingColumn, 3> kWithholdingColumns = {
    {{1313, 9}, {1314, 9}, {1315, 8}}};

// Zero and negative amounts both print as "0.", set to the right of the column.
std::string AmountOrZero(Amount amount, int width) {
  return amount > 0 ? AmtLine("", amount, width) : PadLeft("0.", width);
}

// One person's Form 8606, nondeductible IRAs.
struct Form8606Cells {
  int first_entry, last_entry, further_entry;  // in C
  int is_wanted;                               // in A
  int taxable;                                 // of Amounts
};
constexpr Form8606Cells kTaxpayers8606{1221, 1226, 1376, 278, 1470};
constexpr Form8606Cells kSpouses8606{1227, 1232, 1377, 279, 1482};

// Any single entry is enough, and so is an answer in A without any amount.
bool IsFilledIn(const Block& ret, const Form8606Cells& form) {
  return CountFilled(ret.C, form.first_entry, form.last_entry) > 0 ||
         Present(ret.C(form.further_entry)) || Present(ret.A(form.is_wanted));
}

bool TaxpayerHasForm8606(const Block& ret) { return IsFilledIn(ret, kTaxpayers8606); }
// The spouse's cells count only on a joint return; entries left in them are ignored otherwise.
bool SpouseHasForm8606(const Block& ret) { return IsJoint(ret) && IsFilledIn(ret, kSpouses8606); }

// A payer without a gross amount is listed too, although only gross amounts make the statement
// needed.
bool IsListed(const Block& ret, const DistributionCells& cells) {
  return !IsBlank(ret.E(cells.payer)) || Present(ret.C(cells.gross));
}

// By row, the taxable part of the annuities for which none was typed; 0 without their worksheets.
std::map<int, Amount> ComputedAnnuities(Context& ctx) {
  const Block& ret = ctx.block;
  // The first pass notes the rows that need a computation, so the worksheet file is opened only if
  // there are any. Rows with a typed taxable amount stay out of the map.
  std::map<int, Amount> annuities;
  for (int row = 1; row <= kDistributionRows; ++row) {
    const DistributionCells cells = DistributionRow(row);
    const bool is_annuity = IsListed(ret, cells) && First(ret.A(cells.kind)) == kSimplifiedRuleKind;
    if (is_annuity && !Present(ret.C(cells.taxable))) annuities[row] = 0;
  }
  if (annuities.empty() || !HasFormFile(ctx, form::kAnnuityWorksheet)) return annuities;

  FormRecords worksheets(ctx, form::kAnnuityWorksheet);
  for (auto& [row, taxable] : annuities) {
    // The worksheet record has the number of the distribution's row. It must be loaded first,
    // because ReadAnnuity takes its values from the block.
    worksheets.Load(row);
    taxable = TaxableAnnuity(AmountOf(ret.C(DistributionRow(row).gross)), ReadAnnuity(ret));
  }
  return annuities;
}

// The lines of the statement and their column totals.
class DistributionTable {
 public:
  // The annuities are computed during construction, so their worksheet records are done with
  // before Write opens the withholding records.
  explicit DistributionTable(Statement& out)
      : out_(out), ret_(out.ctx().block), annuities_(ComputedAnnuities(out.ctx())) {}

  // The order matters. Listing sets up the rows and the first sums, withholding extends the rows
  // before they go out, and the Form 8606 line still adds to the taxable sum that the totals
  // print. The sums only grow, so a table is written once.
  void Write() {
    ListDistributions();
    AddWithholding();
    for (const Row& row : rows_) out_.Line(row.line);
    WriteForm8606Line();
    WriteTotals();
  }

 private:
  struct Row {
    // The number of the distribution's row, not the position in rows_, since unlisted rows are
    // skipped. It selects the withholding record.
    int number;
    std::string line;
  };

  void ListDistributions() {
    for (int row = 1; row <= kDistributionRows; ++row) {
      const DistributionCells cells = DistributionRow(row);
      if (!IsListed(ret_, cells)) continue;
      const Amount gross = AmountOf(ret_.C(cells.gross));
      gross_ += gross;
      std::string line = PadRight(ret_.E(cells.payer), 20) + " " + ret_.A(cells.owner) + "   " +
                         ret_.A(cells.kind) + AmtLine("", gross, kAmountWidth);
      rows_.push_back({row, line + TaxableColumn(row, gross)});
    }
  }

  // Gives the text of the taxable column and, through Taxable, adds the amount to the column's
  // sum. A typed amount comes first for every kind. Without one, a simplified rule annuity takes
  // its computed amount, an IRA with a Form 8606 stays blank, and anything else is taxable in
  // full: a gross of 5,000 shows 5,000.
  std::string TaxableColumn(int row, Amount gross) {
    const DistributionCells cells = DistributionRow(row);
    const char kind = First(ret_.A(cells.kind));
    const bool is_typed = Present(ret_.C(cells.taxable));
    const Amount typed = AmountOf(ret_.C(cells.taxable));
    // The lookup finds its row, because ComputedAnnuities selects by the same conditions: listed,
    // of this kind, nothing typed.
    if (kind == kSimplifiedRuleKind) return Taxable(is_typed ? typed : annuities_[row]);
    if (is_typed) return typed > 0 ? Taxable(typed) : AmountOrZero(0, kAmountWidth);

    // Form 8606 gives the taxable part of these, on a line of its own.
    const bool has_8606 =
        ret_.A(cells.owner) == "S" ? SpouseHasForm8606(ret_) : TaxpayerHasForm8606(ret_);
    // The blank adds nothing to the sum; WriteForm8606Line adds that part later, so it is not
    // counted twice.
    return kind == kForm8606IraKind && has_8606 ? Spaces(kAmountWidth) : Taxable(gross);
  }

  // Formatting and adding go together, so this may run only once for each distribution.
  std::string Taxable(Amount amount) {
    taxable_ += amount;
    return AmtLine("", amount, kAmountWidth);
  }

  // A distribution without a withholding record goes without these columns.
  void AddWithholding() {
    FormRecords records(out_.ctx(), form::kRetirementWithholding);
    for (Row& row : rows_) {
      if (!records.Has(row.number)) break;
      records.Load(row.number);
      for (std::size_t column = 0; column < withheld_.size(); ++column) {
        // Negative withholding counts as zero in the row and in the total alike.
        const Amount amount = NonNeg(AmountOf(ret_.C(kWithholdingColumns[column].cell)));
        row.line += AmountOrZero(amount, kWithholdingColumns[column].width);
        withheld_[column] += amount;
      }
    }
  }

  void WriteForm8606Line() {
    const Amount taxpayer = ret_.Amounts(kTaxpayers8606.taxable);
    const Amount spouse = ret_.Amounts(kSpouses8606.taxable);
    if (!TaxpayerHasForm8606(ret_) && !SpouseHasForm8606(ret_)) return;
    if (!RoundsToNonZero(taxpayer) && !RoundsToNonZero(spouse)) return;
    // Each person's amount counts only with a form of their own. On a return that is not joint,
    // 1,200 for the taxpayer and 800 for the spouse give 1,200.
    const Amount sum =
        (TaxpayerHasForm8606(ret_) ? taxpayer : 0) + (SpouseHasForm8606(ret_) ? spouse : 0);
    out_.Line(AmtLine("Total from Form 8606", sum, kEndOfTaxableColumn));
    taxable_ += sum;
  }

  void WriteTotals() {
    std::string line = Spaces(kPayerColumnsWidth) + AmtLine("", gross_, kAmountWidth) +
                       AmountOrZero(taxable_, kAmountWidth);
    for (std::size_t column = 0; column < withheld_.size(); ++column) {
      line += AmountOrZero(withheld_[column], kWithholdingColumns[column].width);
    }
    // The rules end at columns 37, 48, 57, 66 and 74, the running sums of the widths 26, 11, 11,
    // 9, 9 and 8. A changed width needs new rules and new headings.
    out_.Line("                            --------- ---------- -------- -------- -------");
    out_.Line(line);
    out_.Line("                            ========= ========== ======== ======== =======");
  }

  Statement& out_;
  const Block& ret_;
  std::map<int, Amount> annuities_;
  std::vector<Row> rows_;
  Amount gross_, taxable_;
  std::array<Amount, kWithholdingColumns.size()> withheld_;
};

// Form 1040EZ has no lines for retirement income.
std::string DistributionLines(int return_form) {
  switch (return_form) {
    case kReturn1040:
      return "Line 15 & 16 - IRA/Pension Distributions";
    case kReturn1040A:
      return "Line 10 & 11 - IRA/Pension Distributions";
    case kReturn1040NR:
      return "Line 16 & 17 - IRA/Pension Distributions";
    default:
      return "";
  }
}

void WriteDistributions(Statement& out, int count) {
  const int return_form = out.ctx().block.ReturnFormType;
  const std::string lines = DistributionLines(return_form);
  out.KeepTogether(count + kUsualAllowance);
  // Where the return has no such lines, the form name is left blank as well.
  out.Title({lines.empty() ? "" : FormAndPage(return_form, 1), lines,
             "                               Gross     Taxable  ---- Taxes Withheld ----",
             "Source              T/S Typ    Amount    Amount   Federal    State   Local"});
  DistributionTable(out).Write();
}

}  // namespace

bool TestRetirementDistributions(Context& ctx, int number) {
  int count = 0;
  for (int row = 1; row <= kDistributionRows; ++row) {
    if (Present(ctx.block.C(DistributionRow(row).gross))) ++count;
  }
  // One gross amount is enough, provided that the return wants the income detail.
  return WriteStatementIf(WantsIncomeDetail(ctx.block) && count > 0, ctx, number,
                          [&](Statement& out) { WriteDistributions(out, count); });
}

}  // namespace tax95
