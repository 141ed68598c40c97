// The common block: everything that one program leaves for the next.
#pragma once

#include <string>
#include <string_view>

#include "platform/amount.h"
#include "platform/arrays.h"
#include "platform/text.h"
#include "shared/block_records.h"

namespace tax95 {

// The values of FilingStatus.
constexpr int kSingle = 1;
constexpr int kMarriedJoint = 2;
constexpr int kMarriedSeparate = 3;
constexpr int kHeadOfHousehold = 4;
constexpr int kQualifyingWidow = 5;

// The values of ReturnFormType.
constexpr int kReturn1040 = 1;
constexpr int kReturn1040A = 2;
constexpr int kReturn1040EZ = 3;
constexpr int kReturn1040NR = 4;

// The elements of ReturnOptions.
constexpr int kTaxpayerAge = 1;
constexpr int kSpouseAge = 2;

inline constexpr std::string_view kArrayLetters = "ABCDEFGH";

// The input data of a return: flags in A, amounts and dates in B and C, texts in D to H.
struct FormArrays {
  TextsOf<1> A;
  TextsOf<5> B;
  TextsOf<7> C;
  TextsOf<15> D;
  TextsOf<21> E;
  TextsOf<25> F;
  TextsOf<32> G;
  TextsOf<73> H;

  // Any letter but the capitals "A" to "H" is run-time error 9.
  FieldArray& ByLetter(char letter);
  const FieldArray& ByLetter(char letter) const;

  bool operator==(const FormArrays&) const = default;
};

constexpr bool IsArrayLetter(char letter) { return IsOneOf(letter, kArrayLetters); }
int ArrayWidth(char letter);

// The federal field arrays are the block's own members, so that block.C(130) reads as on the page.
struct Block : FormArrays {
  Block();
  Block(const Block&);
  Block& operator=(const Block&);
  ~Block();
  bool operator==(const Block&) const;

  FormArrays StateArrays;  // SA to SH

#define TAX95_ITEM(Type, name) Type name{};
#include "shared/block_items.inc"
#undef TAX95_ITEM

  // Calls visit(name, item) for every item.
  static void Fields(auto& block, auto&& visit) {
    for (const char letter : kArrayLetters) {
      visit(std::string{letter}, block.ByLetter(letter));
      visit(std::string{'S', letter}, block.StateArrays.ByLetter(letter));
    }
#define TAX95_ITEM(Type, name) visit(#name, block.name);
#include "shared/block_items.inc"
#undef TAX95_ITEM
  }
};

inline bool IsJoint(const Block& block) { return block.FilingStatus == kMarriedJoint; }

// Whether the form being printed belongs to a state return.
inline bool IsStateForm(const Block& block) {
  return block.FormMaster(block.FormMasterIdx).StateFlag < 0;
}

}  // namespace tax95
