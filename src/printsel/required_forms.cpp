/*
 * Answers whether a return needs a form by finding the form's code in the rule tables and putting
 * the return to the matching rule. The tables are searched in order, and the first rule with the
 * code decides.
 */
#include "printsel/required_forms.h"

#include <array>

#include "printsel/required_rule.h"
#include "shared/dates.h"

namespace tax95 {
namespace {

constexpr int kCalculatedStatus = 675;  // in Amounts

std::array<std::span<const rules::Rule>, 4> Tables() {
  return {rules::ReturnsAndSchedules(), rules::Forms1116To4972(), rules::Forms5329To9465(),
          rules::WorksheetsAndPracticePages()};
}

int StatusInForce(const Block& ret) {
  for (int status = kSingle; status <= kQualifyingWidow; ++status) {
    // An amount that equals none of the statuses, such as 0, leaves the status entered in the
    // block in force.
    if (ret.Amounts(kCalculatedStatus) == status) return status;
  }
  return ret.FilingStatus;
}

}  // namespace

int rules::Query::AgeAtYearEnd(const PersonCells& person) const {
  return Age(YearEndOf(ret.TaxYear), ret.C(person.birth_date));
}

int FormRequired(Context& ctx, std::string_view code) {
  for (const auto table : Tables()) {
    const auto rule = std::ranges::find(table, code, &rules::Rule::code);
    if (rule != table.end()) return rule->Answer({ctx, ctx.block, code, StatusInForce(ctx.block)});
  }
  return kNotNeeded;
}

std::vector<std::string_view> RequiredFormCodes() {
  std::vector<std::string_view> codes;
  for (const auto table : Tables()) {
    for (const rules::Rule& rule : table) codes.push_back(rule.code());
  }
  return codes;
}

}  // namespace tax95
