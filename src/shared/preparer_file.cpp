#include "shared/preparer_file.h"

namespace tax95 {
namespace {

// Calls visit(number, field) in the order of the file.
void ForEachField(auto& record, auto&& visit) {
  int number = 0;
  [&](auto&... fields) { (visit(++number, fields), ...); }(
      record.code, record.name, record.ssn, record.self_employed, record.files_electronically,
      record.efin, record.ein, record.firm, record.address, record.city, record.state, record.zip,
      record.reserved);
}

}  // namespace

std::string PreparerRecord::Field(int number) const {
  std::string text;
  ForEachField(*this, [&](int position, const auto& field) {
    if (position == number) text = field.str();
  });
  return text;
}

void PreparerRecord::SetField(int number, std::string_view text) {
  ForEachField(*this, [&](int position, auto& field) {
    if (position == number) field = text;
  });
}

PreparerRecord PreparerRecord::FromBytes(std::string_view bytes) {
  PreparerRecord record;
  int offset = 0;
  ForEachField(record, [&](int, auto& field) {
    field = Mid(bytes, offset + 1, field.kWidth);
    offset += field.kWidth;
  });
  return record;
}

std::string PreparerRecord::Bytes() const {
  std::string bytes;
  ForEachField(*this, [&](int, const auto& field) { bytes += field.str(); });
  return bytes;
}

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
