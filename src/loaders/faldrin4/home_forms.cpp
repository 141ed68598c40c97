// FALDRIN4: the sale of a home (Form 2119) and moving expenses (Forms 3903 and 3903-F).
#include "calc/gain_lines.h"
#include "loaders/faldrin4/pages.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

using namespace form2119;

constexpr int kWasUsedForBusiness = 234, kWhoOwnedHome = 241;  // in A
constexpr int kFormerSpouseSsn = 96;                           // in D

// The one-time exclusion for people of 55 or older. Only a joint return has a choice of persons.
void FillExclusion(Page& page, const Block& ret) {
  const auto person = [&](int cell) { return IsJoint(ret) ? First(ret.A(cell)) : 'T'; };
  page.MarkChoice(person(kAgeTestMet), "TSJ", 17);
  page.CheckBoxY(ret.A(kOwnedAndUsed), {20, 21});
  if (!IsY(ret.A(kOwnedAndUsed))) return;
  if (!page.MarkChoice(person(kWhoOwnedHome), "TSJ", 22)) page.Mark(22);
  page.Put(25, ret.D(kFormerSpouseSsn));
}

}  // namespace

void FillForm2119(Page& page, const Block& ret) {
  // Only a form that is filed by itself shows an address.
  if (!IsYes(ret.A(kGainNotCarried))) page.Empty({3, 5});
  page.CheckBoxY(ret.A(kBoughtNewHome), {7, 8});
  page.MarkIf(IsY(ret.A(kWasUsedForBusiness)), 9);
  if (!IsYes(ret.A(kBoughtNewHome))) page.CheckBoxY(ret.A(kPlansToReplace), {15, 16});
  if (IsYes(ret.A(kElectsExclusion))) FillExclusion(page, ret);

  if (ret.Amounts(kGainOnSale) <= 0) page.EmptyRange(15, 36);
  if (ret.Amounts(kGainAfterExclusion) == 0) page.EmptyRange(28, 36);
  if (!IsY(ret.A(kBoughtNewHome)) && IsY(ret.A(kPlansToReplace))) page.EmptyRange(17, 36);
  page.SuppList("2119", 1, 7);
  page.SuppList("2119A");
  page.SuppList("2119", 11, 13);
}

void FillForm3903(Page& page, const Block& ret) {
  if (IsY(ret.A(270))) page.AddZAttribute(5);
  page.SuppList("3903");
}

void FillForm3903F(Page& page, const Block& ret) {
  if (!IsYes(ret.A(answer::kIsForeignMove))) page.EmptyRange(3, 26);
  page.SuppList("3903");
}

}  // namespace tax95
