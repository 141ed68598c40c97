/*
 * Finds a named screen in a library file and draws it on the console. Opening reads the whole file
 * into memory after checking its signature; showing a screen walks the directory to the name,
 * follows the offset to a record and unpacks its characters and attributes. Colour numbers become
 * attributes through the screen's own table or the program's. Drawing comes last, once the image
 * is known to be complete.
 */
#include "shared/screen_library.h"

#include <algorithm>
#include <cstddef>

#include "platform/disk.h"
#include "platform/text.h"
#include "shared/byte_reader.h"

namespace tax95 {
namespace {

constexpr std::size_t kOffsetSize = 4;
constexpr int kRecordHeadSize = 3;  // The marker and the flag, which the record's length counts.

enum Encoding { kRaw = 0, kHighBitRuns = 1 };

// A byte with its high bit set is a run of the value below that bit; a count follows.
std::string ExpandHighBitRuns(ByteReader items) {
  constexpr int kRunBit = 128;
  std::string values;
  while (!items.rest().empty()) {
    const int byte = items.Byte();
    values.append(byte < kRunBit ? 1 : items.Byte(), static_cast<char>(byte % kRunBit));
  }
  return values;
}

// An escape of one or two bytes, given first, introduces a count and a value.
std::string ExpandEscapedRuns(ByteReader items) {
  std::string_view escape = items.Bytes(2);
  // A zero second byte means that the escape is one byte long. With the escape FF 00, the bytes 41
  // FF 03 42 expand to one 41 and three 42.
  if (escape.ends_with('\0')) escape.remove_suffix(1);
  std::string values;
  while (!items.rest().empty()) {
    int count = 1;
    if (items.rest().starts_with(escape)) {
      items.Bytes(escape.size());
      count = items.Byte();
    }
    const auto value = static_cast<char>(items.Byte());
    if (!items.failed()) values.append(count, value);
  }
  return values;
}

// Takes an encoding byte, a length word and that many packed bytes, which leaves the reader at the
// next stream. Any encoding other than 0 and 1 is read as escaped runs.
std::string ReadStream(ByteReader& data) {
  const int encoding = data.Byte();
  const std::string_view items = data.Bytes(data.Word());
  if (encoding == kRaw) return std::string(items);
  if (encoding == kHighBitRuns) return ExpandHighBitRuns(ByteReader(items));
  return ExpandEscapedRuns(ByteReader(items));
}

struct Image {
  int row, column, width;
  std::string characters;
  std::string attrs;
};

// Turns colour numbers into attributes. False when one is outside the table.
bool Colour(std::string& numbers, const ScreenColours& colours) {
  for (char& number : numbers) {
    // Numbers count from 1, so number 1 takes element 0. A byte above 127 fails here whether
    // `char` is signed or not.
    if (number < 1 || number > kScreenColourCount) return false;
    number = static_cast<char>(colours[number - 1]);
  }
  return true;
}

std::optional<Image> ReadImage(ByteReader data, const ScreenColours* program_colours) {
  // Braces make the reads happen from left to right, in the order of the file; the height follows
  // as the fourth byte.
  Image image{data.Byte(), data.Byte(), data.Byte(), "", ""};
  const std::size_t size = image.width * data.Byte();
  const bool has_colour_numbers = data.Byte() != 0;
  ScreenColours own_colours{};
  // The screen's own table has to be read even when the program's colours replace it, because the
  // two streams start behind it.
  if (has_colour_numbers) std::ranges::copy(data.Bytes(own_colours.size()), own_colours.begin());
  image.characters = ReadStream(data);
  image.attrs = ReadStream(data);
  if (data.failed() || image.characters.size() < size || image.attrs.size() < size) {
    return std::nullopt;
  }
  // Streams may be longer than the image, and the surplus is cut. A width of 0 leaves no
  // characters, so Draw never divides by it.
  image.characters.resize(size);
  image.attrs.resize(size);
  const ScreenColours& colours = program_colours ? *program_colours : own_colours;
  if (has_colour_numbers && !Colour(image.attrs, colours)) return std::nullopt;
  return image;
}

void Draw(Console& console, const Image& image, int top, int left) {
  for (int i = 0; i < std::ssize(image.characters); ++i) {
    // With a width of 80, character 165 lands 2 rows down and 5 columns in. The cast keeps
    // attributes above 127 from turning negative.
    console.PrintAt({&image.characters[i], 1}, top + i / image.width, left + i % image.width,
                    static_cast<unsigned char>(image.attrs[i]));
  }
}

}  // namespace

ScreenStatus ScreenLibrary::OpenScreenLib(std::string_view file_name) {
  // The old library is closed first, so a failed call leaves none open.
  file_.reset();
  if (!disk_.FileExists(file_name)) return ScreenStatus::kNoLibrary;
  std::optional<std::string> file = disk_.TryReadFile(file_name);
  if (!file) return ScreenStatus::kAccessDenied;
  if (!file->starts_with(kScreenLibrarySignature) ||
      file->size() < kScreenLibrarySignature.size() + kOffsetSize) {
    return ScreenStatus::kNoLibrary;
  }
  file_ = std::move(file);
  return ScreenStatus::kOk;
}

ScreenStatus ScreenLibrary::ShowLibScreen(int row, int column, std::string_view name) const {
  if (!file_) return ScreenStatus::kNoLibrary;
  // Only the wanted name is put in capitals; directory names are compared as stored. The directory
  // runs to the end of the file, and each entry is a marker, a name with its length, and an
  // offset.
  const std::string wanted = Upper(name);
  ByteReader header(*file_, kScreenLibrarySignature.size());
  ByteReader directory(*file_, header.Number(kOffsetSize));
  if (directory.failed()) return ScreenStatus::kDamagedDirectory;
  while (!directory.rest().empty()) {
    const int marker = directory.Word();
    const std::string_view entry_name = directory.Bytes(directory.Byte());
    const std::uint32_t offset = directory.Number(kOffsetSize);
    if (directory.failed() || marker != kScreenEntryMarker) return ScreenStatus::kDamagedDirectory;
    if (entry_name == wanted) return ShowRecord(row, column, offset);
  }
  return ScreenStatus::kNoSuchScreen;
}

ScreenStatus ScreenLibrary::ShowRecord(int row, int column, std::uint32_t offset) const {
  ByteReader record(*file_, offset);
  const int length = record.Word();
  record.Word();
  if (record.Word() != kScreenRecordMarker) return ScreenStatus::kBadRecord;
  const int flag = record.Byte();
  // A length of 103 means 100 bytes of data. The lower limit of 0 keeps a length under 3 from
  // becoming a huge unsigned size.
  const std::string_view data = record.Bytes(std::max(0, length - kRecordHeadSize));
  if (record.failed()) return ScreenStatus::kShortRecord;
  if (flag != 0) return ScreenStatus::kNotShowable;
  const std::optional<Image> image =
      ReadImage(ByteReader(data), use_program_colours_ ? &program_colours_ : nullptr);
  if (!image) return ScreenStatus::kShortRecord;
  Draw(console_, *image, row == 0 ? image->row : row, column == 0 ? image->column : column);
  return ScreenStatus::kOk;
}

}  // namespace tax95
