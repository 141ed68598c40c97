#pragma once

#include <utility>

namespace tax95 {

// Puts a variable back as it was when the scope ends: `Restore keep(block.TaxMethod);`.
template <typename T>
class Restore {
 public:
  explicit Restore(T& variable) : variable_(variable), saved_(variable) {}
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;
  ~Restore() { variable_ = std::move(saved_); }

  const T& saved() const { return saved_; }

 private:
  T& variable_;
  T saved_;
};

}  // namespace tax95
