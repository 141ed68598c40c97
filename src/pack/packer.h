#pragma once

// Packs the plain-text screens and help texts of install/ into the files that the programs read.
// install/README.md describes the text formats.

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
  std::string name;  // A screen's name; for help texts only used in messages.
  std::string text;  // UTF-8.
};

std::string PackScreenLibrary(const std::vector<PackSource>& screens);
std::string PackHelpFile(const std::vector<PackSource>& sources);

}  // namespace tax95
