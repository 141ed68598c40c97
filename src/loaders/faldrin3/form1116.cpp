// Form 1116: the foreign tax credit, one form for each category of income.
#include "loaders/faldrin3/pages.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

struct Instance {
  int category, is_lump_sum;  // in A
  int first_country;          // in D: every other element, for columns A to C
  std::string_view page1_screen, page2_screen;
};
constexpr Instance kInstances[] = {{180, 181, 78, "11161", "11161B"},
                                   {182, 183, 84, "11162", "11162B"},
                                   {184, 185, 90, "11163", "11163B"}};
constexpr int kCountries = 3;

// For the category codes "1" to "8".
constexpr int kCategoryBoxes[] = {3, 6, 9, 4, 7, 10, 5, 8};
constexpr char kLumpSumCategory = '7';

constexpr int kDeductions = 3407;                               // line 3a
constexpr int kTypedDeductions = 310, kTypedGrossIncome = 312;  // in C
constexpr int kTaxesAccrued = 188;                              // in A

void FillCountryColumns(Page& page, const Block& ret, const Instance& form) {
  for (int column = 0; column < kCountries; ++column) {
    if (!Present(ret.D(form.first_country + 2 * column))) continue;
    if (Present(ret.C(kTypedDeductions))) {
      page.Put(25 + column, ret.C(kTypedDeductions));
    } else if (RoundsToNonZero(ret.Amounts(kDeductions))) {
      page.Put(25 + column, ret.Amounts(kDeductions));
    }
    page.PutIf(column > 0, 37 + column, ret.C(kTypedGrossIncome));
  }
  // Line 4a takes mortgage interest, which a filer with the standard deduction does not claim.
  if (ret.Amounts(kDeductions) == ret.Amounts(amount::kStandardDeduction)) page.EmptyRange(46, 48);
}

}  // namespace

void FillForm1116Page1(Page& page, const Block& ret) {
  const Instance* form = InstanceOf(page, kInstances);
  if (form == nullptr) return;
  const char category = First(ret.A(form->category));
  for (char code = '1'; const int box : kCategoryBoxes) page.MarkIf(category == code++, box);
  FillCountryColumns(page, ret, *form);
  page.Mark(IsYes(ret.A(kTaxesAccrued)) ? 61 : 60);
  if (category == kLumpSumCategory) page.EmptyRange(28, 42);

  // The lists that all categories share go with the first form.
  if (page.instance() == 1) {
    page.SuppList("1116GEN", 1, 3);
    TestSup9(page.ctx(), statement::kForeignOtherDeductions);
    page.SuppList("1116GEN", 5, 5);
  }
  page.SuppList(form->page1_screen);
  if (page.instance() == 1) {
    page.SuppList("1116GEN", 7, 9);
    page.SuppList("1116GENA");
  }
}

void FillForm1116Page2(Page& page, const Block& ret) {
  const Instance* form = InstanceOf(page, kInstances);
  if (form == nullptr) return;
  if (IsY(ret.A(form->is_lump_sum))) {
    page.Empty({4, 6, 9});
    page.Put(15, "LSD");
  }
  // Part IV sums up the credits of several forms.
  if (page.instance() == 1 && !AnyNonZero(ret.Amounts, {1636, 1640, 1683, 1687}) &&
      !IsY(ret.A(189))) {
    page.EmptyRange(17, 24);
  }
  if (RealOf(page.Text(25)) <= 0) page.Empty(26);
  page.SuppList(form->page2_screen);
}

}  // namespace tax95
