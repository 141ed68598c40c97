#include "platform/folder_index.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos_path.h"
#include "platform/text.h"

namespace tax95 {
namespace {

bool HostHas(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::int64_t ChangedAt(const std::string& folder) {
  constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
  struct stat status;
  if (stat(folder.c_str(), &status) != 0) return 0;
  return status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec;
}

std::map<std::string, std::string> ReadFolder(const std::string& folder) {
  std::map<std::string, std::string> spellings;
  DIR* const directory = opendir(folder.c_str());
  if (directory == nullptr) return spellings;
  while (const dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (name.starts_with('.')) continue;
    std::string& spelling = spellings[Upper(name)];
    if (spelling.empty() || name < spelling) spelling = name;
  }
  closedir(directory);
  return spellings;
}

}  // namespace

std::string FolderIndex::Spelling(const std::string& folder, std::string_view name) {
  const std::string upper = Upper(name);
  if (HostHas(folder + "/" + upper)) return upper;
  if (name != upper && HostHas(folder + "/" + std::string(name))) return std::string(name);
  const auto& spellings = ListingOf(folder).spellings;
  const auto found = spellings.find(upper);
  return found == spellings.end() ? upper : found->second;
}

std::vector<std::string> FolderIndex::Matching(const std::string& folder,
                                               std::string_view pattern) {
  const std::string upper = Upper(pattern);
  const std::string prefix = upper.substr(0, upper.find_first_of("*?."));
  const auto& spellings = ListingOf(folder).spellings;
  std::vector<std::string> names;
  for (auto entry = spellings.lower_bound(prefix);
       entry != spellings.end() && entry->first.starts_with(prefix); ++entry) {
    if (MatchesPattern(entry->first, upper)) names.push_back(entry->second);
  }
  return names;
}

void FolderIndex::NoteChange(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const auto listing = listings_.find(path.substr(0, slash));
  if (listing == listings_.end()) return;
  const std::string name = path.substr(slash + 1);
  if (HostHas(path)) {
    listing->second.spellings[Upper(name)] = name;
  } else {
    listing->second.spellings.erase(Upper(name));
  }
  listing->second.changed_at = ChangedAt(listing->first);
}

const FolderIndex::Listing& FolderIndex::ListingOf(const std::string& folder) {
  Listing& listing = listings_[folder];
  const std::int64_t changed_at = ChangedAt(folder);
  if (listing.changed_at != changed_at) listing = {changed_at, ReadFolder(folder)};
  return listing;
}

}  // namespace tax95
