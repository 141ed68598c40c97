// The cells that say which variant of a form a return files, and how many of it.
#pragma once

namespace tax95 {

// What the preparer says about a form, in AuxTableA and on some forms' own screens.
constexpr char kForced = 'F';
constexpr char kSuppressed = 'S';
constexpr char kIfTicked = 'Y';  // the form follows the input screens that are ticked

// Flags in A.
constexpr int kTaxpayerWants8606 = 278, kSpouseWants8606 = 279;

// Elements of Amounts.
constexpr int kK1Shelters = 1772, kBusinessShelters = 787;  // how many, for Form 8271
constexpr int kFirst2106Kind = 2640, kSecond2106Kind = 2641;
constexpr int kForeignAccountCopies = 3467;

}  // namespace tax95
