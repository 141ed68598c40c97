// Rules about wages, retirement income, and the lists of interest, dividends and sales.
#pragma once

#include "calc/annuity.h"
#include "calc/lump_sum.h"
#include "calc/social_security.h"
#include "diagnostics/rules/general.h"
#include "diagnostics/rules/old_figures.h"
#include "shared/practice.h"
#include "shared/return_lines.h"

namespace tax95::rule {

// Each W-2, and each retirement distribution, takes five elements of C and four of A and of B.
constexpr int kWideStep = 5;
constexpr int kNarrowStep = 4;

// Wages.

constexpr Amount kSocialSecurityRate = 0.062_amt;
constexpr Amount kMedicareRate = 0.0145_amt;

// The product is brought to whole dollars before it is returned, so the rules below compare a
// typed tax with a whole-dollar figure: wages of 20,000 at the social security rate give 1,240.
inline Amount TaxOn(const Field& wages, Amount rate) {
  return WholeDollars(wages.AsAmount() * rate);
}

// Entries advance by the wide step and details by the narrow one, so the third slot sets f1 + 10
// against f2 + 8. Swapping the operands would pair cells of different slots.
inline bool SlotDetailMissing(const Row& r) {
  return AnyLacks(r.count, r.f1, kWideStep, r.f2, kNarrowStep);
}

inline bool JointSlotDetailMissing(const Row& r) { return r.Joint() && SlotDetailMissing(r); }

// Compares the sums over all slots, so an excess in one slot can be offset by another.
inline bool NarrowTotalExceedsWages(const Row& r) {
  return r.f2.Sum(r.count, kNarrowStep) > r.f1.Sum(r.count, kWideStep);
}

inline bool WideTotalExceedsWages(const Row& r) {
  return r.f2.Sum(r.count, kWideStep) > r.f1.Sum(r.count, kWideStep);
}

// Federal, state and local tax; social security and Medicare tax.
inline bool WithholdingExceedsWages(const Row& r) {
  // Tested slot by slot: the three wide cells and the two narrow ones are added and set against
  // that slot's own wages. Slots with blank wages are skipped, and withholding equal to the wages
  // passes.
  return Some(r.count, [&](int i) {
    const Field wages = r.f1 + kWideStep * i;
    return wages.Filled() &&
           (r.f2 + kWideStep * i).Sum(3) + (r.f3 + kNarrowStep * i).Sum(2) > wages.AsAmount();
  });
}

// The tax is the element right after its wages, and both move by the narrow step. Any difference
// fires, above or below: wages of 30,000 call for exactly 1,860.
inline bool SocialSecurityTaxWrong(const Row& r) {
  return Some(r.count, [&](int i) {
    const Field wages = r.f1 + kNarrowStep * i;
    return wages.Filled() && (wages + 1).AsAmount() != TaxOn(wages, kSocialSecurityRate);
  });
}

// Unlike SocialSecurityTaxWrong, this takes the tax from f2 and lets a figure that is too low
// pass.
inline bool SocialSecurityTaxTooHigh(const Row& r) {
  return Some(r.count, [&](int i) {
    const Field wages = r.f1 + kNarrowStep * i;
    return wages.Filled() &&
           (r.f2 + kNarrowStep * i).AsAmount() > TaxOn(wages, kSocialSecurityRate);
  });
}

// Here the wages lie in the wide layout and the tax in the narrow one. Wages of 30,000 call for
// 435, and a difference in either direction fires.
inline bool MedicareTaxWrong(const Row& r) {
  return Some(r.count, [&](int i) {
    const Field wages = r.f1 + kWideStep * i;
    return wages.Filled() && (r.f2 + kNarrowStep * i).AsAmount() != TaxOn(wages, kMedicareRate);
  });
}

inline bool WagesExceedCoveredWages(const Row& r) {
  return Some(kWageSlots, [&](int i) {
    // A slot marked G, C or P is left out altogether. Only the element numbers of f3 and f2 are
    // used, in A and B.
    if (r.A(r.f3.number() + kNarrowStep * i).IsAnyOf("GCP")) return false;
    const Field wages = r.C(WageSlotAt(i).wages);
    const auto exceed = [&](const Field& covered, int base) {
      // Covered wages may properly be lower once the wages reach the base, so the comparison is
      // made only below it. Each of the two taxes has its own base.
      return wages.Value() > covered.Value() && wages.Value() < base;
    };
    return exceed(r.C(WageSlotAt(i).medicare_wages), kOldFigures.medicare_wage_base) ||
           exceed(r.B(r.f2.number() + kNarrowStep * i), kOldFigures.social_security_wage_base);
  });
}

// Other income and adjustments.

inline bool OtherIncomeCountsAsEarned(const Row& r) {
  constexpr int kEntries = 10;
  return Some(kEntries, [&](int i) {
    const Field income = r.C(131 + i), is_earned = r.A(119 + 3 * i);
    return income.Filled() && !is_earned.Is('N');
  });
}

inline bool BenefitsNotTaxable(const Row& r) {
  // Fires when benefits were entered but none came out taxable, unless the setup option asks for
  // the zero to be printed.
  return r.Amt(amount::kTaxableSocialSecurity) == 0 && r.C(127).AnyFilled(2) &&
         !IsY(r.ret.SetupFields(setup::kPrintsZeroSocialSecurity));
}

// Each recipient has a name, a number and an amount.
inline bool AlimonyIncomplete(const Row& r) {
  return Some(3, [&](int i) {
    // Each test adds 0 or 1. None filled is an unused line and three is complete, so only 1 or 2
    // fires.
    const int filled = r.F(1 + i).Filled() + r.D(48 + i).Filled() + r.C(146 + i).Filled();
    return filled == 1 || filled == 2;
  });
}

// Retirement distributions. The owner is followed by the kind: "I" an IRA, "*" an IRA with
// nondeductible contributions, "P" a pension.

constexpr int kFirstDistributionKind = DistributionRow(1).kind;
// Taken from the last row of the table, so the range follows when the number of rows changes.
constexpr int kLastDistributionKind = DistributionRow(kDistributionRows).kind;  // in A

inline bool NondeductibleIraWithoutBasis(const Row& r) {
  for (int kind = kFirstDistributionKind; kind <= kLastDistributionKind; ++kind) {
    if (!r.A(kind).Is('*')) continue;
    const Field owner = r.A(kind - 1);
    if (owner.IsAnyOf(" T")) return r.C(1221).Blank() && r.Amt(1460) > 0;
    return owner.Is('S') && r.C(1227).Blank() && r.Amt(1472) > 0;
  }
  return false;
}

// The operand f1 must point at the first owner code, since the kind is read from the element after
// it. The owner must match exactly: a caller who means a blank owner has to pass a space.
inline bool HasDistribution(const Row& r, char owner, char kind) {
  return Some(r.count, [&](int i) {
    const Field entry = r.f1 + kNarrowStep * i;
    return entry.Is(owner) && (entry + 1).Is(kind);
  });
}

inline bool SpousesDistributionNotJoint(const Row& r) {
  return !r.Unticked("IRA") && !r.Joint() &&
         Some(r.count, [&](int i) { return (r.f1 + kNarrowStep * i).Is('S'); });
}

// The taxable part follows the gross amount in the wide layout, while the kind is read from A in
// the narrow one. Kind * is exempt here.
inline bool TaxableDistributionMissing(const Row& r) {
  return !r.Unticked("IRA") && Some(r.count, [&](int i) {
    const Field gross = r.f1 + kWideStep * i;
    return Lacks(gross, gross + 1) && !r.A(kFirstDistributionKind + kNarrowStep * i).Is('*');
  });
}

// Only 161 is tested. Both figures are rounded first, so a difference that rounding removes does
// not fire.
inline bool TaxableExceedsDistribution(const Row& r) {
  return !r.Unticked("IRA") && r.id == 161 && Some(r.count, [&](int i) {
    const Field gross = r.f1 + kWideStep * i;
    return (gross + 1).Rounded() > gross.Rounded();
  });
}

inline bool NondeductibleIraWithoutForm8606(const Row& r) {
  // Diagnostic 163 is about the taxpayer, whose code is T on a joint return and blank otherwise;
  // any other number is about the spouse.
  const char owner = r.id != 163 ? 'S' : r.Joint() ? 'T' : ' ';
  return HasDistribution(r, owner, '*') && r.Unticked("8606");
}

inline bool IraDistributionWithAmount(const Row& r) {
  return !r.Unticked("IRA") && IsAmong(r.id, {165, 166}) && AmountPositive(r) &&
         Some(r.count, [&](int i) {
           const Field owner = r.f1 + kNarrowStep * i;
           // Diagnostic 165 takes any owner and 166 only the spouse. The owner, the kind and the
           // amount must all fit in the same slot, hence the two strides for one index.
           return (r.id == 165 || owner.Is('S')) && (owner + 1).Is('I') &&
                  (r.f2 + kWideStep * i).Value() > 0;
         });
}

// Diagnostic 167 looks for the taxpayer's pensions, any other number for the spouse's, so f2 must
// hold the birth date of the same person.
inline bool PensionBeforeAge60(const Row& r) {
  return !r.Unticked("IRA") && HasDistribution(r, r.id == 167 ? 'T' : 'S', 'P') &&
         r.AgeFrom(r.f2) < 60;
}

inline bool BothKindsOfIra(const Row& r) {
  const auto has = [&](std::string_view owners, char kind) {
    return Some(r.count,
                [&](int i) { return (r.f1 + i).IsAnyOf(owners) && (r.f1 + i + 1).Is(kind); });
  };
  const auto has_both = [&](std::string_view owners) {
    return has(owners, '*') && has(owners, 'I');
  };
  return !r.Unticked("IRA") && (has_both(" T") || (r.Joint() && has_both("S")));
}

// An age of exactly 59 does not fire, and a missing birth date keeps the rule quiet.
inline bool EarlyDistributionAfterAge59(const Row& r) {
  return AmountPositive(r) && r.f1.Filled() && r.AgeFrom(r.f1) > 59;
}

inline bool Form5329WithoutTax(const Row& r) {
  return r.Amount1() == 0 && r.Amount2() == 0 && r.Ticked("5329");
}

// IRA contributions, which end with the year of age 70 1/2.

inline bool IraDeductedPastAgeLimit(const Row& r) {
  // Taken off the days lived so that dividing by 365 gives years. The test needs more than 70.5
  // times 365, or 25,732.5 days, after this is subtracted, so it holds from 25,749 days on.
  constexpr int kLeapDays = 16;
  return Some(2, [&](int person) {
    const Field born = r.C(kTaxpayer.birth_date + person);
    // Person 0 is the taxpayer and 1 the spouse, whose cells come next. A deduction that rounds to
    // zero is ignored.
    return !born.Empty() && RoundsToNonZero(r.Amt(amount::kTaxpayerIraDeduction + person)) &&
           (DayNumber(r.YearEnd()) - DayNumber(born.Text()) - kLeapDays) / 365.0 > 70.5;
  });
}

inline bool IraContributedPastAgeLimit(const Row& r) {
  return Some(r.Joint() ? 2 : 1, [&](int person) {
    if (r.B(kTaxpayerIraContribution + person).Blank()) return false;
    const int age = r.ret.ReturnOptions(kTaxpayerAge + person);
    // At 70, only a birthday in January to June brings age 70 1/2 within the year; someone born in
    // July reaches it in the following January.
    return age > 70 || (age == 70 && r.C(kTaxpayer.birth_date + person).Month() <= 6);
  });
}

// Fires if either person's deduction is below the contribution, and a small shortfall is enough.
// The answer and the line under 10,000 apply to both persons together.
inline bool IraDeductionLimited(const Row& r) {
  return r.A(522).Y() && r.Amt(3848) < 10'000 && Some(2, [&](int person) {
           return r.Amt(3596 + person) < r.B(kTaxpayerIraContribution + person).AsAmount();
         });
}

// Form 4972, lump-sum distributions.

// Questions 1 to 9 of Part I follow the owner code.
inline bool FailsLumpSumTests(const Field& answers) {
  // Both helpers look for an explicit letter, so an unanswered question fails no test.
  const auto yes = [&](int question) { return (answers + question).Y(); };
  const auto no = [&](int question) { return (answers + question).Is('N'); };
  // A yes to 1 or 9 fails, as does a no to 2 or 3. Questions 4 to 8 fail only in combination: no
  // to 4 and 5, or no to all of 5 to 8. With yes to 4, no to 5 and yes to 6 the distribution still
  // qualifies.
  return yes(1) || yes(9) || no(2) || no(3) || (no(4) && no(5)) ||
         (no(5) && no(6) && no(7) && no(8));
}

inline bool LumpSumDoesNotQualify(const Row& r) {
  return r.Ticked("4972") && (FailsLumpSumTests(r.A(kTaxpayerLumpSumAnswers)) ||
                              FailsLumpSumTests(r.A(kSpouseLumpSumAnswers)));
}

// The operands are reversed here: f2 and f4 are the entries, f1 and f3 the details they need.
inline bool LumpSumDetailMissing(const Row& r) {
  return r.Ticked("4972") && (Lacks(r.f2, r.f1) || Lacks(r.f4, r.f3));
}

// Besides the operand pairs, an entry in C 1106 or 1109 needs the owner code that heads that
// person's answers. This does not depend on Form 4972 being ticked.
inline bool LumpSumEntryIncomplete(const Row& r) {
  return Lacks(r.f1, r.f2) || Lacks(r.f3, r.f4) || Lacks(r.C(1106), r.A(kTaxpayerLumpSumAnswers)) ||
         Lacks(r.C(1109), r.A(kSpouseLumpSumAnswers));
}

// The spouse's pair counts only on a joint return. At exactly 50 the code passes.
inline bool Code2BeforeAge50(const Row& r) {
  const auto holds = [&](const Field& code, const Field& born) {
    return code.Is('2') && r.AgeFrom(born) < 50;
  };
  return holds(r.f1, r.f2) || (r.Joint() && holds(r.f3, r.f4));
}

// Interest and dividends.

inline bool PayerOrAmountMissing(const Row& r) {
  const ItemRecord& interest = r.items.interest;
  const ItemRecord& dividend = r.items.dividend;
  // Each diagnostic reads its own item, 202 the interest and 204 the dividend, and fires when just
  // one of payer and amount is empty. An item without either is an unused line.
  if (r.id == 202) {
    return !r.Unticked("B") &&
           IsEmpty(interest[interest_item::kPayer]) != IsEmpty(interest[interest_item::kAmount]);
  }
  return r.id == 204 && !r.Unticked("B-1") &&
         IsEmpty(dividend[dividend_item::kPayer]) != IsEmpty(dividend[dividend_item::kAmount]);
}

// Asks for the code only once payer and amount are both there; until then PayerOrAmountMissing is
// the rule that speaks.
inline bool InterestLacks(const Row& r, RecordField code) {
  const ItemRecord& item = r.items.interest;
  return !IsEmpty(item[interest_item::kPayer]) && !IsEmpty(item[interest_item::kAmount]) &&
         !Present(item[code]);
}

inline bool InterestOwnerMissing(const Row& r) {
  return r.Joint() && InterestLacks(r, interest_item::kPayerCode);
}

inline bool InterestKindMissing(const Row& r) { return InterestLacks(r, interest_item::kKind); }

// Kind S needs both the buyer's address and number, so one empty field is enough to fire.
inline bool MortgageBuyerIncomplete(const Row& r) {
  const ItemRecord& item = r.items.interest;
  return First(item[interest_item::kKind]) == 'S' && (IsEmpty(item[interest_item::kBuyerAddress]) ||
                                                      IsEmpty(item[interest_item::kBuyerNumber]));
}

// Needs only a payer, not an amount, unlike the matching rule for interest.
inline bool DividendOwnerMissing(const Row& r) {
  const ItemRecord& item = r.items.dividend;
  return r.Joint() && !IsEmpty(item[dividend_item::kPayer]) &&
         !Present(item[dividend_item::kPayerCode]);
}

// Sales of capital assets.

inline bool SaleLacks(const Row& r, RecordField field) { return IsEmpty(r.items.sale[field]); }

// Only the first letter is looked at, and a V in either date is enough. The date rules use this to
// skip sales whose dates cannot be compared.
inline bool SaleHasVariousDates(const Row& r) {
  return First(r.items.sale[gain_item::kAcquired]) == 'V' ||
         First(r.items.sale[gain_item::kSold]) == 'V';
}

inline bool SaleIncomplete(const Row& r) {
  return !r.Unticked("D") && SaleLacks(r, gain_item::kDescription) &&
         (SaleLacks(r, gain_item::kSalesPrice) || SaleLacks(r, gain_item::kCost));
}

// A sale on the day of purchase passes. The test for V must come first, as such text has no day
// number to compare.
inline bool SoldBeforeAcquired(const Row& r) {
  return !SaleHasVariousDates(r) &&
         DayNumber(r.items.sale[gain_item::kSold]) < DayNumber(r.items.sale[gain_item::kAcquired]);
}

inline bool SaleOutsideTaxYear(const Row& r) {
  if (r.Unticked("D") || SaleHasVariousDates(r)) return false;
  // A purchase in an earlier year is normal, so 231 objects only to one after the tax year.
  if (r.id == 231) return YearText(r.items.sale[gain_item::kAcquired]) > r.ret.TaxYear;
  // The sale itself must fall in the tax year, and an earlier or a later year both fire. An empty
  // date is left to SaleDateMissing.
  return !SaleLacks(r, gain_item::kSold) &&
         YearText(r.items.sale[gain_item::kSold]) != r.ret.TaxYear;
}

inline bool SaleDateMissing(const Row& r) {
  return !r.Unticked("D") && (SaleLacks(r, gain_item::kSold) || SaleLacks(r, gain_item::kAcquired));
}

// Any term present on a described sale fires, whichever term it is; the rule does not compare it
// with the dates.
inline bool SaleTermOverridden(const Row& r) {
  return !r.Unticked("D") && !SaleLacks(r, gain_item::kDescription) &&
         Present(r.items.sale[gain_item::kTerm]);
}

}  // namespace tax95::rule
