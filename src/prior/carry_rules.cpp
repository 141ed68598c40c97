/*
 * Fills the fields of the new return that need more than a straight copy: sums of last year's
 * amounts, lists that close up, and codes that change. ApplyCarryRules finds the row for the
 * return type, runs its amount rules in table order and then its finishing function. The order
 * matters, because some rules write the same field and a finishing function may read what they
 * stored. Last year's return is only read, so no result feeds back into a later sum.
 */
#include "prior/carry_rules.h"

#include <array>
#include <span>

#include "calc/annuity.h"
#include "calc/form2210.h"
#include "shared/dates.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

using namespace cell;

// One of last year's amounts, by its number, or the value of one of its fields.
struct Term {
  constexpr Term() = default;
  constexpr Term(int amount_number) : amount(amount_number) {}
  constexpr Term(FieldCell cell) : field(cell) {}

  // Zero means that the term is read from `field`. Places left over in a rule's list are such
  // terms too, with an empty cell.
  int amount = 0;
  FieldCell field{};
  int sign = 1;
};

constexpr Term Less(Term term) {
  // The sign is set, not flipped, so Less applied twice still subtracts.
  term.sign = -1;
  return term;
}

// The results that are carried. Any other leaves the field as the map filled it, or blanks it.
struct Carried {
  bool negative, zero, positive;
  bool others_blank = false;
};
constexpr Carried kAlways{true, true, true};
constexpr Carried kIfNonZero{true, false, true};
constexpr Carried kIfPositive{false, false, true};
constexpr Carried kNonZeroOrBlank{true, false, true, true};
// A sum of 250 is stored, while 0 or -40 blanks the field. Under kIfPositive the same two sums
// would leave the field as it was.
constexpr Carried kPositiveOrBlank{false, false, true, true};
constexpr Carried kNotNegativeOrBlank{false, true, true, true};

template <int Number>
bool Holds(const LastYear& last) {
  // The number is a template argument so that a table row can name its test as a plain function
  // pointer.
  return last.amounts.Has(Number);
}

// The field receives the sum of the terms, and the form is ticked when it does.
struct AmountRule {
  // A rule without `applies` has no condition, and an empty `form` ticks nothing.
  FieldCell field;
  std::array<Term, 5> terms;
  Carried carried;
  std::string_view form = {};
  bool (*applies)(const LastYear&) = nullptr;
  bool ticks_for_whole_dollars = false;  // cents alone do not tick the form
};

// A rule may use last year's value of the very field it fills: C(1597) receives last year's
// C(1597) and C(1586) plus amount 183. The mortgage credit rows all depend on amount 929 being
// there, even those that carry 926 and 928.
constexpr AmountRule kIndividualRules[] = {
    // What the estimated-tax penalty asks of last year.
    {D(form2210::kLastYearsTax),
     {amount::kTotalTax, Less(amount::kEarnedIncomeCredit), Less(amount::kFuelCredit),
      Less(C(typed_tax::kForm8828)), Less(67)},
     kPositiveOrBlank,
     "2210-1",
     Holds<62>},
    {D(form2210::kLastYearsIncome),
     {amount::kAdjustedGrossIncome},
     kAlways,
     "",
     Holds<amount::kAdjustedGrossIncome>},
    {C(form2210::kAppliedFromLastYear), {amount::kAppliedToEstimate}, kIfPositive, "1040-6"},
    // Short-term and long-term capital losses.
    {D(322), {290}, kIfNonZero, "D"},
    {D(323), {457}, kIfNonZero, "D"},
    // The basis in each spouse's IRAs.
    {C(1223), {1469}, kIfNonZero, "8606"},
    {C(1229), {1481}, kIfNonZero, "8606"},
    // Carryovers of Schedule A and of the two Forms 2106.
    {C(1597), {C(1597), C(1586), 183}, kIfPositive, "A-1"},
    {C(1639), {3527}, kNonZeroOrBlank, "A-2", Holds<3527>},
    {C(1641), {3528}, kNonZeroOrBlank, "", Holds<3528>},
    {C(1593), {760}, kIfPositive, "A-1"},
    {C(1592), {761}, kIfPositive, "A-1"},
    {C(340), {3553}, kNonZeroOrBlank, "2106", Holds<3553>},
    {C(342), {3554}, kNonZeroOrBlank, "", Holds<3554>},
    {C(380), {3582}, kNonZeroOrBlank, "2106", Holds<3582>},
    {C(382), {3583}, kNonZeroOrBlank, "", Holds<3583>},
    // Disallowed investment interest.
    {C(1033), {1105}, kNonZeroOrBlank, "4952", Holds<1105>},
    // Mortgage interest credit.
    {C(1576), {926}, kIfNonZero, "8396", Holds<929>, true},
    {C(1575), {928}, kIfNonZero, "8396", Holds<929>, true},
    {C(1577), {929}, kIfNonZero, "8396", Holds<929>, true},
    // Credit for prior year minimum tax.
    {C(1243), {1311, Less(1331)}, kPositiveOrBlank, "8801"},
    {C(1249), {1343}, kPositiveOrBlank, "8801"},
    {C(1250), {1345}, kPositiveOrBlank, "8801"},
};

// Where all the terms are subtracted, a loss turns into a positive carryover. For D(661), an
// amount 20 of -5,000 with 1,000 in D(27) gives 5,000 - 1,000 = 4,000. D(215) is stored even when
// the difference is zero, provided amount 458 is not.
constexpr AmountRule kCorporationRules[] = {
    {D(28), {30}, kIfNonZero, "1120-4"},
    {D(169), {Less(105), Less(109)}, kIfPositive, "D", Holds<87>},
    {D(425), {556}, kIfNonZero, "8827"},
    {D(426), {773}, kIfNonZero, "8827"},
    {D(215),
     {458, Less(464)},
     kAlways,
     "3800",
     [](const LastYear& last) { return Holds<464>(last) && last.Amt(458) != 0; }},
    {D(427), {731, Less(737)}, kNonZeroOrBlank, "8827", Holds<737>},
    {D(187), {65, Less(D(186)), Less(483), Less(D(76))}, kIfPositive, "2220"},
    {D(573), {88}, kIfNonZero, "CONTRWKT"},
    {D(661),
     {Less(20), Less(D(27))},
     kIfPositive,
     "NOLWKT",
     [](const LastYear& last) { return last.Amt(20) < 0; }},
};

constexpr FieldCell kSCorporationPriorTax = D(212);
// When both conditions hold, the second rule overwrites the first, so D(27) is used in place of
// amount 432. The forms are left empty because FinishSCorporation does the ticking.
constexpr AmountRule kSCorporationRules[] = {
    {kSCorporationPriorTax, {14, 15, 432}, kAlways, "", Holds<432>},
    {kSCorporationPriorTax,
     {14, 15, D(27)},
     kAlways,
     "",
     [](const LastYear& last) { return last.Holds(D(27)); }},
};

constexpr AmountRule kFiduciaryRules[] = {
    {D(659), {39}, kIfNonZero, "1041-3"},
    {D(853), {233}, kIfNonZero, "D"},
    {D(856), {238}, kIfNonZero, "D"},
    {D(1308), {297}, kIfNonZero, "2210"},
    {D(1131), {655}, kIfNonZero, "4952"},
    {D(1303), {136}, kIfNonZero, "8801"},
    {D(1304), {137}, kIfNonZero, "8801"},
    {D(1305), {714}, kIfNonZero, "8801"},
    {D(1058), {589, Less(605)}, kNonZeroOrBlank, "3800", Holds<605>},
};

// D(853) and D(863) each have two rules, and the second of each pair must stay second. If amount
// 208 is zero and 658 is not, the first rule leaves D(853) alone and the second writes the zero.
// For D(863), a positive amount 1704 lets a zero through and blanks a negative result.
constexpr AmountRule kExemptRules[] = {
    {D(1280), {596}, kIfNonZero},
    {D(1281), {597}, kIfNonZero},
    {D(1284), {600}, kIfNonZero},
    {D(1367), {601}, kIfNonZero},
    {D(1370), {602}, kIfNonZero},
    {D(1456), {658}, kIfNonZero},
    {D(853), {208}, kIfNonZero},
    {D(853), {208}, kAlways, "", [](const LastYear& last) { return last.Amt(658) != 0; }},
    {D(1733), {1704}, kIfPositive},
    {D(863), {1105}, kIfPositive},
    {D(863),
     {1105},
     kNotNegativeOrBlank,
     "",
     [](const LastYear& last) { return last.Amt(1704) > 0; }},
    {D(705),
     {D(704), Less(181)},
     kAlways,
     "",
     [](const LastYear& last) { return Holds<187>(last) && last.Holds(D(704)); }},
};

constexpr AmountRule kBenefitPlanRules[] = {
    {D(529), {66}, kIfNonZero},
    {D(520), {67}, kIfNonZero},
};

// A run of fields that moves as it stands.
struct Move {
  // Both sides advance together, one field at a time, for `count` fields.
  FieldCell to, from;
  int count = 1;
};
constexpr Move kIndividualMoves[] = {
    {F(97), H(34)}, {E(26), H(35)}, {F(99), H(36)}, {F(125), H(37)}};
// Each run moves to the fields directly below it: the 32 from D(1623) on go to D(1591) to D(1622).
constexpr Move kExemptMoves[] = {
    {D(1591), D(1623), 32}, {F(189), F(205), 16}, {C(125), C(141), 16}, {E(113), E(129), 16}};

// One column of a list that is kept in the field arrays. Rows count from 0.
struct Column {
  FieldCell first;
  int step;

  // With C(74) and a step of 3, rows 0 to 4 are C(74), C(77), C(80), C(83) and C(86).
  constexpr FieldCell At(int row) const { return first + row * step; }
};

constexpr Column kDistributionKind{A(DistributionRow(1).kind), 4};
constexpr Column kDistributionColumns[] = {
    {E(76), 1}, {A(473), 4}, kDistributionKind, {A(475), 4}, {A(48), 1}};

// An exempt organisation has two lists of dated rows.
constexpr int kDatedRows = 5;
constexpr Column kFirstListDate{C(74), 3};
constexpr Column kFirstListColumns[] = {{F(159), 1}, {G(140), 1},    {E(84), 2},
                                        {E(85), 2},  {D(1317), 3},   {D(1319), 3},
                                        {C(73), 3},  kFirstListDate, {C(75), 3}};
constexpr Column kSecondListDate{C(92), 3};
// The one field of each five-field D group that is missing from the columns below;
// CarryExemptLists blanks it in the carried rows.
constexpr Column kSecondListCleared{D(1336), 5};
constexpr Column kSecondListColumns[] = {{F(165), 1},  {E(96), 2},      {E(97), 2},   {C(91), 3},
                                         {C(93), 3},   kSecondListDate, {D(1335), 5}, {D(1337), 5},
                                         {D(1338), 5}, {D(1339), 5}};

void ApplyAmountRule(Block& block, const LastYear& last, const AmountRule& rule) {
  if (rule.applies != nullptr && !rule.applies(last)) return;
  Amount sum;
  for (const Term& term : rule.terms) {
    // An amount number takes precedence; the field is read only when there is none.
    sum += term.sign * (term.amount != 0 ? last.Amt(term.amount) : last.Value(term.field));
  }
  const Carried& carried = rule.carried;
  // The sign of the sum selects which of the three flags decides.
  if (sum < 0 ? carried.negative : sum == 0 ? carried.zero : carried.positive) {
    StoreIfHeld(block, rule.field, AmountText(sum));
    // For the rules that ask for whole dollars, a sum of 0.30 is still stored but does not tick
    // the form.
    const bool ticks = !rule.ticks_for_whole_dollars || RoundsToNonZero(sum);
    if (ticks && !rule.form.empty()) MarkFormUsed(block, rule.form);
  } else if (carried.others_blank) {
    StoreIfHeld(block, rule.field, "");
  }
}

void CopyIfHeld(Block& block, FieldCell to, const LastYear& last, FieldCell from) {
  // A field that last year's return does not hold leaves the new one as it is, rather than
  // blanking it.
  if (last.Holds(from)) StoreIfHeld(block, to, last[from]);
}

void ApplyMoves(Block& block, const LastYear& last, std::span<const Move> moves) {
  for (const Move& move : moves) {
    for (int k = 0; k < move.count; ++k) CopyIfHeld(block, move.to + k, last, move.from + k);
  }
}

// Of the retirement distributions only the pensions come again.
void CarryPensionRows(Block& block, const LastYear& last) {
  // The first cells of two columns stand for the whole list; if either is not held, no row is
  // touched.
  if (!last.Holds(A(473)) || !last.Holds(E(76))) return;
  int kept = 0;
  for (int row = 0; row < kDistributionRows; ++row) {
    if (!IsPensionRow(last, row)) continue;
    for (const Column& column : kDistributionColumns) {
      // Rows close up as they are copied: pensions in rows 1 and 3 arrive in rows 0 and 1. The
      // columns must move together, or a row would mix two distributions.
      StoreIfHeld(block, column.At(kept), last[column.At(row)]);
    }
    ++kept;
  }
  if (kept > 0) MarkFormUsed(block, "IRA");
}

// Whether the date is at least a year after the end of last year's return. A year that is not in
// the nineties lies in the next century.
bool OutlastsThisYear(const LastYear& last, FieldCell date) {
  constexpr int kDaysInYear = 365;
  constexpr int kDaysInCentury = 36525;
  // For a return that ended on 123194 the limit is 123195, and a date on that very day still
  // counts.
  int year_end = DateToDay(last.Trimmed(C(2))) + kDaysInYear;
  // The fifth character is the tens digit of the year in MMDDYY. For a date such as 063002 the
  // limit is moved back a century, which has the same effect as moving the date forward.
  if (Mid(last[date], 5, 1) != "9") year_end -= kDaysInCentury;
  return last.Holds(date) && DateToDay(last.Trimmed(date)) >= year_end;
}

// Closes up the rows that are still running, and gives their old numbers.
std::vector<int> CarryDatedRows(Block& block, const LastYear& last, Column date,
                                std::span<const Column> columns) {
  std::vector<int> kept;
  for (int row = 0; row < kDatedRows; ++row) {
    if (!OutlastsThisYear(last, date.At(row))) continue;
    for (const Column& column : columns) {
      // The size of `kept` is the next free row, so the old number may be added only after all the
      // columns are copied.
      CopyIfHeld(block, column.At(static_cast<int>(kept.size())), last, column.At(row));
    }
    kept.push_back(row);
  }
  return kept;
}

void CarryExemptLists(Block& block, const LastYear& last) {
  const std::vector<int> first = CarryDatedRows(block, last, kFirstListDate, kFirstListColumns);
  // Rows are taken in ascending order, so the last number tells whether old row 4 is still
  // running. C(87) is the row 4 cell of the column that starts at C(75), and is blanked after the
  // list has been copied.
  if (!first.empty() && first.back() == kDatedRows - 1) {
    CopyIfHeld(block, C(89), last, C(89));
    StoreIfHeld(block, C(87), "");
  }
  const std::vector<int> second = CarryDatedRows(block, last, kSecondListDate, kSecondListColumns);
  // Only the count of carried rows matters here, since they now occupy the first rows.
  for (int row = 0; row < std::ssize(second); ++row) {
    StoreIfHeld(block, kSecondListCleared.At(row), "");
  }
}

void FinishIndividual(Block& block, const LastYear& last) {
  ApplyMoves(block, last, kIndividualMoves);
}

void FinishSCorporation(Block& block, const LastYear& /*last*/) {
  // Reads the new return, not last year's, because the amount rules have just stored their sum
  // there. A zero they wrote is blanked, and any other amount ticks the form.
  if (AmountOf(CellOrBlank(block, kSCorporationPriorTax)) == 0) {
    StoreIfHeld(block, kSCorporationPriorTax, "");
  } else {
    MarkFormUsed(block, "2220");
  }
}

void FinishPartnership(Block& block, const LastYear& last) {
  if (last[A(13)] == "O") StoreIfHeld(block, F(4), last[F(4)]);
}

void FinishFiduciary(Block& block, const LastYear& last) {
  for (int number = 18; number <= 77; ++number) {
    // Last year's "T" becomes "R" and its "E" is blanked; for any other code the field stays as
    // already filled.
    if (last[A(number)] == "T") StoreIfHeld(block, A(number), "R");
    if (last[A(number)] == "E") StoreIfHeld(block, A(number), "");
  }
}

void FinishExempt(Block& block, const LastYear& last) {
  constexpr FieldCell kYearCounter = A(186);
  constexpr int kLastCountedYear = 4;
  ApplyMoves(block, last, kExemptMoves);
  CarryExemptLists(block, last);
  if (last.Holds(kYearCounter)) {
    const int years = IntOf(last[kYearCounter]);
    // A count of 3 becomes 4, and from 4 on the field is blanked.
    StoreIfHeld(block, kYearCounter, years < kLastCountedYear ? IntText(years + 1) : "");
  }
  // Takes the value from the new return's D(26), so it has to come before the line that blanks
  // that field.
  StoreIfHeld(block, D(1805), TrimText(CellOrBlank(block, D(26))));
  StoreIfHeld(block, D(26), "");
  StoreIfHeld(block, D(1624), "");
}

void FinishBenefitPlan(Block& block, const LastYear& last) {
  // B(28) to B(35) go to C(146) to C(153), trimmed on the way.
  for (int k = 0; k < 8; ++k) {
    if (last.Holds(B(28) + k)) StoreIfHeld(block, C(146) + k, last.Trimmed(B(28) + k));
  }
}

struct TypeRules {
  char type;
  std::span<const AmountRule> amount_rules;
  // Null when the amount rules are all that the type needs.
  void (*finish)(Block&, const LastYear&);
  FieldCell cleared_when_w = {};
};
constexpr TypeRules kTypeRules[] = {
    {return_type::kIndividual, kIndividualRules, FinishIndividual},
    {return_type::kCorporation, kCorporationRules, nullptr, A(13)},
    {return_type::kSCorporation, kSCorporationRules, FinishSCorporation, A(12)},
    {return_type::kPartnership, {}, FinishPartnership, A(13)},
    {return_type::kFiduciary, kFiduciaryRules, FinishFiduciary},
    {return_type::kExempt, kExemptRules, FinishExempt},
    {return_type::kBenefitPlan, kBenefitPlanRules, FinishBenefitPlan},
};

}  // namespace

bool IsPensionRow(const LastYear& last, int row) { return last[kDistributionKind.At(row)] == "P"; }

void ApplyCarryRules(Block& block, char type, const LastYear& last) {
  // Pension rows are copied from fields, so they come over even if last year's return was never
  // calculated.
  if (type == return_type::kIndividual) CarryPensionRows(block, last);
  // The presence of amount 1 is taken as the sign of a calculated return. Without it the sums
  // would be built from amounts that are not there.
  const bool was_calculated = last.amounts.Has(1);
  for (const TypeRules& rules : kTypeRules) {
    if (rules.type != type) continue;
    // Benefit plans go through their rules and finishing step without that sign.
    if (was_calculated || type == return_type::kBenefitPlan) {
      for (const AmountRule& rule : rules.amount_rules) ApplyAmountRule(block, last, rule);
      if (rules.finish != nullptr) rules.finish(block, last);
    }
    // This stands outside the test above, so a "W" is cleared for uncalculated returns too.
    if (last[rules.cleared_when_w] == "W") StoreIfHeld(block, rules.cleared_when_w, "");
  }
}

}  // namespace tax95
