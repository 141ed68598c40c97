// ZORVA85: the earned income credit.
#include "calc/earned_income_credit.h"

#include "calc/deductions.h"
#include "calc/foreign_income.h"
#include "calc/pass11_modules.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// The worksheet's further lines in Amounts.
constexpr int kScholarships = 3489;
constexpr int kTaxableEarnings = 3490;
constexpr int kScheduleSeEarnings = 3491;
constexpr int kOptionalMethodEarnings = 3492;
constexpr int kScheduleSeTotal = 3493;
constexpr int kScheduleSeDeduction = 3494;
constexpr int kScheduleSeNet = 3495;
constexpr int kSmallFarmProfit = 3496;
constexpr int kSmallBusinessProfit = 3497;
constexpr int kSmallProfits = 3498;
constexpr int kLastLine = 3499;
constexpr int kExcludedWages = 2638;

// The preparer's entries in C.
constexpr int kTypedGrossIncome = 2541;
constexpr int kTypedCredit = 2543;

constexpr int kSpouseScheduleSe = 30;  // how far the spouse's amounts lie behind the taxpayer's
constexpr Amount kScheduleSeMinimum = 400;

void AddWages(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(kExcludedWages) = line(450) + line(451);
  const Amount typed = AmountOf(ret.C(eic::kTypedExcludedWages));
  // A typed amount other than zero replaces the excluded wages summed above; a typed zero leaves
  // them in force.
  line(eic::kWages) = line(amount::kWages) - (typed != 0 ? typed : line(kExcludedWages));
  line(kScholarships) = SumOf(ret.PersonAmounts, {kTaxpayerScholarship, kSpouseScholarship});
  line(kTaxableEarnings) = line(eic::kWages) - line(kScholarships);

  line(eic::kNontaxableIncome) = line(amount::kExcludedCareBenefits);
  if (IsY(ret.A(kListsNontaxableIncome))) {
    line(eic::kNontaxableIncome) +=
        SumFieldAmounts(ret.C, eic::kFirstNontaxable, eic::kLastNontaxable) +
        AmountOf(ret.C(eic::kFurtherNontaxable));
  }
}

// Earnings too small for Schedule SE are earned income all the same.
void AddSelfEmployment(AmountArray& line) {
  for (const int person : {0, kSpouseScheduleSe}) {
    const auto se = [&](int number) { return line(number + person); };
    if (se(379) != 0 || se(395) != 0) {
      line(kScheduleSeEarnings) += se(377) + se(382);
      line(kOptionalMethodEarnings) += se(384);
    }
    const Amount net_earnings = se(378) + se(385);
    // Net earnings of 399 take this path and 400 do not. A loss takes it too.
    if (net_earnings < kScheduleSeMinimum && net_earnings != 0) {
      line(kSmallFarmProfit) += se(375) + se(380);
      line(kSmallBusinessProfit) += se(376) + se(381);
    }
  }
  // Without self-employment tax these three lines keep the zeros of the clearing, and the earnings
  // summed above do not reach the earned income.
  if (line(amount::kSelfEmploymentTax) != 0) {
    line(kScheduleSeTotal) = line(kScheduleSeEarnings) + line(kOptionalMethodEarnings);
    line(kScheduleSeDeduction) = line(amount::kHalfSelfEmploymentTax);
    line(kScheduleSeNet) = line(kScheduleSeTotal) - line(kScheduleSeDeduction);
  }
  line(kSmallProfits) = line(kSmallFarmProfit) + line(kSmallBusinessProfit);
  line(kLastLine) = line(228) - line(amount::kStatutoryEmployeeWages);
  line(eic::kSelfEmployment) = SumOf(line, {kScheduleSeNet, kSmallProfits, kLastLine});
}

int AgeAtYearEnd(const Block& ret, std::string_view birth_date) {
  return Age(YearEndOf(ret.TaxYear), birth_date);
}

struct Child {
  std::string birth_date;
  int birth_year;
  double months_in_home;
  std::string relationship;
  bool student, disabled;
};

constexpr int kWholeYear = 12;

bool Qualifies(const Block& ret, const Child& child) {
  constexpr int kHalfYear = 6;
  constexpr int kChildAge = 19;
  constexpr int kStudentAge = 24;
  // A birth year that reads as zero rules the child out.
  if (child.birth_year == 0) return false;
  // A child born in the tax year passes without a test of months or age.
  if (child.birth_year == IntOf(ret.TaxYear)) return true;

  // A foster child must have lived in the home all year, any other for more than half of it.
  // A foster child of 7 to 11 months does not count: the 1995 credit asks a whole year of one.
  const bool foster = Contains(Upper(child.relationship), "FOSTER");
  const bool lived_in_home =
      foster ? child.months_in_home == kWholeYear : child.months_in_home > kHalfYear;
  // The age is that on the last day of the year: 18 passes, 23 passes for a student, and a
  // disabled child has no age limit.
  const int age = AgeAtYearEnd(ret, child.birth_date);
  return lived_in_home &&
         (age < kChildAge || (child.student && age < kStudentAge) || child.disabled);
}

// Their code is "S" for a student, "D" for disabled and "B" for both.
int CountDependentChildren(const Block& ret) {
  int count = 0;
  for (int slot = 4; slot <= 18; ++slot) {
    const char code = First(ret.A(925 + slot));
    // A slot without a name, or with the code blank or "N", is passed over; "B" sets both flags
    // below.
    if (!Present(ret.E(slot)) || IsOneOf(code, " N")) continue;
    // Blank months stand for the whole year, so the dependent passes the test of residence.
    const std::string& months = ret.B(3 + slot);
    count += Qualifies(ret, {.birth_date = ret.C(slot),
                             .birth_year = IntOf(Mid(ret.C(slot), 5, 2)),
                             .months_in_home = Present(months) ? RealOf(months) : kWholeYear,
                             .relationship = ret.D(2 * slot + 5),
                             .student = IsOneOf(code, "SB"),
                             .disabled = IsOneOf(code, "DB")});
  }
  return count;
}

// Two more children can be entered who are not dependents.
int CountOtherChildren(const Block& ret) {
  struct ChildCells {
    int name, student, disabled, months, birth_date, relationship;
  };
  constexpr ChildCells kSlots[] = {{41, 504, 508, 23, 1338, 235}, {42, 516, 520, 25, 1339, 237}};
  int count = 0;
  for (const ChildCells& cell : kSlots) {
    if (IsBlank(ret.E(cell.name))) continue;
    // Here the months are read as they stand: a blank is not taken for the whole year as it is for
    // the dependents.
    count += Qualifies(ret, {.birth_date = ret.C(cell.birth_date),
                             .birth_year = IntOf(Right(ret.C(cell.birth_date), 3)),
                             .months_in_home = RealOf(ret.B(cell.months)),
                             .relationship = ret.D(cell.relationship),
                             .student = IsY(ret.A(cell.student)),
                             .disabled = IsY(ret.A(cell.disabled))});
  }
  return count;
}

bool QualifiesWithoutChild(const Block& ret) {
  constexpr int kYoungestAge = 25;
  constexpr int kRetirementAge = 65;
  const auto of_working_age = [&](const PersonCells& person) {
    const int age = AgeAtYearEnd(ret, ret.C(person.birth_date));
    return age >= kYoungestAge && age < kRetirementAge;
  };
  // The larger of the two incomes has to stay under the end of the childless column, so 9,229
  // passes and 9,230 fails. On a joint return one spouse from 25 to 64 is enough.
  const Amount income =
      MaxAmt(ret.Amounts(eic::kEarnedIncome), ret.Amounts(amount::kAdjustedGrossIncome));
  return (of_working_age(kTaxpayer) || (IsJoint(ret) && of_working_age(kSpouse))) &&
         !IsClaimedAsDependent(ret) && income < EicColumnFor(0).end;
}

bool ExcludesForeignIncome(const AmountArray& line) {
  using namespace form2555;
  return line(kIncomeExclusion) > 0 || line(kHousingExclusion) > 0 || line(kHousingDeduction) > 0;
}

// Reads the table once or twice and keeps the lower credit. The earned income must be in its line
// first. The lookups stay in their lines even when foreign income or the minimum tax then brings
// the result to zero.
Amount FigureCredit(Block& ret) {
  AmountArray& line = ret.Amounts;
  if (ret.FilingStatus == kMarriedSeparate || line(eic::kEarnedIncome) <= 0) return 0;
  const int children = CountDependentChildren(ret) + CountOtherChildren(ret);
  if (children == 0 && !QualifiesWithoutChild(ret)) return 0;

  Amount credit = EicTableCredit(children, line(eic::kEarnedIncome));
  line(eic::kCreditOnEarnedIncome) = credit;
  if (credit == 0) return 0;

  line(eic::kGrossIncome) = AmountOr(ret.C(kTypedGrossIncome), line(amount::kAdjustedGrossIncome));
  // Below this income the table is not read again. One child, earned income 10,000 and gross
  // income 20,000: the first lookup gives 2,094, the second 698.547 before it is put in whole
  // dollars, and the second wins.
  if (line(eic::kGrossIncome) >= EicColumnFor(children).second_lookup_from) {
    line(eic::kCreditOnGrossIncome) = EicTableCredit(children, line(eic::kGrossIncome));
    credit = MinNonNeg(credit, line(eic::kCreditOnGrossIncome));
  }
  return ExcludesForeignIncome(line) ? 0 : NonNeg(credit, line(amount::kMinimumTax));
}

}  // namespace

// The table gives the credit on the middle of each $50 row, but for its short last row.
Amount EicTableCredit(int children, Amount income) {
  constexpr int kRowWidth = 50;
  constexpr int kHalfRow = kRowWidth / 2;
  const EicColumn& column = EicColumnFor(children);
  const Amount last_row = column.end - column.last_row_width;
  // An income of 3,049.99 becomes 60 rows of 50 plus 25, or 3,025. Zero, negative amounts and
  // those from the last row on are left as they are.
  if (income > 0 && income < last_row) {
    income = income.ToInteger() / kRowWidth * kRowWidth + kHalfRow;
  }
  if (income >= column.end) return 0;
  // With two children the last row runs from 26,650 to 26,672 and gives 2; at 26,673 the credit is
  // gone.
  if (income >= last_row && income <= column.end - 1) return column.last_row_credit;
  // This test has to come before the one for the maximum, which higher incomes meet too. The half
  // row keeps the row where the phase-out starts at the maximum: with one child, 11,290 is read as
  // 11,275, below 11,315, and 11,300 as 11,325.
  if (income >= column.phase_out_start + kHalfRow) {
    return WholeDollars(column.base * column.phase_in_rate -
                        (income - column.phase_out_start) * column.phase_out_rate);
  }
  if (income >= column.maximum_from) return column.maximum;
  return WholeDollars(income * column.phase_in_rate);
}

void CalcEarnedIncomeCredit(Context& ctx) {
  Block& ret = ctx.block;
  AmountArray& line = ret.Amounts;
  ClearRange(line, eic::kWages, kLastLine);
  AddWages(ret);
  AddSelfEmployment(line);
  line(eic::kEarnedIncome) =
      SumOf(line, {kTaxableEarnings, eic::kNontaxableIncome, eic::kSelfEmployment});

  line(eic::kComputedCredit) = FigureCredit(ret);
  line(eic::kCredit) = AmountOr(ret.C(kTypedCredit), line(eic::kComputedCredit));
  // This total lies outside the cleared range: each run adds the credit again unless the total has
  // been reset.
  line(eic::kNextYearsCredits) += line(eic::kCredit);
}

}  // namespace tax95
