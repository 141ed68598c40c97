// Reads the block file.
#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <vector>

#include "host/block_file.h"
#include "host/json_tree.h"
#include "platform/code_page.h"
#include "platform/dos_path.h"
#include "platform/number_text.h"

namespace tax95 {
namespace {

using namespace block_file;
using Kind = JsonTree::Kind;
using Value = JsonTree::Value;
// Find gives this when no member has the name, and First and Next give it at the end of a list.
constexpr Value kNone = JsonTree::kNone;

// The numbers and texts that one file may dimension. A whole return has about 25,000.
constexpr std::size_t kMostCells = 1'000'000;

std::string RangeText(Bounds range) { return IntText(range.lower) + " to " + IntText(range.upper); }

// Nothing unless the whole text is a number that fits.
template <typename Integer>
std::optional<Integer> IntegerOf(std::string_view text) {
  Integer number = 0;
  const char* const end = text.data() + text.size();
  // from_chars takes no leading blank or plus sign and stops at the first character that does not
  // belong, so "12x" leaves `stop` short of `end` and counts as no number. A number too large for
  // the type sets `error`.
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// Works on the digits alone, so no binary fraction can round the amount. "12.5" splits into "12"
// and "5", the decimals are filled up to "5000", and the joined "125000" is the count of
// ten-thousandths.
std::optional<Amount> ExactAmountOf(std::string_view text) {
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string decimals(text.substr(std::min(point + 1, text.size())));
  // Zeros at the end do not count towards the four decimals, so "1.500000" is accepted. Without
  // any other digit find_last_not_of gives npos, which plus 1 is 0, and the whole text is erased.
  decimals.erase(decimals.find_last_not_of('0') + 1);
  // Refuses a text without digits, such as "" or "-.", and a second point or a sign among the
  // decimals. What stands before the point is left to IntegerOf.
  if (std::ranges::none_of(text, IsDigit) || !std::ranges::all_of(decimals, IsDigit) ||
      Length(decimals) > kAmountDecimals) {
    return std::nullopt;
  }
  decimals.resize(kAmountDecimals, '0');
  // The sign stays in front of the joined digits, so "-0.5" becomes "-05000" and keeps its minus
  // although its whole part is zero.
  const auto units = IntegerOf<std::int64_t>(std::string(text.substr(0, point)) + decimals);
  return units ? std::optional(Amount::FromUnits(*units)) : std::nullopt;
}

// What one element takes from the limit of kMostCells. A record counts the sum of its fields, so
// 100 records of three plain fields take 300.
template <typename T>
std::size_t CellsOf(const T& item) {
  if constexpr (Record<T>) {
    std::size_t cells = 0;
    T::Fields(item, [&](std::string_view, const auto& field) { cells += CellsOf(field); });
    return cells;
  } else if constexpr (requires { item.bounds(); }) {
    return item.bounds().size();
  } else {
    return 1;
  }
}

bool IsTwoDigits(std::string_view text) {
  return text.size() == 2 && std::ranges::all_of(text, IsDigit);
}
bool IsOneLetter(std::string_view text) { return text.size() == 1 && IsLetter(text[0]); }
// So that no name built on it can reach another client's files or the installation's.
bool IsPlainPath(std::string_view text) { return !HasWildcard(text) && !HasParentPart(text); }

// A text that file names are built from, and what it must be when it is not empty (a fresh block
// has them all empty). `field` names a field of the item's records; it is empty for a text item or
// an array of texts. The rules of one item stand together.
struct NameRule {
  std::string_view item, field;
  // Called with the text as converted to the code page, and never with an empty one.
  bool (*fits)(std::string_view text);
  std::string_view fault;
};
constexpr std::string_view kPathFault = R"(must be a path without "*", "?" or a ".." part)";
// A new rule for an item that is already here must go next to its others, because RulesOf stops at
// the first rule of a different item.
constexpr NameRule kNameRules[] = {
    {"TaxYear", "", IsTwoDigits, "must be two digits"},
    {"SystemPrefix", "", IsOneLetter, "must be one letter"},
    // Besides the states there are codes such as "N2" for a second return of one state.
    {"StateCode", "", IsLettersAndDigits, "must be letters and digits"},
    {"ClientBasePath", "", IsPlainPath, kPathFault},
    {"DataDir", "", IsPlainPath, kPathFault},
    {"DestDir", "", IsPlainPath, kPathFault},
    {"FormTable", "LayoutFile", IsPlainPath, kPathFault},
    {"FormTable", "DataFile", IsPlainPath, kPathFault},
    {"DeprFileName", "", IsPlainPath, kPathFault},
    {"DeprDataFile", "", IsPlainPath, kPathFault},
    {"FormsPathPrefix", "", IsPlainPath, kPathFault},
    {"CheckFileName", "", IsPlainPath, kPathFault},
    {"PrintFileNames", "", IsPlainPath, kPathFault},
    {"OutputChannel", "FileName", IsPlainPath, kPathFault},
    {"StatePathA", "", IsPlainPath, kPathFault},
    {"StatePathB", "", IsPlainPath, kPathFault},
    {"StateFormTable", "LayoutFile", IsPlainPath, kPathFault},
    {"StateFormTable", "DataFile", IsPlainPath, kPathFault},
    {"ScreenFile", "", IsPlainPath, kPathFault},
    {"HelpFileName", "", IsPlainPath, kPathFault},
    {"DiagReportFile", "", IsPlainPath, kPathFault},
    {"WorkFileA", "", IsPlainPath, kPathFault},
    {"WorkFileB", "", IsPlainPath, kPathFault},
    {"WorkFileC", "", IsPlainPath, kPathFault},
};

// An item without rules gives an empty span, since both searches then end at the end of the table.
std::span<const NameRule> RulesOf(std::string_view item) {
  const auto first = std::ranges::find(kNameRules, item, &NameRule::item);
  const auto last = std::find_if(first, std::end(kNameRules),
                                 [&](const NameRule& rule) { return rule.item != item; });
  return {first, last};
}

// Null when the field has no rule, in which case TextOf checks only characters and length.
const NameRule* RuleOf(std::span<const NameRule> rules, std::string_view field) {
  const auto rule = std::ranges::find(rules, field, &NameRule::field);
  return rule == rules.end() ? nullptr : &*rule;
}

// The items of the file: the block's, and the open files.
struct FileItems {
  Block& block;
  OpenFiles& open_files;

  // Having Fields makes this a Record, so the root of the file is read by the same code as a
  // record within it, and "OpenFiles" is looked up like an item of the block.
  static void Fields(auto& items, auto&& visit) {
    Block::Fields(items.block, visit);
    visit(kOpenFiles, items.open_files);
  }
};

// Walks the tree and the block together; the C++ type of each item picks the Read overload, and
// with it what the JSON must look like. Values go straight into the block, so when a fault throws,
// the items read before it keep their new values.
class Reader {
 public:
  explicit Reader(const JsonTree& json) : json_(json) {}

  template <Record T>
  void Read(Value value, T& record) {
    Require(value, Kind::kObject, "an object");
    // Counts the members not yet matched to a field. At zero the remaining fields are passed over
    // without a search, which makes a file with few items quick to read.
    int unread = json_.CountMembers(value);
    T::Fields(record, [&](std::string_view name, auto& field) {
      const Value member = unread > 0 ? json_.Find(value, name) : kNone;
      if (member == kNone) return;
      const NameRule* const outer = rule_;
      // Only an item of the root changes the set of rules. For "FormTable" it stays in force
      // through all the table's records, where "LayoutFile" and "DataFile" then find their own
      // rule.
      if (value == JsonTree::kRoot) item_rules_ = RulesOf(name);
      rule_ = RuleOf(item_rules_, value == JsonTree::kRoot ? "" : name);
      Read(member, field);
      // A nested record sets rule_ for its own fields, so the caller's rule is put back before the
      // next element or field is read.
      rule_ = outer;
      --unread;
    });
    // Members left over here are unknown names or repeats. The list of names is built only in that
    // case, as it serves only to find the one to report.
    if (unread == 0) return;
    std::vector<std::string> names;
    T::Fields(record, [&](std::string_view name, auto&) { names.emplace_back(name); });
    RejectStrayMember(value, names);
  }

 private:
  // A plain int stands for a 16-bit item, so 32768 is refused here although it would fit in the
  // variable.
  void Read(Value value, int& number) { number = IntegerIn(value, kInt16Range); }
  void Read(Value value, Int32& number) { number = IntegerIn(value, kInt32Range); }
  void Read(Value value, std::string& text) { text = TextOf(value, kLongestText); }

  template <int Width, TooLong Rule>
  void Read(Value value, FixedText<Width, Rule>& text) {
    text = TextOf(value, Width);
  }

  void Read(Value value, Amount& amount) {
    const bool is_number = json_.kind(value) == Kind::kWholeNumber;
    if (!is_number) Require(value, Kind::kText, "an amount: a decimal in quotes or a whole number");
    // A whole number goes through the same conversion as a text, so both have the same limits:
    // with four decimals, 15 digits before the point are the most that 64 bits hold.
    const std::optional<Amount> exact =
        is_number ? ExactAmountOf(IntText(json_.number(value))) : ExactAmountOf(json_.text(value));
    if (!exact) json_.Reject(value, "not an amount of at most 15 digits and 4 decimals");
    amount = *exact;
  }

  template <typename T>
  void Read(Value value, Array<T>& array) {
    // The new bounds must be in force before any element is read, as each index is checked against
    // them. They are found by name, so "bounds" may stand anywhere in the object.
    if (const auto bounds = NewBounds<1>(value, CellsOf(T()))) {
      array.Dimension(bounds->front().lower, bounds->front().upper);
    }
    ForEachElement<1>(value, {array.bounds()},
                      [&](Value element, auto index) { Read(element, array(index[0])); });
  }

  void Read(Value value, FieldArray& array) {
    if (const auto bounds = NewBounds<1>(value, 1)) {
      array.Dimension(bounds->front().lower, bounds->front().upper);
    }
    // The width is that of the array, and each element counts as one cell whatever its width.
    ForEachElement<1>(value, {array.bounds()}, [&](Value element, auto index) {
      array.Set(index[0], TextOf(element, array.width()));
    });
  }

  template <std::size_t Rank>
  void Read(Value value, Grid<Rank>& grid) {
    if (const auto bounds = NewBounds<Rank>(value, 1)) grid.Dimension(*bounds);
    ForEachElement<Rank>(value, grid.bounds(),
                         [&](Value element, auto index) { Read(element, grid(index)); });
  }

  void Require(Value value, Kind kind, std::string_view wanted) const {
    if (json_.kind(value) != kind) json_.Reject(value, "must be " + std::string(wanted));
  }

  void RequireList(Value value, int members, std::string_view wanted) const {
    Require(value, Kind::kList, wanted);
    if (json_.CountMembers(value) != members) json_.Reject(value, "must be " + std::string(wanted));
  }

  // Goes through the members in turn and reports the first that is at fault. A known name is a
  // repeat when looking it up leads to a different member.
  void RejectStrayMember(Value object, const std::vector<std::string>& names) const {
    for (Value member = json_.First(object); member != kNone; member = json_.Next(member)) {
      if (std::ranges::find(names, json_.key(member)) == names.end()) {
        json_.Reject(member, object == JsonTree::kRoot ? "unknown item" : "unknown field");
      }
      if (json_.Find(object, json_.key(member)) != member) json_.Reject(member, "given twice");
    }
  }

  int IntegerIn(Value value, Bounds range) const {
    Require(value, Kind::kWholeNumber, "a whole number");
    // Compared before the cast, which could otherwise turn a large number into a small one that
    // looks valid.
    if (!IsWithin(json_.number(value), range)) {
      json_.Reject(value, "must be a number from " + RangeText(range));
    }
    return static_cast<int>(json_.number(value));
  }

  std::string TextOf(Value value, int width) const {
    Require(value, Kind::kText, "a text");
    std::optional<std::string> text = FromUtf8(json_.text(value));
    if (!text) json_.Reject(value, "has a character that code page 437 lacks");
    // Measured after conversion, when each character is one byte: an "é" takes two bytes in the
    // file but one place in the item.
    if (Length(*text) > width) {
      json_.Reject(value, "a text of " + IntText(Length(*text)) +
                              " characters is too long for its width of " + IntText(width));
    }
    if (rule_ != nullptr && !text->empty() && !rule_->fits(*text))
      json_.Reject(value, rule_->fault);
    return std::move(*text);
  }

  Bounds BoundsOf(Value pair) const {
    RequireList(pair, 2, "[lower, upper]");
    const Value lower = json_.First(pair);
    const Bounds bounds{IntegerIn(lower, kInt16Range), IntegerIn(json_.Next(lower), kInt16Range)};
    // An upper bound one below the lower is accepted and means an array without elements: [1, 0]
    // passes and [1, -1] does not.
    if (bounds.upper < bounds.lower - 1) json_.Reject(pair, "the upper bound is below the lower");
    return bounds;
  }

  // Nothing when the array is to keep the bounds it has.
  template <std::size_t Rank>
  std::optional<std::array<Bounds, Rank>> NewBounds(Value array, std::size_t cells) {
    Require(array, Kind::kObject, "an object keyed by index");
    const Value given = json_.Find(array, kBounds);
    if (given == kNone) return std::nullopt;
    // With one dimension "bounds" is itself the pair, as in [1, 5], and BoundsOf checks it. With
    // more it is a list of pairs, one for each dimension.
    if (Rank > 1) RequireList(given, Rank, IntText(Rank) + " pairs of [lower, upper]");
    std::array<Bounds, Rank> bounds;
    Value pair = Rank > 1 ? json_.First(given) : given;
    for (Bounds& range : bounds) {
      range = BoundsOf(pair);
      // Bounds of [[1, 3], [1, 20]] make 3 * 20 = 60 cells for a grid. An empty dimension makes
      // the product zero.
      cells *= range.size();
      pair = json_.Next(pair);
    }
    // The limit is shared by all arrays of the file. The test comes before the subtraction, which
    // is unsigned and would wrap, and before the caller dimensions anything.
    if (cells > cells_left_) json_.Reject(given, "too many elements to hold in memory");
    cells_left_ -= cells;
    return bounds;
  }

  // One position of a key such as "2,17,1".
  int IndexIn(Value element, std::string_view text, Bounds bounds) const {
    const std::optional<std::int64_t> index = IntegerOf<std::int64_t>(text);
    if (!index) json_.Reject(element, "not an index of this array");
    // Tested first, because the range in the next message would read "1 to 0" for an empty array.
    if (bounds.size() == 0) json_.Reject(element, "index out of bounds: the array has none yet");
    if (!IsWithin(*index, bounds))
      json_.Reject(element, "index out of bounds " + RangeText(bounds));
    return static_cast<int>(*index);
  }

  template <std::size_t Rank>
  void ForEachElement(Value array, const std::array<Bounds, Rank>& bounds, auto&& read) const {
    for (Value element = json_.First(array); element != kNone; element = json_.Next(element)) {
      std::string_view key = json_.key(element);
      // NewBounds has already dealt with this member.
      if (key == kBounds) continue;
      std::array<int, Rank> index;
      for (std::size_t axis = 0; axis < Rank; ++axis) {
        // The last axis takes all that is left of the key. For three axes "2,17,1" gives "2", "17"
        // and "1"; "2,17" leaves an empty last part and "2,17,1,5" leaves "1,5", and IndexIn
        // refuses both.
        const std::string_view part = axis + 1 < Rank ? key.substr(0, key.find(',')) : key;
        index[axis] = IndexIn(element, part, bounds[axis]);
        // The part goes together with its comma. The last part has none, hence the limit to what
        // is there.
        key.remove_prefix(std::min(part.size() + 1, key.size()));
      }
      read(element, index);
    }
  }

  // Held by reference, so the tree must outlive the reader.
  const JsonTree& json_;
  std::size_t cells_left_ = kMostCells;
  // The name rules of the item being read, and the one for the text being read.
  std::span<const NameRule> item_rules_;
  const NameRule* rule_ = nullptr;
};

}  // namespace

void ReadBlockText(std::string_view json, const std::string& file, Block& block,
                   OpenFiles& open_files) {
  const JsonTree tree(json, file);
  FileItems items{block, open_files};
  Reader(tree).Read(JsonTree::kRoot, items);
}

}  // namespace tax95
