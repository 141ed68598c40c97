#include "loaders/frame/elderly_credit.h"

#include "loaders/frame/filer_blocks.h"
#include "shared/answers.h"

namespace tax95 {
namespace {

constexpr int kTaxpayerDisabled = 1026, kSpouseDisabled = 1027;  // in A

// Added to the box number to get its field: box 1 is field 3 and box 9 is field 11, just before
// kEarlierStatementField.
constexpr int kFieldsBeforeBoxes = 2;

// Numbered as on the form.
enum Box {
  // Must stay zero: it keeps the boxes numbered from 1 and is what the unlisted cells of the table
  // in JointBox hold.
  kNoBox,
  kSingleElderly,
  kSingleDisabled,
  kBothElderly,
  kOneDisabled,
  kBothDisabled,
  kElderlyAndDisabled,
  kOneElderly,
  kSeparateElderly,
  kSeparateDisabled,
};

Box JointBox(const Block& ret) {
  const bool taxpayer_elderly = Is65OrOlder(ret, kTaxpayerAge);
  const bool spouse_elderly = Is65OrOlder(ret, kSpouseAge);
  // Disability counts only for a spouse who is not elderly, so the two counts together never
  // exceed 2 and the unlisted cells of the table are not reached.
  const int disabled = (!taxpayer_elderly && IsYes(ret.A(kTaxpayerDisabled))) +
                       (!spouse_elderly && IsYes(ret.A(kSpouseDisabled)));
  constexpr Box kByElderlyAndDisabled[3][3] = {
      {kNoBox, kOneDisabled, kBothDisabled}, {kOneElderly, kElderlyAndDisabled}, {kBothElderly}};
  // The row is the number of elderly spouses, the column the number of disabled ones. One of each
  // gives [1][1], kElderlyAndDisabled, which is box 6 and so field 8.
  return kByElderlyAndDisabled[taxpayer_elderly + spouse_elderly][disabled];
}

Box BoxOf(const Block& ret) {
  if (IsJoint(ret)) return JointBox(ret);
  const bool separate = ret.FilingStatus == kMarriedSeparate;
  // Comes before the tests of age and disability, so neither can give a box to a separate filer
  // who lived with the spouse.
  if (separate && IsY(ret.A(answer::kLivedWithSpouse))) return kNoBox;
  if (Is65OrOlder(ret, kTaxpayerAge)) {
    return separate ? kSeparateElderly : kSingleElderly;
  }
  if (!IsYes(ret.A(kTaxpayerDisabled))) return kNoBox;
  return separate ? kSeparateDisabled : kSingleDisabled;
}

}  // namespace

bool MarkElderlyOrDisabledBox(Page& page, const Block& ret) {
  const Box box = BoxOf(ret);
  page.MarkIf(box != kNoBox, kFieldsBeforeBoxes + box);
  return box == kSingleDisabled || box == kOneDisabled || box == kBothDisabled ||
         box == kElderlyAndDisabled || box == kSeparateDisabled;
}

}  // namespace tax95
