// The two statements of the W-2 forms: their federal figures, and those of a second state.
#include <vector>

#include "calc/social_security.h"
#include "loaders/statements/income_detail.h"
#include "loaders/statements/statement.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/form_records.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

constexpr int kEmployerWidth = 14;
// In WriteW2Rows, a row has 18 columns before its wages when owner and code are one letter each,
// and the 8-wide wage picture then ends in column 26. The totals line reaches the same column with
// 16 spaces and a 10-wide picture, which leaves room for larger sums. The indent, the pictures and
// the ruled lines must change together.
constexpr int kTotalsIndent = 16;
constexpr int kOtherStatesAllowance = 9;

// Fields of a record of form::kW2.
constexpr int kStateWages = 11, kLocalWages = 12;
// State 1 needs just its two wage fields from the record, because its taxes come from the wage
// slot. State 2 is read wholly from the record.
constexpr int kSecondState = 13;
constexpr int kSecondStateWages = 14, kSecondStateTax = 15;
constexpr int kSecondLocalWages = 16, kSecondLocalTax = 17;

using Pictures = std::vector<std::string_view>;

// Pairs the n-th picture with the n-th amount. The index is not checked, so there must be at least
// as many amounts as pictures.
std::string Figures(const Pictures& pictures, const std::vector<Amount>& amounts) {
  std::string figures;
  for (std::size_t n = 0; n < pictures.size(); ++n) {
    figures += FormatPicture(pictures[n], amounts[n]);
  }
  return figures;
}

// Columns of amounts, each with its picture and its total.
class Columns {
 public:
  explicit Columns(Pictures pictures) : pictures_(std::move(pictures)), totals_(pictures_.size()) {}

  // One amount for each column, as typed.
  std::string Row(std::initializer_list<std::string_view> typed) {
    std::vector<Amount> amounts;
    for (const std::string_view text : typed) amounts.push_back(AmountOf(text));
    // A row must bring at least one text for each column. The totals grow as a side effect of
    // formatting a row, and they add the parsed amounts, not the printed figures.
    for (std::size_t n = 0; n < totals_.size(); ++n) totals_[n] += amounts[n];
    return Figures(pictures_, amounts);
  }

  // Takes its own pictures because a sum can need more digits than a row. Call it after the last
  // Row, and with no more pictures than there are columns.
  std::string Totals(const Pictures& pictures) const { return Figures(pictures, totals_); }

 private:
  // Must stay declared before totals_: members are initialized in this order, and the constructor
  // sizes totals_ from pictures_ after the parameter has been moved from.
  Pictures pictures_;
  std::vector<Amount> totals_;
};

void WriteW2Rows(Statement& out, const std::vector<WageSlot>& w2s) {
  const Block& ret = out.ctx().block;
  Columns columns(
      {"#######.", "######.", "######.", "######.", "######.", "#####.", "######.", "######."});
  for (const WageSlot& w2 : w2s) {
    out.Line(
        PadRight(ret.D(w2.employer), kEmployerWidth) + " " + ret.A(w2.owner) + " " +
        ret.A(w2.code) +
        columns.Row({ret.C(w2.wages), ret.B(w2.social_security_wages), ret.C(w2.medicare_wages),
                     ret.C(w2.federal_tax), ret.B(w2.social_security_tax), ret.B(w2.medicare_tax),
                     ret.C(w2.state_tax), ret.C(w2.local_tax)}));
  }
  out.Line("                  -------- ------ ------ ------ ------ ----- ------ ------");
  out.Line(Spaces(kTotalsIndent) + columns.Totals({"#########.", "######.", "######.", "######.",
                                                   "######.", "#####.", "######.", "######."}));
  out.Line("                  ======== ====== ====== ====== ====== ===== ====== ======");
}

// Both the count in TestW2OtherStates and the loop in WriteOtherStateRows use this test, so that
// the space asked for fits the rows printed.
bool HasOtherState(const Block& ret, const WageSlot& w2) {
  return Present(ret.C(w2.wages)) && IsY(ret.A(w2.has_other_state));
}

// A return of no known form is headed like a Form 1040EZ.
std::string OtherStatesForm(int return_form) {
  // Any number from kReturn1040 to kReturn1040NR counts as known, so this relies on the order of
  // those constants.
  const bool known = return_form >= kReturn1040 && return_form <= kReturn1040NR;
  return FormAndPage(known ? return_form : kReturn1040EZ, 1);
}

void WriteOtherStateRows(Statement& out) {
  const Block& ret = out.ctx().block;
  // Each state has its own columns, since a printed line holds two groups of four figures with the
  // second state's code between them.
  Columns first({"######.", "#####.", " ######.", " ####."});
  Columns second({"######.", "#####.", " ######.", "####."});
  FormRecords record(out.ctx(), form::kW2, {.to_arrays = false});
  // Slots count from 0 and records from 1, so slot 0 goes with record 1. The loop ends at the
  // first record that is not there.
  for (int slot = 0; slot < kWageSlots && record.Has(slot + 1); ++slot) {
    record.Load(slot + 1);
    const WageSlot w2 = WageSlotAt(slot);
    if (!HasOtherState(ret, w2)) continue;
    const std::string second_state = TrimRight(record.Field(kSecondState));
    out.Line(PadRight(ret.D(w2.employer), kEmployerWidth) + TrimRight(ret.B(w2.state)) + " " +
             first.Row({record.Field(kStateWages), ret.C(w2.state_tax), record.Field(kLocalWages),
                        ret.C(w2.local_tax)}) +
             (second_state.empty() ? Spaces(4) : " " + second_state + " ") +
             second.Row({record.Field(kSecondStateWages), record.Field(kSecondStateTax),
                         record.Field(kSecondLocalWages), record.Field(kSecondLocalTax)}));
  }
  // With a two-letter state, a row's first wages end in column 14 + 2 + 1 + 7 = 24, as do the
  // totals with 16 + 8. The gap of 4 before a 7-wide figure likewise matches the gap of 3 before
  // an 8-wide one.
  out.Line("                 ------- ----- ------- -----    ------- ----- ------- ----");
  out.Line(Spaces(kTotalsIndent) + first.Totals({"#######.", "#####.", "#######.", " ####."}) +
           Spaces(3) + second.Totals({"#######.", "#####.", "#######.", "####."}));
  out.Line("                 ======= ===== ======= =====    ======= ===== ======= ====");
}

}  // namespace

bool TestW2Detail(Context& ctx, int number) {
  const Block& ret = ctx.block;
  std::vector<WageSlot> w2s;
  // A slot without wages is passed over and does not end the search, so the forms need not fill
  // the slots from the first one on.
  for (int slot = 0; slot < kWageSlots; ++slot) {
    if (Present(ret.C(WageSlotAt(slot).wages))) w2s.push_back(WageSlotAt(slot));
  }
  const bool needed = WantsIncomeDetail(ret) && !w2s.empty();
  return WriteStatementIf(needed, ctx, number, [&](Statement& out) {
    out.NeedLines(std::ssize(w2s) + kUsualAllowance);
    out.Title({FormAndPage(ret.ReturnFormType, 1), "W-2 Detail Information",
               "                    Gross   SS      Med    --------- Taxes Withheld --------",
               "Source       T/S C  Wages  Wages   Wages   Fed    SS   Med   State   Local"});
    WriteW2Rows(out, w2s);
  });
}

bool TestW2OtherStates(Context& ctx, int number) {
  const Block& ret = ctx.block;
  int count = 0;
  // The rows read the W-2 records, so without their file the count stays 0 and the statement is
  // not needed.
  if (WantsIncomeDetail(ret) && HasFormFile(ctx, form::kW2)) {
    for (int slot = 0; slot < kWageSlots; ++slot) count += HasOtherState(ret, WageSlotAt(slot));
  }
  return WriteStatementIf(count > 0, ctx, number, [&](Statement& out) {
    out.KeepTogether(count + kOtherStatesAllowance);
    out.Title({OtherStatesForm(ret.ReturnFormType), "W-2 Other State Information",
               "              ---------- State 1 ----------  ---------- State 2 ----------",
               "              St   St     St    Local Local  St   St    St    Local Local",
               "Source        Cd  Wages   W/H   Wages  W/H   Cd  Wages  W/H   Wages  W/H"});
    WriteOtherStateRows(out);
  });
}

}  // namespace tax95
