// Where the block describes the practice and its preparer.
#pragma once

namespace tax95 {

// Elements of SetupFields.
namespace setup {
constexpr int kEfin = 29;  // electronic filing identification number
constexpr int kFirm = 61;
constexpr int kPreparer = 62;
constexpr int kAddress = 63;
constexpr int kCity = 64;
constexpr int kState = 65;
constexpr int kZip = 66;
constexpr int kPhone = 67;
constexpr int kSecondPhone = 68;
constexpr int kEin = 69;
constexpr int kSsn = 70;
constexpr int kNoPreparerBlock = 74;
constexpr int kDatesSignature = 76;
constexpr int kPrintsZeroSocialSecurity = 79;
constexpr int kShortFormsAllowed = 80;
constexpr int kSeveralPreparers = 81;  // "Y": the preparer file is in use
}  // namespace setup

// Elements of HeaderText.
namespace header {
constexpr int kSelfEmployed = 17;
constexpr int kPreparerSsn = 18;
constexpr int kSignedOn = 23;
}  // namespace header

}  // namespace tax95
