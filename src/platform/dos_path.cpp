#include "platform/dos_path.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace tax95 {
namespace {

constexpr std::string_view kSeparators = "\\/";

std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
  const std::size_t point = name.find('.');
  if (point == std::string_view::npos) return {name, {}};
  return {name.substr(0, point), name.substr(point + 1)};
}

// "*" takes all the rest, and "?" one character or, at the end, none.
bool MatchesPiece(std::string_view piece, std::string_view pattern) {
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    if (pattern[at] == '*') return true;
    if (pattern[at] != '?' && (at >= piece.size() || piece[at] != pattern[at])) return false;
  }
  return piece.size() <= pattern.size();
}

bool StartsWithDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

// Gives `visit` each piece of `path` between its separators, for as long as it returns true.
// Returns whether every piece was visited.
template <typename Visit>
bool ForEachPiece(std::string_view path, Visit visit) {
  while (!path.empty()) {
    const std::string_view piece = path.substr(0, path.find_first_of(kSeparators));
    path.remove_prefix(std::min(piece.size() + 1, path.size()));
    if (!visit(piece)) return false;
  }
  return true;
}

}  // namespace

std::string DosPath::Text() const {
  std::string text = {drive, ':', '\\'};
  for (const std::string& name : names) text = JoinPath(text, name);
  return text;
}

std::optional<DosPath> ParsePath(std::string_view path, const DosPath& current) {
  const std::string trimmed = TrimLeft(TrimRight(path));
  std::string_view rest = trimmed;
  DosPath full = current;
  if (StartsWithDrive(rest)) {
    full.drive = First(Upper(rest));
    if (full.drive != current.drive) full.names.clear();
    rest.remove_prefix(2);
  }
  if (IsOneOf(First(rest), kSeparators)) full.names.clear();
  const bool inside_drive = ForEachPiece(rest, [&](std::string_view piece) {
    const std::string_view name = piece.substr(0, piece.find_last_not_of(". ") + 1);
    if (piece == "..") {
      if (full.names.empty()) return false;
      full.names.pop_back();
    } else if (!name.empty()) {
      full.names.emplace_back(name);
    }
    return true;
  });
  if (!inside_drive) return std::nullopt;
  return full;
}

bool HasWildcard(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

bool HasParentPart(std::string_view path) {
  const std::string trimmed = TrimLeft(TrimRight(path));
  std::string_view rest = trimmed;
  if (StartsWithDrive(rest)) rest.remove_prefix(2);
  return !ForEachPiece(rest, [](std::string_view piece) { return piece != ".."; });
}

bool IsValidName(std::string_view name) {
  return std::none_of(name.begin(), name.end(), [](char character) {
    return static_cast<unsigned char>(character) < ' ' || IsOneOf(character, "*?:\"<>|");
  });
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  const auto [stem, extension] = SplitExtension(name);
  const auto [stem_pattern, extension_pattern] = SplitExtension(pattern);
  return MatchesPiece(stem, stem_pattern) && MatchesPiece(extension, extension_pattern);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path = TrimRight(folder);
  if (!path.empty() && !IsOneOf(path.back(), "\\/:")) path += '\\';
  return path.append(name);
}

}  // namespace tax95
