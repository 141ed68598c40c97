#include "calc/rental.h"

#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

using namespace rental_amount;
using namespace rental_field;

// In C.
constexpr int kOtherDepreciation = 20;

// Of Amounts.
constexpr int kFirstWorkingAmount = 295, kIncomeOrLoss = 300;
constexpr int kRentsShown = 302, kRoyaltiesShown = 303, kMortgageInterestShown = 304;
constexpr int kExpensesShown = 305, kDepreciationShown = 306;
constexpr int kIncome = 307, kRoyaltyLoss = 308, kNet = 309;
constexpr int kPersonalMortgageInterest = 1786, kPersonalOtherMortgageInterest = 1787;
constexpr int kPersonalTaxes = 1788;

// Deductible whatever the rents are. The personal share goes to Schedule A.
struct InterestOrTax {
  int line, personal_share;
};
constexpr InterestOrTax kInterestAndTaxes[] = {
    {kMortgageInterest, kPersonalMortgageInterest},
    {kOtherMortgageInterest, kPersonalOtherMortgageInterest},
    {kTaxes, kPersonalTaxes}};
// Deductible too, and they have no personal share.
constexpr int kDirectExpenses[] = {kAdvertising, kCommissions};
// Deductible as far as the rents reach, in this order.
constexpr int kOperatingExpenses[] = {kTravel,    kCleaning,       kInsurance,
                                      kLegalFees, kManagementFees, kOtherInterest,
                                      kRepairs,   kSupplies,       kUtilities};

// kMinor lifts the income limit and kHome applies it. kNeverRented applies it too, but there Allow
// leaves the remaining income untouched.
enum class PersonalUse { kNeverRented, kHome, kMinor };

// Takes the personal share off each expense, and sets the rest against the rental income.
class PersonalUseLimit {
 public:
  PersonalUseLimit(Block& block, Amount income)
      : fields_(block), amounts_(block.Amounts), remaining_(income) {
    const double rented = RealOf(block.B(kDaysRented));
    const double personal = RealOf(block.B(kPersonalDays));
    // A blank count of days gets here, but a typed 0 does not, as SchEPropertyAmounts has returned
    // by then. The personal fraction stays 0, so no expense is split.
    if (rented == 0) return;
    // With 90 days rented and 30 personal, the fraction is 30 / 120 = 0.25, and 30 days are enough
    // for kHome.
    personal_fraction_ = Divide(personal, rented + personal);
    use_ = personal > kMostPersonalDays ? PersonalUse::kHome : PersonalUse::kMinor;
  }

  // The order of the steps decides which expenses go unused, because each one draws on the income
  // that the earlier ones left. Interest and taxes come first and depreciation last.
  void Apply(Amount amortization) {
    for (const InterestOrTax& row : kInterestAndTaxes) {
      const Amount rental = RentalPart(Typed(row.line), kPersonalInterestAndTaxes);
      amounts_(row.personal_share) = Typed(row.line) - rental;
      Allow(rental);
    }
    for (const int line : kDirectExpenses) Allow(Typed(line));
    for (const int line : kOperatingExpenses) LimitOperatingExpense(RentalPart(Typed(line)));
    if (IsY(fields_.A(kHasOtherExpenses))) {
      for (int line = kFirstOtherExpense; line <= kLastOtherExpense; ++line) {
        Limit(RentalPart(Typed(line)), kUnusedExpenses);
      }
    }
    Limit(amounts_(kPriorExpenses) = Typed(kCarriedExpenses), kUnusedExpenses);
    Limit(amounts_(kPriorDepreciation) = Typed(kCarriedDepreciation), kUnusedDepreciation);
    if (Typed(kAssetDepreciation) <= 0) return;
    Limit(RentalPart(amortization), kUnusedExpenses);
    Limit(RentalPart(WholePart(Typed(kAssetDepreciation)) + Typed(kOtherDepreciation)),
          kUnusedDepreciation);
  }

 private:
  Amount Typed(int cell) const { return AmountOf(fields_.C(cell)); }

  // Adds to a running total as well as returning the rest, so call it once per expense. At a
  // fraction of 0.25, an expense of 1,001 gives a personal share of 250 and a rental part of 751.
  Amount RentalPart(Amount expense, int personal_total = kPersonalExpenses) {
    const Amount personal = WholeDollars(expense.ToReal() * personal_fraction_);
    amounts_(personal_total) += personal;
    return expense - personal;
  }

  // May push the remaining income below zero, since these expenses are not limited by it.
  void Allow(Amount expense) {
    if (use_ != PersonalUse::kNeverRented) remaining_ -= expense;
  }

  void LimitOperatingExpense(Amount expense) {
    if (use_ == PersonalUse::kMinor || remaining_ >= expense) return Allow(expense);
    // With 300 remaining, an expense of 500 leaves 200 unused. If the remainder is already
    // negative, the whole expense is unused and the remainder keeps its value, whereas Limit would
    // reset it to 0.
    amounts_(kUnusedExpenses) += expense - NonNeg(remaining_);
    remaining_ = MinAmt(remaining_, 0);
  }

  void Limit(Amount expense, int unused) {
    if (use_ == PersonalUse::kMinor || remaining_ > expense) {
      remaining_ -= expense;
    } else {
      amounts_(unused) += expense - NonNeg(remaining_);
      remaining_ = 0;
    }
  }

  const FormArrays& fields_;
  AmountArray& amounts_;
  Amount remaining_;
  PersonalUse use_ = PersonalUse::kNeverRented;
  double personal_fraction_ = 0;
};

// Lines 18 to 21. Line 18 carries all that personal use adds or takes away.
void TotalExpenses(Block& block, int number) {
  AmountArray& amounts = block.Amounts;
  if (!IsY(block.A(kClaimsAmortization))) amounts(kAmortization + number) = 0;
  const Amount listed = IsY(block.A(kHasOtherExpenses))
                            ? SumFields(block.C, kFirstOtherExpense, kLastOtherExpense)
                            : 0;
  amounts(kOtherExpenses) = amounts(kAmortization + number) + listed -
                            SumRange(amounts, kPersonalExpenses, kUnusedExpenses) +
                            SumOf(amounts, {kPriorDepreciation, kPriorExpenses});
  amounts(kExpenses) = amounts(kOtherExpenses) + SumFields(block.C, kAdvertising, kManagementFees);

  const Amount asset_depreciation = AmountOf(block.C(kAssetDepreciation));
  // Writes the figure back into the record's field, so this step changes more than Amounts.
  block.C.Set(kAssetDepreciation, AmountText(asset_depreciation));
  amounts(kDepreciation) = asset_depreciation + AmountOf(block.C(kOtherDepreciation));

  amounts(kExpensesShown) = amounts(kExpenses);
  amounts(kDepreciationShown) = amounts(kDepreciation);
  amounts(kTotalExpenses) = amounts(kExpenses) + amounts(kDepreciation);
}

void PostResult(AmountArray& amounts, int number, Amount result) {
  amounts(kIncomeOrLoss) = amounts(kResult + number) = result;
  amounts(kIncome) = NonNeg(result);
  // A loss reaches the net only when there are royalties. A result of -500 then gives a net of
  // -500, and otherwise a net of 0, while the property's own result is -500 both times.
  if (amounts(kRoyaltiesShown) != 0) amounts(kRoyaltyLoss) = NonNeg(-result);
  amounts(kNet) = amounts(kIncome) - amounts(kRoyaltyLoss);
}

}  // namespace

Amount LimitLoss(Amount result, std::string_view at_risk) {
  // Abs lets the amount be typed with either sign: a result of -9,000 with 4,000 at risk becomes
  // -4,000. A typed 0 allows no loss, a blank sets no limit, and a profit passes unchanged.
  return Present(at_risk) ? MaxAmt(result, -Abs(AmountOf(at_risk))) : result;
}

void SchEPropertyAmounts(Block& block, int number) {
  AmountArray& amounts = block.Amounts;
  ClearRange(amounts, kFirstWorkingAmount, kNet);
  ClearRange(amounts, kPersonalExpenses, kPersonalTaxes);
  amounts(kResult + number) = 0;
  // By now the old figures are cleared, so a property left out here keeps none of them. A blank
  // count of days does not stop the computation.
  if (Present(block.B(kDaysRented)) && RealOf(block.B(kDaysRented)) < kFewestDaysRented) return;

  amounts(kRentsShown) = AmountOf(block.C(kRents));
  amounts(kRoyaltiesShown) = AmountOf(block.C(kRoyalties));
  amounts(kMortgageInterestShown) = AmountOf(block.C(kMortgageInterest));
  const Amount income = amounts(kRentsShown) + amounts(kRoyaltiesShown);
  if (IsY(block.A(kHasPersonalUse))) {
    PersonalUseLimit(block, income).Apply(amounts(kAmortization + number));
  } else {
    // Without personal use the two carryovers trade places; line 18 adds both either way.
    amounts(kPriorDepreciation) = AmountOf(block.C(kCarriedExpenses));
    amounts(kPriorExpenses) = AmountOf(block.C(kCarriedDepreciation));
  }
  TotalExpenses(block, number);
  PostResult(amounts, number, LimitLoss(income - amounts(kTotalExpenses), block.C(kAtRisk)));
}

}  // namespace tax95
