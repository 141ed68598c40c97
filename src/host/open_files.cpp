/*
 * Turns the disk's table of kept files into a list for the block file, and back again.
 * ListOpenFiles runs once a program has returned and ReopenFiles before the next one starts, so a
 * file left open keeps its number, mode and position. Both use one string of mode letters.
 */
#include "host/open_files.h"

#include <string_view>

namespace tax95 {
namespace {

constexpr std::string_view kModeLetters = "IROA";  // in the order of FileMode

}  // namespace

OpenFiles ListOpenFiles(const Disk& disk) {
  const auto& kept = disk.kept_files();
  if (kept.empty()) return {};
  // The map is ordered, so its end keys bound the array: numbers 2 and 5 give 2 to 5, with 3 and 4
  // left free.
  OpenFiles files(kept.begin()->first, kept.rbegin()->first);
  for (const auto& [number, file] : kept) {
    files(number) = {
        .Path = file.path(), .RecordLength = file.record_length(), .Position = file.position()};
    files(number).Mode = kModeLetters.substr(static_cast<std::size_t>(file.mode()), 1);
  }
  return files;
}

void ReopenFiles(const OpenFiles& files, Disk& disk) {
  for (int number = files.lower(); number <= files.upper(); ++number) {
    const OpenFile& file = files(number);
    if (file.Path.empty()) continue;
    const std::size_t mode = kModeLetters.find(file.Mode);
    if (mode == std::string_view::npos) Fail(kBadFileMode, file.Path);
    if (file.Position < 0) Fail(kBadRecordNumber, file.Path);
    disk.KeepAs(number, disk.Reopen(file.Path, static_cast<FileMode>(mode),
                                    static_cast<int>(file.RecordLength), file.Position));
  }
}

}  // namespace tax95
