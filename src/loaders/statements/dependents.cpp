#include "loaders/statements/dependents.h"

#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

constexpr int kDependentSlots = 15;
constexpr int kSsnDigits = 9;
constexpr int kLivesInMexico = 13;
constexpr int kLivesInCanada = 14;

}  // namespace

Dependent DependentIn(const Block& ret, int slot) {
  return {.first_name = ret.E(4 + slot),
          .initial = ret.A(951 + slot),
          .last_name = ret.E(155 + slot),
          .birth_date = ret.C(4 + slot),
          .ssn = ret.D(12 + 2 * slot),
          .relationship = ret.D(13 + 2 * slot),
          .months = ret.B(7 + slot),
          .added = IsN(ret.A(33 + slot)),
          .credit_code = First(ret.A(929 + slot))};
}

std::vector<Dependent> DependentsOf(const Block& ret) {
  std::vector<Dependent> dependents;
  for (int slot = 0; slot < kDependentSlots; ++slot) {
    const Dependent dependent = DependentIn(ret, slot);
    if (!IsBlank(dependent.first_name)) dependents.push_back(dependent);
  }
  return dependents;
}

std::string FullName(const Dependent& dependent, std::string_view family_name) {
  const std::string initial = Present(dependent.initial) ? dependent.initial + ". " : "";
  const std::string last_name = TrimText(dependent.last_name);
  return TrimText(dependent.first_name) + " " + initial +
         (last_name.empty() ? TrimText(family_name) : last_name);
}

std::string NumberOrBirthMonth(const Block& ret, const Dependent& dependent,
                               std::string_view number) {
  const std::string born = PaddedDate(TrimText(Left(dependent.birth_date, 6)));
  const bool born_late = DateToDay(born) > DateToDay("1031" + ret.TaxYear);
  if (!born_late || Length(TrimRight(dependent.ssn)) >= kSsnDigits) return std::string(number);
  return Spaces(3) + Mid(born, 1, 2) + "/" + Mid(born, 5, 2);
}

std::string MonthsOrCountry(const Dependent& dependent) {
  const double code = RealOf(dependent.months);
  if (code == kLivesInMexico) return "MX";
  return code == kLivesInCanada ? "CN" : dependent.months;
}

std::string MonthsOrForeign(const Dependent& dependent) {
  return RealOf(dependent.months) == kLivesInMexico ? "F" : dependent.months;
}

std::string DependentLine(const Block& ret, const Dependent& dependent,
                          std::string_view family_name, std::string_view months) {
  return PadRight(FullName(dependent, family_name), 36) +
         PadRight(NumberOrBirthMonth(ret, dependent, InDash(dependent.ssn, 'S')), 13) +
         PadRight(dependent.relationship, 14) + PadLeft(months, 4);
}

}  // namespace tax95
