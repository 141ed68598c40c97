// PATHOK, DIRFMT: the data directories of a year's installation, and the list to pick one from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/context.h"

namespace tax95 {

constexpr int kSubdirectoryWidth = 8;

// A data directory as the preparer types it: C:\TAX94\DATA is drive "C" and subdirectory "DATA".
struct DataDirectory {
  std::string drive, subdirectory;

  static DataDirectory Of(std::string_view path);
  std::string Installation(std::string_view year) const;  // with a closing backslash
  std::string Path(std::string_view year) const { return Installation(year) + subdirectory; }
};

// The path with a closing backslash.
std::string DirFmt(std::string_view path);

// Whether the directory exists and has no name longer than DOS allows. The empty path is usable.
bool PathOK(Disk& disk, std::string_view path);

struct DirectoryPicker {
  int rows = 10;
  int top = 5;  // of the first entry
  int left = 33;
  int list_attr = 0;
  int highlight_attr = 0;
};

// Lets the preparer pick a subdirectory of `folder` (empty: the current directory), with the bar on
// `name` at first. Gives its name; nothing after Esc or when there is none. The screen is put back.
std::optional<std::string> ViewDir(Context& ctx, const DirectoryPicker& picker,
                                   std::string_view folder, std::string_view name = {});

}  // namespace tax95
