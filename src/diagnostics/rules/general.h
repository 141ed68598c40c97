// Rules that serve any form: what they are about is up to the row's operands.
#pragma once

#include <array>

#include "diagnostics/rules/row.h"
#include "shared/practice.h"

namespace tax95::rule {

// Fields that must, or must not, be filled in.

inline bool FieldBlank(const Row& r) { return r.f1.Blank(); }
inline bool FieldFilled(const Row& r) { return r.f1.Filled(); }
// Diagnostic 144 is a reminder and fires whatever the field holds.
inline bool FieldFilledOrReminder(const Row& r) { return r.f1.Filled() || r.id == 144; }
inline bool BothBlank(const Row& r) { return r.f1.Blank() && r.f2.Blank(); }
inline bool GroupBlank(const Row& r) { return r.f1.AllBlank(r.count); }

inline bool GroupAndTwoFieldsBlank(const Row& r) {
  return GroupBlank(r) && r.f2.Blank() && r.f3.Blank();
}

// The four fields are three in a row from f2, and f3.
inline bool GroupAndFourFieldsBlank(const Row& r) {
  return GroupBlank(r) && r.f2.AllBlank(3) && r.f3.Blank();
}

// f2 is the Yes that makes the group necessary. A Y two or three elements after it, or an entry in
// f3, excuses the blank group.
inline bool GroupBlankAfterYes(const Row& r) {
  return GroupBlank(r) && !(r.f2 + 2).Y() && !(r.f2 + 3).Y() && r.f3.Blank() && r.f2.Y();
}

inline bool EitherPairFilled(const Row& r) {
  return (r.f1.Filled() && r.f2.Filled()) || (r.f3.Filled() && r.f4.Filled());
}

inline bool BlankWithSeveralPreparers(const Row& r) {
  return r.f1.Blank() && IsY(r.ret.SetupFields(setup::kSeveralPreparers));
}

// Entries that need a detail.

inline bool DetailMissing(const Row& r) { return Lacks(r.f1, r.f2); }

// The second pair is read for 94 and 143 only; for other numbers f3 and f4 have no effect.
inline bool EitherDetailMissing(const Row& r) {
  return DetailMissing(r) || (IsAmong(r.id, {94, 143}) && Lacks(r.f3, r.f4));
}

inline bool ListDetailMissing(const Row& r) { return AnyLacks(r.count, r.f1, 1, r.f2, 1); }
// The details are every second element from f3, and f2 is not looked at.
inline bool PairedListDetailMissing(const Row& r) { return AnyLacks(r.count, r.f1, 1, r.f3, 2); }

// The diagnostic's number says how far apart the entries and their details lie.
inline bool SpacedListDetailMissing(const Row& r) {
  // Diagnostic 170 applies to joint returns alone.
  if (r.id == 170 && !r.Joint()) return false;
  // A step of 0, for 182, holds every detail against the same single entry.
  const int step = IsAmong(r.id, {157, 158, 169, 170}) ? 5 : r.id == 182 ? 0 : 1;
  // The two strides are chosen separately. For 158 they are 5 and 4, so the third entry, at f1 +
  // 10, goes with the detail at f2 + 8.
  const int detail_step = r.id == 173                     ? 5
                          : IsAmong(r.id, {78, 121, 206}) ? 2
                          : IsAmong(r.id, {158, 170})     ? 4
                                                          : 1;
  return AnyLacks(r.count, r.f1, step, r.f2, detail_step);
}

// Entries are two apart unless the number is 67 or 84, and details one apart unless listed. For 68
// the second entry, at f1 + 2, goes with the detail at f2 + 3.
inline bool AlternateListDetailMissing(const Row& r) {
  const int step = IsAmong(r.id, {67, 84}) ? 1 : 2;
  const int detail_step = IsAmong(r.id, {65, 66, 67, 70}) ? 2 : IsAmong(r.id, {68, 69, 71}) ? 3 : 1;
  if (AnyLacks(r.count, r.f1, step, r.f2, detail_step)) return true;
  // The order matters: the entry at index i belongs with element 55 + i of B, so C 87, at index 5,
  // goes with B 60. Inserting a number in the middle would shift all later pairs.
  constexpr int kEntries[] = {566, 567, 568, 569, 572, 87, 88, 90, 91, 93};
  return r.id == 59 && Some(std::ssize(kEntries), [&](int i) {
           return r.B(55 + i).Empty() && !r.C(kEntries[i]).Empty();
         });
}

inline bool GroupOfDetailsIncomplete(const Row& r) {
  // Here a blank f1 is what makes the group necessary, the reverse of diagnostic 19 below.
  if (r.id == 50) return r.f1.Blank() && r.f2.AnyBlank(r.count);
  // In the second half f4 supplies only an element number, and the group is read from f3's array
  // at that place.
  return r.id == 19 && ((r.f1.Filled() && r.f2.AnyBlank(r.count)) ||
                        (r.f3.Filled() && r.f3.At(r.f4.number()).AnyBlank(r.count)));
}

// Answers and codes.

inline bool AnsweredYes(const Row& r) { return r.f1.Y(); }
inline bool EitherAnsweredYes(const Row& r) { return r.f1.Y() || r.f2.Y(); }
inline bool BothAnsweredYes(const Row& r) { return r.f1.Y() && r.f2.Y(); }
inline bool OwnedJointly(const Row& r) { return r.f1.Is('J'); }
inline bool OwnedJointlyAndYes(const Row& r) { return OwnedJointly(r) && r.f2.Y(); }
inline bool NamesForm3800(const Row& r) { return TrimText(r.f1.Text()) == "3800"; }

// The codes are every second element; the ones between are not tested.
inline bool ListHasCode1(const Row& r) {
  return Some(r.count, [&](int i) { return (r.f1 + 2 * i).Is('1'); });
}

// Code k stands for the k-th amount after the third operand.
inline bool CodeAlreadyHasAmount(const Row& r) {
  constexpr int kLastCode = 8;
  return r.f1.Y() && Some(r.count, [&](int i) {
           const Field entry = r.f2 + 2 * i;
           const double code = entry.Rounded();
           // The range is checked before the code becomes an index, so a wild entry cannot reach
           // beyond the eight amounts. With f3 at element 500, code 3 reads C 503.
           return entry.Filled() && code >= 1 && code <= kLastCode &&
                  r.C(r.f3.number() + ToInt16(code)).Value() != 0;
         });
}

// For 219 an N counts as unanswered, for the others only a blank does.
inline bool FollowUpUnanswered(const Row& r) {
  const char expected = IsAmong(r.id, {23, 219}) ? 'Y' : '\0';
  return r.f1.Is(expected) && r.f2.IsAnyOf(r.id == 219 ? " N" : " ");
}

// The contradicting answer is Y for 214 and N for the others, and a blank counts as well. For 193,
// a blank or N in f3 fires even if f1 is not Y.
inline bool FollowUpContradicts(const Row& r) {
  return (r.f1.Y() && r.f2.IsAnyOf(r.id == 214 ? " Y" : " N")) ||
         (r.id == 193 && r.f3.IsAnyOf(" N"));
}

// The second pair is looked at only when f1 is not filled. A filled and confirmed first entry
// therefore ends the test, whatever f3 and f4 hold.
inline bool EntryNotConfirmed(const Row& r) {
  return r.f1.Filled() ? r.f2.IsAnyOf(" N") : r.f3.Filled() && r.f4.IsAnyOf(" N");
}

inline bool AnswerLacksDetails(const Row& r) {
  const char expected = r.id == 27 ? 'I' : r.id == 89 ? 'N' : 'Y';
  return r.f1.Is(expected) && (r.f2.Blank() || r.f3.AnyBlank(r.count));
}

inline bool YesLacksThreeDetails(const Row& r) {
  return r.f1.Y() && (r.f2.Blank() || r.f3.AnyBlank(2));
}

inline bool YesLacksTwoGroups(const Row& r) {
  return r.f1.Y() && (r.f2.AnyBlank(r.count) || r.f3.AnyBlank(r.count));
}

// Fires when just one side of a pair is blank; a pair wholly blank or wholly filled passes.
inline bool YesWithHalfFilledPair(const Row& r) {
  return r.f1.Y() && Some(r.count, [&](int i) { return (r.f2 + i).Blank() != (r.f3 + i).Blank(); });
}

// Only the element numbers of f1 and f2 are used, in A and C whatever arrays the operands name.
// Entries in either group are what show that the continuation is in use.
inline bool ContinuedWithoutFirstEntry(const Row& r) {
  return IsYes(r.A(r.f1.number()).Text()) && !NotBlank(r.C(r.f2.number()).Text()) &&
         (r.f3.AnyFilled(r.count) || r.f4.AnyFilled(r.count));
}

// The answer is the third operand here, not the first as in the other Yes rules.
inline bool FilledDespiteYes(const Row& r) { return r.f3.Y() && (r.f1.Filled() || r.f2.Filled()); }
inline bool FilledDespiteCodeA(const Row& r) { return r.f1.Is('A') && r.f2.AnyFilled(r.count); }
inline bool Code7LacksDetails(const Row& r) { return r.f1.Value() == 7 && r.f2.AnyBlank(4); }

// "T" or blank is the taxpayer, "S" the spouse, and "J" both.
inline bool OwnersDetailMissing(const Row& r) {
  if (!r.f1.Y()) return false;
  if (r.f2.Is('T')) return r.f3.Blank();
  // On a return that is not joint, code S is not tested, but J still needs the second detail.
  return r.f2.IsAnyOf(r.Joint() ? "SJ" : "J") && r.f4.Blank();
}

// A blank owner stands for T, so a blank and a T are the same person, as are two blanks.
inline bool SameOwnerTwice(const Row& r) {
  const auto owner = [](const Field& field) { return field.Blank() ? 'T' : field.Code(); };
  return r.f1.Y() && owner(r.f2) == owner(r.f3);
}

// Dates.

inline bool DateNotAfterTaxYear(const Row& r) {
  // Any date up to the end of the tax year fires; one in the following year passes.
  return r.f1.Filled() && r.f1.Year() < r.Year() + 1;
}

// Year, month and day are compared in that order, with two years added to the first date. From
// 3/10/93, the date 3/10/95 still passes and 3/11/95 fires.
inline bool MoreThanTwoYearsApart(const Row& r) {
  return r.f2.Filled() && std::array{r.f1.Year() + 2, r.f1.Month(), r.f1.Day()} <
                              std::array{r.f2.Year(), r.f2.Month(), r.f2.Day()};
}

// Amounts.

inline bool AmountZero(const Row& r) { return r.Amount1() == 0; }
inline bool AmountNotZero(const Row& r) { return r.Amount1() != 0; }
inline bool AmountPositive(const Row& r) { return r.Amount1() > 0; }
inline bool AmountsDiffer(const Row& r) { return r.Amount1() != r.Amount2(); }
inline bool YesWithoutAmount(const Row& r) { return r.f1.Y() && AmountZero(r); }
inline bool EntryWithoutAmount(const Row& r) { return r.f1.Filled() && AmountZero(r); }
inline bool AmountWithoutEntry(const Row& r) { return AmountNotZero(r) && r.f1.Blank(); }
inline bool AmountWithoutGroup(const Row& r) { return r.f2.AllBlank(r.count) && AmountNotZero(r); }

inline bool AmountAndEntryWithoutYes(const Row& r) {
  return AmountNotZero(r) && !r.f1.Y() && (r.f2.Filled() || r.f3.Filled());
}

inline bool FirstBelowSecond(const Row& r) { return r.f1.Value() < r.f2.Value(); }

inline bool ExceedsAfterYes(const Row& r) {
  return r.f1.Filled() && r.f2.Y() && r.f1.Value() > r.f3.Value();
}

inline bool AmountBelowEntryAfterYes(const Row& r) {
  return r.Amount1().ToReal() < r.f2.Value() && r.f1.Y();
}

inline bool EntryAboveAmount(const Row& r) {
  return r.f1.Value() > r.Amount1().ToReal() && AmountPositive(r);
}

// The half keeps its fraction: for an amount of 101 it is 50.5, so an entry of 50 passes and 51
// fires.
inline bool EntryAboveHalfAmount(const Row& r) {
  return r.f1.Filled() && r.f1.Value() > r.Amount1().ToReal() / 2;
}

// The order matters, first amount less second, so an entry with the opposite sign does not match.
inline bool EntryIsNotTheDifference(const Row& r) {
  return r.f1.Filled() && r.Amount1() - r.Amount2() != r.f1.AsAmount();
}

inline bool AmountInBothPlaces(const Row& r) {
  // When the first amount is zero, both places are read one line further on instead. Only one of
  // the two lines is compared, not both.
  const int offset = AmountNotZero(r) ? 0 : 1;
  return r.Amt(r.n1 + offset) != 0 && r.Amt(r.n2 + offset) != 0;
}

inline bool AmountInSeveralColumns(const Row& r) {
  constexpr int kColumns = 4, kColumnStep = 17;
  return HowMany(kColumns, [&](int i) { return r.Amt(r.n1 + kColumnStep * i) != 0; }) > 1;
}

// The entries are added after rounding, so 100 and -100 count as no total just as blanks do.
inline bool EntriesWithoutTotal(const Row& r) {
  double total = 0;
  for (int i = 0; i < r.count; ++i) total += (r.f2 + i).Rounded();
  return total == 0 && r.f1.AnyFilled(r.count);
}

inline bool TotalsDisagree(const Row& r) {
  // Diagnostic 37 has nothing to compare until one of the four cells from C 414 on is filled.
  if (r.id == 37 && r.C(414).AllBlank(4)) return false;
  const int step = r.id == 37 ? 5 : r.id == 38 ? 1 : 0;
  return AmountNotZero(r) && r.f1.Sum(r.count, step) != r.f2.Sum(4);
}

// Five entries, `count` elements apart.
inline bool PartsExceedWhole(const Row& r) {
  // Whole and parts all advance by the same offset: with a count of 4, the third entry lies 8
  // elements on in all three arrays. A blank whole is skipped, however large its parts are.
  return Some(5, [&](int i) {
    const int offset = i * r.count;
    const Field whole = r.f1 + offset;
    return whole.Filled() && (r.f2 + offset).Rounded() + (r.f3 + offset).Rounded() > whole.Value();
  });
}

}  // namespace tax95::rule
