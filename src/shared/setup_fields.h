// The elements of SetupFields that describe the practice.
#pragma once

namespace tax95::setup {

constexpr int kEfin = 29;  // electronic filing identification number
constexpr int kFirm = 61;
constexpr int kPreparer = 62;
constexpr int kAddress = 63;
constexpr int kCity = 64;
constexpr int kState = 65;
constexpr int kZip = 66;
constexpr int kEin = 69;
constexpr int kSsn = 70;
constexpr int kSeveralPreparers = 81;  // "Y": the preparer file is in use

}  // namespace tax95::setup
