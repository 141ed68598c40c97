// A JSON text as one flat list of values, which is built several times faster than a tree of
// objects. Every program reads the whole block, so this is much of what a hand-over costs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tax95 {

class JsonTree {
 public:
  // Values are known by their place in the text.
  using Value = int;
  static constexpr Value kRoot = 0;
  static constexpr Value kNone = -1;

  enum class Kind : std::uint8_t { kObject, kList, kText, kWholeNumber, kOther };

  // `file` is for messages. A text that is not JSON throws BadInput.
  JsonTree(std::string_view json, std::string file);

  Kind kind(Value value) const { return nodes_[value].kind; }
  std::string_view key(Value value) const { return View(nodes_[value].key); }
  std::string_view text(Value value) const { return View(nodes_[value].text); }
  std::int64_t number(Value value) const { return nodes_[value].number; }

  // The members of an object or list; kNone follows the last.
  Value First(Value parent) const { return nodes_[parent].first; }
  Value Next(Value member) const { return nodes_[member].next; }
  int CountMembers(Value parent) const;
  Value Find(Value object, std::string_view name) const;

  // Throws BadInput, naming the file and the value: "start.json: FormTable(1).DataFile: ...".
  [[noreturn]] void Reject(Value value, std::string_view fault) const;

 private:
  class Builder;

  struct Span {
    std::uint32_t offset = 0, size = 0;
  };
  struct Node {
    Kind kind;
    Value parent, first = kNone, next = kNone;
    Span key, text;
    std::int64_t number = 0;
  };

  std::string_view View(Span span) const { return {texts_.data() + span.offset, span.size}; }

  std::string file_;
  std::vector<Node> nodes_;
  std::string texts_;
};

}  // namespace tax95
