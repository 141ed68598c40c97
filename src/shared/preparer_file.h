// The preparer file: one record for each preparer of the practice.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "platform/text.h"

namespace tax95 {

struct PreparerRecord {
  static constexpr int kLength = 157;

  FixedText<5> code;
  FixedText<30> name;
  FixedText<9> ssn;
  FixedText<1> self_employed;         // "Y", "N" or blank
  FixedText<1> files_electronically;  // "Y" opens the editor's screen for the fields below
  FixedText<6> efin;                  // electronic filing identification number
  FixedText<9> ein;
  FixedText<30> firm, address;
  FixedText<20> city;
  FixedText<2> state;
  FixedText<9> zip;
  FixedText<5> reserved;  // written back as it was read

  // The fields by position, from 1 (the code) to 12 (the ZIP code), at their full width.
  std::string Field(int number) const;
  void SetField(int number, std::string_view text);

  static PreparerRecord FromBytes(std::string_view bytes);
  std::string Bytes() const;
};

inline std::string PreparerFilePath(std::string_view data_dir) {
  return std::string(data_dir) + "PREP.DAT";
}

// Records count from 1. One past the end reads as blanks, and the first write creates the file.
class PreparerFile {
 public:
  PreparerFile(Disk& disk, std::string_view path)
      : file_(disk.Open(path, FileMode::kRandom, PreparerRecord::kLength)) {}

  int Count() const { return file_.RecordCount(); }
  PreparerRecord Read(int number) { return PreparerRecord::FromBytes(file_.ReadRecord(number)); }
  void Write(int number, const PreparerRecord& record) {
    file_.WriteRecord(number, record.Bytes());
  }

 private:
  File file_;
};

// The first record of the file in `data_dir` that matches; nothing when there is no such file.
std::optional<PreparerRecord> FindPreparer(
    Disk& disk, std::string_view data_dir,
    const std::function<bool(const PreparerRecord&)>& matches);
// Codes are compared without the blanks around them.
std::optional<PreparerRecord> FindPreparerByCode(Disk& disk, std::string_view data_dir,
                                                 std::string_view code);

}  // namespace tax95
