#include "passive/form8582.h"

#include "passive/activity_fields.h"
#include "passive/requirement.h"
#include "passive/worksheets.h"
#include "shared/amounts.h"
#include "shared/answers.h"

namespace tax95::passive {
namespace {

constexpr Amount kPhaseOutEnd = 150'000;
constexpr Amount kSeparatePhaseOutEnd = 75'000;
constexpr Amount kPhaseOutRate = 0.5_amt;

constexpr int kAmtModifiedAgiOverride = 1219;  // in C

constexpr int kLine3Less9 = 806;
constexpr int kAmtLine3Less9 = 807;
constexpr int kAmtLine11 = 804;
constexpr int kFirstAmtLine = 838;

struct Form8582 {
  ActivityTotals rentals;  // lines 1a to 1d
  ActivityTotals others;   // lines 2a to 2d
  Amount line4, line5, line6, line7, line8, line9;

  Amount Line3() const { return rentals.Net() + others.Net(); }
  Amount Line10() const { return rentals.income + others.income; }
  Amount Line11() const { return line9 + Line10(); }
};

Amount TakeRegularIncome(Pass& pass) {
  pass.At(kAmtModifiedAgi) = pass.At(kModifiedAgi) = NonNeg(pass.At(kModifiedAgi));
  return ModifiedAgiToUse(pass);
}

Amount TakeAmtIncome(Pass& pass) {
  if (Present(pass.block.C(kAmtModifiedAgiOverride))) {
    return NonNeg(pass.Typed(kAmtModifiedAgiOverride));
  }
  // Changes the stored amount, so a second call in the same pass would adjust it twice. A typed
  // override returns earlier and leaves it alone.
  pass.At(kAmtModifiedAgi) += pass.Typed(kTypedOperatingLoss) - pass.Typed(1151);
  return NonNeg(pass.At(kAmtModifiedAgi));
}

// Part II, the special allowance for rental real estate with active participation.
void WorkPartII(Pass& pass, Form8582& form) {
  if (form.rentals.Net() >= 0 || form.Line3() >= 0) return;
  const bool separate = pass.block.FilingStatus == kMarriedSeparate;
  const bool has_allowance = !LivedWithSpouseFilingSeparately(pass.block);
  // Both figures are negative here, so the larger is the smaller loss: -30,000 and -20,000 give
  // 20,000.
  form.line4 = -MaxAmt(form.rentals.Net(), form.Line3());
  if (has_allowance) form.line5 = separate ? kSeparatePhaseOutEnd : kPhaseOutEnd;
  form.line6 = pass.IsAmt() ? TakeAmtIncome(pass) : TakeRegularIncome(pass);
  form.line7 = NonNeg(form.line5, form.line6);
  if (!has_allowance) return;
  form.line8 = MinAmt(WholeDollars(form.line7 * kPhaseOutRate),
                      separate ? kSeparateSpecialAllowance : kSpecialAllowance);
  form.line9 = MinNonNeg(form.line4, form.line8);
}

void Store(Pass& pass, int first, std::initializer_list<Amount> lines) {
  for (const Amount line : lines) pass.At(first++) = line;
}

void StoreRegularLines(Pass& pass, const Form8582& form) {
  const auto& [rentals, others, line4, line5, line6, line7, line8, line9] = form;
  Store(pass, kLine1a,
        {rentals.income, rentals.loss, rentals.prior, rentals.Net(), others.income, others.loss,
         others.prior, others.Net(), form.Line3(), line4, line5, line6, line7, line8, line9,
         form.Line10(), form.Line11()});
  pass.At(kLine3Less9) = form.Line3() - line9;
}

void StoreAmtLines(Pass& pass, const Form8582& form) {
  Store(
      pass, kFirstAmtLine,
      {form.line6, form.rentals.Net(), form.others.Net(), form.Line3(), form.line9, form.Line10()});
  pass.At(kAmtLine11) = form.Line11();
  pass.At(kAmtLine3Less9) = form.Line3() - form.line9;
}

std::string Inner(Amount amount) { return Figure(amount, 13); }
// Losses are held as positive amounts, so the parentheses show the sign.
std::string InnerLoss(Amount amount) { return " (" + Figure(amount, 11) + ")"; }
std::string Outer(Amount amount) { return Figure(amount, 11); }

Lines PartIHalf(const std::string& n, const ActivityTotals& totals) {
  return {"  " + n + "a Activities with net income..............." + n + "a" + Inner(totals.income),
          "",
          "   b Activities with net loss................." + n + "b" + InnerLoss(totals.loss),
          "",
          "   c Prior year unallowed losses.............." + n + "c" + InnerLoss(totals.prior),
          "",
          "   d Combine lines " + n + "a, " + n + "b and " + n + "c............................." +
              n + "d" + Outer(totals.Net()),
          ""};
}

Lines PartII(const Form8582& form) {
  return {"PART II SPECIAL ALLOWANCE FOR RENTAL REAL ESTATE WITH ACTIVE PARTICIPATION",
          "        NOTE: Treat all numbers entered in Part II as positive amounts.",
          "  4  Enter the SMALLER of the loss on line 1d or line 3.......4" + Outer(form.line4),
          "",
          "  5  Enter $150,000. If MFS, see instructions..5" + Inner(form.line5),
          "",
          "  6  Enter modified adjusted gross income,",
          "     but not less than zero....................6" + Inner(form.line6),
          "",
          "     NOTE: If line 6 is equal to or greater than line 5, skip lines 7 & 8,",
          "           enter -0- on line 9, & go to line 10. Otherwise, go to line 7.",
          "",
          "  7  Subtract line 6 from line 5...............7" + Inner(form.line7),
          "",
          "  8  Multiply line 7 by 50% (.5). DO NOT exceed $25,000.......8" + Outer(form.line8),
          "",
          "  9  Enter the SMALLER of line 4 or line 8....................9" + Outer(form.line9),
          "",
          Repeat('-', kPageWidth)};
}

void PrintAmtForm(Pass& pass, const Form8582& form) {
  WorksheetPages& pages = pass.worksheets;
  pages.Together({"", "",
                  "AMT Passive Loss Worksheets                                           19" +
                      pass.block.TaxYear,
                  pages.NameAndSsn(), Repeat('=', kPageWidth), "PART I 1995 PASSIVE ACTIVITY LOSS",
                  " RENTAL REAL ESTATE ACTIVITIES WITH ACTIVE PARTICIPATION"});
  pages.Together(PartIHalf("1", form.rentals));
  pages.Together({" ALL OTHER PASSIVE ACTIVITIES"});
  pages.Together(PartIHalf("2", form.others));
  pages.Together(
      {"  3  Add lines 1d & 2d. If this line & line 1d are losses, go to",
       "     line 4. Otherwise, enter -0- on line 9 & go to line 10...3" + Outer(form.Line3()), "",
       Repeat('-', kPageWidth)});
  pages.Together(PartII(form));
  pages.Together(
      {"PART III TOTAL LOSSES ALLOWED",
       " 10  Add income, if any, on lines 1a & 2a and enter total....10" + Outer(form.Line10()), "",
       " 11  TOTAL LOSSES ALLOWED FROM ALL PASSIVE ACTIVITIES FOR 1995.",
       "     Add lines 9 & 10........................................11" + Outer(form.Line11()), "",
       Repeat('=', kPageWidth)});
  pages.FormFeed();
}

// Without a special allowance each rental's whole loss goes on to Worksheet 4.
void SkipWorksheet3(Pass& pass) {
  // Only a loss goes on: a net of -3,000 becomes 3,000, and a gain of 2,000 becomes zero.
  for (Activity& row : pass.activities) row.beyond_allowance = NonNeg(-row.net_for_allowance);
}

}  // namespace

void Form8582Worksheets(Pass& pass) {
  Form8582 form;
  const bool has_activities = pass.has_worksheet1 || pass.has_worksheet2;
  if (has_activities) pass.worksheets.PageHeader();
  if (pass.has_worksheet1) form.rentals = Worksheet1(pass);
  if (pass.has_worksheet2) form.others = Worksheet2(pass);
  WorkPartII(pass, form);
  if (!pass.IsAmt()) StoreRegularLines(pass, form);

  // The regular line 9 decides for both taxes.
  float last_ratio = 0;
  if (pass.At(kLine9) != 0) {
    last_ratio = Worksheet3(pass, form.line9);
  } else {
    SkipWorksheet3(pass);
  }
  // Forced worksheets end here, so no unallowed loss is divided and no minimum-tax lines are
  // stored or printed.
  if (pass.IsForced()) return pass.worksheets.FormFeed();

  if (has_activities) Worksheets4To6(pass, form.Line3(), form.line9, last_ratio);
  if (!pass.IsAmt()) return;
  StoreAmtLines(pass, form);
  PrintAmtForm(pass, form);
}

}  // namespace tax95::passive
