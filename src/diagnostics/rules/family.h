// Rules about the filers, their filing status and their children.
#pragma once

#include "calc/child_income.h"
#include "calc/deductions.h"
#include "calc/foreign_income.h"
#include "diagnostics/rules/general.h"
#include "diagnostics/rules/old_figures.h"
#include "shared/return_lines.h"
#include "shared/state_names.h"

namespace tax95::rule {

constexpr int kElderlyAge = 65;

// A status that is none of the five counts as the last.
inline int ForStatus(const Row& r, const ByStatus& figures) {
  // The last status needs no test of its own, because its figure is the last one anyway.
  const int status = r.ret.FilingStatus;
  return status >= kSingle && status < kQualifyingWidow ? figures[status - 1] : figures.back();
}

// The filers.

inline bool EitherBirthDateMissing(const Row& r) {
  return r.C(kTaxpayer.birth_date).Blank() || r.C(kSpouse.birth_date).Blank();
}

inline bool FilersDateAfterTaxYear(const Row& r) {
  // A blank date is never too late. The second operand is the spouse's and is looked at only on a
  // joint return.
  const auto too_late = [&](const Field& date) { return date.Filled() && date.Year() > r.Year(); };
  return too_late(r.f1) || (r.Joint() && too_late(r.f2));
}

// Blind; then claimed by another, campaign fund and deceased.
inline bool FilersQuestionsUnanswered(const Row& r) {
  // All four answers have to be blank, so a single answer silences the rule for that filer. The
  // element right after the blindness answer is passed over.
  const auto unanswered = [](const Field& blind) {
    return blind.Blank() && (blind + 2).AllBlank(3);
  };
  return unanswered(r.A(answer::kTaxpayerIsBlind)) ||
         (r.Joint() && unanswered(r.A(answer::kSpouseIsBlind)));
}

inline bool SpousesFieldBlank(const Row& r) { return r.Joint() && r.f1.Blank(); }
inline bool SpouseExceedsAfterYes(const Row& r) { return r.Joint() && ExceedsAfterYes(r); }
inline bool FilersFieldBlank(const Row& r) { return r.f1.Blank() || (r.Joint() && r.f2.Blank()); }
inline bool FilerAnsweredYes(const Row& r) { return r.f1.Y() || (r.Joint() && r.f2.Y()); }

// The operands come in pairs: the first two belong to the taxpayer, the last two to the spouse,
// whose pair counts only on a joint return.
inline bool FilersDetailMissing(const Row& r) {
  return Lacks(r.f1, r.f2) || (r.Joint() && Lacks(r.f3, r.f4));
}

inline bool FilersDetailMissingUnlessExcused(const Row& r) {
  return FilersDetailMissing(r) && !r.A(kPremiumsAreTheDeduction).Y();
}

// The first operand is the taxpayer's first name, which the other names follow.
inline bool NameOrAddressIncomplete(const Row& r) {
  // The offsets rely on the order of the fields: the taxpayer's two names at 0 and 1, the spouse's
  // at 3 and 4, and one more required field at 7.
  return r.f1.AnyBlank(2) || (r.Joint() && (r.f1 + 3).AnyBlank(2)) || r.f2.Blank() ||
         r.f3.Blank() || r.f4.Blank() || (r.f1 + 7).Blank();
}

// The fifty states, the District of Columbia and Puerto Rico.
inline bool UnknownStateCode(const Row& r) {
  // The first two operands are the ends of a range in B, both included. Blank entries pass. GU and
  // VI are refused even where PostalStateName has a name for them.
  return Some(r.f2.number() - r.f1.number() + 1, [&](int i) {
    const Field state = r.B(r.f1.number() + i);
    const std::string code = TrimRight(state.Text());
    return state.Filled() && (PostalStateName(code).empty() || IsOneOf(code, {"GU", "VI"}));
  });
}

inline bool ElderlyWithoutDetail(const Row& r) {
  return r.f1.Filled() && r.AgeFrom(r.f1) >= kElderlyAge && r.f2.Blank();
}

inline bool ElderlyAnsweredYes(const Row& r) {
  const auto holds = [&](const Field& born, const Field& answer) {
    return born.Filled() && IsYes(answer.Text()) && r.AgeFrom(born) > kElderlyAge;
  };
  return holds(r.f1, r.f2) || (r.Joint() && holds(r.f3, r.f4));
}

// A return is worth filing for its refund, so one that is overpaid does not count.
inline bool NoNeedToFile(const Row& r) {
  // The figures are in the order of the filing statuses, starting with single. A single filer
  // under 65 with an income of 6,399 and nothing overpaid is reported; at 6,400 he is not.
  constexpr ByStatus kUnder65{6'400, 11'550, 2'500, 8'250, 9'050};
  constexpr ByStatus kTaxpayer65{7'350, 12'300, 2'500, 9'200, 9'800};
  constexpr int kBoth65 = 13'050;
  const bool taxpayer_65 = r.ret.ReturnOptions(kTaxpayerAge) >= kElderlyAge;
  const bool spouse_65 = r.Joint() && r.ret.ReturnOptions(kSpouseAge) >= kElderlyAge;
  // When only the spouse has reached 65 the rule does not apply. From here on, spouse_65 therefore
  // means that both have, which is what the choice of threshold relies on.
  if (spouse_65 && !taxpayer_65) return false;
  const int threshold = spouse_65 ? kBoth65 : ForStatus(r, taxpayer_65 ? kTaxpayer65 : kUnder65);
  // On a separate return the overpayment is not looked at, so low income alone is enough.
  return r.Amt(amount::kTotalIncome) < threshold &&
         (r.Files(kMarriedSeparate) || r.Amt(amount::kOverpaid) == 0);
}

inline bool ExemptionsPhasedOut(const Row& r) {
  return r.Amt(amount::kAdjustedGrossIncome) > ForStatus(r, kOldFigures.exemption_phase_out);
}

inline bool ItemizesBelowStandardDeduction(const Row& r) {
  // ForStatus would give an unknown status the last figure, so a return without a valid status has
  // to be excluded first.
  const bool has_status = r.ret.FilingStatus >= kSingle && r.ret.FilingStatus <= kQualifyingWidow;
  return r.f1.Is('I') && has_status && r.Amount1() < ForStatus(r, kOldFigures.standard_deduction);
}

// The filing status.

inline bool SingleWithYesAndAmount(const Row& r) {
  return r.Files(kSingle) && r.f1.Y() && r.f2.Blank() && RoundsToNonZero(r.Amount1());
}

inline bool SeparateQuestionsUnanswered(const Row& r) {
  // One blank among the four answers is enough.
  return r.Files(kMarriedSeparate) && r.f1.At(answer::kSpouseItemizes).AnyBlank(4);
}

inline bool SeparateAnswerBlankOrNo(const Row& r) {
  // Two kinds of row share this rule: number 150 looks for a "no", any other row for a blank.
  return r.Files(kMarriedSeparate) && r.f1.Is(r.id == 150 ? 'N' : ' ');
}

inline bool SeparateWithEntry(const Row& r) { return r.Files(kMarriedSeparate) && r.f1.Filled(); }

inline bool SeparateAbove5000(const Row& r) {
  return r.Files(kMarriedSeparate) && r.f1.Value() > 5'000;
}

inline bool SeparateWithCareCredit(const Row& r) {
  return r.Files(kMarriedSeparate) && r.Ticked("2441");
}

inline bool SeparateWithElderlyCredit(const Row& r) {
  return r.Files(kMarriedSeparate) && r.f1.Y() && r.Ticked("R");
}

inline bool HouseholdDetailMissing(const Row& r) {
  return r.Files(kHeadOfHousehold) && Lacks(r.f3, r.f2);
}

inline bool HouseholdFirstThreeBlank(const Row& r) {
  return r.Files(kHeadOfHousehold) && r.f1.Blank() && r.f2.Blank() && r.f3.Blank();
}

inline bool HouseholdLastThreeBlank(const Row& r) {
  return r.Files(kHeadOfHousehold) && r.f2.Blank() && r.f3.Blank() && r.f4.Blank();
}

inline bool WidowsFieldBlank(const Row& r) { return r.Files(kQualifyingWidow) && r.f1.Blank(); }

inline bool WidowWithoutChild(const Row& r) {
  // The two values are added, so a child in either field is enough to keep the rule quiet.
  return r.Files(kQualifyingWidow) && r.f1.Value() + r.f2.Value() == 0;
}

// Dependents.

inline double DependentsClaimed(const Row& r) { return r.B(dependents::kCounts).Sum(3).ToReal(); }

// One filled field makes a dependent listed. The third operand has two fields for each dependent,
// so those of the second one are at f3 + 2 and f3 + 3; the other operands have one each.
inline bool AnyDependentListed(const Row& r) {
  return Some(r.count, [&](int i) {
    return (r.f1 + i).Filled() || (r.f2 + i).Filled() || (r.f4 + i).Filled() ||
           (r.f3 + 2 * i).AnyFilled(2);
  });
}

// This rule and the next are opposites and cannot both apply. They treat a total of zero as nobody
// claimed.
inline bool DependentsListedNotClaimed(const Row& r) {
  return DependentsClaimed(r) == 0 && AnyDependentListed(r);
}

inline bool DependentsClaimedNotListed(const Row& r) {
  return DependentsClaimed(r) != 0 && !AnyDependentListed(r);
}

inline bool DependentCountDiffers(const Row& r) {
  const double claimed = std::nearbyint(DependentsClaimed(r));
  // A claim of zero is left to the rules above. Only the first operand is counted here, so a
  // dependent whose other fields alone are filled does not count.
  return claimed != 0 && claimed != HowMany(r.count, [&](int i) { return (r.f1 + i).Filled(); });
}

inline bool DependentNumberMissing(const Row& r) {
  return Some(r.count, [&](int i) {
    const Field born = r.f1 + i;
    // A child born in the tax year itself may still be without a number. Numbers are two elements
    // apart, birth dates one.
    return born.Filled() && born.Year() < r.Year() && (r.f2 + 2 * i).Blank();
  });
}

inline bool DependentNumberAppliedFor(const Row& r) {
  // Capitals and surrounding spaces make no difference.
  return Some(r.count, [&](int i) { return Upper(TrimText((r.f1 + 2 * i).Text())) == "APPLIED"; });
}

inline bool DependentBornAfterTaxYear(const Row& r) {
  return Some(dependents::kSlots, [&](int i) {
    return YearText(r.C(dependents::kBirthDates + i).Text()) > r.ret.TaxYear;
  });
}

inline bool WidowsChildAwayPartOfYear(const Row& r) {
  return r.Files(kQualifyingWidow) && r.B(dependents::kCounts).AnyFilled(3) &&
         Some(r.count, [&](int i) { return (r.f1 + i).Filled() && (r.f2 + i).Value() < 12; });
}

// The earned income credit.

constexpr int kCreditAgeLimit = 18;
// Six months is exactly half a year, so seven is the smallest whole number that is more than half.
constexpr int kCreditMonthsInHome = 7;

// Children come from two places: the list that starts at the first operand, and the dependents
// with a credit code of "Y". A listed child without a birth date counts as too old. A yes to
// either of two questions excuses a listed child's age; these answers are 12 elements apart from
// child to child. Dependents have no such excuse here.
inline bool CreditChildTooOld(const Row& r) {
  const auto listed_child = [&](int i) {
    if ((r.f1 + i).Blank()) return false;
    const Field born = r.C(1338 + i);
    return born.Empty() || (Age(r.YearEnd(), born.Text()) > kCreditAgeLimit &&
                            !(r.f2 + 12 * i).Y() && !(r.f3 + 12 * i).Y());
  };
  const auto dependent = [&](int i) {
    return r.A(dependents::kCreditCodes + i).Y() &&
           r.AgeFrom(r.C(dependents::kBirthDates + i)) > kCreditAgeLimit;
  };
  return Some(r.count, listed_child) || Some(dependents::kSlots, dependent);
}

// A child born during the year need not have been at home for more than half of it.
inline bool CreditChildAwayTooLong(const Row& r) {
  const auto listed_child = [&](int i) {
    // Months and birth years alternate, with the year just before the months. For the first child
    // the year is at f2 - 1, so the second operand must not be the first element of its array.
    return (r.f1 + i).Filled() && (r.f2 + 2 * i).Value() < kCreditMonthsInHome &&
           TrimText((r.f2 + (2 * i - 1)).Text()) != r.ret.TaxYear;
  };
  const auto dependent = [&](int i) {
    // Any code other than a blank or "N" counts as a claim here, whereas the age rule above
    // accepts only "Y".
    return !r.A(dependents::kCreditCodes + i).IsAnyOf(" N") &&
           r.B(dependents::kMonths + i).Value() < kCreditMonthsInHome &&
           r.C(dependents::kBirthDates + i).Year() != r.Year();
  };
  return Some(r.count, listed_child) || Some(dependents::kSlots, dependent);
}

inline bool CreditWithExcludedIncome(const Row& r) {
  return r.Ticked("EIC") &&
         (r.Amount1() > 0 || r.Amount2() > 0 || r.Amt(form2555::kHousingDeduction) > 0);
}

inline bool CreditIncomeTooHigh(const Row& r) {
  return r.f1.Filled() && r.Amount1() > kOldFigures.credit_income_limit;
}

inline bool CreditCodeOverlooked(const Row& r) {
  // Counts the dependents who have a first name but no credit code.
  const int uncoded = HowMany(dependents::kSlots, [&](int i) {
    return r.A(dependents::kCreditCodes + i).Blank() && !r.E(dependents::kFirstNames + i).Empty();
  });
  // Two or more such dependents are measured against the limit for more children, a single one
  // against the other.
  const int limit =
      uncoded > 1 ? kOldFigures.credit_limit_more_children : kOldFigures.credit_limit_one_child;
  return uncoded > 0 && r.Amt(amount::kAdjustedGrossIncome) < limit;
}

inline bool CreditWithoutBirthDate(const Row& r) {
  return r.Amt(amount::kEarnedIncomeCredit) != 0 &&
         (r.C(kTaxpayer.birth_date).Empty() || r.C(kSpouse.birth_date).Empty());
}

inline bool CreditForNewbornOverlooked(const Row& r) {
  return r.Amount2() == 0 && r.Amount1() < kOldFigures.credit_income_limit &&
         !r.Files(kMarriedSeparate) && r.B(22).Value() != r.Year() && r.B(24).Value() != r.Year() &&
         (r.B(dependents::kCounts).Value() > 0 || r.B(dependents::kCounts + 1).Value() > 0) &&
         Some(r.count, [&](int i) { return (r.f1 + i).Filled() && (r.f2 + i).Year() == r.Year(); });
}

// A child's investment income: Forms 8615 and 8814.

constexpr int kChildEntries = 8;

inline bool YoungChildHasInvestmentIncome(const Row& r) {
  return r.AgeFrom(r.f1) < form8814::kAgeLimit &&
         r.Amount1() + r.Amount2() > kOldFigures.child_investment_income;
}

inline bool YesForOlderChild(const Row& r) {
  // A child exactly at the age limit is not reported.
  return r.f2.Y() && r.AgeFrom(r.f1) > form8814::kAgeLimit;
}

inline bool TooOldToElect(const Row& r, form8814::ChildCells child) {
  // Age is taken on 1 January after the tax year, so a child whose birthday is that day already
  // counts as a year older.
  const std::string next_new_year = "0101" + RealText(r.Year() + 1);
  // A child without any entry is not reported, however old.
  return Age(next_new_year, TrimRight(r.C(child.birth_date).Text())) >= form8814::kAgeLimit &&
         r.C(child.entries).AnyFilled(kChildEntries);
}

inline bool TooLittleToReport(Amount income) {
  // Zero income is not too little, and income exactly at the untaxed amount is.
  return income > 0 && income <= form8814::kAmountNotTaxed;
}

inline Amount IncomeOf(const Row& r, form8814::ChildCells child) {
  return r.Amt(child.lines + form8814::kIncome);
}

// The children entered on the return itself.
inline bool ListedChildTooOld(const Row& r) {
  // Although the row is const, this reaches the block's CopyOffset, so the 1 is still there after
  // the rule has returned.
  if (r.copy == 0) r.copy = 1;
  return Some(form8814::kChildrenOnReturn,
              [&](int i) { return TooOldToElect(r, form8814::ChildOnReturn(i)); });
}

inline bool ListedChildIncomeOutOfRange(const Row& r) {
  // The row number selects the test: 113 looks for too little income, 115 for too much, and any
  // other number never applies. Children whose element in D is empty are skipped.
  return IsAmong(r.id, {113, 115}) && Some(form8814::kChildrenOnReturn, [&](int i) {
           const Amount income = IncomeOf(r, form8814::ChildOnReturn(i));
           return !r.D(227 + i).Empty() &&
                  (r.id == 113 ? TooLittleToReport(income) : income >= form8814::kIncomeLimit);
         });
}

// Record n of Form 8814 belongs to the n-th dependent.
inline bool ElectsForChild(const Row& r) { return r.A(form8814::ElectionFor(r.copy)).Y(); }

inline bool ElectedChildIncomeTooLow(const Row& r) {
  return ElectsForChild(r) && TooLittleToReport(IncomeOf(r, form8814::ChildOfRecord(r.copy)));
}

inline bool ElectedChildIncomeTooHigh(const Row& r) {
  // Income exactly at the limit is already too high.
  return ElectsForChild(r) &&
         IncomeOf(r, form8814::ChildOfRecord(r.copy)) >= form8814::kIncomeLimit;
}

inline bool ElectedChildDistributionsExceedDividends(const Row& r) {
  const Field dividends = r.C(form8814::ChildOfRecord(r.copy).entries + form8814::kGrossDividends);
  // The two fields after the gross dividends are parts of them. With dividends of 500, parts of
  // 300 and 250 make 550 and the rule applies; parts that add up to exactly 500 are accepted.
  return ElectsForChild(r) && (dividends + 1).Sum(2) > dividends.AsAmount();
}

inline bool ElectedChildTooOld(const Row& r) {
  return ElectsForChild(r) && TooOldToElect(r, form8814::ChildOfRecord(r.copy));
}

inline bool ElectedChildHasNoIncome(const Row& r) {
  // The second operand is the first of the child's eight entries, and a single filled one is
  // enough to keep the rule quiet.
  return !r.Unticked("1040-1") && r.f1.At(form8814::ElectionFor(r.copy)).Y() &&
         r.f2.AllBlank(kChildEntries);
}

}  // namespace tax95::rule
