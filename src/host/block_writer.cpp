// Writes the block file.
#include <array>
#include <charconv>
#include <iterator>
#include <utility>

#include "host/block_file.h"
#include "platform/code_page.h"
#include "platform/number_text.h"

namespace tax95 {
namespace {

using namespace block_file;

// Only a first reservation, which saves copying while the text grows; a longer text still fits.
constexpr std::size_t kUsualFileSize = 128 << 10;

// A text of blanks alone becomes empty, since npos plus 1 is 0.
std::string_view WithoutPadding(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool IsPlainInJson(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

std::string InJson(char c) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  if (c == '"' || c == '\\') return {'\\', c};
  if (byte < ' ') return {'\\', 'u', '0', '0', kHexDigits[byte / 16], kHexDigits[byte % 16]};
  return ToUtf8({&c, 1});
}

// Builds the file in one string. WriteItem must come at least once before Finish, as the first
// call writes the opening brace, and Finish moves the text out, so it comes last.
class Writer {
 public:
  Writer() { json_.reserve(kUsualFileSize); }

  void WriteItem(std::string_view name, const auto& item) {
    // Kept for WriteNumber and WriteText, which name the item when they fail, however deep in it
    // the value lies.
    item_ = name;
    json_ += json_.empty() ? "{\n  " : ",\n  ";
    WriteMember(name, item);
  }

  std::string Finish() { return std::move(json_ += "\n}\n"); }

 private:
  void WriteMember(std::string_view name, const auto& item) {
    json_.append("\"").append(name).append("\": ");
    Write(item);
  }

  template <Record T>
  void Write(const T& record) {
    const char* separator = "{";
    T::Fields(record, [&](std::string_view name, const auto& field) {
      json_ += std::exchange(separator, ", ");
      WriteMember(name, field);
    });
    json_ += '}';
  }

  void Write(int number) { WriteNumber(number, kInt16Range); }
  void Write(Int32 number) { WriteNumber(number, kInt32Range); }

  void Write(Amount amount) {
    std::string text = AmountText(amount);
    // JSON readers and people expect a digit before the point, so ".5" becomes "0.5" and "-.5"
    // becomes "-0.5". `start` is the place after the minus, if there is one.
    if (const std::size_t start = text.starts_with('-'); text[start] == '.')
      text.insert(start, "0");
    Write(text);
  }

  void Write(const std::string& text) { WriteText(text); }

  template <int Width, TooLong Rule>
  void Write(const FixedText<Width, Rule>& text) {
    WriteText(WithoutPadding(text));
  }

  template <typename T>
  void Write(const Array<T>& array) {
    const T blank{};
    OpenArray(std::array{array.bounds()});
    for (int index = array.lower(); index <= array.upper(); ++index) {
      // Elements equal to a fresh one are left out to keep the file short. The bounds are written
      // even when no element is.
      if (array(index) == blank) continue;
      WriteIndex(std::array{index});
      Write(array(index));
    }
    json_ += '}';
  }

  void Write(const FieldArray& array) {
    const std::string blank = Spaces(array.width());
    OpenArray(std::array{array.bounds()});
    for (int index = array.lower(); index <= array.upper(); ++index) {
      // Compared at full width, so only an element of nothing but blanks is left out.
      if (array(index) == blank) continue;
      WriteIndex(std::array{index});
      WriteText(WithoutPadding(array(index)));
    }
    json_ += '}';
  }

  template <std::size_t Rank>
  void Write(const Grid<Rank>& grid) {
    OpenArray(grid.bounds());
    WriteCells(grid, {}, 0);
    json_ += '}';
  }

  // The cells whose index begins as `index` does before `axis`.
  template <std::size_t Rank>
  void WriteCells(const Grid<Rank>& grid, std::array<int, Rank> index, std::size_t axis) {
    const Bounds range = grid.bounds()[axis];
    // The last axis runs fastest: for bounds 1 to 2 and 1 to 3 the order is 1,1 then 1,2 then 1,3
    // then 2,1. `index` is passed by value, so a deeper call cannot disturb this loop.
    for (index[axis] = range.lower; index[axis] <= range.upper; ++index[axis]) {
      if (axis + 1 < Rank) {
        WriteCells(grid, index, axis + 1);
      } else if (grid(index) != 0) {
        WriteIndex(index);
        Write(grid(index));
      }
    }
  }

  // Leaves the object open for the caller to close. One dimension gives {"bounds": [1, 5] and two
  // give {"bounds": [[1, 5], [1, 3]].
  template <std::size_t Rank>
  void OpenArray(const std::array<Bounds, Rank>& bounds) {
    json_.append("{\"").append(kBounds).append("\": ");
    const char* separator = Rank > 1 ? "[[" : "[";
    for (const Bounds& range : bounds) {
      json_ += std::exchange(separator, ", [");
      Write(range.lower);
      json_ += ", ";
      Write(range.upper);
      json_ += ']';
    }
    if (Rank > 1) json_ += ']';
  }

  template <std::size_t Rank>
  void WriteIndex(const std::array<int, Rank>& index) {
    // The leading comma is right even for the first element, because OpenArray has put "bounds"
    // before it.
    const char* separator = ", \"";
    for (const int position : index) {
      json_ += std::exchange(separator, ",");
      Write(position);
    }
    json_ += "\": ";
  }

  void WriteNumber(std::int64_t number, Bounds range) {
    if (!IsWithin(number, range)) Fail(kOverflow, item_);
    // Room for the longest 32-bit number. to_chars adds no NUL, so the end it returns sets the
    // length.
    char digits[sizeof "-2147483648"];
    json_.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
  }

  void WriteText(std::string_view text) {
    // Counts characters before escaping, as the reader counts them after decoding, so both apply
    // the same limit.
    if (Length(text) > kLongestText) Fail(kStringTooLong, item_);
    json_ += '"';
    for (const char c : text) {
      if (IsPlainInJson(c)) {
        json_ += c;
      } else {
        json_ += InJson(c);
      }
    }
    json_ += '"';
  }

  std::string json_;
  std::string_view item_;  // the one being written
};

}  // namespace

std::string BlockText(const Block& block, const OpenFiles& open_files) {
  Writer writer;
  Block::Fields(block,
                [&](std::string_view name, const auto& item) { writer.WriteItem(name, item); });
  // Without open files the item is left out altogether.
  if (open_files.bounds().size() > 0) writer.WriteItem(kOpenFiles, open_files);
  return writer.Finish();
}

}  // namespace tax95
