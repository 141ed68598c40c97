/*
 * Finds a help text by its key, expands it and hands it out in pieces. Hash buckets in the .hlp
 * file lead to lists of keys and text offsets; a text is stored plain or in codes of varying
 * length, whose tables come from the .tbl file of the same name. HelpLookup opens the file when
 * needed and expands the whole text into the reader, HelpContinue goes on from the position
 * reached, and HelpClose lets the file's bytes go. ReadHelpText runs these in order and separates
 * the title from the body.
 */
#include "shared/help_reader.h"

#include <algorithm>
#include <cstdint>

#include "platform/disk.h"
#include "shared/byte_reader.h"

namespace tax95 {
namespace {

constexpr std::size_t kMaxFiles = 2;
// A limit that is only counted, in pool_used_; nothing is allocated from it.
constexpr std::size_t kPoolSize = 6000;  // For the names, indexes and code tables of both files.
constexpr int kContextCount = 128;
constexpr int kWordSize = 2;
constexpr int kTextOffsetSize = 3;
constexpr int kMaxCodeBits = 16;

struct Index {
  bool plain;
  int bucket_count;
  std::int32_t base;
  std::string_view buckets;
};

Index ReadIndex(ByteReader& file) {
  // The parts are read in the order written here, which is their order in the file; the bucket
  // words follow directly.
  Index index{file.Byte() != 0, file.Word(), static_cast<std::int32_t>(file.Number(4)), {}};
  index.buckets = file.Bytes(index.bucket_count * kWordSize);
  return index;
}

std::string WithExtension(std::string_view file, std::string_view extension) {
  // Cuts at the first point in the name. Without one, find gives npos and substr keeps the whole
  // name.
  return std::string(file.substr(0, file.find('.'))).append(extension);
}

std::optional<std::uint32_t> FindText(std::string_view file, const Index& index,
                                      std::string_view key) {
  // A bucket count of 0 has to stop here, as HelpBucket divides by it.
  if (index.bucket_count == 0 || key.size() > kMaxHelpKeyLength) return std::nullopt;
  ByteReader value(index.buckets, HelpBucket(key, index.bucket_count) * kWordSize);
  // The bucket holds a signed 16-bit distance from the base, so the word 0xFFFE means two bytes
  // before it.
  ByteReader bucket(file, std::int64_t{index.base} + static_cast<std::int16_t>(value.Word()));
  while (true) {
    // An entry is the key, a zero byte and a three-byte text offset; the key "ABC" takes 7 bytes.
    // An empty key ends the list.
    const std::string_view entry_key = bucket.Bytes(bucket.rest().find('\0'));
    bucket.Byte();
    const std::uint32_t offset = bucket.Number(kTextOffsetSize);
    // Tested before the comparison, so an empty search key finds nothing instead of matching the
    // end of the list.
    if (entry_key.empty() || bucket.failed()) return std::nullopt;
    if (entry_key == key) return offset;
  }
}

// Takes bits from the low end of each byte.
class BitReader {
 public:
  explicit BitReader(ByteReader bytes) : bytes_(bytes) {}

  std::optional<int> Take(int count) {
    // With at most 16 bits asked for, no more than 15 + 8 = 23 are held at once, which fits an
    // int.
    if (count > kMaxCodeBits) return std::nullopt;
    for (; held_ < count; held_ += 8) bits_ |= bytes_.Byte() << held_;
    if (bytes_.failed()) return std::nullopt;
    // From the byte 0xB4 (10110100), taking 3 bits gives 100, or 4, and taking 2 more gives 10, or
    // 2.
    const int value = bits_ & ((1 << count) - 1);
    bits_ >>= count;
    held_ -= count;
    return value;
  }

 private:
  ByteReader bytes_;
  int bits_ = 0;
  int held_ = 0;
};

// The place of the next symbol in its table. Codes of 1, 2, 3 ... bits are tried in turn, all ones
// passing on to the next length, and after the last of them to a code of `escape_width` bits.
std::optional<int> ReadSymbolIndex(BitReader& bits, int short_lengths, int escape_width) {
  // The index of the first symbol for the current code length. With two short lengths, the 1-bit
  // code 0 is index 0, the 2-bit codes 0 to 2 are indexes 1 to 3, and the escape code 5 is index 4
  // + 5 = 9.
  int first = 0;
  for (int length = 1; length <= short_lengths; ++length) {
    const std::optional<int> code = bits.Take(length);
    if (!code) return std::nullopt;
    const int all_ones = (1 << length) - 1;
    if (*code != all_ones) return first + *code;
    first += all_ones;
  }
  const std::optional<int> code = bits.Take(escape_width);
  return code ? std::optional(first + *code) : std::nullopt;
}

std::optional<char> ReadSymbol(BitReader& bits, std::string_view tables, unsigned char previous) {
  // There is one table for each previous character from 0 to 127; after any other character the
  // text ends.
  if (previous >= kContextCount) return std::nullopt;
  // The tables open with 128 words of offsets, counted from the end of those 256 bytes. Each table
  // has two bytes of code widths and then its symbols.
  const int offset = ByteReader(tables, previous * kWordSize).Word();
  ByteReader table(tables, kContextCount * kWordSize + offset);
  const int short_lengths = table.Byte();
  const int escape_width = table.Byte();
  const std::optional<int> index = ReadSymbolIndex(bits, short_lengths, escape_width);
  if (!index || *index >= std::ssize(table.rest())) return std::nullopt;
  return table.rest()[*index];
}

// A text that runs off its file or its tables ends there.
std::string ReadText(ByteReader file, bool plain, std::string_view tables) {
  const std::size_t length = file.Word();
  if (plain || length == 0) return std::string(file.rest().substr(0, length));
  // The first character is stored as it is, because a code can be read only once there is a
  // previous character to choose its table.
  std::string text(file.Bytes(1));
  BitReader bits(file);
  while (!text.empty() && text.size() < length) {
    const std::optional<char> symbol = ReadSymbol(bits, tables, text.back());
    if (!symbol) break;
    text += *symbol;
  }
  return text;
}

bool HasMore(HelpStatus status) {
  return status == HelpStatus::kMoreLines || status == HelpStatus::kBufferFull;
}

}  // namespace

// The bucket must come out as it did when the file's index was built, so the signed characters,
// the 16-bit wrapping and the folding are all part of the file format. For "AB" the hash goes from
// 65 to 66 + 16 * 65 = 1106, which is bucket 6 of 10.
int HelpBucket(std::string_view key, int bucket_count) {
  std::int16_t hash = 0;
  for (const char c : key) {
    hash = static_cast<std::int16_t>(static_cast<signed char>(c) + 16 * hash);
    if (hash & 1) hash = static_cast<std::int16_t>(hash ^ (hash >> 12 & 0x0FFF));
  }
  // Dropping the sign bit keeps the remainder from being negative.
  return (hash & 0x7FFF) % bucket_count;
}

HelpReader::File* HelpReader::Enter(std::string_view file) {
  const std::string name = WithExtension(file, ".hlp");
  const auto known = std::ranges::find(files_, name, &File::name);
  if (known != files_.end()) return &*known;
  // HelpClose does not remove an entry, so closing a file makes no room for a third name.
  if (files_.size() == kMaxFiles) return nullptr;
  pool_used_ += name.size() + 1;
  return &files_.emplace_back(File{name});
}

HelpStatus HelpReader::Open(File& file) {
  if (file.bytes) return HelpStatus::kComplete;
  std::optional<std::string> bytes = disk_.TryReadFile(file.name);
  if (!bytes) return HelpStatus::kCannotOpen;
  // After HelpClose the tables are still held, so reopening reads the .hlp file alone and does not
  // charge the pool twice.
  const HelpStatus status = file.loaded ? HelpStatus::kComplete : Load(file, *bytes);
  if (status == HelpStatus::kComplete) file.bytes = std::move(bytes);
  return status;
}

HelpStatus HelpReader::Load(File& file, std::string_view bytes) {
  ByteReader header(bytes);
  const Index index = ReadIndex(header);
  std::size_t pool_needed = pool_used_ + index.bucket_count * kWordSize;
  if (pool_needed > kPoolSize) return HelpStatus::kIndexTooLarge;
  if (header.failed()) return HelpStatus::kCannotOpen;
  if (!index.plain) {
    // A missing table file reads as an empty one and ends as kNoTableFile below.
    const std::string table_file = disk_.TryReadFile(WithExtension(file.name, ".tbl")).value_or("");
    ByteReader tables(table_file);
    const int size = tables.Word();
    pool_needed += size;
    if (pool_needed > kPoolSize) return HelpStatus::kTablesTooLarge;
    // The size word covers the code tables alone; the 256 bytes of offsets before them are read
    // too but not charged to the pool.
    file.tables = tables.Bytes(kContextCount * kWordSize + size);
    if (tables.failed()) return HelpStatus::kNoTableFile;
  }
  // Charged only once everything has succeeded, so a failed load can be tried again at no cost.
  pool_used_ = pool_needed;
  file.loaded = true;
  return HelpStatus::kComplete;
}

HelpChunk HelpReader::HelpLookup(std::string_view file, std::string_view key, int lines, int room) {
  File* entry = Enter(file);
  if (entry == nullptr) return {HelpStatus::kTooManyFiles};
  if (const HelpStatus status = Open(*entry); status != HelpStatus::kComplete) return {status};
  ByteReader header(*entry->bytes);
  const Index index = ReadIndex(header);
  const std::optional<std::uint32_t> offset = FindText(*entry->bytes, index, key);
  if (!offset) return {HelpStatus::kNoSuchKey};
  // The reader holds one text, so a lookup replaces what an earlier one left to continue, even
  // from another file.
  text_ = ReadText(ByteReader(*entry->bytes, *offset), index.plain, entry->tables);
  position_ = 0;
  return NextChunk(lines, room);
}

HelpChunk HelpReader::HelpContinue(std::string_view file, int lines, int room) {
  const File* entry = Enter(file);
  if (entry == nullptr) return {HelpStatus::kTooManyFiles};
  return entry->bytes ? NextChunk(lines, room) : HelpChunk{HelpStatus::kNothingToContinue};
}

// A line feed takes no room, so the one that follows a full buffer is still read.
HelpChunk HelpReader::NextChunk(int lines, int room) {
  HelpChunk chunk;
  for (; position_ < text_.size(); ++position_) {
    // Tested only while characters remain: "ab\ncd\n" read one line at a time gives "ab" with
    // kMoreLines, then "cd" as complete, with no empty piece after it.
    if (chunk.lines >= lines) {
      chunk.status = HelpStatus::kMoreLines;
      break;
    }
    if (text_[position_] == '\n') {
      ++chunk.lines;
    } else if (std::ssize(chunk.characters) < room) {
      chunk.characters += text_[position_];
    } else {
      chunk.status = HelpStatus::kBufferFull;
      break;
    }
  }
  return chunk;
}

HelpStatus HelpReader::HelpClose(std::string_view file) {
  File* entry = Enter(file);
  if (entry == nullptr || !entry->bytes) return HelpStatus::kWasNotOpen;
  entry->bytes.reset();
  return HelpStatus::kComplete;
}

HelpText ReadHelpText(HelpReader& reader, std::string_view file, std::string_view key) {
  constexpr int kLinesAtOnce = 8;
  constexpr int kRoom = kLinesAtOnce * kHelpLineWidth;
  HelpText text;
  HelpChunk chunk = reader.HelpLookup(file, key, kLinesAtOnce, kRoom);
  while (true) {
    // Line feeds are counted but not kept, so lines are cut by width alone. Filling the piece with
    // blanks keeps substr in range for every line counted.
    chunk.characters.resize(kRoom, ' ');
    for (int line = 0; line < chunk.lines; ++line) {
      text.body.push_back(chunk.characters.substr(line * kHelpLineWidth, kHelpLineWidth));
    }
    if (!HasMore(chunk.status)) break;
    // Not the count the last call read: a full buffer can return 0 lines, and 0 would never end.
    chunk = reader.HelpContinue(file, kLinesAtOnce, kRoom);
  }
  reader.HelpClose(file);
  // The file is closed first, so that a failed lookup does not leave it open.
  if (chunk.status != HelpStatus::kComplete) return {chunk.status};
  if (text.body.empty()) return {HelpStatus::kNoSuchKey};
  // The last line of the text is its title: 12 lines come as pieces of 8 and 4 and give 11 body
  // lines, subject to the limit below.
  text.title = text.body.back();
  text.body.resize(std::min<std::size_t>(text.body.size() - 1, kMaxHelpBodyLines));
  return text;
}

}  // namespace tax95
