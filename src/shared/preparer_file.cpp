/*
 * Turns preparer records into bytes and back, and finds a preparer by scanning the file from its
 * first record. One list of the record's parts drives both the numbered access and the two
 * conversions, so they agree on the order. A lookup reads record after record until the caller's
 * test accepts one.
 */
#include "shared/preparer_file.h"

#include "shared/record_parts.h"

namespace tax95 {
namespace {

// The order here is both the layout on disk and the numbering of Field and SetField, so moving a
// part changes what existing files mean. The widths must add up to kLength, 157.
constexpr auto kForEachPart = [](auto& record, auto visit) {
  [&](auto&... parts) { (visit(parts), ...); }(
      record.code, record.name, record.ssn, record.self_employed, record.files_electronically,
      record.efin, record.ein, record.firm, record.address, record.city, record.state, record.zip,
      record.reserved);
};

}  // namespace

// Counts down through the parts, so 3 reaches 0 at `ssn`. A number that matches no part gives an
// empty text.
std::string PreparerRecord::Field(int number) const {
  std::string text;
  kForEachPart(*this, [&](const auto& part) {
    if (--number == 0) text = part.str();
  });
  return text;
}

void PreparerRecord::SetField(int number, std::string_view text) {
  kForEachPart(*this, [&](auto& part) {
    if (--number == 0) part = text;
  });
}

PreparerRecord PreparerRecord::FromBytes(std::string_view bytes) {
  return RecordFromBytes<PreparerRecord>(bytes, kForEachPart);
}

std::string PreparerRecord::Bytes() const { return BytesOfRecord(*this, kForEachPart); }

std::optional<PreparerRecord> FindPreparer(
    Disk& disk, std::string_view data_dir,
    const std::function<bool(const PreparerRecord&)>& matches) {
  const std::string path = PreparerFilePath(data_dir);
  if (!disk.FileExists(path)) return std::nullopt;
  PreparerFile file(disk, path);
  for (int number = 1, count = file.Count(); number <= count; ++number) {
    PreparerRecord record = file.Read(number);
    if (matches(record)) return record;
  }
  return std::nullopt;
}

std::optional<PreparerRecord> FindPreparerByCode(Disk& disk, std::string_view data_dir,
                                                 std::string_view code) {
  const std::string wanted = TrimText(code);
  return FindPreparer(disk, data_dir, [&](const PreparerRecord& record) {
    return TrimText(record.code) == wanted;
  });
}

}  // namespace tax95
