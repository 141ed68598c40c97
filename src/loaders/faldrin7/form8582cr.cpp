// Form 8582-CR: the special allowances of Parts II to IV print only when they apply.
#include "loaders/faldrin7/pages.h"

namespace tax95 {
namespace {

constexpr int kPartIIAmount = 4250;
constexpr int kPartIIIAmount = 4251;
constexpr int kPartIVAmount = 4252;
constexpr std::string_view kScreen = "8582CR";

// Field numbers count within a page, so the ranges of Part II, on page 1, and Part IV, on page 2,
// may overlap.
struct FormPart {
  int first_field, last_field;
  int released_field;  // prints even as zero, like the last one
};
constexpr FormPart kPartII{.first_field = 18, .last_field = 26, .released_field = 20};
constexpr FormPart kPartIII{.first_field = 3, .last_field = 16, .released_field = 5};
constexpr FormPart kPartIV{.first_field = 17, .last_field = 22, .released_field = 19};

// A part that does not apply is emptied whole, and its attributes are left alone.
void ShowPartIf(bool applies, Page& page, const FormPart& part) {
  if (!applies) return page.EmptyRange(part.first_field, part.last_field);
  page.DropFirstAttribute(part.released_field);
  page.DropFirstAttribute(part.last_field);
}

}  // namespace

void FillForm8582CRPage1(Page& page, const Block& ret) {
  ShowPartIf(ret.Amounts(kPartIIAmount) != 0, page, kPartII);
  page.SuppList(kScreen, 1, 10);
}

void FillForm8582CRPage2(Page& page, const Block& ret) {
  const bool part3_applies = ret.Amounts(kPartIIIAmount) != 0;
  ShowPartIf(part3_applies, page, kPartIII);
  // Part III can apply and yet end early. Then only its fields 3 to 5 are kept: 6 to 22 are
  // emptied, which runs through the whole of Part IV, and Part IV's amount is not consulted. The
  // last field still has its attribute dropped.
  if (part3_applies && ret.Amounts(4268) == 0) {
    page.EmptyRange(kPartIII.released_field + 1, kPartIV.last_field);
    page.DropFirstAttribute(kPartIV.last_field);
  } else {
    ShowPartIf(ret.Amounts(kPartIVAmount) != 0, page, kPartIV);
  }
  page.SuppList(kScreen, 11, 13);
}

}  // namespace tax95
