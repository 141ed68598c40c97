// Forms 4972 and 5329, of which the taxpayer and the spouse each have their own.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "calc/annuity.h"
#include "calc/lump_sum.h"
#include "loaders/faldrin6/pages.h"
#include "loaders/frame/proprietor.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/form_records.h"

namespace tax95 {
namespace {

struct Form4972 {
  int answers;  // in A
  std::string_view screen;
  int last_screen_line;
};
// The taxpayer's, then the spouse's.
constexpr Form4972 kForms4972[] = {{kTaxpayerLumpSumAnswers, "49721", 18},
                                   {kSpouseLumpSumAnswers, "49722", 0}};

// The last question, on earlier use of the form, has one pair of boxes for a beneficiary and one
// for anyone else. Each of the others has the pair that follows its predecessor's.
constexpr int kIsBeneficiary = 5;
constexpr int kUsedFormBefore = 9;
constexpr int kLastLumpSumField = 39;
constexpr YesNoBoxes BoxesOf(int question) { return {2 * question + 1, 2 * question + 2}; }

// Without a tax in Amounts, an entry in C or a yes in A, that part of the form is left empty.
struct Form5329 {
  bool is_spouse;
  int contribution_amounts[2], page2_amounts[2];  // in Amounts
  int elections[2];                               // in A
  int accumulation[2], columns[2][4];             // in C
  std::string_view page1_screen, page2_screen;
};
constexpr Form5329 kTaxpayer5329{.is_spouse = false,
                                 .contribution_amounts = {1227, 1221},
                                 .page2_amounts = {1234, 935},
                                 .elections = {411, 412},
                                 .accumulation = {1079, 1080},
                                 .columns = {{1081, 1082, 1083, 2368}, {1084, 1085, 1086, 2110}},
                                 .page1_screen = "53291",
                                 .page2_screen = "53292"};
constexpr Form5329 kSpouse5329{.is_spouse = true,
                               .contribution_amounts = {1252, 1246},
                               .page2_amounts = {1259, 938},
                               .elections = {416, 417},
                               .accumulation = {1104, 1105},
                               .columns = {{1106, 1107, 1108, 2366}, {1109, 1110, 1111, 2367}},
                               .page1_screen = "53293",
                               .page2_screen = "53294"};
constexpr Form5329 kForms5329[] = {kTaxpayer5329, kSpouse5329};
constexpr int kTaxpayerExclusionCodes[] = {370, 373};  // in A, one for each column

constexpr int kUsesForm5329 = 1140;  // in A, plus the number of the distribution

// The fields of a record of form::k5329.
constexpr int kExceptionNumber = 218;  // in B
constexpr int kExceptedAmount = 2554;  // in C
constexpr Bounds kExceptions{1, 7};

// Part I ends with the answer that rules the form out.
void FillLumpSumQuestions(Page& page, const Block& ret, int answers) {
  const std::optional<int> ruled_out = DisqualifyingQuestion(ret, answers);
  for (int question = 1; question < kUsedFormBefore; ++question) {
    const YesNoBoxes boxes = BoxesOf(question);
    page.CheckBoxY(ret.A(answers + question), boxes);
    if (ruled_out == question) return page.EmptyRange(boxes.no + 1, kLastLumpSumField);
  }
  if (ruled_out) {
    page.Mark(IsY(ret.A(answers + kIsBeneficiary)) ? 21 : 19);
    return page.EmptyRange(23, kLastLumpSumField);
  }
  page.Mark(20);
  page.Mark(22);
  if (!IsY(ret.A(answers + kElectsLumpSumAveraging))) page.EmptyRange(25, kLastLumpSumField);
}

// Distributions count from 1, like their records.
bool GoesOnForm5329(const Block& ret, int distribution, bool is_spouse) {
  const DistributionCells row = DistributionRow(distribution);
  return !IsBlank(ret.E(row.payer)) && IsY(ret.A(kUsesForm5329 + distribution)) &&
         (ret.A(row.owner) == "S") == is_spouse;
}

// What each exception frees from the tax on early distributions.
AmountArray ExceptedAmounts(Context& ctx, bool is_spouse) {
  const Block& ret = ctx.block;
  AmountArray totals(kExceptions.lower, kExceptions.upper);
  for (const int distribution : FormRecords(ctx, form::k5329)) {
    if (!GoesOnForm5329(ret, distribution, is_spouse)) continue;
    const double exception = std::nearbyint(RealOf(ret.B(kExceptionNumber)));
    if (exception < kExceptions.lower || exception > kExceptions.upper) continue;
    totals(ToInt16(exception)) += AmountOf(ret.C(kExceptedAmount));
  }
  return totals;
}

// Line 2 has room for two numbers.
std::string ExceptionNumbers(const AmountArray& totals) {
  std::string numbers;
  for (int exception = kExceptions.lower; exception <= kExceptions.upper; ++exception) {
    if (totals(exception) == 0) continue;
    const std::string number = "0" + IntText(exception);
    if (!numbers.empty()) return numbers + ", " + number;
    numbers = number;
  }
  return numbers;
}

bool AllZero(const FieldArray& fields, std::span<const int> cells) {
  return std::ranges::all_of(cells, [&](int cell) { return RealOf(fields(cell)) == 0; });
}

bool AllZero(const AmountArray& amounts, std::span<const int> numbers) {
  return std::ranges::all_of(numbers, [&](int number) { return amounts(number) == 0; });
}

}  // namespace

void FillForm4972Page1(Page& page, const Block& ret) {
  const Form4972* form = InstanceOf(page, kForms4972);
  if (form == nullptr) return;
  FillLumpSumQuestions(page, ret, form->answers);
  page.SuppList(form->screen, 0, form->last_screen_line);
}

// Part III, the averaging options.
void FillForm4972Page2(Page& page, const Block& ret) {
  const Form4972* form = InstanceOf(page, kForms4972);
  if (form == nullptr) return;
  const std::string& owner = ret.A(form->answers);
  if (owner == "S") PutSpouseName(page, ret);
  if (!IsY(ret.A(form->answers + kElectsLumpSumAveraging)) ||
      DisqualifyingQuestion(ret, form->answers)) {
    page.Skip();
    page.EmptyRange(3, 19);
  }
}

// Early distributions and excess contributions.
void FillForm5329Page1(Page& page, const Block& ret) {
  const Form5329* form = InstanceOf(page, kForms5329);
  if (form == nullptr) return;
  const std::string exceptions = ExceptionNumbers(ExceptedAmounts(page.ctx(), form->is_spouse));
  page.PutIf(!exceptions.empty(), 8, exceptions);
  if (AllZero(ret.Amounts, form->contribution_amounts)) page.EmptyRange(12, 20);
  page.SuppList(form->page1_screen);
}

// Excess accumulation, and excess distributions in two columns.
void FillForm5329Page2(Page& page, const Block& ret) {
  const Form5329* form = InstanceOf(page, kForms5329);
  if (form == nullptr) return;
  const auto is_answered = [&](int election) { return Present(ret.A(election)); };
  if (AllZero(ret.Amounts, form->page2_amounts) &&
      std::ranges::none_of(form->elections, is_answered)) {
    page.Skip();
  }
  if (AllZero(ret.C, form->accumulation)) page.EmptyRange(3, 6);
  for (int column = 0; const std::span<const int> entries : form->columns) {
    if (AllZero(ret.C, entries)) {
      page.Empty(7 + column);
      page.EmptyRange(11 + column, 23 + column, 2);
    }
    ++column;
  }
  if (!form->is_spouse) {
    for (int field = 9; const int code : kTaxpayerExclusionCodes) {
      page.PutIf(IsOneOf(First(ret.A(code)), "123456"), field++, "0" + ret.A(code));
    }
  }
  for (int box = 26; const int election : form->elections) {
    page.MarkIf(IsYes(ret.A(election)), box++);
  }
  page.SuppList(form->page2_screen);
}

}  // namespace tax95
