// The plain texts of install/ that the build packs. install/README.md describes their formats.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tax95 {

// A fault in a text, as "NAME:LINE: what is wrong".
class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PackSource {
  std::string name;  // A screen's or a client's name; for help texts only used in messages.
  std::string text;  // UTF-8.
};

// The name is the file's, without its extension.
PackSource ReadSource(const std::filesystem::path& path);

// A line of a source in the code page, without trailing blanks.
struct SourceLine {
  std::string text;
  std::string place;

  void Require(bool condition, const std::string& complaint) const {
    if (!condition) throw PackError(place + ": " + complaint);
  }
};

std::vector<SourceLine> LinesOf(const PackSource& source);

}  // namespace tax95
