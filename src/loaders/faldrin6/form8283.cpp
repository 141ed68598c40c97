// Form 8283: noncash charitable contributions. Each item has a row in two tables.
#include "loaders/faldrin6/pages.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

namespace section_a {
constexpr int kItems = 5;
constexpr int kFirstItem = 70;                    // in H
constexpr int kHasOtherInformation = 432;         // in A
constexpr int kRestrictions[] = {435, 436, 437};  // in A
}  // namespace section_a

namespace section_b {
constexpr int kItems = 4;
constexpr int kFirstItem = 70;      // in F
constexpr int kPropertyKind = 438;  // in A
// The letters of the kinds, in the order of their boxes.
constexpr std::string_view kPropertyKinds = "ARGSLCBO";
}  // namespace section_b

void EmptyRow(Page& page, int first_field, int width, int row) {
  page.EmptyRange(first_field + width * row, first_field + width * (row + 1) - 1);
}

}  // namespace

void FillForm8283SectionA(Page& page, const Block& ret) {
  using namespace section_a;
  for (int row = 0; row < kItems; ++row) {
    if (Present(ret.H(kFirstItem + row))) continue;
    EmptyRow(page, 3, 2, row);
    EmptyRow(page, 13, 6, row);
  }
  if (IsYes(ret.A(kHasOtherInformation))) {
    for (int box = 52; const int question : kRestrictions) {
      page.CheckBoxIfAnswered(ret.A(question), {box, box + 1});
      box += 2;
    }
  } else {
    page.EmptyRange(43, 57);
  }
  page.SuppList("82831");
  page.SuppList("82831A");
}

void FillForm8283SectionB(Page& page, const Block& ret) {
  using namespace section_b;
  page.MarkChoice(First(ret.A(kPropertyKind)), kPropertyKinds, 3);
  for (int row = 0; row < kItems; ++row) {
    if (IsBlank(ret.F(kFirstItem + row))) {
      EmptyRow(page, 11, 3, row);
      EmptyRow(page, 23, 6, row);
    }
    if (!IsY(ret.A(439 + 2 * row))) page.Empty(27 + 6 * row);
  }
  page.SuppList("82832");
}

}  // namespace tax95
