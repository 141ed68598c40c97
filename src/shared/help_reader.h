#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tax95 {

class Disk;

// Every line of a help or message text is stored this wide, and the last one is its title.
inline constexpr int kHelpLineWidth = 60;
inline constexpr int kMaxHelpBodyLines = 60;
inline constexpr std::size_t kMaxHelpKeyLength = 21;

// The bucket of a help file's index in which a key is kept.
int HelpBucket(std::string_view key, int bucket_count);

enum class HelpStatus {
  kComplete = 0,
  kMoreLines = 1,
  kNoSuchKey = -1,
  kCannotOpen = -2,
  kNoTableFile = -3,
  kTooManyFiles = -4,
  kIndexTooLarge = -5,
  kTablesTooLarge = -6,
  kWasNotOpen = -9,
  kNothingToContinue = -10,
  kBufferFull = -11,
};

// A stretch of a text: its characters without the line feeds, and how many lines ended in it.
struct HelpChunk {
  HelpStatus status = HelpStatus::kComplete;
  std::string characters;
  int lines = 0;
};

// Reads keyed help files (".hlp"), plain or compressed by the code tables of a ".tbl" file.
// It serves two files at most, and follows one text at a time.
class HelpReader {
 public:
  explicit HelpReader(Disk& disk) : disk_(disk) {}

  // Both stop after `lines` lines or `room` characters. HelpLookup starts a text, and HelpContinue
  // goes on with it after kMoreLines or kBufferFull.
  HelpChunk HelpLookup(std::string_view file, std::string_view key, int lines, int room);
  HelpChunk HelpContinue(std::string_view file, int lines, int room);
  HelpStatus HelpClose(std::string_view file);

 private:
  struct File {
    std::string name;
    std::optional<std::string> bytes;  // While the file is open.
    std::string tables;                // The context offsets and the code tables.
    bool loaded = false;
  };

  File* Enter(std::string_view file);
  HelpStatus Open(File& file);
  HelpStatus Load(File& file, std::string_view bytes);
  HelpChunk NextChunk(int lines, int room);

  Disk& disk_;
  std::vector<File> files_;
  std::size_t pool_used_ = 0;
  std::string text_;
  std::size_t position_ = 0;
};

// A whole text. The status is kComplete, or says why there is none.
struct HelpText {
  HelpStatus status = HelpStatus::kComplete;
  std::vector<std::string> body;  // 60 lines at most; each, like the title, 60 characters wide.
  std::string title;
};

// Looks a text up, reads it to its end and closes the file.
HelpText ReadHelpText(HelpReader& reader, std::string_view file, std::string_view key);

}  // namespace tax95
