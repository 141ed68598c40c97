#include "shared/block.h"

#include <utility>

namespace tax95 {
namespace {

constexpr int kLastPrintFileName = 6;

int ArrayIndex(char letter) {
  if (!IsArrayLetter(letter)) Fail(kSubscriptOutOfRange, std::string("field array ") + letter);
  return letter - 'A';
}

}  // namespace

const FieldArray& FormArrays::ByLetter(char letter) const {
  const FieldArray* const arrays[] = {&A, &B, &C, &D, &E, &F, &G, &H};
  return *arrays[ArrayIndex(letter)];
}

FieldArray& FormArrays::ByLetter(char letter) {
  return const_cast<FieldArray&>(std::as_const(*this).ByLetter(letter));
}

int ArrayWidth(char letter) {
  constexpr int kWidths[] = {1, 5, 7, 15, 21, 25, 32, 73};
  return kWidths[ArrayIndex(letter)];
}

// These are long, and are compiled here once instead of in every file that uses the block.
Block::Block() { PrintFileNames.Dimension(0, kLastPrintFileName); }
Block::Block(const Block&) = default;
Block& Block::operator=(const Block&) = default;
Block::~Block() = default;
bool Block::operator==(const Block&) const = default;

}  // namespace tax95
