/*
 * Builds the node list straight from parser events, with no tree of objects in between. The parser
 * reports values in text order, and the builder appends a node for each and links it by index to
 * its parent and neighbours, so a value's number is its position among all the values and the root
 * is 0. Keys and strings go into one shared buffer, which nodes refer to by offset and size.
 * Lookups then follow the links, and a complaint about a value climbs the parent links to spell
 * out where it stands.
 */
#include "host/json_tree.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "host/host_files.h"
#include "platform/text.h"

namespace tax95 {
namespace {

constexpr std::size_t kBytesPerValue = 12;  // about the least in a block file
constexpr std::size_t kLongestKeyShown = 40;
constexpr std::size_t kLongestFaultShown = 200;

// No item holds a number of this size, so larger ones need not be told apart.
constexpr std::int64_t kHugeNumber = 1'000'000'000'000'000;

// What a message quotes from a file stays short, on one line and within ASCII.
std::string Printable(std::string_view text, std::size_t longest) {
  std::string shown(text.substr(0, longest));
  // Works byte by byte, so a two-byte UTF-8 letter shows as two question marks. Bytes above 127
  // are caught whether char is signed or not.
  std::ranges::replace_if(
      shown, [](char c) { return c < ' ' || c > '~'; }, '?');
  return text.size() > longest ? shown + "..." : shown;
}

}  // namespace

// The parser's event handler; the names of its routines are the parser's.
class JsonTree::Builder {
 public:
  explicit Builder(JsonTree& tree) : tree_(tree) {}

  bool null() { return Add(Kind::kOther); }
  bool boolean(bool) { return Add(Kind::kOther); }
  bool binary(nlohmann::json::binary_t&) { return Add(Kind::kOther); }
  bool string(std::string& text) { return Add(Kind::kText, Keep(text)); }
  bool number_integer(std::int64_t number) { return Add(Kind::kWholeNumber, {}, number); }
  bool number_unsigned(std::uint64_t number) {
    // Limited before the cast, since a number above the signed range would turn negative.
    return number_integer(static_cast<std::int64_t>(std::min<std::uint64_t>(number, kHugeNumber)));
  }
  bool number_float(double number, const std::string&) {
    // 3.0 and 1e3 count as whole numbers, 2.5 does not. The clamp comes before the rounding
    // because llround has no defined result beyond its range.
    if (number != std::floor(number)) return Add(Kind::kOther);
    return number_integer(std::llround(std::clamp<double>(number, -kHugeNumber, kHugeNumber)));
  }

  bool key(std::string& name) {
    // Held until the next Add takes it and leaves an empty one, so list members and the root have
    // empty keys.
    key_ = Keep(name);
    return true;
  }
  bool start_object(std::size_t) { return Open(Kind::kObject); }
  bool start_array(std::size_t) { return Open(Kind::kList); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t, const std::string&, const std::exception& error) {
    std::string_view fault = error.what();
    // Cuts a leading "[json.exception.parse_error.101] ". Without a space, find gives npos, and
    // npos + 1 is 0, so nothing is cut.
    fault.remove_prefix(fault.find(' ') + 1);  // the parser's own error code
    throw BadInput(tree_.file_, "not JSON: " + Printable(fault, kLongestFaultShown));
  }

 private:
  Span Keep(const std::string& text) {
    const Span span{static_cast<std::uint32_t>(tree_.texts_.size()),
                    static_cast<std::uint32_t>(text.size())};
    tree_.texts_ += text;
    return span;
  }

  // Hangs the new value on the one before it in the same container, or on the container itself if
  // it is the first there. The root has neither.
  bool Add(Kind kind, Span text = {}, std::int64_t number = 0) {
    std::vector<Node>& nodes = tree_.nodes_;
    const auto value = static_cast<Value>(nodes.size());
    if (previous_ != kNone) {
      nodes[previous_].next = value;
    } else if (parent_ != kNone) {
      nodes[parent_].first = value;
    }
    nodes.push_back({.kind = kind,
                     .parent = parent_,
                     .key = std::exchange(key_, {}),
                     .text = text,
                     .number = number});
    previous_ = value;
    return true;
  }

  bool Open(Kind kind) {
    Add(kind);
    parent_ = std::exchange(previous_, kNone);
    return true;
  }

  bool Close() {
    // The closed container becomes the previous value of the level above. In {"a":[1,2],"b":3} the
    // list is value 1, so after its bracket previous_ is 1 and parent_ is 0, and "b", value 4,
    // becomes the next of value 1.
    previous_ = std::exchange(parent_, tree_.nodes_[parent_].parent);
    return true;
  }

  JsonTree& tree_;
  Value parent_ = kNone;
  Value previous_ = kNone;
  Span key_;
};

JsonTree::JsonTree(std::string_view json, std::string file) : file_(std::move(file)) {
  // A text of 1200 bytes reserves 100 nodes; more values only make the vector grow. Decoded
  // strings are never longer than their JSON form, so texts_ fits its reserve.
  nodes_.reserve(json.size() / kBytesPerValue);
  texts_.reserve(json.size());
  Builder builder(*this);
  nlohmann::json::sax_parse(json.begin(), json.end(), &builder);
}

int JsonTree::CountMembers(Value parent) const {
  int count = 0;
  for (Value member = First(parent); member != kNone; member = Next(member)) ++count;
  return count;
}

// A linear search that gives the first of duplicate names, or kNone.
JsonTree::Value JsonTree::Find(Value object, std::string_view name) const {
  Value member = First(object);
  while (member != kNone && key(member) != name) member = Next(member);
  return member;
}

void JsonTree::Reject(Value value, std::string_view fault) const {
  std::string place;
  // Climbs from the value to the root, putting each name in front: ".DataFile", then "(1)", then
  // "FormTable". A list member has no name, so the message names its list instead. The value must
  // be a real one, not kNone.
  for (; value != kRoot; value = nodes_[value].parent) {
    const Value parent = nodes_[value].parent;
    if (kind(parent) == Kind::kList) continue;
    const std::string name = Printable(key(value), kLongestKeyShown);
    const bool is_index = IsDigit(tax95::First(name)) || name.starts_with('-');
    place.insert(0, parent == kRoot ? name : is_index ? "(" + name + ")" : "." + name);
  }
  throw BadInput(place.empty() ? file_ : file_ + ": " + place, fault);
}

}  // namespace tax95
