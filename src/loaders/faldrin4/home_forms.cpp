// FALDRIN4: the sale of a home (Form 2119) and moving expenses (Forms 3903 and 3903-F).
#include "loaders/faldrin4/pages.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

// In A.
constexpr int kHasNewHome = 233;
constexpr int kPlansToReplace = 235;
constexpr int kTakesExclusion = 237;
constexpr int kWhoWas55 = 583;
constexpr int kMeetsUseTest = 239;
constexpr int kWhoOwnedHome = 241;

constexpr int kGainOnSale = 562;
constexpr int kGainAfterExclusion = 564;

// The one-time exclusion for people of 55 or older. Only a joint return has a choice of persons.
void FillExclusion(Page& page, const Block& ret) {
  const auto person = [&](int cell) { return IsJoint(ret) ? First(ret.A(cell)) : 'T'; };
  page.MarkChoice(person(kWhoWas55), "TSJ", 17);
  page.CheckBoxY(ret.A(kMeetsUseTest), {20, 21});
  if (!IsY(ret.A(kMeetsUseTest))) return;
  if (!page.MarkChoice(person(kWhoOwnedHome), "TSJ", 22)) page.Mark(22);
  page.Put(25, ret.D(96));
}

}  // namespace

void FillForm2119(Page& page, const Block& ret) {
  if (!IsYes(ret.A(232))) page.Empty({3, 5});
  page.CheckBoxY(ret.A(kHasNewHome), {7, 8});
  page.MarkIf(IsY(ret.A(234)), 9);
  if (!IsYes(ret.A(kHasNewHome))) page.CheckBoxY(ret.A(kPlansToReplace), {15, 16});
  if (IsYes(ret.A(kTakesExclusion))) FillExclusion(page, ret);

  if (ret.Amounts(kGainOnSale) <= 0) page.EmptyRange(15, 36);
  if (ret.Amounts(kGainAfterExclusion) == 0) page.EmptyRange(28, 36);
  if (!IsY(ret.A(kHasNewHome)) && IsY(ret.A(kPlansToReplace))) page.EmptyRange(17, 36);
  page.SuppList("2119", 1, 7);
  page.SuppList("2119A");
  page.SuppList("2119", 11, 13);
}

void FillForm3903(Page& page, const Block& ret) {
  if (IsY(ret.A(270))) page.AddZAttribute(5);
  page.SuppList("3903");
}

void FillForm3903F(Page& page, const Block& ret) {
  constexpr int kIsForeignMove = 273;
  if (!IsYes(ret.A(kIsForeignMove))) page.EmptyRange(3, 26);
  page.SuppList("3903");
}

}  // namespace tax95
