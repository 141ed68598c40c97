// DOS path names and wildcards, as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tax95 {

// A full path. Names keep their letter case and have lost a closing ".".
struct DosPath {
  char drive = 'C';
  std::vector<std::string> names;

  std::string Text() const;
};

// Completes `path` from the current directory, resolving "." and "..". The blanks and NUL
// characters of a fixed-width field are dropped. Nothing comes back when it climbs out of its
// drive.
std::optional<DosPath> ParsePath(std::string_view path, const DosPath& current);

bool HasWildcard(std::string_view name);
// Whether one of the path's names is "..", which ParsePath takes as the folder above.
bool HasParentPart(std::string_view path);
bool IsValidName(std::string_view name);

// Whether an upper-case file name fits an upper-case pattern. Name and extension match apart:
// "NAME.*" also takes a name without extension, and "NAME" only such names.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// `folder` and `name` with one backslash between them.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace tax95
