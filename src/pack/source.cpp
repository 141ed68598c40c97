/*
 * Reads a text whole and cuts it into code-page lines, each carrying its NAME:LINE so that a later
 * complaint can point at it.
 */
#include "pack/source.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/code_page.h"
#include "platform/text.h"

namespace tax95 {

PackSource ReadSource(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw PackError("cannot read " + path.string());
  return {path.stem().string(), {std::istreambuf_iterator<char>(file), {}}};
}

std::vector<SourceLine> LinesOf(const PackSource& source) {
  std::vector<SourceLine> lines;
  std::istringstream stream(source.text);
  for (std::string utf8; std::getline(stream, utf8);) {
    if (utf8.ends_with('\r')) utf8.pop_back();
    SourceLine line{"", source.name + ':' + std::to_string(lines.size() + 1)};
    const std::optional<std::string> text = FromDisplayUtf8(utf8);
    // A tab is refused even at the end of a line, because trimming comes afterwards.
    line.Require(text && utf8.find('\t') == utf8.npos,
                 "a tab, or a character outside code page 437");
    line.text = TrimRight(*text);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace tax95
