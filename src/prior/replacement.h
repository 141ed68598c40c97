// The replacement of one client's files in this year's directory, all or nothing: a client is
// either as it was or has all its new files.
#pragma once

#include <string>
#include <vector>

#include "platform/disk.h"
#include "prior/conversion.h"

namespace tax95 {

// The client data file has no extension.
inline constexpr char kClientDataFile[] = "";

// The old files of a client that a replacement has set aside, until they are removed.
class SetAsideFiles {
 public:
  SetAsideFiles(Disk& disk, std::vector<std::string> paths)
      : disk_(disk), paths_(std::move(paths)) {}

  // After a failure the others are still removed, and then the failure is thrown.
  void Remove();

 private:
  Disk& disk_;
  std::vector<std::string> paths_;
};

// Puts `files` in place beside `base` and takes away its old files of the extensions `replaced`.
// The new files are first written beside their places, and only when all are written do the old
// ones make way; a failure before the last is in place puts back what was there. Throws what the
// disk threw.
SetAsideFiles ReplaceClientFiles(Disk& disk, const std::string& base, const SideFiles& files,
                                 const std::vector<std::string>& replaced);

}  // namespace tax95
