/*
 * Prints two statements: a line for each W-2 with wages, and a line for each IRA or pension
 * distribution, both with column totals. Each test scans the cells that call for its statement,
 * then hands WriteStatementIf a condition and the writer to run. One setup answer, read by
 * WantsIncomeDetail, turns both off. The distribution table gathers its lines and sums in member
 * fields, so its steps must run in the order that Write gives them.
 */
#include "loaders/statements/income_detail.h"

#include <array>
#include <map>

#include "calc/annuity.h"
#include "loaders/statements/need_tests.h"
#include "loaders/statements/statement.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/form_records.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

constexpr int kOmitIncomeDetail = 77;  // of SetupFields

constexpr int kW2Count = 24;

// An amount of the W-2 forms: the first form's cell, and how far on the next form's is.
struct W2Column {
  char array;
  int first, step;
  std::string_view picture;

  // Forms count from 0 and their cells lie a fixed step apart: for kWages and w2 = 2 the cell is
  // C(2587 + 5 * 2), that is C(2597).
  const std::string& Text(const Block& ret, int w2) const {
    return ret.ByLetter(array)(first + step * w2);
  }
};
constexpr W2Column kWages{'C', 2587, 5, "#######."};
// The order here is the order of print. Wages must stay first, because the total line takes
// totals.front() for its wider picture.
constexpr std::array kW2Columns = {
    kWages,
    W2Column{'B', 222, 4, "######."},   // social security wages
    W2Column{'C', 2588, 5, "######."},  // Medicare wages
    W2Column{'C', 2589, 5, "######."},  // federal tax
    W2Column{'B', 223, 4, "######."},   // social security tax
    W2Column{'B', 224, 4, "#####."},    // Medicare tax
    W2Column{'C', 2590, 5, "######."},  // state tax
    W2Column{'C', 2591, 5, "######."},  // local tax
};

void WriteW2Detail(Statement& statement, const std::vector<int>& w2s) {
  const Block& ret = statement.ctx().block;
  statement.NeedLines(std::ssize(w2s) + kUsualAllowance);
  statement.Title({FormAndPage(ret.ReturnFormType, 1), "W-2 Detail Information",
                   "                    Gross   SS      Med    --------- Taxes Withheld --------",
                   "Source       T/S C  Wages  Wages   Wages   Fed    SS   Med   State   Local"});
  std::array<Amount, kW2Columns.size()> totals;
  for (const int w2 : w2s) {
    std::string line =
        PadRight(ret.D(332 + w2), 14) + " " + ret.A(1045 + 4 * w2) + " " + ret.A(1046 + 4 * w2);
    for (std::size_t column = 0; column < totals.size(); ++column) {
      const Amount amount = AmountOf(kW2Columns[column].Text(ret, w2));
      line += FormatPicture(kW2Columns[column].picture, amount);
      // The total adds the amount itself, not the text that the picture made of it.
      totals[column] += amount;
    }
    statement.Line(line);
  }

  // Sixteen blanks and a picture of ten characters end at column 26. A detail line ends its wages
  // there too: 18 characters of source, blanks and two single letters, then a picture of eight.
  // The sum so gains two digits without moving the columns to its right.
  std::string total_line = Spaces(16) + FormatPicture("#########.", totals.front());
  for (std::size_t column = 1; column < totals.size(); ++column) {
    total_line += FormatPicture(kW2Columns[column].picture, totals[column]);
  }
  statement.Line("                  -------- ------ ------ ------ ------ ----- ------ ------");
  statement.Line(total_line);
  statement.Line("                  ======== ====== ====== ====== ====== ===== ====== ======");
}

// The part before the amounts: 20 for the payer, a blank, the owner's letter, three blanks and the
// kind, or 20 + 1 + 1 + 3 + 1 = 26. Two amounts of 11 then end the taxable column at 48.
constexpr int kPayerColumnsWidth = 26;
constexpr int kAmountWidth = 11;
constexpr int kEndOfTaxableColumn = kPayerColumnsWidth + 2 * kAmountWidth;

// Federal, state and local tax, in a record of form::kRetirementWithholding.
struct WithholdingColumn {
  int cell, width;
};
// AddWithholding reads these cells right after it loads a row's record, and the widths serve both
// the detail lines and the totals.
constexpr std::array<WithholdingColumn, 3> kWithholdingColumns = {
    {{1313, 9}, {1314, 9}, {1315, 8}}};

std::string AmountOrZero(Amount amount, int width) {
  return amount > 0 ? AmtLine("", amount, width) : PadLeft("0.", width);
}

bool TaxpayerHasForm8606(const Block& ret) {
  return CountFilled(ret.C, 1221, 1226) > 0 || Present(ret.C(1376)) || Present(ret.A(278));
}

// The spouse's cells count on a joint return alone, so entries left in them have no effect under
// another filing status.
bool SpouseHasForm8606(const Block& ret) {
  return IsJoint(ret) &&
         (CountFilled(ret.C, 1227, 1232) > 0 || Present(ret.C(1377)) || Present(ret.A(279)));
}

// Either cell is enough, so a payer without a gross amount still gets a line.
bool IsListed(const Block& ret, const DistributionCells& cells) {
  return !IsBlank(ret.E(cells.payer)) || Present(ret.C(cells.gross));
}

// By row, the taxable part of the annuities for which none was typed; 0 without their worksheets.
std::map<int, Amount> ComputedAnnuities(Context& ctx) {
  const Block& ret = ctx.block;
  std::map<int, Amount> annuities;
  for (int row = 1; row <= kDistributionRows; ++row) {
    const DistributionCells cells = DistributionRow(row);
    const bool is_annuity = IsListed(ret, cells) && First(ret.A(cells.kind)) == kSimplifiedRuleKind;
    // The 0 stands until a worksheet replaces it. A row with a typed taxable amount gets no entry,
    // since TaxableColumn prefers what was typed.
    if (is_annuity && !Present(ret.C(cells.taxable))) annuities[row] = 0;
  }
  if (annuities.empty() || !HasFormFile(ctx, form::kAnnuityWorksheet)) return annuities;

  FormRecords worksheets(ctx, form::kAnnuityWorksheet);
  for (auto& [row, taxable] : annuities) {
    // Worksheet records go by the number of the distribution's row. ReadAnnuity takes its figures
    // from ret, so the record has to be loaded first.
    worksheets.Load(row);
    taxable = TaxableAnnuity(AmountOf(ret.C(DistributionRow(row).gross)), ReadAnnuity(ret));
  }
  return annuities;
}

// The lines of statement 3 and their column totals.
class DistributionTable {
 public:
  explicit DistributionTable(Statement& statement)
      : statement_(statement),
        ret_(statement.ctx().block),
        annuities_(ComputedAnnuities(statement.ctx())) {}

  // The lines wait in rows_ until the withholding columns have been appended to them. The Form
  // 8606 line adds to taxable_, so it must come before the totals.
  void Write() {
    ListDistributions();
    AddWithholding();
    for (const Row& row : rows_) statement_.Line(row.line);
    WriteForm8606Line();
    WriteTotals();
  }

 private:
  struct Row {
    // The row of the distribution, not its place in rows_: with rows 1 and 3 listed, the second
    // line looks for withholding record 3.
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

  // Picks the taxable amount and adds it to the total on the way, so it must run just once for a
  // row. With a gross of 5000 and nothing typed, an ordinary distribution is taxable for the full
  // 5000. One of kind kForm8606IraKind, whose owner has a Form 8606, gets a blank column and adds
  // nothing here.
  std::string TaxableColumn(int row, Amount gross) {
    const DistributionCells cells = DistributionRow(row);
    const char kind = First(ret_.A(cells.kind));
    const bool is_typed = Present(ret_.C(cells.taxable));
    const Amount typed = AmountOf(ret_.C(cells.taxable));
    // The constructor has made an entry for each listed annuity without a typed amount, so the
    // lookup finds the computed figure, or 0 without worksheets.
    if (kind == kSimplifiedRuleKind) return Taxable(is_typed ? typed : annuities_[row]);
    // A typed amount of zero or less prints as "0." and stays out of the total.
    if (is_typed) return typed > 0 ? Taxable(typed) : AmountOrZero(0, kAmountWidth);

    // Form 8606 gives the taxable part of these, on a line of its own.
    const bool has_8606 =
        ret_.A(cells.owner) == "S" ? SpouseHasForm8606(ret_) : TaxpayerHasForm8606(ret_);
    return kind == kForm8606IraKind && has_8606 ? Spaces(kAmountWidth) : Taxable(gross);
  }

  std::string Taxable(Amount amount) {
    taxable_ += amount;
    return AmtLine("", amount, kAmountWidth);
  }

  // A distribution without a withholding record goes without these columns.
  void AddWithholding() {
    FormRecords records(statement_.ctx(), form::kRetirementWithholding);
    for (Row& row : rows_) {
      if (!records.Has(row.number)) break;
      records.Load(row.number);
      for (std::size_t column = 0; column < withheld_.size(); ++column) {
        // A negative amount becomes 0 before it is printed and summed, so the column total agrees
        // with the lines above it.
        const Amount amount = NonNeg(AmountOf(ret_.C(kWithholdingColumns[column].cell)));
        row.line += AmountOrZero(amount, kWithholdingColumns[column].width);
        withheld_[column] += amount;
      }
    }
  }

  void WriteForm8606Line() {
    const Amount taxpayer = ret_.Amounts(1470);
    const Amount spouse = ret_.Amounts(1482);
    if (!TaxpayerHasForm8606(ret_) && !SpouseHasForm8606(ret_)) return;
    if (!RoundsToNonZero(taxpayer) && !RoundsToNonZero(spouse)) return;
    // An amount counts only for a person who has the form: with 1200 for the taxpayer and 300 for
    // the spouse on a return that is not joint, the line shows 1200.
    const Amount sum =
        (TaxpayerHasForm8606(ret_) ? taxpayer : 0) + (SpouseHasForm8606(ret_) ? spouse : 0);
    statement_.Line(AmtLine("Total from Form 8606", sum, kEndOfTaxableColumn));
    // The rows concerned left their taxable column blank, and this puts their taxable part into
    // the total.
    taxable_ += sum;
  }

  void WriteTotals() {
    std::string line = Spaces(kPayerColumnsWidth) + AmtLine("", gross_, kAmountWidth) +
                       AmountOrZero(taxable_, kAmountWidth);
    for (std::size_t column = 0; column < withheld_.size(); ++column) {
      line += AmountOrZero(withheld_[column], kWithholdingColumns[column].width);
    }
    statement_.Line("                            --------- ---------- -------- -------- -------");
    statement_.Line(line);
    statement_.Line("                            ========= ========== ======== ======== =======");
  }

  Statement& statement_;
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

void WriteDistributions(Statement& statement, int count) {
  const int return_form = statement.ctx().block.ReturnFormType;
  // An empty text means a return form without such lines; the title then goes without the form and
  // page too.
  const std::string lines = DistributionLines(return_form);
  statement.KeepTogether(count + kUsualAllowance);
  statement.Title({lines.empty() ? "" : FormAndPage(return_form, 1), lines,
                   "                               Gross     Taxable  ---- Taxes Withheld ----",
                   "Source              T/S Typ    Amount    Amount   Federal    State   Local"});
  DistributionTable(statement).Write();
}

}  // namespace

// The field is an opt-out: the statements stay on unless it holds a yes.
bool WantsIncomeDetail(const Block& ret) { return !IsY(ret.SetupFields(kOmitIncomeDetail)); }

bool TestW2Detail(Context& ctx) {
  std::vector<int> w2s;
  for (int w2 = 0; w2 < kW2Count; ++w2) {
    // A form without wages is left out whole, so the taxes withheld on it are missing from the
    // totals as well.
    if (Present(kWages.Text(ctx.block, w2))) w2s.push_back(w2);
  }
  return WriteStatementIf(WantsIncomeDetail(ctx.block) && !w2s.empty(), ctx, statement::kW2Detail,
                          [&](Statement& statement) { WriteW2Detail(statement, w2s); });
}

bool TestRetirementDistributions(Context& ctx) {
  int count = 0;
  for (int row = 1; row <= kDistributionRows; ++row) {
    // Gross amounts alone bring the statement about. A row with just a payer's name does not,
    // though it gets a line once the statement is written.
    if (Present(ctx.block.C(DistributionRow(row).gross))) ++count;
  }
  return WriteStatementIf(WantsIncomeDetail(ctx.block) && count > 0, ctx,
                          statement::kRetirementDistributions,
                          [&](Statement& statement) { WriteDistributions(statement, count); });
}

}  // namespace tax95
