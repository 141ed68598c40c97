/*
 * Derives income and adjustment entries from the return's stored amounts and typed texts. Some
 * functions only answer a question or build text and leave the writing to their caller; others
 * fill or empty fields through Page. Tests differ in what counts as an amount: some take any
 * nonzero figure, others only one that does not round to zero. In the other-income texts order
 * matters, since the earlier ones use up the room for the described items.
 */
#include "loaders/frame/income_lines.h"

#include <algorithm>

#include "calc/gain_lines.h"
#include "calc/schedule_d.h"
#include "loaders/frame/filer_blocks.h"
#include "loaders/statements/form1040_lists.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/field_store.h"
#include "shared/formatting.h"
#include "shared/practice.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr int kOtherIncomeWidth = 38;
constexpr std::size_t kOtherIncomeLines = 2;

}  // namespace

WageAdditions WageAdditionsOf(const Block& ret) {
  return {.scholarships = {ret.PersonAmounts(kTaxpayerScholarship),
                           ret.PersonAmounts(kSpouseScholarship)},
          .care_benefits = ret.Amounts(amount::kTaxableCareBenefits),
          .first_reimbursement = ret.Amounts(amount::kFirstExcessReimbursement),
          .second_reimbursement = ret.Amounts(amount::kSecondExcessReimbursement),
          .first_2106_flag = IsY(ret.A(191)),
          .second_2106_flag = IsY(ret.A(212)),
          .unreported_tips = {ret.Amounts(amount::kTaxpayerUnreportedTips),
                              ret.Amounts(amount::kSpouseUnreportedTips)},
          .moving_reimbursements = ret.Amounts(amount::kExcessMovingReimbursements)};
}

std::string ScholarshipAndCareText(bool has_scholarships, Amount scholarships,
                                   bool has_care_benefits) {
  // Each layout comes to 27 columns: 24 blanks and "DCB"; 9 blanks and a text of 18; or 15 + 2 + 7
  // + 3. "DCB" therefore starts in column 25 with or without a scholarship.
  if (!has_scholarships) return has_care_benefits ? Spaces(24) + "DCB" : "";
  if (!has_care_benefits) return Spaces(9) + AmtLine("SCH", scholarships, 18);
  return AmtLine("SCH", scholarships, 15) + "; " + Spaces(7) + "DCB";
}

void WriteW2Statements(Page& page) {
  TestSup1(page.ctx(), statement::kW2Detail);
  TestSup4(page.ctx(), statement::kW2OtherStates);
}

bool HasOnlyGainDistributions(const Block& ret) {
  // One nonzero amount in these ranges is enough to need the schedule. The carryover is tested
  // apart because it is an entry in D, not one of the amounts.
  const bool needs_schedule_d = AnyNonZeroInRange(ret.Amounts, 232, 260) ||
                                AnyNonZeroInRange(ret.Amounts, 735, 744) ||
                                AnyNonZeroInRange(ret.Amounts, 1766, 1768) ||
                                RealOf(ret.D(schedule_d::kPartII.carryover_entry)) != 0;
  return !needs_schedule_d && ret.Amounts(amount::kGainDistributions) > 0;
}

bool HasOnlyCasualtyGains(const Block& ret) {
  using namespace form4797;
  // One of these that rounds to a dollar or more, as a loss or a gain, rules the casualty-only
  // case out; a few cents do not.
  for (const int other : {kPartITotals.loss, kPartITotals.gain, kLossFromPartI,
                          kOrdinaryGainFromPartI, kRecaptureFromPartIII, kInstallmentRecapture,
                          kPartIIExchanges.loss, kPartIIExchanges.gain}) {
    if (RoundsToNonZero(ret.Amounts(other))) return false;
  }
  const Amount casualties[] = {ret.Amounts(kOrdinaryCasualties.loss),
                               ret.Amounts(kOrdinaryCasualties.gain)};
  // The Form 1040 amount must equal one casualty figure exactly, sign aside. A loss of 0 and a
  // gain of 500 pass with 500 there; a loss of 200 and a gain of 500 that net to 300 do not.
  return std::ranges::any_of(casualties, RoundsToNonZero) &&
         std::ranges::count(casualties, Abs(ret.Amounts(kForForm1040))) > 0;
}

void EmptyGrossIfFullyTaxable(Page& page, const Block& ret, GrossDistributionFields fields) {
  // Equal amounts include 0 and 0, so a return without distributions gets an empty gross field
  // too.
  if (ret.Amounts(amount::kGrossIra) == ret.Amounts(amount::kTaxableIra)) page.Empty(fields.ira);
  if (ret.Amounts(amount::kGrossPensions) == ret.Amounts(amount::kTaxablePensions))
    page.Empty(fields.pensions);
}

bool HasRentalsOrRoyalties(const Context& ctx) {
  const Block& ret = ctx.block;
  // One hit is enough, but farm rental income counts only together with a Form 4835 file.
  return HasFormFile(ctx, form::kScheduleE) ||
         RoundsToNonZero(ret.Amounts(amount::kK1RentalCount)) ||
         (ret.Amounts(amount::kFarmRentalIncome) != 0 && HasFormFile(ctx, form::k4835)) ||
         ret.Amounts(342) != 0 || CountFilled(ret.D, 324, 325) > 0 ||
         CountFilled(ret.C, 2429, 2431) > 0;
}

void FillSocialSecurity(Page& page, const Block& ret, SocialSecurityFields fields) {
  // Anything but a yes, an unanswered question included, counts as having lived apart. The "D"
  // still needs an entry in C(127).
  const bool lived_apart =
      ret.FilingStatus == kMarriedSeparate && !IsY(ret.A(answer::kLivedWithSpouse));
  page.PutIf(lived_apart && NotBlank(ret.C(127)), fields.lived_apart, "D");
  // A taxable amount of 0 empties the field unless the setup asks for the zero to be printed.
  if (ret.Amounts(amount::kTaxableSocialSecurity) == 0 &&
      !IsY(ret.SetupFields(setup::kPrintsZeroSocialSecurity))) {
    page.Empty(fields.taxable);
  }
}

std::vector<std::string> OtherIncomeTexts(const Block& ret, OtherIncomeStyle style) {
  const OtherIncome income = OtherIncomeOf(ret);
  std::vector<std::string> texts;
  const auto add = [&](std::string_view description, Amount amount) {
    texts.push_back(AmtLine(description, amount, kOtherIncomeWidth));
  };

  const Amount typed_loss = AmountOf(income.typed_loss);
  // The typed text decides, not its value, so a typed 0 still takes a line.
  if (NotBlank(income.typed_loss)) add("Net Operating Loss Deduction", typed_loss);
  if (style.names_k1_loss && HasK1Loss(income))
    add("Net operating loss from K-1s", -income.k1_loss);
  for (const Entry& item : income.described) {
    // Described items stop once two texts are there: after a typed loss and a K-1 loss none gets
    // in. The sources further down have no such limit, so the result can hold more than two texts.
    if (NotBlank(item.typed) && texts.size() < kOtherIncomeLines)
      add(item.description, item.amount);
  }
  // Winnings that round to no dollars take no line, as they take no room.
  if ((income.gambling.taxpayer > 0 || income.gambling.spouse > 0) && HasGamblingWinnings(income)) {
    add("Gambling Winnings", income.gambling.taxpayer + income.gambling.spouse);
  }
  if (income.foreign_exclusion != 0) {
    const std::string_view description = style.names_form_2555ez && income.uses_form_2555ez
                                             ? "Exclusion(s)-Form 2555-EZ ("
                                             : "Exclusion(s)-Form 2555 (";
    // One column is given up for the closing parenthesis: 37 + 1 = 38, the width of the other
    // texts.
    texts.push_back(AmtLine(description, income.foreign_exclusion, kOtherIncomeWidth - 1) + ")");
  }
  // Form 8814 income must be positive to be listed, while K-1 income is listed when negative too.
  if (income.childrens_income > 0) add("Form 8814", income.childrens_income);
  if (income.k1_income != 0) add("Other Income from K-1's", income.k1_income);
  return texts;
}

void MarkKeoghPlan(Page& page, const Block& ret, KeoghFields fields) {
  // Either answer is enough. Without one the field keeps its text, as PutIf does not empty it.
  page.PutIf(IsYes(ret.A(453)) || IsYes(ret.A(454)), fields.defined_benefit, "DB");
  page.MarkIf(Present(ret.C(1373)) || Present(ret.C(1374)), fields.sep);
}

Amount EarlyWithdrawalPenalty(const Block& ret) {
  return AmountOf(ret.C(kTypedSavingsPenalty)) + AmountOf(ret.C(kFurtherSavingsPenalty));
}

}  // namespace tax95
