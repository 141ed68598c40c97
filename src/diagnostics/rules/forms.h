// Rules about the other schedules and forms. One whose cells no other module reads is named for
// the shape of its test.
#pragma once

#include <optional>

#include "calc/casualty.h"
#include "calc/deductions.h"
#include "calc/foreign_income.h"
#include "calc/form2210.h"
#include "calc/gain_lines.h"
#include "calc/rental.h"
#include "diagnostics/rules/general.h"
#include "shared/activity_cells.h"
#include "shared/passive_lines.h"
#include "shared/return_lines.h"

namespace tax95::rule {

// Schedule A and the forms behind it.

constexpr int kNoncashGiftLimit = 500;  // above which Form 8283 is needed

// Each gift is tested alone and strictly, so exactly 500 needs no form.
inline bool EitherGiftIsLarge(const Row& r) {
  return r.f1.Value() > kNoncashGiftLimit || r.f2.Value() > kNoncashGiftLimit;
}

// The sum catches gifts that are small one by one: 300 and 250 make 550. The separate test still
// matters when one figure is negative, since 600 and -200 add up to only 400.
inline bool GiftsAreLarge(const Row& r) {
  return EitherGiftIsLarge(r) || r.f1.Value() + r.f2.Value() > kNoncashGiftLimit;
}

// Asks about each gift on its own, so gifts of 300 and 250 do not fire here although GiftsAreLarge
// holds for them.
inline bool LargeGiftWithoutForm8283(const Row& r) {
  return EitherGiftIsLarge(r) && r.Unticked("8283");
}

// Pairs two descriptions in F with two amounts in C, 100 with 1582 and 101 with 1583. A pair fires
// when exactly one side is blank; two blanks are an unused line.
inline bool OtherTaxIncomplete(const Row& r) {
  const Field descriptions = r.F(100), taxes = r.C(1582);
  return Some(2, [&](int i) { return (descriptions + i).Blank() != (taxes + i).Blank(); });
}

inline bool DeductionsLimited(const Row& r) {
  return r.Amt(schedule_a::kTotalAllowed) < r.Amt(schedule_a::kTotalBeforeLimit);
}

// The percentage matters only when itemizing wins, so itemized deductions must be strictly above
// the standard deduction. A typed zero counts as missing too.
inline bool BusinessUsePercentMissing(const Row& r) {
  const Field wants_worksheet = r.A(592), percent = r.C(1628);
  return wants_worksheet.Y() &&
         r.Amt(amount::kItemizedDeductions) > r.Amt(amount::kStandardDeduction) &&
         percent.Value() == 0;
}

// Equal amounts include two zeros, so the tick on one of the three Schedule A codes is what keeps
// an unused form quiet.
inline bool AmountsEqualWithScheduleA(const Row& r) {
  return !AmountsDiffer(r) && (r.Ticked("A") || r.Ticked("A-1") || r.Ticked("A-2"));
}

inline bool EntryBesideForm4952(const Row& r) { return r.f1.Filled() && r.Ticked("4952"); }

// Each whole is compared with the element two places after it, so both operands must point at the
// whole and not at the part. Equal figures pass.
inline bool PartExceedsWholeOnForm2106(const Row& r) {
  const auto exceeds = [](const Field& whole) { return whole.Value() < (whole + 2).Value(); };
  return !r.Unticked("2106") && (exceeds(r.f1) || exceeds(r.f2));
}

// Businesses, rentals and farms.

constexpr int kSection179Investment = 200'000;
constexpr int kSection179Deduction = 17'500;

constexpr int kFirstRemicAmount = 2429;  // in C

// The diagnostic's number picks the schedule, and a number not listed here falls through to
// Schedule C. A new diagnostic for another schedule therefore has to be added to this choice.
inline bool ScheduleQuestionUnanswered(const Row& r) {
  const char* schedule = r.id == 201                      ? "B"
                         : IsAmong(r.id, {244, 250})      ? "E"
                         : IsAmong(r.id, {254, 256, 257}) ? "F"
                                                          : "C";
  if (!r.Ticked(schedule) || r.f1.Filled()) return false;
  // These three ask their question only when there is a loss; a zero or positive amount makes the
  // answer unnecessary.
  if (IsAmong(r.id, {208, 250, 254})) return r.Amount1() < 0;
  // For 244 a filled second operand also silences the rule. The remaining numbers fire as soon as
  // the first operand is blank.
  return r.id != 244 || r.f2.Blank();
}

inline bool LossWithoutAtRiskAmount(const Row& r) {
  return r.Amount1() < 0 && r.C(business_field::kAtRisk).Empty();
}
inline bool Form6198Ticked(const Row& r) { return r.Ticked("6198"); }

// Both the answer and the sign matter: a blank answer or a zero on the line leaves the rule quiet.
inline bool PassiveLossWhileLivingWithSpouse(const Row& r) {
  return r.A(answer::kLivedWithSpouse).Y() && r.Amt(passive::kLine3) < 0;
}

// Passing either limit is enough, and a figure equal to its limit is still within it: 17,500
// passes and 17,501 fires.
inline bool AboveSection179Limits(const Row& r) {
  return r.Amount1() > kSection179Investment || r.Amount2() > kSection179Deduction;
}

inline bool Code3AboveSection179Limits(const Row& r) {
  return r.f1.Is('3') && AboveSection179Limits(r);
}

inline bool RentalWithoutDepreciation(const Row& r) {
  return r.C(rental_field::kAssetDepreciation).Value() == 0;
}

inline bool RentalUsedAsHome(const Row& r) {
  return r.f1.Filled() &&
         (r.f3.Rounded() > kMostPersonalDays || r.f3.Rounded() > r.f2.Value() / 10);
}

// Zero days is let through, so a rental whose day count has not been entered is not reported as
// rented too briefly.
inline bool RentedTooFewDays(const Row& r) {
  return r.f1.Filled() && r.f2.Value() < kFewestDaysRented && r.f2.Value() != 0;
}

// One entry among the `count` expenses, or any nonzero depreciation, is enough to silence this.
inline bool FarmRentalWithoutExpenses(const Row& r) {
  return r.f2.AllBlank(r.count) && r.C(farm_rental_field::kDepreciation).Value() == 0;
}

// One amount among the three calls for both details, so a single blank detail fires.
inline bool RemicIncomeLacksDetails(const Row& r) {
  return r.f1.At(kFirstRemicAmount).AnyFilled(3) && r.f2.AnyBlank(2);
}

// Schedules K-1. The record's first field says who issued it, and each kind has its own cells.

inline std::optional<Field> OfIssuer(const Row& r, const Field& s_corporation, const Field& trust,
                                     const Field& partnership) {
  // An issuer letter other than S, E or P, or none yet, yields no field. The K-1 rules below all
  // test for that before using the field, and stay quiet.
  const char kind = First(r.ret.FieldBuf(1));
  if (kind == 'S') return s_corporation;
  if (kind == 'E') return trust;
  return kind == 'P' ? std::optional(partnership) : std::nullopt;
}

// Fixes the operand order for K-1 rows: f2 for S, f3 for E and f4 for P. A row that lists them
// otherwise would test another issuer's cells.
inline std::optional<Field> IssuersOperand(const Row& r) { return OfIssuer(r, r.f2, r.f3, r.f4); }

// The element after the answer can excuse a blank: a Y there means that no answer is expected.
inline bool K1ParticipationUnanswered(const Row& r) {
  const std::optional<Field> answer = OfIssuer(r, r.A(573), r.A(539), r.A(559));
  return answer && answer->Blank() && !(*answer + 1).Y();
}

// Here the excusing Y lies in the element before the field, not after it as in
// K1ParticipationUnanswered.
inline bool K1FieldBlank(const Row& r) {
  const std::optional<Field> field = IssuersOperand(r);
  return field && !(*field + -1).Y() && field->Blank();
}

inline bool K1FieldFilled(const Row& r) {
  const std::optional<Field> field = IssuersOperand(r);
  return field && field->Filled();
}

inline bool K1AnsweredYes(const Row& r) {
  const std::optional<Field> answer = IssuersOperand(r);
  return answer && IsYes(answer->Text());
}

// The detail does not depend on the issuer, only on the diagnostic: 264 looks in D, and any other
// number in B.
inline bool K1YesLacksDetail(const Row& r) {
  return K1AnsweredYes(r) && (r.id == 264 ? r.D(238) : r.B(194)).Blank();
}

// Form 2119, sale of a home: the exclusion is for sellers of 55 or more.

inline bool ExclusionOverlooked(const Row& r) {
  // A blank election counts like N. The second birth date, f3, is consulted for diagnostic 30
  // alone, and then only on a joint return with the date filled in; one person of the required age
  // is enough.
  return AmountPositive(r) && r.f1.IsAnyOf(" N") &&
         (r.AgeFrom(r.f2) >= form2119::kExclusionAge ||
          (r.id == 30 && r.Joint() && r.f3.Filled() && r.AgeFrom(r.f3) >= form2119::kExclusionAge));
}

inline bool ExclusionTakenTooYoung(const Row& r) {
  if (!r.f1.Y()) return false;
  // Code T tests the date in f2. The date must be filled in, so that a missing one is not taken
  // for a young seller.
  if (r.f4.Is('T')) return r.f2.Filled() && r.AgeFrom(r.f2) < form2119::kExclusionAge;
  // Codes S and J test f3 instead. On a return that is not joint, a filled f3 fires whatever the
  // age.
  return r.f4.IsAnyOf("SJ") && r.f3.Filled() &&
         (!r.Joint() || r.AgeFrom(r.f3) < form2119::kExclusionAge);
}

// Form 4684: one casualty, "P" personal or "B" business, with up to twelve properties.

inline bool IsCasualtyOfKind(const Row& r, char kind) {
  return CasualtySectionLetter(r.ret, r.copy) == kind;
}

// Any letter but P selects the business cells here. The comparison is strict, so property acquired
// on the day of the casualty passes.
inline bool AcquiredAfterCasualty(const Row& r) {
  const CasualtyCells cells = IsCasualtyOfKind(r, 'P') ? kPersonalCasualty : kBusinessCasualty;
  return Some(kCasualtySlots, [&](int slot) {
    return DayNumber(r.C(cells.Acquired(slot)).Text()) > DayNumber(r.C(cells.casualty_date).Text());
  });
}

// Any letter but B selects the personal cells here. A slot is in use once it has a description;
// slots without one are skipped, and used ones need all three figures.
inline bool CasualtyPropertyIncomplete(const Row& r) {
  const CasualtyCells cells = IsCasualtyOfKind(r, 'B') ? kBusinessCasualty : kPersonalCasualty;
  return Some(kCasualtySlots, [&](int slot) {
    const Field acquired = r.C(cells.Acquired(slot));
    // The slot's cells follow its acquisition date in a fixed layout, the basis one element later
    // and the value before the casualty three later.
    const Field basis = acquired + 1, value_before = acquired + 3;
    return !r.F(cells.first_description + slot).Empty() &&
           (acquired.Empty() || basis.Empty() || value_before.Empty());
  });
}

// Only business casualties have a type for each property. Descriptions and types run in step, one
// element per slot, so the same slot number serves both.
inline bool CasualtyPropertyTypeMissing(const Row& r) {
  return IsCasualtyOfKind(r, 'B') && Some(kCasualtySlots, [&](int slot) {
           return !r.F(kBusinessCasualty.first_description + slot).Empty() &&
                  r.A(kFirstCasualtyPropertyUse + slot).Blank();
         });
}

// Form 1310, the refund of a deceased taxpayer.

inline bool ClaimantQuestionsUnanswered(const Row& r) {
  // Code B calls for all seven fields from element 250 on; one blank is enough to fire.
  if (r.id == 45) return r.f1.Is('B') && r.f1.At(250).AnyBlank(7);
  // Code C has two sets of four questions, one reached through f1 and the other at 946 in A.
  // Either set can fire on its own, and numbers other than 45 and 16 do not fire.
  return r.id == 16 &&
         ((r.f1.Is('C') && r.f1.At(163).AnyBlank(4)) || (r.A(946).Is('C') && r.A(947).AnyBlank(4)));
}

// The taxpayer's half uses the operands as they stand. The spouse's half uses them only to pick
// the array and goes to fixed elements of it, and it counts only on a joint return. In each half a
// Y in A, at 161 or 945, waives the details.
inline bool ClaimantIncomplete(const Row& r) {
  const auto any_blank = [](const auto&... fields) { return (fields.Blank() || ...); };
  return (r.f1.Y() && !r.A(161).Y() && any_blank(r.f2, r.f3, r.f4, r.D(52))) ||
         (r.Joint() && r.f1.At(kSpouse.deceased).Y() && !r.A(945).Y() &&
          any_blank(r.f2.At(92), r.f3.At(53), r.f4.At(204), r.D(70)));
}

// Credits and extensions.

inline bool FieldBlankOnForm2555(const Row& r) { return r.Ticked("2555") && r.f1.Blank(); }
inline bool FieldBlankOnForm4868(const Row& r) { return r.f1.Blank() && r.Ticked("4868"); }
inline bool EntryBesideForm3468(const Row& r) { return r.f1.Filled() && r.Ticked("3468"); }

// Three columns, `count` amounts apart.
inline bool ForeignColumnsExceedTotal(const Row& r) {
  // The columns are added by line number: with n1 at 100 and a count of 4 they are 100, 104 and
  // 108. A sum equal to the total passes.
  return !r.Unticked("1116") &&
         r.Amount1() + r.Amt(r.n1 + r.count) + r.Amt(r.n1 + 2 * r.count) > r.Amount2();
}

// The selection list is read as far as the first of Schedules C to F.
inline bool ElderlyCreditBesideOtherIncome(const Row& r) {
  if (!r.Ticked("R")) return false;
  for (int number = 1; number <= r.ret.FormSelect.upper(); ++number) {
    const FormSelectRow& listed = r.ret.FormSelect(number);
    if (IsOneOf(FormCodeOf(listed), {"C", "D", "E", "F"})) return IsTicked(listed);
    // This is reached once for each row that is not one of those schedules, so a Y takes effect as
    // soon as one such row comes before them.
    if (r.f1.Y()) return true;
  }
  return false;
}

// Each property has one entry in f1, two details each in f2 and f3, and three in f4, hence the
// different strides. The third property (i = 2) starts at offsets 2, 4, 4 and 6.
inline bool RecapturedPropertyIncomplete(const Row& r) {
  return !r.Unticked("4225") && Some(r.count, [&](int i) {
    return (r.f1 + i).Filled() &&
           ((r.f2 + 2 * i).AnyBlank(2) || (r.f3 + 2 * i).AnyBlank(2) || (r.f4 + 3 * i).AnyBlank(3));
  });
}

// Cells that only the rule file's messages explain.

inline bool Code7GroupIncomplete(const Row& r) {
  // After code 7, a Y in the next element settles the matter and a blank there is itself
  // incomplete. Any other answer calls for both details.
  const auto incomplete = [](const Field& code, const Field& details) {
    return code.Is('7') && !(code + 1).Y() && ((code + 1).Blank() || details.AnyBlank(2));
  };
  // The operands give the first group; the other two lie at fixed elements of the same arrays.
  return incomplete(r.f1, r.f2) || incomplete(r.f1.At(182), r.f2.At(84)) ||
         incomplete(r.f1.At(184), r.f2.At(90));
}

// Each operand is the heading of one block in C, `count` elements long, so the order of the
// operands must match the four starting elements.
inline bool ColumnsWithoutHeading(const Row& r) {
  const auto holds = [&](const Field& heading, int first) {
    return heading.Blank() && r.C(first).AnyFilled(r.count);
  };
  return holds(r.f1, 343) || holds(r.f2, 353) || holds(r.f3, 383) || holds(r.f1, 393);
}

// One entry in any of the three blocks silences the rule. For f1 the blocks are 190 to 193 in A,
// and 323 to 327 and 343 to 352 in C.
inline bool YesWithBlankColumns(const Row& r) {
  const auto holds = [&](const Field& answer, int first_answer, int first_entry) {
    return answer.Y() && r.A(first_answer).AllBlank(4) && r.C(first_entry).AllBlank(5) &&
           r.C(first_entry + 20).AllBlank(10);
  };
  return holds(r.f1, 190, 323) || holds(r.f2, 211, 363);
}

inline bool AnyOfThreeGroupsFilled(const Row& r) {
  return r.f1.AnyFilled(r.count) || r.C(form2210::kTypedPeriodGains).AnyFilled(4) ||
         r.C(form2210::kTypedPeriodWages).AnyFilled(4);
}

inline bool CodePLacksDetails(const Row& r) {
  return r.f1.Is('P') &&
         (r.f2.AnyBlank(r.count) || r.f3.Blank() || r.f4.AnyBlank(2) || r.G(39).Blank());
}

// The spouse's three details are adjacent, while the others sit at every second element from f2.
// The rule fires only if those and the three from f3 are all blank, so one detail is enough to
// satisfy it.
inline bool EntryWithoutOwnersDetails(const Row& r) {
  if (r.f1.Blank()) return false;
  const bool owners_blank = r.Joint() && r.A(form2555::kOwner).Is('S')
                                ? r.f2.At(142).AllBlank(3)
                                : r.f2.Blank() && (r.f2 + 2).Blank() && (r.f2 + 4).Blank();
  return owners_blank && r.f3.AllBlank(3);
}

// An amount dated in the tax year must reach 50, one from any other year 35. Exactly 50 or 35
// passes, and zero is not reported.
inline bool SmallAmountForItsDate(const Row& r) {
  const int least = YearText(r.C(2433).Text()) == r.ret.TaxYear ? 50 : 35;
  return AmountPositive(r) && r.Amount1() < least;
}

inline bool EitherEntryWithoutGroup(const Row& r) {
  return (r.f1.Filled() && r.f2.At(40).AllBlank(3)) || (r.f3.Filled() && r.f4.At(43).AllBlank(3));
}

// The figures are two elements apart in B and the dates three apart in C, so the second pair is
// 120 and 594. Years have two digits here, and both 81 and 86 are included.
inline bool NotTenFrom1981To1986(const Row& r) {
  return Some(r.count, [&](int i) {
    const Field figure = r.B(118 + 2 * i);
    const Field date = r.C(591 + 3 * i);
    return figure.Filled() && figure.Value() != 10 && date.Year() >= 81 && date.Year() <= 86;
  });
}

// Covers 23 elements less the six listed, which leaves 17; a filled cell among those six does not
// count.
inline bool ScatteredGroupFilled(const Row& r) {
  constexpr int kFirst = 1127, kLast = 1149;
  return Some(kLast - kFirst + 1, [&](int i) {
    return !IsAmong(kFirst + i, {1129, 1132, 1137, 1145, 1146, 1148}) &&
           r.f1.At(kFirst + i).Filled();
  });
}

inline bool EitherFixedEntryPositive(const Row& r) {
  return r.B(186).Value() > 0 || r.B(194).Value() > 0;
}

inline bool ColumnAmountAtLeast250(const Row& r) {
  if (r.id == 180) return r.A(answer::kIraColumnCode).Is('3') && r.Amt(3594) >= 250;
  return r.A(answer::kIraColumnCode).Is('2') && r.Amt(3595) >= 250;
}

// The answer and the total both move with the copy: copy 2 reads 977 in A and 1316 in C.
inline bool InstanceTotalBelowItsParts(const Row& r) {
  return r.A(975 + r.copy).Y() && r.C(1306 + 5 * r.copy).AsAmount() < r.C(1313).Sum(3);
}

}  // namespace tax95::rule
