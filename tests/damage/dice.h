// Seeded chance: the same seed gives the same texts, keys and damage.
#pragma once

#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tax95 {

class Dice {
 public:
  explicit Dice(int seed) : engine_(seed) {}

  int Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
  int Below(std::size_t count) { return static_cast<int>(engine_() % count); }
  bool OneIn(int count) { return Below(count) == 0; }

  auto Pick(const auto& choices) { return choices[Below(std::size(choices))]; }
  template <typename T>
  T PickOf(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }
  std::string Letter(std::string_view letters) { return {Pick(letters)}; }

  std::string Bytes(int count);
  // A number at the edge of some range, or a text that is nearly one.
  std::string OddNumber();
  int OddInt16();
  // What no input screen would have let through.
  std::string WildText(int width);

  // Lines of a key file. Esc is rare, so that a program is not left at once.
  std::vector<std::string> Keys(int count);

  // The bytes cut short, overwritten, or with numbers or lines changed.
  std::string Damaged(std::string bytes);

 private:
  void Mutate(std::string& bytes);

  std::mt19937 engine_;
};

}  // namespace tax95
