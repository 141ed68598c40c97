#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace tax95 {

class Disk;

// A library file is the signature, the offset of its directory, the screen records and the
// directory. Each record and each directory entry carries a marker.
inline constexpr std::string_view kScreenLibrarySignature = "MicroHelp Library\x1A";
inline constexpr int kScreenEntryMarker = 21947;
inline constexpr int kScreenRecordMarker = 21930;

// The attributes of a screen's colour numbers 1 to 20.
inline constexpr int kScreenColourCount = 20;
using ScreenColours = std::array<std::uint8_t, kScreenColourCount>;

enum class ScreenStatus {
  kOk = 0,
  kNoLibrary = -1,  // None is open; from OpenScreenLib, the file is missing or is no library.
  kDamagedDirectory = -2,
  kNoSuchScreen = -3,
  kShortRecord = -4,  // Also a record whose data do not make a whole image.
  kBadRecord = -6,
  kNotShowable = -7,
  kAccessDenied = 261,  // 256 plus the DOS error.
};

// The fixed screens of the installation, drawn by name. A program keeps one for its whole run.
class ScreenLibrary {
 public:
  ScreenLibrary(Disk& disk, Console& console) : disk_(disk), console_(console) {}

  ScreenStatus OpenScreenLib(std::string_view file_name);
  void CloseScreenLib() { file_.reset(); }

  // A row or column of 0 is the one stored with the screen. A failure draws nothing.
  ScreenStatus ShowLibScreen(int row, int column, std::string_view name) const;

  void SetScreenColors(const ScreenColours& colours) { program_colours_ = colours; }
  // From now on, screens with colour numbers take the program's colours instead of their own.
  void ScreenKitFunc8() { use_program_colours_ = true; }

 private:
  ScreenStatus ShowRecord(int row, int column, std::uint32_t offset) const;

  Disk& disk_;
  Console& console_;
  std::optional<std::string> file_;
  ScreenColours program_colours_{};
  bool use_program_colours_ = false;
};

}  // namespace tax95
