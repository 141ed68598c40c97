// What the required-forms rules are made of: the return as they see it, and the small tests that
// their tables combine.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/number_text.h"
#include "printsel/form_choices.h"
#include "printsel/required_forms.h"
#include "shared/answers.h"
#include "shared/field_store.h"
#include "shared/form_selection.h"
#include "shared/passive_lines.h"
#include "shared/return_lines.h"
#include "shared/steps.h"

namespace tax95::rules {

// One question: does this return need the form `code`?
struct Query {
  Context& ctx;
  const Block& ret;
  std::string_view code;
  int filing_status;  // the calculation's, which may differ from the block's

  Amount Line(int number) const { return ret.Amounts(number); }
  bool AnyDollars(std::initializer_list<int> numbers) const {
    return std::ranges::any_of(numbers, [&](int n) { return RoundsToNonZero(Line(n)); });
  }
  bool HasFile(std::string_view extension) const {
    return ctx.disk.FileExists(ret.ClientBasePath + std::string(extension));
  }
  int AgeAtYearEnd(const PersonCells& person) const;
};

using Test = bool (*)(const Query&);
using Count = int (*)(const Query&);

// A code with the test for its form, or with the count of its copies.
class Rule {
 public:
  constexpr Rule(std::string_view code, Test test) : code_(code), test_(test) {}
  constexpr Rule(std::string_view code, Count count) : code_(code), count_(count) {}

  std::string_view code() const { return code_; }
  int Answer(const Query& q) const { return count_ ? count_(q) : test_(q) ? kNeeded : kNotNeeded; }

 private:
  std::string_view code_;
  Test test_ = nullptr;
  Count count_ = nullptr;
};

std::span<const Rule> ReturnsAndSchedules();
std::span<const Rule> Forms1116To4972();
std::span<const Rule> Forms5329To9465();
std::span<const Rule> WorksheetsAndPracticePages();
int CarryforwardPages(const Query& q);

// Tests made of tests.
template <Test... tests>
bool All(const Query& q) {
  return (tests(q) && ...);
}
template <Test... tests>
bool Either(const Query& q) {
  return (tests(q) || ...);
}
template <Test test>
bool Not(const Query& q) {
  return !test(q);
}
template <Test... tests>
int HowMany(const Query& q) {
  return (int{tests(q)} + ...);
}

// Tests of Amounts: some amount is not 0, exactly or once rounded to dollars.
template <int... numbers>
bool NonZero(const Query& q) {
  return ((q.Line(numbers) != 0) || ...);
}
template <int... numbers>
bool AnyDollars(const Query& q) {
  return q.AnyDollars({numbers...});
}

// A flag in A is one of the letters.
template <int flag, char... letters>
bool Flag(const Query& q) {
  return ((First(q.ret.A(flag)) == letters) || ...);
}
// One of the fields in C begins with something typed; a zero does not count as set.
template <int... fields>
bool Typed(const Query& q) {
  return (Present(q.ret.C(fields)) || ...);
}
template <int... fields>
bool Set(const Query& q) {
  return (NotBlank(q.ret.C(fields)) || ...);
}

template <int form>
bool HasRecords(const Query& q) {
  return HasFormFile(q.ctx, form);
}
inline bool Ticked(const Query& q) { return IsFormTicked(q.ret, q.code); }

inline bool On1040(const Query& q) { return q.ret.ReturnFormType == kReturn1040; }
inline bool On1040A(const Query& q) { return q.ret.ReturnFormType == kReturn1040A; }
inline bool On1040EZ(const Query& q) { return q.ret.ReturnFormType == kReturn1040EZ; }
inline bool On1040NR(const Query& q) { return q.ret.ReturnFormType == kReturn1040NR; }
inline bool Resident(const Query& q) { return !On1040NR(q); }
inline bool Joint(const Query& q) { return q.filing_status == kMarriedJoint; }

// The preparer's "F" in the flag forces a form, "S" suppresses it, and otherwise the test decides.
template <int flag, Test test>
bool UnlessOverridden(const Query& q) {
  return Flag<flag, kForced>(q) || (!Flag<flag, kSuppressed>(q) && test(q));
}

// Runs of fields, first to last.
bool AnyField(const FieldArray& fields, int first, int last, const auto& holds) {
  return std::ranges::any_of(Steps(first, last), [&](int n) { return holds(fields(n)); });
}
// Unlike Present, this looks past leading blanks.
inline bool AnyText(const FieldArray& fields, int first, int last) {
  return AnyField(fields, first, last, [](auto& text) { return !TrimText(text).empty(); });
}

// An installation can do without worksheets. Most go by the first letter of its answer, a few by
// the whole of it.
constexpr int kOmitWorksheets = 82;  // in SetupFields
inline bool WorksheetsOn(const Query& q) { return !IsY(q.ret.SetupFields(kOmitWorksheets)); }
inline bool WorksheetsNotRefused(const Query& q) {
  return TrimText(q.ret.SetupFields(kOmitWorksheets)) != "Y";
}

// What the rules of several tables ask.
constexpr int kInvestmentCredit = 718;
constexpr int kJobsCredit = 1275;

inline bool Itemizes(const Query& q) {
  const Amount itemized = q.Line(amount::kItemizedDeductions);
  return (itemized > 0 && q.Line(amount::kDeduction) == itemized) ||
         Flag<answer::kDeductionChoice, 'I'>(q);
}
inline bool CareCreditIsLimited(const Query& q) {
  return q.Line(amount::kCareCreditBeforeLimit) != q.Line(amount::kCareCreditAllowed);
}
constexpr Test kHasCareExpenses =
    Either<Flag<answer::kHasCareBenefits, 'Y'>,
           AnyDollars<amount::kCareCreditAllowed, amount::kTaxableCareBenefits>>;
constexpr Test kHasPassiveLosses =
    UnlessOverridden<passive::kForm8582Choice,
                     AnyDollars<passive::kLine1d, passive::kLine2d, passive::kLine11>>;
// These call for Form 3800 even with a single business credit.
constexpr Test kHasForm3800Entries = Either<Flag<269, 'Y'>, Set<537, 538, 539>>;

}  // namespace tax95::rules
