// The build's packer: pack_install INSTALL_DIR OUTPUT_DIR SCREEN_FILE

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "pack/packer.h"

namespace {

namespace fs = std::filesystem;

// Sorted, so that the same texts always give the same file.
std::vector<fs::path> EntriesOf(const fs::path& folder) {
  std::vector<fs::path> entries;
  // A missing folder gives an empty list, where the iterator alone would throw.
  if (fs::is_directory(folder)) entries.assign(fs::directory_iterator(folder), {});
  std::ranges::sort(entries);
  return entries;
}

std::vector<tax95::PackSource> SourcesIn(const fs::path& folder) {
  std::vector<tax95::PackSource> sources;
  for (const fs::path& path : EntriesOf(folder)) {
    // The extension is compared exactly, so a .TXT file is left out, and subfolders are not
    // searched.
    if (path.extension() == ".txt") sources.push_back(tax95::ReadSource(path));
  }
  return sources;
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  // The flush brings buffered write errors out before the check; the destructor would swallow
  // them. A file that could not be opened fails here too.
  if (!(file << bytes << std::flush)) throw tax95::PackError("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 4) throw tax95::PackError("usage: pack_install INSTALL_DIR OUTPUT_DIR SCREEN_FILE");
  const fs::path install = argv[1];
  const fs::path output = argv[2];
  Write(output / argv[3], tax95::PackScreenLibrary(SourcesIn(install / "screens")));
  for (const fs::path& folder : EntriesOf(install / "help")) {
    // Loose files beside the help folders are skipped.
    if (!fs::is_directory(folder)) continue;
    // The extension is appended, not replaced, so a folder A.B becomes A.B.HLP.
    Write(output / folder.filename().concat(".HLP"), tax95::PackHelpFile(SourcesIn(folder)));
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "pack_install: " << error.what() << '\n';
  return 1;
}
