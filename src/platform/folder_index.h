// Finds names in the host's folders without regard to letter case.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tax95 {

// A practice's data folder holds many thousands of files, so each folder is listed once and the
// listing kept for as long as nobody else changes the folder.
class FolderIndex {
 public:
  // The host's spelling of `name` in `folder`; the name in upper case when there is none.
  std::string Spelling(const std::string& folder, std::string_view name);

  // The host's names that fit a DOS pattern, in the order of their upper-case forms.
  std::vector<std::string> Matching(const std::string& folder, std::string_view pattern);

  // Tells the index that we have just created or removed the file at this host path.
  void NoteChange(const std::string& path);

  void Forget() { listings_.clear(); }

 private:
  struct Listing {
    std::int64_t changed_at = -1;
    std::map<std::string, std::string> spellings;  // by upper-case name
  };

  const Listing& ListingOf(const std::string& folder);

  std::map<std::string, Listing> listings_;
};

}  // namespace tax95
